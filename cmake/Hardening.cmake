# SPDX-License-Identifier: MIT
#
# The hardening Debian gives its packages by default (dpkg-buildflags):
# position-independent executable, stack protector, fortified libc calls,
# read-only relocations bound at start-up, stack clash protection and the
# machine's control-flow protection (-fcf-protection on x86, branch
# protection on aarch64); on Windows, the PE header's ASLR and DEP in place
# of PIE and RELRO.
#
# The packager's flags win: these go ahead of CMAKE_CXX_FLAGS and
# CMAKE_EXE_LINKER_FLAGS (CXXFLAGS and LDFLAGS), for the whole directory, so
# that an opt-out given there (-fno-stack-protector, -no-pie, ...) comes
# later on the command line and holds. TARVIX_HARDENING=OFF leaves them all
# out, for compilers and flags that bring their own. Each flag is tried on
# this compiler and linker, not assumed (one that Clang takes but ignores
# for the machine it builds for is left out too); configure says what was left out.
# Sanitizer builds go without: their run-time does its own checking and
# does not mix with all of this. How a static tool links is Static.cmake's.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckCXXSourceCompiles)

# Appends compile flag `flag` to the list `into` when the compiler takes it.
function(tarvix_try_compile_flag into flag)
  string(MAKE_C_IDENTIFIER "tarvix_has${flag}" known)
  set(CMAKE_REQUIRED_FLAGS "${tarvix_reject_ignored}")
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    list(APPEND ${into} ${flag})
    set(${into} ${${into}} PARENT_SCOPE)
  else()
    message(STATUS "Hardening: this compiler does not take ${flag} for the machine it builds for")
  endif()
endfunction()

# Appends link flag `flag` (as the compiler driver takes it) to the list
# `into` when the linker takes it.
function(tarvix_try_link_flag into flag)
  string(MAKE_C_IDENTIFIER "tarvix_links${flag}" known)
  check_linker_flag(CXX "${flag};${tarvix_reject_ignored}" ${known})
  if(${known})
    list(APPEND ${into} ${flag})
    set(${into} ${${into}} PARENT_SCOPE)
  else()
    message(STATUS "Hardening: the linker does not take ${flag}")
  endif()
endfunction()

# The compile flags in force for a single-configuration build: the
# packager's, then those of the build type.
string(TOUPPER "${CMAKE_BUILD_TYPE}" tarvix_build_type)
set(tarvix_flags_in_force "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${tarvix_build_type}}")

# Position independence, into the lists `compile` and `link` of the
# caller: for a static link as Static.cmake decided (tarvix_static_pie);
# where the packager's flags speak of it, as they say; on Windows, the PE
# header's randomisation and no-execute data in its place.
function(tarvix_hardening_position compile_list link_list)
  set(compile ${${compile_list}})
  set(link ${${link_list}})
  if(WIN32)
    foreach(flag -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
      tarvix_try_link_flag(link ${flag})
    endforeach()
  elseif(TARVIX_STATIC)
    # A static PIE, where the toolchain links one; else plainly static.
    if(tarvix_static_pie)
      list(APPEND compile -fPIE)
    endif()
  elseif("${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "(^| )(-f(no-)?(pie|PIE)|-(no-)?pie|-specs=)")
    # The packager's flags decide. A specs file, as dpkg-buildflags gives
    # for hardening=-pie, speaks only where no -fPIE or -pie is given.
    message(STATUS "Hardening: position independence left to the flags given")
  else()
    tarvix_try_compile_flag(compile -fPIE)
    tarvix_try_link_flag(link -pie)
  endif()
  set(${compile_list} ${compile} PARENT_SCOPE)
  set(${link_list} ${link} PARENT_SCOPE)
endfunction()

# The stack's protection and the processor's control-flow protection, into
# the list `compile` of the caller.
function(tarvix_hardening_code compile_list)
  set(compile ${${compile_list}})
  # In CMAKE_CXX_FLAGS, so that it reaches the link too: mingw-w64 keeps the
  # protector's run-time in a library of its own, which the flag brings in.
  tarvix_try_compile_flag(compile -fstack-protector-strong)
  tarvix_try_compile_flag(compile -fstack-clash-protection)
  # Each processor has its own kind of control-flow protection (Clang 14
  # takes either kind's flag for any machine and ignores the other's).
  if(tarvix_machine STREQUAL "aarch64")
    tarvix_try_compile_flag(compile -mbranch-protection=standard)
  else()
    tarvix_try_compile_flag(compile -fcf-protection)
  endif()
  set(${compile_list} ${compile} PARENT_SCOPE)
endfunction()

# Fortification, which acts only where the optimiser runs, and where the
# packager chose no level: into the list `compile` of the caller for a
# single-configuration build; for a multi-configuration one, on the
# targets that follow, for every configuration but Debug.
function(tarvix_hardening_fortify compile_list)
  if(tarvix_flags_in_force MATCHES "_FORTIFY_SOURCE")
    return()
  endif()
  # A compiler that fortifies by default (Ubuntu's GCC, at level 3) keeps
  # its own level: -U and -D=2 would lower it.
  set(CMAKE_REQUIRED_FLAGS "${tarvix_flags_in_force}")
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
#if !defined(_FORTIFY_SOURCE) || _FORTIFY_SOURCE < 2
#error "not fortified by default"
#endif
int main() { return 0; }
]] tarvix_compiler_fortifies)
  if(tarvix_compiler_fortifies)
    message(STATUS "Hardening: the compiler fortifies by default, at a level that stays")
    return()
  endif()
  if(tarvix_multi_config)
    foreach(target ${ARGN})
      target_compile_options(${target} PRIVATE
        "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    endforeach()
    return()
  endif()
  # The last -O of the flags in force.
  string(REGEX MATCHALL "(^| )-O[^ ]*" levels " ${tarvix_flags_in_force}")
  list(POP_BACK levels last)
  if(last AND NOT last MATCHES "-O0$")
    set(${compile_list} ${${compile_list}} -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 PARENT_SCOPE)
  else()
    message(STATUS "Hardening: no fortification, as this build does not optimise")
  endif()
endfunction()

# Hardens every target of the calling directory: it sets CMAKE_CXX_FLAGS
# and CMAKE_EXE_LINKER_FLAGS there, with the hardening ahead of the
# packager's flags. The targets named are those a multi-configuration
# generator fortifies one by one (tarvix_hardening_fortify).
function(tarvix_harden_directory)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  if(NOT TARVIX_HARDENING)
    message(STATUS "Hardening: left out (TARVIX_HARDENING is OFF)")
    return()
  endif()
  set(compile "")
  set(link "")
  set(relro "")
  tarvix_hardening_position(compile link)
  tarvix_hardening_code(compile)
  tarvix_hardening_fortify(compile ${ARGN})
  if(NOT WIN32)
    tarvix_try_link_flag(relro -Wl,-z,relro)
    tarvix_try_link_flag(relro -Wl,-z,now)
  endif()
  list(JOIN compile " " compile)
  list(JOIN link " " link)
  list(JOIN relro " " relro)
  string(STRIP "${compile} ${CMAKE_CXX_FLAGS}" flags)
  set(CMAKE_CXX_FLAGS "${flags}" PARENT_SCOPE)
  string(STRIP "${link} ${relro} ${CMAKE_EXE_LINKER_FLAGS}" flags)
  set(CMAKE_EXE_LINKER_FLAGS "${flags}" PARENT_SCOPE)
  # The tests' preloaded library too: a build-log checker (blhc) that sees
  # immediate binding on one link asks for it on every one.
  foreach(kind SHARED MODULE)
    string(STRIP "${relro} ${CMAKE_${kind}_LINKER_FLAGS}" flags)
    set(CMAKE_${kind}_LINKER_FLAGS "${flags}" PARENT_SCOPE)
  endforeach()
endfunction()
