# SPDX-License-Identifier: MIT
# The static release for armhf, cross-built, its suite under qemu.
source .ci/lib.sh
arm_release arm-linux-gnueabihf armhf 'ARM, EABI5'
