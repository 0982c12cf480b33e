# SPDX-License-Identifier: MIT
#
# The machine the tool is built for, as the compiler names it: a toolchain
# file may leave CMAKE_SYSTEM_PROCESSOR unset or at the build machine's, but
# the compiler knows its target. Sets tarvix_target_arch as `uname -m` and
# Debian name the machine (x86_64, aarch64, armhf, i686, ppc64le, ...) and
# tarvix_target_system (linux, ...).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
  OUTPUT_VARIABLE tarvix_compiler_triple OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT tarvix_compiler_triple)
  set(tarvix_compiler_triple "${CMAKE_SYSTEM_PROCESSOR}-${CMAKE_SYSTEM_NAME}")
endif()
string(TOLOWER "${tarvix_compiler_triple}" tarvix_compiler_triple)
string(REGEX REPLACE "-.*" "" tarvix_target_arch "${tarvix_compiler_triple}")
# The release's processors by the names packaging/targets gives them, found
# by the first word of zig's target (arm, with hard float, is armhf); then
# what other compilers call them.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/targets tarvix_rows REGEX "^[^#]")
set(tarvix_named "")
foreach(tarvix_row IN LISTS tarvix_rows)
  string(REGEX REPLACE " +" ";" tarvix_row "${tarvix_row}")
  list(GET tarvix_row 0 tarvix_row_name)
  list(GET tarvix_row 2 tarvix_row_zig)
  string(REGEX REPLACE "-.*" "" tarvix_row_arch "${tarvix_row_zig}")
  if(tarvix_row_arch STREQUAL tarvix_target_arch AND
     (NOT tarvix_row_zig MATCHES "hf$" OR tarvix_compiler_triple MATCHES "hf$"))
    set(tarvix_named ${tarvix_row_name})
  endif()
endforeach()
if(tarvix_named)
  set(tarvix_target_arch ${tarvix_named})
elseif(tarvix_target_arch MATCHES "^arm" AND tarvix_compiler_triple MATCHES "hf$")
  set(tarvix_target_arch armhf)
elseif(tarvix_target_arch STREQUAL "arm64")
  set(tarvix_target_arch aarch64)
elseif(tarvix_target_arch STREQUAL "amd64")
  set(tarvix_target_arch x86_64)
elseif(tarvix_target_arch MATCHES "^i[3-6]86$")
  set(tarvix_target_arch i686)
endif()
if(tarvix_compiler_triple MATCHES "-linux")
  set(tarvix_target_system linux)
else()
  string(TOLOWER "${CMAKE_SYSTEM_NAME}" tarvix_target_system)
endif()

# Clang takes some flags that do nothing for the target with a warning alone
# (-fstack-clash-protection on 32-bit ARM and macOS): the project's checks of
# a flag add this, so that such a flag is left out, and configure says so.
set(tarvix_reject_ignored "")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(tarvix_reject_ignored -Werror=unused-command-line-argument)
endif()
