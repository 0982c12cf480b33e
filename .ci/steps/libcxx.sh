# SPDX-License-Identifier: MIT
# clang++ with libc++, the C++ library of macOS and the BSDs: the tool needs
# nothing of it at run time.
source .ci/lib.sh
need clang libc++-dev libc++abi-dev
suite_against_build build-libcxx -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
check_libc_only build-libcxx/tarvix
