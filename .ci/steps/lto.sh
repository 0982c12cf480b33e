# SPDX-License-Identifier: MIT
# Link-time optimisation and --gc-sections, with g++ and with clang++: a
# linker that drops unreferenced sections must keep the identification.
source .ci/lib.sh
need clang
for cxx in g++ clang++; do
  echo "== $cxx"
  suite_against_build "build-lto-$cxx" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="-flto -ffunction-sections -fdata-sections" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections"
done
