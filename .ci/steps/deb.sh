# SPDX-License-Identifier: MIT
# The Debian package: its contents and their modes, its dependencies, the
# tool and page inside it, and lintian's word on it.
source .ci/lib.sh
package_deb
deb=$(ls build/tarvix_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb" | tee "$tmp/deb-listing"
check_modes "$deb" <"$tmp/deb-listing"
for path in ./usr/bin/tarvix ./usr/share/man/man1/tarvix.1.gz ./usr/share/doc/tarvix/copyright \
  ./usr/share/doc/tarvix/README.md.gz ./usr/share/doc/tarvix/SECURITY.md.gz; do
  dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep -x "$path" >/dev/null || { echo "$deb lacks $path"; exit 1; }
done
# As dpkg-shlibdeps finds it: the C library alone.
depends=$(dpkg-deb --field "$deb" Depends)
grep -Ex 'libc6 \(>= [0-9.]+\)' <<<"$depends" >/dev/null || { echo "$deb depends on: $depends"; exit 1; }
dpkg-deb -x "$deb" "$tmp/deb"
check_self_report "$tmp/deb/usr/bin/tarvix"
check_libc_only "$tmp/deb/usr/bin/tarvix"
gzip -dc "$tmp/deb/usr/share/doc/tarvix/README.md.gz" >"$tmp/README.md"
check_user_readme "$tmp/README.md"
gzip -dc "$tmp/deb/usr/share/man/man1/tarvix.1.gz" >"$tmp/tarvix.1"
lint_page "$tmp/tarvix.1"
lint_deb "$deb"
# SECURITY.md gives the maintainer's address that the build was given.
gzip -dc "$tmp/deb/usr/share/doc/tarvix/SECURITY.md.gz" | grep -Fx '    The tarvix developers <tarvix-maintainers@tarvix.invalid>' >/dev/null ||
  { echo "the packaged SECURITY.md does not give the maintainer's address"; exit 1; }
cmake -S . -B "$tmp/maintained" -DBUILD_TESTING=OFF -DTARVIX_MAINTAINER='A Publisher <security@example.org>' >/dev/null
grep -Fx '    A Publisher <security@example.org>' "$tmp/maintained/packaging/SECURITY.md" >/dev/null ||
  { echo "SECURITY.md does not give the address TARVIX_MAINTAINER sets"; exit 1; }
# It calls the source's address a placeholder, and a package made with a
# real one does not.
gzip -dc "$tmp/deb/usr/share/doc/tarvix/SECURITY.md.gz" | grep -F 'That address is a placeholder' >/dev/null ||
  { echo "the packaged SECURITY.md does not say that its address is a placeholder"; exit 1; }
! grep -F -e 'placeholder' "$tmp/maintained/packaging/SECURITY.md" >/dev/null ||
  { echo "SECURITY.md with the address TARVIX_MAINTAINER sets still speaks of a placeholder"; exit 1; }
# The project's address, set in one place, in the package.
[ "$(dpkg-deb --field "$deb" Homepage)" = "$(sed -n 's/^TARVIX_URL:STRING=//p' build/CMakeCache.txt)" ] ||
  { echo "$deb's Homepage is not TARVIX_URL"; exit 1; }
echo "package in order"
