# SPDX-License-Identifier: MIT
# The static release tarball for x86-64: its contents, the suite against its
# tool, its hardening and its page.
source .ci/lib.sh
test_build
package_static
check_release build-static x86_64 'x86-64'
check_static_hardening build-static readelf g++
lint_page "$tmp/x86_64/tarvix-$version-linux-x86_64/share/man/man1/tarvix.1"
