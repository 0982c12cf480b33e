# SPDX-License-Identifier: MIT
#
# The machine the compiler builds for. A toolchain file may leave
# CMAKE_SYSTEM_PROCESSOR unset, or at the build machine's, but the compiler
# always knows. Sets tarvix_machine as `uname -m` and Debian name it
# (x86_64, aarch64, armhf, i686, ppc64le, ...), and tarvix_system (linux,
# ...).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
  OUTPUT_VARIABLE tarvix_compiler_triple OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT tarvix_compiler_triple)
  set(tarvix_compiler_triple "${CMAKE_SYSTEM_PROCESSOR}-${CMAKE_SYSTEM_NAME}")
endif()
string(TOLOWER "${tarvix_compiler_triple}" tarvix_compiler_triple)
string(REGEX REPLACE "-.*" "" tarvix_machine "${tarvix_compiler_triple}")
# The release's processors by the names packaging/release-targets gives
# them, found by the first word of zig's target (arm, with hard float, is
# armhf); then what other compilers call them.
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseTargets.cmake)
tarvix_release_targets(tarvix_release)
set(tarvix_named "")
foreach(tarvix_name tarvix_zig IN ZIP_LISTS tarvix_release_name tarvix_release_zig)
  string(REGEX REPLACE "-.*" "" tarvix_zig_arch "${tarvix_zig}")
  if(tarvix_zig_arch STREQUAL tarvix_machine AND
     (NOT tarvix_zig MATCHES "hf$" OR tarvix_compiler_triple MATCHES "hf$"))
    set(tarvix_named ${tarvix_name})
  endif()
endforeach()
if(tarvix_named)
  set(tarvix_machine ${tarvix_named})
elseif(tarvix_machine MATCHES "^arm" AND tarvix_compiler_triple MATCHES "hf$")
  set(tarvix_machine armhf)
elseif(tarvix_machine STREQUAL "arm64")
  set(tarvix_machine aarch64)
elseif(tarvix_machine STREQUAL "amd64")
  set(tarvix_machine x86_64)
elseif(tarvix_machine MATCHES "^i[3-6]86$")
  set(tarvix_machine i686)
endif()
if(tarvix_compiler_triple MATCHES "-linux")
  set(tarvix_system linux)
else()
  string(TOLOWER "${CMAKE_SYSTEM_NAME}" tarvix_system)
endif()

# Clang takes some flags that do nothing for the machine with a warning alone
# (-fstack-clash-protection on 32-bit ARM and macOS): the project's checks of
# a flag add this, so that such a flag is left out, and configure says so.
set(tarvix_reject_ignored "")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(tarvix_reject_ignored -Werror=unused-command-line-argument)
endif()
