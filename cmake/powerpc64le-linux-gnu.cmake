# SPDX-License-Identifier: MIT
#
# 64-bit little-endian POWER Linux (ppc64el, ppc64le), with Debian's cross
# compiler (g++-powerpc64le-linux-gnu):
# cmake -B build --toolchain cmake/powerpc64le-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(tarvix_triple powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
