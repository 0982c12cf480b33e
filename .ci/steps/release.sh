# SPDX-License-Identifier: MIT
# packaging/release.sh: the whole release, twice the same bytes, with
# checksums that sha256sum -c accepts, its source archive building the same
# package as the checkout, and SBOMs that name that source archive.
source .ci/lib.sh
need g++-mingw-w64-x86-64-posix rpm
toolchain >/dev/null
package_deb
packaging/release.sh "$tmp/one" 2>&1 | tee "$tmp/release.log"
! grep -F 'CMake Warning' "$tmp/release.log" >/dev/null || { echo "release.sh made CMake warn"; exit 1; }
packaging/release.sh "$tmp/two"
diff -r "$tmp/one" "$tmp/two" || { echo "two runs of release.sh differ"; exit 1; }
(cd "$tmp/one" && ls) >"$tmp/names"
arch=$(dpkg --print-architecture)
{
  echo SHA256SUMS
  for a in aarch64 armhf i686 ppc64le riscv64 s390x x86_64; do
    echo "tarvix-$version-linux-$a.tar.gz"
    echo "tarvix-$version-linux-$a.spdx.json"
  done
  for a in aarch64 armv7hl i686 ppc64le riscv64 s390x x86_64; do
    echo "tarvix-$version-1.$a.rpm"
  done
  echo "tarvix-$version-windows-x86_64.zip"
  echo "tarvix-$version-windows-x86_64.spdx.json"
  echo "tarvix-$version.tar.gz"
  echo "tarvix_${version}_$arch.deb"
} | LC_ALL=C sort | diff - <(LC_ALL=C sort "$tmp/names") || { echo "the release holds other files"; exit 1; }
(cd "$tmp/one" && sha256sum -c SHA256SUMS)
cmp build/tarvix_*.deb "$tmp/one/tarvix_${version}_$arch.deb" ||
  { echo "the package built from the source archive differs from the checkout's"; exit 1; }
tar -tzf "$tmp/one/tarvix-$version.tar.gz" >"$tmp/source.names"
grep -qx "tarvix-$version/CMakeLists.txt" "$tmp/source.names" ||
  { echo "the source archive does not unpack into tarvix-$version/"; exit 1; }
source_sha256=$(sha256sum <"$tmp/one/tarvix-$version.tar.gz" | cut -c1-64)
for sbom in "$tmp"/one/*.spdx.json; do
  grep -F "\"$source_sha256\"" "$sbom" >/dev/null || { echo "$sbom does not name the source archive"; exit 1; }
done
echo "the release is complete, reproducible and checksummed"
