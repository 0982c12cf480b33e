# SPDX-License-Identifier: MIT
#
# zig's C++ compiler (clang, with zig's run-time and, for Linux, musl
# linked in), at the version pinned in tools/requirements.txt, for the
# target TARVIX_ZIG_TARGET as zig spells it:
#
#   cmake -B build --toolchain cmake/zig.cmake -DTARVIX_ZIG_TARGET=aarch64-linux-musl
#
# The CPU is zig's default for the target, or the one packaging/release-targets
# gives it (the baseline every machine of it runs), or TARVIX_ZIG_CPU.
#
# Linux targets (ARCH-linux-musl, arm-linux-musleabihf) link static, as the
# release does; macOS (ARCH-macos.11.0) and FreeBSD (ARCH-freebsd.14.0)
# link the system's C library. zig is TARVIX_ZIG, else the one that
# tools/toolchain installs. Nothing of libc++ is linked: the tool uses none
# of it, and zig would otherwise build it for every zig target.
if(NOT TARVIX_ZIG_TARGET)
  message(FATAL_ERROR "cmake/zig.cmake builds for the target TARVIX_ZIG_TARGET: "
    "-DTARVIX_ZIG_TARGET=x86_64-linux-musl, say")
endif()
# The checks that configure compiles see these too.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARVIX_ZIG TARVIX_ZIG_TARGET TARVIX_ZIG_CPU)
if(NOT TARVIX_ZIG_CPU)
  include(${CMAKE_CURRENT_LIST_DIR}/ReleaseTargets.cmake)
  tarvix_release_target_field(TARVIX_ZIG_CPU cpu zig "${TARVIX_ZIG_TARGET}")
  if(TARVIX_ZIG_CPU STREQUAL "-")
    set(TARVIX_ZIG_CPU "")
  endif()
endif()
set(tarvix_cpu_flag "")
if(TARVIX_ZIG_CPU)
  set(tarvix_cpu_flag " -mcpu=${TARVIX_ZIG_CPU}")
endif()
if(NOT TARVIX_ZIG)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/toolchain
    OUTPUT_VARIABLE tarvix_toolchain OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE tarvix_failed)
  if(tarvix_failed)
    message(FATAL_ERROR "tools/toolchain could not install zig")
  endif()
  set(TARVIX_ZIG ${tarvix_toolchain}/bin/zig CACHE FILEPATH "zig, at the version tools/requirements.txt pins")
endif()
# The version pinned, and no other: the release's bytes depend on it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../tools/requirements.txt tarvix_pin REGEX "^ziglang==")
string(REGEX REPLACE "^ziglang==([^ ]*).*" "\\1" tarvix_pin "${tarvix_pin}")
execute_process(COMMAND ${TARVIX_ZIG} version OUTPUT_VARIABLE tarvix_zig_version
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT tarvix_zig_version STREQUAL tarvix_pin)
  message(FATAL_ERROR "${TARVIX_ZIG} is zig ${tarvix_zig_version}, not the ${tarvix_pin} that "
    "tools/requirements.txt pins")
endif()

string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${TARVIX_ZIG_TARGET}")
if(TARVIX_ZIG_TARGET MATCHES "-linux")
  set(CMAKE_SYSTEM_NAME Linux)
elseif(TARVIX_ZIG_TARGET MATCHES "-macos")
  set(CMAKE_SYSTEM_NAME Darwin)
elseif(TARVIX_ZIG_TARGET MATCHES "-freebsd")
  set(CMAKE_SYSTEM_NAME FreeBSD)
else()
  message(FATAL_ERROR "cmake/zig.cmake knows no system in ${TARVIX_ZIG_TARGET}")
endif()

# zig builds the C library and its run-time once for each kind of program
# it links: stripped or not, position-independent or not, and with or
# without UBSan, which it turns on where nothing is optimised. Every program
# here, CMake's and the project's checks included, is the kind the release
# links: a stripped PIE (zig's linker strips, as its objcopy cannot yet),
# without UBSan unless a build asks for it (the sanitizer builds are the
# native compilers'). So a fresh cache builds them once per zig target, not
# three or four times.
set(tarvix_link_flags "-nostdlib++ -s")
if(CMAKE_SYSTEM_NAME STREQUAL Linux)
  set(CMAKE_CXX_FLAGS_INIT -fPIE)
  string(APPEND tarvix_link_flags " -fPIE")
endif()
# `zig c++` with the target, as one program: CMake and the checks of this
# project run the compiler by itself. It links nothing of libc++, which the
# tool uses none of (said only where it links: a compile would warn of an
# unused flag).
set(tarvix_wrapper ${CMAKE_BINARY_DIR}/zig/${TARVIX_ZIG_TARGET}-c++)
file(WRITE ${tarvix_wrapper} "#!/bin/sh
set -- -target ${TARVIX_ZIG_TARGET}${tarvix_cpu_flag} -fno-sanitize=undefined \"$@\"
for arg; do
  case $arg in
  -c | -E | -S) exec '${TARVIX_ZIG}' c++ \"$@\" ;;
  esac
done
exec '${TARVIX_ZIG}' c++ ${tarvix_link_flags} \"$@\"
")
file(CHMOD ${tarvix_wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CXX_COMPILER ${tarvix_wrapper})
set(CMAKE_STRIP "" CACHE FILEPATH "Nothing: zig's linker strips")
set(CMAKE_OBJCOPY "" CACHE FILEPATH "Nothing: the build rewrites no executable")
# Only zig's own headers and libraries, never the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
