# SPDX-License-Identifier: MIT
# g++ without optimisation (Debug). Unoptimised, the compiler lays constants
# out as they are written: the executable must still hold no marker but its
# own.
source .ci/lib.sh
suite_against_build build-O0 -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug
