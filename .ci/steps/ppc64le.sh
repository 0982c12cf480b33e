# SPDX-License-Identifier: MIT
# The static release and RPM package for 64-bit little-endian POWER,
# cross-built, the suite under qemu.
source .ci/lib.sh
cross_release powerpc64le-linux-gnu ppc64le '64-bit PowerPC' ppc64le tests/with-qemu
