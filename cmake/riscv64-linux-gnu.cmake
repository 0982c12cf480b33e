# SPDX-License-Identifier: MIT
#
# 64-bit RISC-V Linux (riscv64), with Debian's cross compiler
# (g++-riscv64-linux-gnu): cmake -B build --toolchain cmake/riscv64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(tarvix_triple riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
