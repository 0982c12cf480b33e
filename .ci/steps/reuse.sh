# SPDX-License-Identifier: MIT
# Every file says under which licence and whose copyright it is, as
# `reuse lint` checks, the Unicode data's licence beside the project's.
source .ci/lib.sh
need git reuse
reuse lint
