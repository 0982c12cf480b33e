# SPDX-License-Identifier: MIT
# The static release for aarch64, cross-built, its suite under qemu.
source .ci/lib.sh
arm_release aarch64-linux-gnu aarch64 'ARM aarch64'
