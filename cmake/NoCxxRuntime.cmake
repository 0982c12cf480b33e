# SPDX-License-Identifier: MIT
#
# The tool needs nothing of the C++ run-time library: it reads and writes
# with the system's calls, takes memory from malloc and throws nothing. A
# tool run once per file pays for every library it loads on every file, so
# the link leaves out each one that nothing uses: a dynamic build then
# loads the C library alone. The compile flags are GCC's and Clang's own;
# --as-needed is tried on this linker, not assumed.
include(CheckLinkerFlag)

function(tarvix_no_cxx_runtime target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  # No exceptions, so no unwinding tables that name the C++ library's
  # personality routine; no run-time type information, which nothing asks
  # for; and no guards around local statics, which live in that library.
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti -fno-threadsafe-statics)
  if(NOT WIN32)
    check_linker_flag(CXX -Wl,--as-needed tarvix_links_as_needed)
    if(tarvix_links_as_needed)
      target_link_options(${target} PRIVATE -Wl,--as-needed)
    endif()
  endif()
endfunction()
