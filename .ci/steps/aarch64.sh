# SPDX-License-Identifier: MIT
# The static release and RPM package for 64-bit ARM, built by zig with
# musl, the suite under qemu.
source .ci/lib.sh
zig_release aarch64-linux-musl aarch64 'ARM aarch64' aarch64 tests/with-qemu
