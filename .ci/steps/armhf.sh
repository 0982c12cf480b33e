# SPDX-License-Identifier: MIT
# The static release and RPM package for 32-bit ARM with hardware
# floating point, built by zig with musl, the suite under qemu.
source .ci/lib.sh
zig_release arm-linux-musleabihf armhf 'ARM, EABI5' armv7hl tests/with-qemu
# Clang takes -fstack-clash-protection for 32-bit ARM and ignores it: the
# flag checks leave it out, rather than claim a protection the tool lacks.
! grep -F -- -fstack-clash-protection build-armhf/compile_commands.json >/dev/null ||
  { echo "build-armhf: -fstack-clash-protection given, which Clang ignores for 32-bit ARM"; exit 1; }
echo "build-armhf: no -fstack-clash-protection, which Clang would ignore"
