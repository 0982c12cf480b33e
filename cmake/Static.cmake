# SPDX-License-Identifier: MIT
#
# How the tool links when it carries everything it needs: on Windows
# always (there is no shared C++ run-time to rely on, and everything but the
# system's own DLLs is linked in), elsewhere with TARVIX_STATIC, for a
# quick start and no library dependencies. Hardened, it is a static PIE
# where the toolchain links one; plainly static otherwise. Sets
# tarvix_static_pie for Hardening.cmake, which compiles for it.

function(tarvix_link_static target static)
  set(tarvix_static_pie OFF PARENT_SCOPE)
  if(WIN32)
    target_link_options(${target} PRIVATE -static)
    return()
  endif()
  if(NOT static)
    return()
  endif()
  if(NOT TARVIX_HARDENING OR CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR
     NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${target} PRIVATE -static)
    return()
  endif()
  # Some C libraries come without the start files of a static PIE (Debian's
  # armhf glibc has no rcrt1.o): a link test decides, in which a flag that
  # Clang takes but ignores fails.
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "-fPIE ${tarvix_reject_ignored}")
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie ${tarvix_reject_ignored})
  check_cxx_source_compiles("int main() { return 0; }" tarvix_links_static_pie)
  if(tarvix_links_static_pie)
    target_link_options(${target} PRIVATE -static-pie)
    set(tarvix_static_pie ON PARENT_SCOPE)
  else()
    message(STATUS "Static: the toolchain cannot link a static PIE; linked plainly static")
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
