# SPDX-License-Identifier: MIT
# Each fuzz target for a bounded time: the scan against its reference, the
# terminal's escaper against a reference of its rule, and the console's
# UTF-8 decoder against its rules.
source .ci/lib.sh
need clang libclang-rt-14-dev
fuzz/run.sh 20
