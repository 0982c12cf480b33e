# SPDX-License-Identifier: MIT
#
# The hardening Debian gives its packages by default (dpkg-buildflags):
# position-independent executable, stack protector, fortified libc calls,
# read-only relocations bound at start-up, stack clash protection and the
# target's control-flow protection (-fcf-protection on x86, branch
# protection on aarch64); on Windows, the PE header's ASLR and DEP in place
# of PIE and RELRO. A flag that only some targets take is tried on this
# compiler and linker, not assumed; configure says what was left out.
# Sanitizer builds go without: their run-time does its own checking and does
# not mix with all of this.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# Adds compile option `flag` when the compiler takes it.
function(tarvix_try_compile_flag target flag)
  string(MAKE_C_IDENTIFIER "tarvix_has${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    target_compile_options(${target} PRIVATE ${flag})
  else()
    message(STATUS "Hardening: this compiler does not take ${flag} for its target")
  endif()
endfunction()

# Adds linker option `flag` when the linker takes it.
function(tarvix_try_link_flag target flag)
  string(MAKE_C_IDENTIFIER "tarvix_links${flag}" known)
  check_linker_flag(CXX "LINKER:${flag}" ${known})
  if(${known})
    target_link_options(${target} PRIVATE LINKER:${flag})
  else()
    message(STATUS "Hardening: the linker does not take ${flag}")
  endif()
endfunction()

#
# With `static` true the target is linked fully static: as a static PIE
# when hardened and the toolchain can link one, plainly static otherwise.
function(tarvix_harden target static)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    if(static)
      target_link_options(${target} PRIVATE -static)
    endif()
    return()
  endif()

  if(WIN32)
    # Windows has no shared C++ run-time to rely on: everything but the
    # system's own DLLs is linked in. The PE header asks for address-space
    # randomisation with high entropy and for no-execute data.
    target_link_options(${target} PRIVATE -static)
    foreach(flag --dynamicbase --high-entropy-va --nxcompat)
      tarvix_try_link_flag(${target} ${flag})
    endforeach()
  elseif(static)
    # Some C libraries come without the start files of a static PIE (Debian's
    # armhf glibc has no rcrt1.o): a link test decides.
    set(CMAKE_REQUIRED_FLAGS -fPIE)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
    check_cxx_source_compiles("int main() { return 0; }" tarvix_links_static_pie)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(tarvix_links_static_pie)
      # CMake's own switch for PIE would link with -pie, undoing -static-pie.
      target_compile_options(${target} PRIVATE -fPIE)
      target_link_options(${target} PRIVATE -static-pie)
    else()
      message(STATUS "Hardening: the toolchain cannot link a static PIE; linked plainly static")
      target_link_options(${target} PRIVATE -static)
    endif()
  else()
    check_pie_supported(LANGUAGES CXX)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_compile_options(${target} PRIVATE -fstack-protector-strong)
  if(WIN32)
    # mingw-w64 keeps the protector's run-time in a library of its own,
    # which the flag brings in at link time.
    target_link_options(${target} PRIVATE -fstack-protector-strong)
  endif()
  tarvix_try_compile_flag(${target} -fstack-clash-protection)
  # Each processor has its own kind of control-flow protection (clang takes
  # either kind's flag for any target and ignores the other's).
  if(tarvix_target_arch STREQUAL "aarch64")
    tarvix_try_compile_flag(${target} -mbranch-protection=standard)
  else()
    tarvix_try_compile_flag(${target} -fcf-protection)
  endif()
  # Fortification needs the optimiser, and a level the user chose stands.
  if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_RELEASE}" MATCHES "_FORTIFY_SOURCE")
    target_compile_options(${target} PRIVATE
      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  if(NOT WIN32)
    target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
  endif()
endfunction()
