# SPDX-License-Identifier: MIT
# The static release and RPM package for 32-bit ARM with hardware
# floating point, built by zig with musl, the suite under qemu.
source .ci/lib.sh
zig_release arm-linux-musleabihf armhf 'ARM, EABI5' armv7hl tests/with-qemu
