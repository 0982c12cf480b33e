# SPDX-License-Identifier: MIT
# The tool and its tests under AddressSanitizer and UndefinedBehaviorSanitizer.
source .ci/lib.sh
need_build
cmake -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARVIX_WERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
