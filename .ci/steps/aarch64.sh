# SPDX-License-Identifier: MIT
# The static release and RPM package for 64-bit ARM, cross-built, the
# suite under qemu.
source .ci/lib.sh
cross_release aarch64-linux-gnu aarch64 'ARM aarch64' aarch64 tests/with-qemu
