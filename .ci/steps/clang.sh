# SPDX-License-Identifier: MIT
# The tool and its tests built with clang++, warnings as errors.
source .ci/lib.sh
need_build clang
cmake -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DTARVIX_WERROR=ON >/dev/null
cmake --build build-clang --parallel "$(nproc)"
ctest --test-dir build-clang --output-on-failure --parallel "$(nproc)"
