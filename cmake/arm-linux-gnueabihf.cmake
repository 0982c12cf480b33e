# SPDX-License-Identifier: MIT
#
# 32-bit ARM Linux with hardware floating point (armhf, ARMv7), with Debian's
# cross compiler (g++-arm-linux-gnueabihf):
# cmake -B build --toolchain cmake/arm-linux-gnueabihf.cmake
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(tarvix_triple arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
