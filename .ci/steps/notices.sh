# SPDX-License-Identifier: MIT
# A static build configures and builds without the licence notices, but its
# release archive is refused, naming the setting that points to them.
source .ci/lib.sh
need_build dpkg-dev
cmake -S . -B "$tmp/no-notice" -DTARVIX_STATIC=ON -DBUILD_TESTING=OFF \
  -DTARVIX_NOTICE_LIBC="$tmp/missing" >/dev/null 2>&1 ||
  { echo "a static build without the C library's notice did not configure"; exit 1; }
cmake --build "$tmp/no-notice" --parallel "$(nproc)" >/dev/null
if out=$(cd "$tmp/no-notice" && cpack 2>&1); then
  echo "packed a static release without the C library's notice"
  exit 1
fi
grep -q 'TARVIX_NOTICE_LIBC' <<<"$out" || { echo "the refusal does not name the setting:"; echo "$out"; exit 1; }
! ls "$tmp"/no-notice/*.tar.gz 2>/dev/null || { echo "the refused archive was left behind"; exit 1; }
echo "built, and its archive refused, naming TARVIX_NOTICE_LIBC"
