# SPDX-License-Identifier: MIT
# The large sizes the tool reads and writes in are written in src/sizes.hpp
# alone: the source, the tests, the fuzz targets and the benchmark's
# programs take them from there, and no copy of one, in code or in a
# comment, can go stale. The values are the header's, as compiled.
source .ci/lib.sh
need g++ git
printf '%s\n' '#include "src/sizes.hpp"' '#include <cstdio>' \
  'int main() { std::printf("%zu %zu %zu\n", tarvix::file_block_size, tarvix::read_buffer_size, tarvix::output_buffer_size); }' \
  >"$tmp/sizes.cpp"
g++ -std=c++17 -I. -o "$tmp/sizes" "$tmp/sizes.cpp"
patterns=()
for size in $("$tmp/sizes"); do
  kib=$((size / 1024))
  patterns+=("\\b$size\\b" "\\b$kib *(<< *10|\\} *\\* *1024|\\* *1024)" "\\b$kib KiB")
done
pattern=$(IFS='|'; echo "${patterns[*]}")
if git grep -n -E "$pattern" -- src tests fuzz 'bench/*.cpp' ':!src/sizes.hpp'; then
  echo "the lines above copy a size of src/sizes.hpp: take it from the header"
  exit 1
fi
echo "the sizes of src/sizes.hpp ($("$tmp/sizes")) are written there alone"
