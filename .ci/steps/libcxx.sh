# SPDX-License-Identifier: MIT
# clang++ with libc++, the C++ library of macOS and the BSDs.
source .ci/lib.sh
need clang libc++-dev libc++abi-dev
suite_against_build build-libcxx -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
ldd build-libcxx/tarvix | grep 'libc++' >/dev/null || { echo "build-libcxx/tarvix is not linked to libc++"; exit 1; }
