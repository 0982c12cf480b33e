# SPDX-License-Identifier: MIT
#
# What a release links in besides tarvix, for its notices (THIRD-PARTY and
# licenses/), its RPM licence and its SBOM: the C library and the
# compiler's run-time, the versions this build took them from, where their
# sources are, and their notices. Two origins:
# - zig (cmake/zig.cmake): musl and zig's own run-time, both MIT, read from
#   the toolchain that builds;
# - Debian's compilers (glibc and libgcc, or on Windows mingw-w64's run-time
#   and libgcc): each library comes from a package whose version and
#   copyright file say exactly what was linked, cross builds included;
#   elsewhere the notices must be pointed to.
# Sets tarvix_third_party_in, _versions and _sources for THIRD-PARTY,
# tarvix_release_licence (SPDX), tarvix_sbom_components (one
# "name|version|licence|download|supplier|purl" each) and the notices'
# settings: tarvix_notice_settings, one "SETTING|file name|what" each.
set(tarvix_sbom_components "")
if(TARVIX_ZIG)
  execute_process(COMMAND ${TARVIX_ZIG} env OUTPUT_VARIABLE tarvix_zig_env)
  string(REGEX MATCH "\\.lib_dir = \"([^\"]*)\"" tarvix_zig_lib "${tarvix_zig_env}")
  set(tarvix_zig_lib ${CMAKE_MATCH_1})
  string(REGEX MATCH "\\.version = \"([^\"]*)\"" tarvix_zig_version "${tarvix_zig_env}")
  set(tarvix_zig_version ${CMAKE_MATCH_1})
  file(STRINGS ${tarvix_zig_lib}/libc/musl/src/internal/version.h tarvix_musl_version
    REGEX "#define VERSION ")
  string(REGEX REPLACE ".*\"(.*)\".*" "\\1" tarvix_musl_version "${tarvix_musl_version}")
  if(NOT tarvix_zig_lib OR NOT tarvix_musl_version)
    message(FATAL_ERROR "${TARVIX_ZIG} does not say where its library is, or which musl it has")
  endif()
  set(tarvix_third_party_in packaging/THIRD-PARTY-musl.in)
  set(tarvix_third_party_versions
    "musl ${tarvix_musl_version} and the run-time of zig ${tarvix_zig_version}, both as zig ${tarvix_zig_version} carries them (PyPI's package ziglang ${tarvix_zig_version}).")
  set(tarvix_release_licence "MIT AND Unicode-DFS-2015")
  list(APPEND tarvix_sbom_components
    "musl|${tarvix_musl_version}|MIT|https://musl.libc.org/releases/musl-${tarvix_musl_version}.tar.gz|Organization: musl|pkg:generic/musl@${tarvix_musl_version}"
    "zig run-time (compiler_rt)|${tarvix_zig_version}|MIT|https://pypi.org/project/ziglang/${tarvix_zig_version}/|Organization: Zig Software Foundation|pkg:pypi/ziglang@${tarvix_zig_version}")
  set(TARVIX_NOTICE_LIBC ${tarvix_zig_lib}/libc/musl/COPYRIGHT CACHE FILEPATH
    "musl's copyright notice, for the static release")
  set(TARVIX_NOTICE_RUNTIME ${tarvix_zig_lib}/../LICENSE CACHE FILEPATH
    "zig's licence, which its run-time is under, for the static release")
  set(tarvix_notice_settings "TARVIX_NOTICE_LIBC|musl.COPYRIGHT|musl's copyright notice"
    "TARVIX_NOTICE_RUNTIME|zig.LICENSE|zig's licence, which its run-time is under")
  return()
endif()

if(WIN32)
  set(tarvix_libc libmingwex)
  set(tarvix_libc_notice "mingw-w64.copyright|the copyright notice of the mingw-w64 run-time")
  set(tarvix_third_party_in packaging/THIRD-PARTY-windows.in)
  set(tarvix_release_licence
    "MIT AND Unicode-DFS-2015 AND ZPL-2.1 AND GPL-3.0-or-later WITH GCC-exception-3.1")
else()
  set(tarvix_libc libc)
  set(tarvix_libc_notice "glibc.copyright|the C library's copyright notice")
  set(tarvix_third_party_in packaging/THIRD-PARTY.in)
  set(tarvix_release_licence
    "MIT AND Unicode-DFS-2015 AND LGPL-2.1-or-later AND GPL-3.0-or-later WITH GCC-exception-3.1")
endif()
set(tarvix_linked "")
set(tarvix_packages "")
set(tarvix_sources "")
set(tarvix_copyright_libc /usr/share/doc/libc6/copyright)
set(tarvix_copyright_libstdcxx /usr/share/doc/libgcc-s1/copyright)
find_program(DPKG_QUERY dpkg-query)
foreach(library "${tarvix_libc};libc" "libgcc;libstdcxx")
  list(GET library 1 tarvix_id)
  list(GET library 0 library)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}.a
    OUTPUT_VARIABLE tarvix_archive OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(tarvix_archive "${tarvix_archive}" REALPATH)
  set(tarvix_owner "")
  if(DPKG_QUERY)
    execute_process(COMMAND ${DPKG_QUERY} -S "${tarvix_archive}"
      OUTPUT_VARIABLE tarvix_owner OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REGEX REPLACE ":.*" "" tarvix_owner "${tarvix_owner}")
  endif()
  if(tarvix_owner)
    execute_process(COMMAND ${DPKG_QUERY} -W
      "-f=\${Package} \${Version}|\${Version}|\${source:Package}|\${source:Version}"
      ${tarvix_owner} OUTPUT_VARIABLE tarvix_package ERROR_QUIET)
    string(REPLACE "|" ";" tarvix_package "${tarvix_package}")
    list(GET tarvix_package 1 tarvix_dpkg_version)
    list(GET tarvix_package 2 tarvix_source)
    list(GET tarvix_package 3 tarvix_source_version)
    list(GET tarvix_package 0 tarvix_package)
    list(APPEND tarvix_packages "${tarvix_package}")
    set(tarvix_package_version ${tarvix_dpkg_version})
    set(tarvix_copyright_${tarvix_id} /usr/share/doc/${tarvix_owner}/copyright)
    # The source the library was built from. A cross package comes from a
    # source of its own (cross-toolchain-base, gcc-12-cross,
    # gcc-mingw-w64) that builds the native one's source, whose version
    # its own version begins with.
    set(tarvix_built_by "")
    if(tarvix_source MATCHES "^cross-toolchain-base")
      set(tarvix_built_by "${tarvix_source} ${tarvix_source_version}")
      set(tarvix_source glibc)
      string(REGEX REPLACE "cross[0-9]+$" "" tarvix_source_version "${tarvix_dpkg_version}")
    elseif(tarvix_source MATCHES "^(gcc-[0-9]+)-cross")
      set(tarvix_built_by "${tarvix_source} ${tarvix_source_version}")
      set(tarvix_source ${CMAKE_MATCH_1})
      string(REGEX REPLACE "cross[0-9]+$" "" tarvix_source_version "${tarvix_dpkg_version}")
    elseif(tarvix_source STREQUAL "gcc-mingw-w64")
      set(tarvix_built_by "${tarvix_source} ${tarvix_source_version}")
      string(REGEX REPLACE "\\+${tarvix_source_version}(\\+b[0-9]+)?$" ""
        tarvix_dpkg_version "${tarvix_dpkg_version}")
      string(REGEX MATCH "^[0-9]+" tarvix_source "${tarvix_dpkg_version}")
      set(tarvix_source gcc-${tarvix_source})
      set(tarvix_source_version "${tarvix_dpkg_version}")
    endif()
    # Snapshot's addresses spell the version with + and : escaped.
    string(REPLACE "+" "%2B" tarvix_url_version "${tarvix_source_version}")
    string(REPLACE ":" "%3A" tarvix_url_version "${tarvix_url_version}")
    set(tarvix_line "- ${tarvix_source} ${tarvix_source_version}")
    if(tarvix_built_by)
      string(APPEND tarvix_line ", built for this machine by Debian's ${tarvix_built_by}")
    endif()
    string(APPEND tarvix_line
      ":\n  https://snapshot.debian.org/package/${tarvix_source}/${tarvix_url_version}/")
    list(APPEND tarvix_sources "${tarvix_line}")
    # For the SBOM: the library, at the version of the Debian package it
    # came from, its source's address and its package URL.
    if(tarvix_id STREQUAL "libc" AND WIN32)
      set(tarvix_component "mingw-w64 run-time|ZPL-2.1 AND MIT")
    elseif(tarvix_id STREQUAL "libc")
      set(tarvix_component "glibc|LGPL-2.1-or-later")
    else()
      set(tarvix_component "libgcc|GPL-3.0-or-later WITH GCC-exception-3.1")
    endif()
    string(REPLACE "|" ";" tarvix_component "${tarvix_component}")
    list(GET tarvix_component 1 tarvix_licence)
    list(GET tarvix_component 0 tarvix_component)
    string(REPLACE "+" "%2B" tarvix_purl_version "${tarvix_package_version}")
    string(REPLACE ":" "%3A" tarvix_purl_version "${tarvix_purl_version}")
    list(APPEND tarvix_sbom_components
      "${tarvix_component}|${tarvix_package_version}|${tarvix_licence}|https://snapshot.debian.org/package/${tarvix_source}/${tarvix_url_version}/|Organization: Debian|pkg:deb/debian/${tarvix_owner}@${tarvix_purl_version}")
  endif()
endforeach()
if(tarvix_sources)
  list(JOIN tarvix_sources "\n" tarvix_third_party_sources)
else()
  set(tarvix_third_party_sources
    "- those of the C library and the compiler named above, from their projects.")
endif()
# The C library says its own version; GCC's run-time is the compiler's.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/packaging/libc_version.cpp
  "#include <cstddef>\n"
  "tarvix_glibc __GLIBC__.__GLIBC_MINOR__\n"
  "tarvix_mingw __MINGW64_VERSION_MAJOR.__MINGW64_VERSION_MINOR\n")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -E -P
  ${CMAKE_CURRENT_BINARY_DIR}/packaging/libc_version.cpp
  OUTPUT_VARIABLE tarvix_libc_version ERROR_QUIET)
if(tarvix_libc_version MATCHES "tarvix_glibc ([0-9]+) *\\. *([0-9]+)")
  list(APPEND tarvix_linked "the GNU C Library ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
elseif(tarvix_libc_version MATCHES "tarvix_mingw ([0-9]+) *\\. *([0-9]+)")
  list(APPEND tarvix_linked "the mingw-w64 run-time ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Some builds of GCC know only their major version ("12-posix").
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpfullversion
    OUTPUT_VARIABLE tarvix_gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REGEX MATCH "^[0-9]+(\\.[0-9]+)*" tarvix_gcc_version "${tarvix_gcc_version}")
  list(APPEND tarvix_linked "the run-time libraries of GCC ${tarvix_gcc_version}")
endif()
if(NOT tarvix_linked)
  set(tarvix_linked "the C library and compiler run-time of the build machine")
endif()
list(JOIN tarvix_linked " and " tarvix_third_party_versions)
if(tarvix_packages)
  list(JOIN tarvix_packages " and " tarvix_packages)
  string(APPEND tarvix_third_party_versions ", from the Debian packages ${tarvix_packages}")
endif()
string(APPEND tarvix_third_party_versions ".")

# Where each notice is: Debian's files, unless pointed elsewhere.
set(TARVIX_NOTICE_LGPL /usr/share/common-licenses/LGPL-2.1 CACHE FILEPATH
  "The GNU Lesser General Public License 2.1, for the static release")
set(TARVIX_NOTICE_GPL /usr/share/common-licenses/GPL-3 CACHE FILEPATH
  "The GNU General Public License 3, for the static release")
set(TARVIX_NOTICE_LIBC ${tarvix_copyright_libc} CACHE FILEPATH
  "The C library's copyright notice (mingw-w64's on Windows), for the static release")
set(TARVIX_NOTICE_LIBSTDCXX ${tarvix_copyright_libstdcxx} CACHE FILEPATH
  "The copyright notice of GCC's run-time support library, with its exception, for the static release")
set(tarvix_notice_settings "")
if(NOT WIN32)
  list(APPEND tarvix_notice_settings "TARVIX_NOTICE_LGPL|LGPL-2.1|the GNU LGPL 2.1")
endif()
list(APPEND tarvix_notice_settings "TARVIX_NOTICE_GPL|GPL-3|the GNU GPL 3"
  "TARVIX_NOTICE_LIBC|${tarvix_libc_notice}"
  "TARVIX_NOTICE_LIBSTDCXX|gcc.copyright|the copyright notice of GCC's run-time libraries")
