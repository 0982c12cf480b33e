# SPDX-License-Identifier: MIT
# A static release without its licence notices is refused, naming the
# setting that points to them.
source .ci/lib.sh
need_build dpkg-dev
if out=$(cmake -S . -B "$tmp/no-notice" -DTARVIX_STATIC=ON -DBUILD_TESTING=OFF \
  -DTARVIX_NOTICE_LIBC="$tmp/missing" 2>&1); then
  echo "configured a static release without the C library's notice"
  exit 1
fi
grep -q 'TARVIX_NOTICE_LIBC' <<<"$out" || { echo "the refusal does not name the setting:"; echo "$out"; exit 1; }
echo "refused, naming TARVIX_NOTICE_LIBC"
