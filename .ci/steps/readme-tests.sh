# SPDX-License-Identifier: MIT
# The README's test command (g++, warnings as errors), as it stands there.
source .ci/lib.sh
need_build
cmake -B build -DTARVIX_WERROR=ON && cmake --build build --parallel && ctest --test-dir build --output-on-failure
