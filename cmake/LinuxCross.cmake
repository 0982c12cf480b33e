# SPDX-License-Identifier: MIT
#
# What each toolchain file for Linux on another processor says, once: given
# tarvix_triple, the prefix of Debian's cross compiler, the compiler and
# where its libraries and headers are, the build machine's programs still
# being the ones to run.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${tarvix_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${tarvix_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
