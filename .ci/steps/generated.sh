# SPDX-License-Identifier: MIT
# The table of what a terminal shows as nothing is the one its script makes
# from the Unicode Character Database: nobody edited it by hand, and the
# script still makes it.
source .ci/lib.sh
need unicode-data
command -v python3 >/dev/null || need python3
tools/make-invisible-table >"$tmp/invisible_table.hpp"
diff -u src/invisible_table.hpp "$tmp/invisible_table.hpp" ||
  { echo "src/invisible_table.hpp is not what tools/make-invisible-table makes"; exit 1; }
echo "src/invisible_table.hpp is as its script makes it"
