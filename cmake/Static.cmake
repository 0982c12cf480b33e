# SPDX-License-Identifier: MIT
#
# How the tool links when it carries everything it needs: on Windows
# always (there is no shared C++ run-time to rely on, and everything but the
# system's own DLLs is linked in), elsewhere with TARVIX_STATIC, for a
# quick start and no library dependencies. Hardened, it is a static PIE
# where the toolchain links one; plainly static otherwise. Sets
# tarvix_static_pie for Hardening.cmake, which compiles for it.

# Whether the link options that follow make a static PIE of a program
# compiled with -fPIE: linked, and of the ELF type of a position-independent
# program. A driver may take an option and quietly make something else
# (zig's takes -static-pie with a warning alone; GCC's makes a plain static
# program of -static -pie), so the result is read, not assumed.
function(tarvix_links_static_pie_with result)
  set(dir ${CMAKE_BINARY_DIR}/CMakeFiles/tarvix-static-pie)
  file(WRITE ${dir}/main.cpp "int main() { return 0; }\n")
  try_compile(linked ${dir}/build SOURCES ${dir}/main.cpp
    COMPILE_DEFINITIONS -fPIE ${tarvix_reject_ignored}
    LINK_OPTIONS ${ARGN} ${tarvix_reject_ignored}
    COPY_FILE ${dir}/main)
  set(${result} OFF PARENT_SCOPE)
  if(linked)
    # e_type, at byte 16, is ET_DYN (3) in either byte order.
    file(READ ${dir}/main header LIMIT 18 HEX)
    string(SUBSTRING "${header}" 32 4 type)
    if(header MATCHES "^7f454c46" AND type MATCHES "^(0300|0003)$")
      set(${result} ON PARENT_SCOPE)
    endif()
  endif()
endfunction()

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
  # GCC and Clang ask for -static-pie; zig's driver makes one of -static
  # -pie. Some C libraries come without the start files of a static PIE
  # (Debian's armhf glibc has no rcrt1.o): then neither does.
  if(NOT DEFINED tarvix_static_pie_options)
    set(options "")
    foreach(try -static-pie "-static;-pie")
      list(JOIN try " " shown)
      message(CHECK_START "Static: linking a static PIE with ${shown}")
      tarvix_links_static_pie_with(works ${try})
      if(works)
        message(CHECK_PASS "yes")
        set(options ${try})
        break()
      endif()
      message(CHECK_FAIL "no")
    endforeach()
    set(tarvix_static_pie_options "${options}" CACHE INTERNAL "How this toolchain links a static PIE")
  endif()
  if(tarvix_static_pie_options)
    set(tarvix_links_static_pie 1 CACHE INTERNAL "Whether this toolchain links a static PIE")
    target_link_options(${target} PRIVATE ${tarvix_static_pie_options})
    set(tarvix_static_pie ON PARENT_SCOPE)
  else()
    set(tarvix_links_static_pie 0 CACHE INTERNAL "Whether this toolchain links a static PIE")
    message(STATUS "Static: the toolchain cannot link a static PIE; linked plainly static")
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
