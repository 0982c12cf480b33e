# SPDX-License-Identifier: MIT
# Install into a temporary prefix, stripped, and uninstall.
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
xargs rm -- <build/install_manifest.txt
[ -z "$(find "$tmp/prefix" -type f)" ] || { echo "uninstall left files behind"; exit 1; }
echo "installed tool and manual page are in order, and uninstalled"
