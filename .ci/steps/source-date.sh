# SPDX-License-Identifier: MIT
# SOURCE_DATE_EPOCH, when set, dates everything: the executable's header,
# the manual page and the packages, a release archive's SBOM too; a value
# that is not a whole number of seconds stops configure, naming the
# variable; unset, it stays unset for the compiler, which may refuse an
# empty one (Clang 16 and later).
source .ci/lib.sh
need_build dpkg-dev file
for row in '1000000000|2001/09/09 01:46:40|September 9, 2001|2001-09-09' \
  '1700000000|2023/11/14 22:13:20|November 14, 2023|2023-11-14'; do
  IFS='|' read -r epoch stamp day date <<<"$row"
  dir=$tmp/sde-$epoch
  SOURCE_DATE_EPOCH=$epoch package "$dir" >/dev/null
  grep -a -q "\$Header: src/tarvix.cpp,v $version $stamp UTC tarvix Exp \\$" "$dir/tarvix" ||
    { echo "SOURCE_DATE_EPOCH=$epoch: the header is not dated $stamp"; exit 1; }
  grep -qx ".Dd $day" "$dir/man/tarvix.1" ||
    { echo "SOURCE_DATE_EPOCH=$epoch: the manual page is not dated $day"; exit 1; }
  odd=$(dpkg-deb --fsys-tarfile "$dir"/tarvix_*.deb | tar -tv --full-time | grep -v " $date " || true)
  [ -z "$odd" ] || { echo "SOURCE_DATE_EPOCH=$epoch: the package holds other dates:"; echo "$odd"; exit 1; }
  echo "SOURCE_DATE_EPOCH=$epoch dates the header, the page and the package: $stamp"
done
# The release's zig build too: the tool's header, the archive's members and
# its SBOM.
SOURCE_DATE_EPOCH=1000000000 package_zig x86_64-linux-musl "$tmp/sde-zig" >/dev/null
grep -a -q "\$Header: src/tarvix.cpp,v $version 2001/09/09 01:46:40 UTC tarvix Exp \\$" "$tmp/sde-zig/tarvix" ||
  { echo "SOURCE_DATE_EPOCH=1000000000: zig's tool is not dated 2001/09/09"; exit 1; }
odd=$(tar -tzv --full-time -f "$tmp"/sde-zig/tarvix-*.tar.gz | grep -v ' 2001-09-09 ' || true)
[ -z "$odd" ] || { echo "SOURCE_DATE_EPOCH=1000000000: zig's archive holds other dates:"; echo "$odd"; exit 1; }
grep -E '"created" *: *"2001-09-09T01:46:40Z"' "$tmp"/sde-zig/tarvix-*.spdx.json >/dev/null ||
  { echo "SOURCE_DATE_EPOCH=1000000000: the SBOM is not dated 2001-09-09T01:46:40Z"; exit 1; }
echo "SOURCE_DATE_EPOCH=1000000000 dates zig's tool, its archive and its SBOM"
if out=$(SOURCE_DATE_EPOCH=yesterday cmake -S . -B "$tmp/sde-bad" -DBUILD_TESTING=OFF 2>&1); then
  echo "configured with SOURCE_DATE_EPOCH=yesterday"
  exit 1
fi
grep -q 'SOURCE_DATE_EPOCH is "yesterday"' <<<"$out" || { echo "the refusal does not name it:"; echo "$out"; exit 1; }
echo "SOURCE_DATE_EPOCH=yesterday refused"
# A compiler that refuses an empty SOURCE_DATE_EPOCH, as current Clang
# does: with the variable unset, every flag check still passes through it.
printf '%s\n' '#!/bin/sh' \
  'if [ "${SOURCE_DATE_EPOCH+set}" = set ] && [ -z "$SOURCE_DATE_EPOCH" ]; then' \
  '  echo "error: empty SOURCE_DATE_EPOCH" >&2; exit 1' 'fi' 'exec g++ "$@"' >"$tmp/strict-cxx"
chmod +x "$tmp/strict-cxx"
env -u SOURCE_DATE_EPOCH cmake -S . -B "$tmp/sde-unset" -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_COMPILER="$tmp/strict-cxx" >/dev/null
for check in tarvix_has_fstack_protector_strong tarvix_links_Wl__z_now; do
  grep -q "^$check:INTERNAL=1" "$tmp/sde-unset/CMakeCache.txt" ||
    { echo "with SOURCE_DATE_EPOCH unset, the compiler saw it empty: $check failed"; exit 1; }
done
echo "SOURCE_DATE_EPOCH unset stays unset: the flag checks pass"
