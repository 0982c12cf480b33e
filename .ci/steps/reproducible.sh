# SPDX-License-Identifier: MIT
# Two builds of this commit, in two folders at two times, give the same
# bytes: this checkout's, and a fresh clone's built later in another folder.
source .ci/lib.sh
need g++-mingw-w64-x86-64-posix rpm
# The packages compared, each made as CI makes it.
make_packages() {
  package_deb
  package_static
  package_zig aarch64-linux-musl build-aarch64
  package_zig arm-linux-musleabihf build-armhf
  package_windows
}
make_packages
git clone -q . "$tmp/again"
(cd "$tmp/again" && make_packages) >/dev/null
for path in build/tarvix build/tarvix_*.deb build-static/tarvix build-static/tarvix-*.tar.gz build-static/tarvix-*.rpm \
  build-aarch64/tarvix-*.tar.gz \
  build-aarch64/tarvix-*.spdx.json build-armhf/tarvix-*.tar.gz build-windows/tarvix.exe \
  build-windows/tarvix-*.zip; do
  # shellcheck disable=SC2086 # the globs name one file each
  cmp $path $tmp/again/$path || { echo "$path differs between the two builds"; exit 1; }
  echo "identical: $path"
done
