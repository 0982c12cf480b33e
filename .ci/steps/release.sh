# SPDX-License-Identifier: MIT
# packaging/release.sh: the whole release, twice the same bytes, with
# checksums that sha256sum -c accepts, its source archive building the same
# package as the checkout.
source .ci/lib.sh
need g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu g++-riscv64-linux-gnu \
  g++-powerpc64le-linux-gnu g++-s390x-linux-gnu g++-mingw-w64-x86-64-posix rpm
package_deb
packaging/release.sh "$tmp/one"
packaging/release.sh "$tmp/two"
diff -r "$tmp/one" "$tmp/two" || { echo "two runs of release.sh differ"; exit 1; }
(cd "$tmp/one" && ls) >"$tmp/names"
arch=$(dpkg --print-architecture)
{
  echo SHA256SUMS
  for a in aarch64 armhf i686 ppc64le riscv64 s390x x86_64; do
    echo "tarvix-$version-linux-$a.tar.gz"
  done
  for a in aarch64 armv7hl i686 ppc64le riscv64 s390x x86_64; do
    echo "tarvix-$version-1.$a.rpm"
  done
  echo "tarvix-$version-windows-x86_64.zip"
  echo "tarvix-$version.tar.gz"
  echo "tarvix_${version}_$arch.deb"
} | LC_ALL=C sort | diff - <(LC_ALL=C sort "$tmp/names") || { echo "the release holds other files"; exit 1; }
(cd "$tmp/one" && sha256sum -c SHA256SUMS)
cmp build/tarvix_*.deb "$tmp/one/tarvix_${version}_$arch.deb" ||
  { echo "the package built from the source archive differs from the checkout's"; exit 1; }
tar -tzf "$tmp/one/tarvix-$version.tar.gz" >"$tmp/source.names"
grep -qx "tarvix-$version/CMakeLists.txt" "$tmp/source.names" ||
  { echo "the source archive does not unpack into tarvix-$version/"; exit 1; }
echo "the release is complete, reproducible and checksummed"
