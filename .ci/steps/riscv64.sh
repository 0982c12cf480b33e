# SPDX-License-Identifier: MIT
# The static release and RPM package for 64-bit RISC-V, cross-built, the
# suite under qemu.
source .ci/lib.sh
cross_release riscv64-linux-gnu riscv64 'UCB RISC-V' riscv64 tests/with-qemu
