# SPDX-License-Identifier: MIT
# Install into a temporary prefix, stripped, with the documents, and
# uninstall; and an install without the documents.
source .ci/lib.sh
need file
test_build
# Under a umask that keeps everything private, the folders the install
# creates must still let every user in.
(umask 077 && cmake --install build --prefix "$tmp/prefix" --strip)
odd=$(find "$tmp/prefix" \( -type d ! -perm 0755 \) -o \( -type f ! -perm 0644 ! -path '*/bin/tarvix' \) -o \( -path '*/bin/tarvix' ! -perm 0755 \))
[ -z "$odd" ] || { echo "unexpected modes after an install under umask 077:"; ls -ld $odd; exit 1; }
check_self_report "$tmp/prefix/bin/tarvix"
file "$tmp/prefix/bin/tarvix" | grep ', stripped' >/dev/null || { echo "installed tool is not stripped"; exit 1; }
lint_page "$tmp/prefix/share/man/man1/tarvix.1"
# The user's documents where distributions keep them, as dh_auto_install
# and %cmake_install take them.
for doc in README.md SECURITY.md CHANGELOG.md; do
  [ -f "$tmp/prefix/share/doc/tarvix/$doc" ] || { echo "the install put no $doc in share/doc/tarvix"; exit 1; }
done
check_user_readme "$tmp/prefix/share/doc/tarvix/README.md"
cmp CHANGELOG.md "$tmp/prefix/share/doc/tarvix/CHANGELOG.md"
xargs rm -- <build/install_manifest.txt
[ -z "$(find "$tmp/prefix" -type f)" ] || { echo "uninstall left files behind"; exit 1; }
# And without them, where a packager says so.
cmake -S . -B "$tmp/no-docs" -DBUILD_TESTING=OFF -DTARVIX_INSTALL_DOCS=OFF >/dev/null
cmake --build "$tmp/no-docs" --parallel "$(nproc)" >/dev/null
cmake --install "$tmp/no-docs" --prefix "$tmp/no-docs-prefix" >/dev/null
[ ! -e "$tmp/no-docs-prefix/share/doc" ] || { echo "TARVIX_INSTALL_DOCS=OFF installed documents"; exit 1; }
echo "installed tool, manual page and documents are in order, and uninstalled"
