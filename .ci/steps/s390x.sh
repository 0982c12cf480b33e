# SPDX-License-Identifier: MIT
# The static release and RPM package for IBM Z, big-endian, built by zig
# with musl, the suite under qemu.
source .ci/lib.sh
zig_release s390x-linux-musl s390x 'IBM S/390' s390x tests/with-qemu
