# SPDX-License-Identifier: MIT
#
# What `cpack` in the build folder makes. The default build gives the Debian
# package: the stripped tool linked against the system's libraries, its
# manual page and the README's part for users gzipped as Debian expects, and
# the copyright and changelog files Debian requires. A TARVIX_STATIC build
# gives the portable release: a .tar.gz of the static tool, named for the
# system and processor it runs on, with the manual page, the README's part
# for users, LICENSE and the notices of the libraries linked into it.

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The tarvix developers")
# Who answers for the packages: one place, for every package and the changelog.
set(TARVIX_MAINTAINER "The tarvix developers <tarvix-maintainers@tarvix.invalid>"
  CACHE STRING "Maintainer named in the packages")
set(CPACK_PACKAGE_CONTACT "${TARVIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list the identification texts in a file")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "tarvix lists the identification texts carried inside a file: each run of"
  "bytes that follows the marker @(#) up to a terminator byte. Run on"
  "executables, libraries and object files, or on standard input, it shows"
  "which versions of which sources went into a build.")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
# cpack dates what it packs from this, as the build dates the executable,
# so that two builds of one commit give the same bytes.
set(CPACK_TARVIX_SOURCE_DATE_EPOCH ${tarvix_source_epoch})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/CPackOptions.cmake)
# Modes that do not depend on the umask of whoever builds the packages.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/StagedModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/DebMemberModes.cmake)

# The README's part for users, the manual every package ships.
include(packaging/UserReadme.cmake)
tarvix_user_readme()
set(tarvix_user_readme ${CMAKE_CURRENT_BINARY_DIR}/packaging/README.md)

# Compresses `file` of the build folder, as packages keep manual pages and
# changelogs: gzip -9, with no name or time, so that the bytes depend on the
# file alone. Sets `variable` to the .gz, which lies beside the file.
function(tarvix_gzip file variable)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9nkf ${file}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "Compressing ${file} for the packages"
    VERBATIM)
  set(${variable} ${gz} PARENT_SCOPE)
endfunction()

if(NOT TARVIX_STATIC AND NOT WIN32)
  # The packages take the packaged_docs component in place of the plain page
  # that `cmake --install` puts in place. The changelog takes its version
  # from project() and its date from the source, like the executable.
  tarvix_source_time(tarvix_changelog_date "%a, %d %b %Y %H:%M:%S +0000")
  configure_file(packaging/changelog.in packaging/changelog @ONLY)
  tarvix_gzip(packaging/changelog tarvix_changelog_gz)
  # The copyright file carries the Unicode licence as the project keeps it,
  # indented, its blank lines as " .".
  # The licence is the one source of Unicode's copyright years.
  file(READ LICENSES/Unicode-DFS-2015.txt tarvix_unicode_licence)
  if(NOT tarvix_unicode_licence MATCHES "Copyright © ([0-9]+-[0-9]+) Unicode, Inc\\.")
    message(FATAL_ERROR "LICENSES/Unicode-DFS-2015.txt names no years of Unicode's copyright")
  endif()
  set(tarvix_unicode_years ${CMAKE_MATCH_1})
  string(STRIP "${tarvix_unicode_licence}" tarvix_unicode_licence)
  string(REPLACE "\n\n" "\n.\n" tarvix_unicode_licence "${tarvix_unicode_licence}")
  string(REPLACE "\n" "\n " tarvix_unicode_licence " ${tarvix_unicode_licence}")
  configure_file(packaging/copyright.in packaging/copyright @ONLY)
  tarvix_gzip(man/tarvix.1 tarvix_man_gz)
  tarvix_gzip(packaging/README.md tarvix_readme_gz)
  add_custom_target(packaged_docs ALL
    DEPENDS ${tarvix_man_gz} ${tarvix_changelog_gz} ${tarvix_readme_gz})
  install(FILES ${tarvix_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT packaged_docs EXCLUDE_FROM_ALL)
  install(FILES ${tarvix_changelog_gz} ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright
          ${tarvix_readme_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}
          COMPONENT packaged_docs EXCLUDE_FROM_ALL)
  install(FILES packaging/lintian-overrides RENAME ${PROJECT_NAME}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          COMPONENT packaged_docs EXCLUDE_FROM_ALL)

  set(CPACK_GENERATOR DEB)
  set(CPACK_COMPONENTS_ALL runtime packaged_docs)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  # The C library and GCC's run-time support linked in, the versions this
  # build took them from, and their notices. On Debian each comes from a
  # package whose version and copyright file say exactly what was linked,
  # cross builds included; elsewhere the notices must be pointed to. On
  # Windows the C library is mingw-w64's run-time.
  # What differs between the Linux and the Windows release: the C library
  # and its notice, the text of THIRD-PARTY and the kind of archive (a .zip,
  # as Windows users expect, of the tool beside its documents).
  if(WIN32)
    set(tarvix_libc libmingwex)
    set(tarvix_libc_notice mingw-w64.copyright "the copyright notice of the mingw-w64 run-time")
    set(tarvix_third_party_in packaging/THIRD-PARTY-windows.in)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_COMPONENTS_ALL runtime release_docs)
  else()
    set(tarvix_libc libc)
    set(tarvix_libc_notice glibc.copyright "the C library's copyright notice")
    set(tarvix_third_party_in packaging/THIRD-PARTY.in)
    set(CPACK_GENERATOR TGZ)
    set(CPACK_COMPONENTS_ALL runtime manual release_docs)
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
      list(GET tarvix_package 1 tarvix_version)
      list(GET tarvix_package 2 tarvix_source)
      list(GET tarvix_package 3 tarvix_source_version)
      list(GET tarvix_package 0 tarvix_package)
      list(APPEND tarvix_packages "${tarvix_package}")
      set(tarvix_copyright_${tarvix_id} /usr/share/doc/${tarvix_owner}/copyright)
      # The source the library was built from. A cross package comes from a
      # source of its own (cross-toolchain-base, gcc-12-cross,
      # gcc-mingw-w64) that builds the native one's source, whose version
      # its own version begins with.
      set(tarvix_built_by "")
      if(tarvix_source MATCHES "^cross-toolchain-base")
        set(tarvix_built_by "${tarvix_source} ${tarvix_source_version}")
        set(tarvix_source glibc)
        string(REGEX REPLACE "cross[0-9]+$" "" tarvix_source_version "${tarvix_version}")
      elseif(tarvix_source MATCHES "^(gcc-[0-9]+)-cross")
        set(tarvix_built_by "${tarvix_source} ${tarvix_source_version}")
        set(tarvix_source ${CMAKE_MATCH_1})
        string(REGEX REPLACE "cross[0-9]+$" "" tarvix_source_version "${tarvix_version}")
      elseif(tarvix_source STREQUAL "gcc-mingw-w64")
        set(tarvix_built_by "${tarvix_source} ${tarvix_source_version}")
        string(REGEX REPLACE "\\+${tarvix_source_version}(\\+b[0-9]+)?$" ""
          tarvix_version "${tarvix_version}")
        string(REGEX MATCH "^[0-9]+" tarvix_source "${tarvix_version}")
        set(tarvix_source gcc-${tarvix_source})
        set(tarvix_source_version "${tarvix_version}")
      endif()
      # Snapshot's addresses spell the version with + and : escaped.
      string(REPLACE "+" "%2B" tarvix_url_version "${tarvix_source_version}")
      string(REPLACE ":" "%3A" tarvix_url_version "${tarvix_url_version}")
      set(tarvix_line "- ${tarvix_source} ${tarvix_source_version}")
      if(tarvix_built_by)
        string(APPEND tarvix_line ", built for this target by Debian's ${tarvix_built_by}")
      endif()
      string(APPEND tarvix_line
        ":\n  https://snapshot.debian.org/package/${tarvix_source}/${tarvix_url_version}/")
      list(APPEND tarvix_sources "${tarvix_line}")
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
  configure_file(${tarvix_third_party_in} packaging/THIRD-PARTY @ONLY)

  # A release that carries these libraries must carry their notices, or not
  # be made at all. The tool builds without them anywhere; cpack refuses to
  # pack an archive that would lack one.
  set(TARVIX_NOTICE_LGPL /usr/share/common-licenses/LGPL-2.1 CACHE FILEPATH
    "The GNU Lesser General Public License 2.1, for the static release")
  set(TARVIX_NOTICE_GPL /usr/share/common-licenses/GPL-3 CACHE FILEPATH
    "The GNU General Public License 3, for the static release")
  set(TARVIX_NOTICE_LIBC ${tarvix_copyright_libc} CACHE FILEPATH
    "The C library's copyright notice (mingw-w64's on Windows), for the static release")
  set(TARVIX_NOTICE_LIBSTDCXX ${tarvix_copyright_libstdcxx} CACHE FILEPATH
    "The copyright notice of GCC's run-time support library, with its exception, for the static release")
  set(tarvix_notices "")
  set(tarvix_missing_notices "")
  macro(tarvix_notice variable name what)
    if(NOT EXISTS "${${variable}}" OR IS_DIRECTORY "${${variable}}")
      message(WARNING "The release archive must carry ${what}, which is not at "
        "\"${${variable}}\": cpack will refuse to pack it. Point ${variable} to it "
        "(-D${variable}=PATH).")
      list(APPEND tarvix_missing_notices ${variable})
    else()
      configure_file("${${variable}}" packaging/licenses/${name} COPYONLY)
      list(APPEND tarvix_notices ${CMAKE_CURRENT_BINARY_DIR}/packaging/licenses/${name})
    endif()
  endmacro()
  if(NOT WIN32)
    tarvix_notice(TARVIX_NOTICE_LGPL LGPL-2.1 "the GNU LGPL 2.1")
  endif()
  tarvix_notice(TARVIX_NOTICE_GPL GPL-3 "the GNU GPL 3")
  tarvix_notice(TARVIX_NOTICE_LIBC ${tarvix_libc_notice})
  tarvix_notice(TARVIX_NOTICE_LIBSTDCXX gcc.copyright
    "the copyright notice of GCC's run-time libraries")
  # The table of Unicode character kinds is derived from Unicode's data,
  # whose licence asks for its notice to go with it.
  configure_file(LICENSES/Unicode-DFS-2015.txt packaging/licenses/Unicode-DFS-2015 COPYONLY)
  list(APPEND tarvix_notices ${CMAKE_CURRENT_BINARY_DIR}/packaging/licenses/Unicode-DFS-2015)
  set(CPACK_TARVIX_MISSING_NOTICES "${tarvix_missing_notices}")
  install(FILES ${tarvix_user_readme} LICENSE ${CMAKE_CURRENT_BINARY_DIR}/packaging/THIRD-PARTY
          DESTINATION . COMPONENT release_docs EXCLUDE_FROM_ALL)
  install(FILES ${tarvix_notices} DESTINATION licenses COMPONENT release_docs EXCLUDE_FROM_ALL)

  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  # Named for the machine the tool runs on, as `uname -m` and Debian name it.
  set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${tarvix_target_system}-${tarvix_target_arch}")

  if(NOT WIN32)
    include(packaging/Rpm.cmake)
  endif()
endif()

include(CPack)
