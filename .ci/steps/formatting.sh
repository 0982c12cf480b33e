# SPDX-License-Identifier: MIT
# Every C++ source as clang-format lays it out.
source .ci/lib.sh
need git clang-format
git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run -Werror
echo "formatted"
