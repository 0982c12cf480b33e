# SPDX-License-Identifier: MIT
#
# IBM Z Linux (s390x), big-endian, with Debian's cross compiler
# (g++-s390x-linux-gnu): cmake -B build --toolchain cmake/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(tarvix_triple s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
