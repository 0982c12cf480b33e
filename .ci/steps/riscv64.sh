# SPDX-License-Identifier: MIT
# The static release and RPM package for 64-bit RISC-V, built by zig with
# musl, the suite under qemu.
source .ci/lib.sh
zig_release riscv64-linux-musl riscv64 'UCB RISC-V' riscv64 tests/with-qemu
