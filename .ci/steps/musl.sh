# SPDX-License-Identifier: MIT
# The tool built against musl, a C library other than the tests' glibc, and
# the whole suite against it: the tests hold on any C library, and skip only
# what needs the tests' own (a library preloaded into the tool, the bounds
# of glibc's loader), saying so.
source .ci/lib.sh
test_build
need musl-tools musl-dev
rm -rf build-musl
tools/configure-musl build-musl -DTARVIX_WERROR=ON >/dev/null
cmake --build build-musl --parallel "$(nproc)"
readelf -lW build-musl/tarvix | grep 'interpreter: /lib/ld-musl-' ||
  { echo "build-musl/tarvix is not a musl program"; readelf -lW build-musl/tarvix; exit 1; }
check_self_report build-musl/tarvix
TARVIX_BIN=$PWD/build-musl/tarvix ctest --test-dir build --output-on-failure --parallel "$(nproc)" |
  tee "$tmp/ctest"
skips_only_glibc_tests "$tmp/ctest" build-musl/tarvix
