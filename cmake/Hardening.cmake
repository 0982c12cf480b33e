# SPDX-License-Identifier: MIT
#
# The hardening Debian gives its packages by default (dpkg-buildflags):
# position-independent executable, stack protector, fortified libc calls,
# read-only relocations bound at start-up, stack clash protection and, where
# the compiler has it, control-flow protection. Sanitizer builds go without:
# their run-time does its own checking and does not mix with all of this.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

#
# With `static` true the target is linked fully static, as a static PIE
# when hardened.
function(tarvix_harden target static)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    if(static)
      target_link_options(${target} PRIVATE -static)
    endif()
    return()
  endif()

  if(static)
    # CMake's own switch for PIE would link with -pie, undoing -static-pie.
    target_compile_options(${target} PRIVATE -fPIE)
    target_link_options(${target} PRIVATE -static-pie)
  else()
    check_pie_supported(LANGUAGES CXX)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_compile_options(${target} PRIVATE -fstack-protector-strong)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "tarvix_has${flag}" known)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      target_compile_options(${target} PRIVATE ${flag})
    endif()
  endforeach()
  # Fortification needs the optimiser, and a level the user chose stands.
  if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "_FORTIFY_SOURCE")
    target_compile_options(${target} PRIVATE
      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
endfunction()
