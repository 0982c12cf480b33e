# SPDX-License-Identifier: MIT
#
# 32-bit x86 Linux (i686), with Debian's cross compiler
# (g++-i686-linux-gnu): cmake -B build --toolchain cmake/i686-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(tarvix_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
