# SPDX-License-Identifier: MIT
# The terminal's table of Unicode kinds is the one its script makes from the
# Unicode Character Database: nobody edited it by hand, and the script
# still makes it.
source .ci/lib.sh
need unicode-data
command -v python3 >/dev/null || need python3
tools/make-unicode-table >"$tmp/unicode_table.hpp"
diff -u src/unicode_table.hpp "$tmp/unicode_table.hpp" ||
  { echo "src/unicode_table.hpp is not what tools/make-unicode-table makes"; exit 1; }
echo "src/unicode_table.hpp is as its script makes it"
