# SPDX-License-Identifier: MIT
# Every file says under which licence and whose copyright it is, as the
# REUSE specification asks (reuse lint), the Unicode data's licence beside
# the project's.
source .ci/lib.sh
need git reuse
reuse lint
