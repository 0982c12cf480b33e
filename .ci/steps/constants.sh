# SPDX-License-Identifier: MIT
# Every size in src/sizes.hpp is written there alone: the source, the
# tests, the fuzz targets and the benchmark's programs take it from the
# header, so that a new value leaves no copy behind, in code or in a
# comment, and no test silently stops sitting at a block's edge. The values
# are the header's, as compiled, and every constant it declares is checked:
# one added there is found here without a change to this step.
source .ci/lib.sh
need g++ git

# The header's constants, by name, in the order it declares them.
mapfile -t names < <(sed -n 's/^inline constexpr [a-z_: ]* \([a-z_]*\) = .*/\1/p' src/sizes.hpp)
((${#names[@]} >= 6)) || { echo "src/sizes.hpp declares only ${#names[@]} constants that this step can read"; exit 1; }
{
  echo '#include "src/sizes.hpp"'
  echo '#include <cstdio>'
  echo 'int main() {'
  for name in "${names[@]}"; do
    echo "  std::printf(\"%s %lld\\n\", \"$name\", static_cast<long long>(tarvix::$name));"
  done
  echo '}'
} >"$tmp/sizes.cpp"
g++ -std=c++17 -I. -o "$tmp/sizes" "$tmp/sizes.cpp"

# The ways a copy of each is written.
# - Any size but a wait: its digits (a wait's, 1000, is also how many
#   milliseconds make a second).
# - A size in KiB: "64 KiB", "64 * 1024", "64 << 10", "65536-byte".
# - A wait in milliseconds: "1000 ms", and, in words, "for a second".
# - In the tests, fuzz targets and benchmark, a block or a buffer: a number
#   within 64 of it, as a test writes one to stand at its edge
#   ("filler(1023)").
patterns=() near=()
while read -r name value; do
  case $name in
  *_ms)
    patterns+=("\\b$value *ms\\b")
    ((value != 1000)) || patterns+=("\\b(for|within|than|after|waits?) (a|one) second\\b")
    continue
    ;;
  esac
  patterns+=("\\b$value\\b" "\\b$value-byte")
  if ((value % 1024 == 0)); then
    kib=$((value / 1024))
    patterns+=("\\b$kib *(<< *10|\\} *\\* *1024|\\* *1024)" "\\b$kib KiB" "\\b$kib-KiB")
  fi
  for ((n = value - 64; n <= value + 64; n++)); do
    ((n == value)) || near+=("\\b$n\\b")
  done
done < <("$tmp/sizes")
pattern=$(IFS='|'; echo "${patterns[*]}")
near_pattern=$(IFS='|'; echo "${near[*]}")

# POSIX's PIPE_BUF is 4096 on Linux too, and the system's, not the tool's:
# a line that names it is another size's.
if {
  git grep -n -E "$pattern" -- src tests fuzz 'bench/*.cpp' ':!src/sizes.hpp' ':!src/unicode_table.hpp' \
    ':!tests/fixtures'
  git grep -n -E "$near_pattern" -- tests fuzz 'bench/*.cpp' ':!tests/fixtures'
} | sort -u | grep -v -E 'pipe_buf|PIPE_BUF'; then
  echo "the lines above copy a size of src/sizes.hpp: take it from the header"
  exit 1
fi
echo "the ${#names[@]} sizes of src/sizes.hpp ($("$tmp/sizes" | tr '\n' ' ' | sed 's/ $//')) are written there alone"
