# SPDX-License-Identifier: MIT
# The static release and RPM package for 32-bit ARM with hardware floating
# point, cross-built, the suite under qemu.
source .ci/lib.sh
cross_release arm-linux-gnueabihf armhf 'ARM, EABI5' armv7hl tests/with-qemu
