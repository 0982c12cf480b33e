# SPDX-License-Identifier: MIT
# The static tool as a packager may build it with the system's compiler and
# glibc (TARVIX_STATIC): the tarball's contents and notices, its SBOM, the
# suite against its tool, its hardening, and the RPM package.
source .ci/lib.sh
test_build
package_static
check_release build-static x86_64 'x86-64'
check_static_hardening build-static readelf g++
check_rpm build-static x86_64
