# SPDX-License-Identifier: MIT
# The static release and RPM package for 64-bit little-endian POWER,
# built by zig with musl, the suite under qemu.
source .ci/lib.sh
zig_release powerpc64le-linux-musl ppc64le '64-bit PowerPC' ppc64le tests/with-qemu
