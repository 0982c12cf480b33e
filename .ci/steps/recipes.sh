# SPDX-License-Identifier: MIT
# The README's and the manual page's recipes for many files, each run on a
# pseudo-terminal over a folder of hostile texts and names and of cut-off
# texts (.ci/check-recipes): no byte of a file's text or name reaches the
# terminal raw, and every header stands on a line of its own. The recipes
# that the docs gave before are run too, and must fail: so the check is
# seen to catch what it is for. And parallel runs on a terminal keep each
# small report whole.
source .ci/lib.sh
need_build mandoc
cmake -B build-tool -DBUILD_TESTING=OFF -DTARVIX_WERROR=ON >/dev/null
cmake --build build-tool --parallel "$(nproc)" >/dev/null
mandoc -Tmarkdown man/tarvix.1.in >"$tmp/page.md"
.ci/check-recipes build-tool/tarvix README.md "$tmp/page.md"
printf '\nThe recipes of old, which must fail:\n'
.ci/check-recipes --must-fail build-tool/tarvix \
  'for f in /usr/lib/*.so*; do tarvix "$f" | sed -e '\''$a\'\''; done' \
  'find /usr/lib -type f -exec sh -c '\''for f; do [ -n "$(tarvix < "$f" | head -c 1)" ] && printf "%s\n" "$f"; done'\'' sh {} +' \
  'mkdir reports; find /usr/lib -name "*.so*" -type f -print0 | xargs -0 -n1 -P 4 bash -c '\''set -o pipefail; tarvix "$1" | sed -e "\$a\\" > "$(mktemp reports/XXXXXX)"'\'' bash; cat reports/*' \
  'find /usr/lib -type f -exec tarvix {} \;' \
  'find /usr/lib -type f -print0 | xargs -0 -n1 tarvix' \
  'for f in /usr/lib/*.so*; do tarvix "$f"; echo; done | cat -v' \
  'mkdir reports; find /usr/lib -name '\''*.so*'\'' -type f -print0 | xargs -0 -n1 -P 4 sh -c '\''{ tarvix "$1"; s=$?; echo; exit $s; } > "$(mktemp reports/XXXXXX)"'\'' sh; cat -vt reports/*'
printf '\n'
.ci/check-recipes --parallel build-tool/tarvix
