# SPDX-License-Identifier: MIT
# Packages built under umask 077 are the same bytes: what a build takes from
# its surroundings must not reach the packages.
source .ci/lib.sh
package_deb
package_static
(
  umask 077
  package build-umask
  package build-static-umask -DTARVIX_STATIC=ON
) >/dev/null
dpkg-deb --contents build-umask/tarvix_*.deb | check_modes "the .deb built under umask 077"
tar -tzvf build-static-umask/tarvix-*.tar.gz | check_modes "the tarball built under umask 077"
lint_deb build-umask/tarvix_*.deb
for pair in build/tarvix_*.deb:build-umask build-static/tarvix-*.tar.gz:build-static-umask \
  build-static/tarvix-*.rpm:build-static-umask; do
  # shellcheck disable=SC2086 # the globs name one file each
  set -- ${pair%%:*}
  cmp "$1" "${pair#*:}/$(basename "$1")" || { echo "$1 depends on the umask"; exit 1; }
  echo "identical: $1"
done
