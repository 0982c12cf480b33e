# SPDX-License-Identifier: MIT
# The static release for x86-64: the tarball's contents, the suite against
# its tool, its hardening and its page, and the RPM package.
source .ci/lib.sh
test_build
package_static
check_release build-static x86_64 'x86-64'
check_static_hardening build-static readelf g++
lint_page "$tmp/x86_64/tarvix-$version-linux-x86_64/share/man/man1/tarvix.1"
check_rpm build-static x86_64
