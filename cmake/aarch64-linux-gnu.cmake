# SPDX-License-Identifier: MIT
#
# 64-bit ARM Linux (arm64), with Debian's cross compiler
# (g++-aarch64-linux-gnu): cmake -B build --toolchain cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(tarvix_triple aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
