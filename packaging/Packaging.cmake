# SPDX-License-Identifier: MIT
#
# What `cpack` in the build folder makes. The default build gives the Debian
# package: the stripped tool linked against the system's libraries, its
# manual page gzipped as Debian expects, and the copyright and changelog
# files Debian requires. A TARVIX_STATIC build gives the portable release:
# a .tar.gz of the static tool, named for the system and processor it runs
# on, with the manual page, README, LICENSE and the notices of the libraries
# linked into it.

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

if(NOT TARVIX_STATIC)
  # The packages take the packaged_docs component in place of the plain page
  # that `cmake --install` puts in place. The changelog takes its version
  # from project() and its date from the source, like the executable.
  set(tarvix_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} "${tarvix_source_epoch}")
  string(TIMESTAMP tarvix_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${tarvix_saved_epoch}")
  configure_file(packaging/changelog.in packaging/changelog @ONLY)
  set(tarvix_man_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/tarvix.1.gz)
  set(tarvix_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(
    OUTPUT ${tarvix_man_gz} ${tarvix_changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/man/tarvix.1 packaging/
    COMMAND gzip -9nf packaging/tarvix.1
    COMMAND gzip -9nkf packaging/changelog
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/man/tarvix.1 ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "Compressing the manual page and changelog for packages"
    VERBATIM)
  add_custom_target(packaged_docs ALL DEPENDS ${tarvix_man_gz} ${tarvix_changelog_gz})
  install(FILES ${tarvix_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT packaged_docs EXCLUDE_FROM_ALL)
  install(FILES ${tarvix_changelog_gz} packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}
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
  # The notices of the C and C++ libraries linked in, with the versions
  # this build took them from, where the system can say (Debian's can).
  set(tarvix_notice_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging/licenses)
  set(tarvix_third_party_versions "the C and C++ libraries of the build machine")
  find_program(DPKG_QUERY dpkg-query)
  if(DPKG_QUERY)
    set(tarvix_sources "")
    foreach(library libc.a libstdc++.a)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE tarvix_archive OUTPUT_STRIP_TRAILING_WHITESPACE)
      get_filename_component(tarvix_archive "${tarvix_archive}" REALPATH)
      execute_process(COMMAND ${DPKG_QUERY} -S "${tarvix_archive}"
        OUTPUT_VARIABLE tarvix_owner OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REGEX REPLACE ":.*" "" tarvix_owner "${tarvix_owner}")
      if(tarvix_owner)
        execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${source:Package} \${source:Version}"
          ${tarvix_owner} OUTPUT_VARIABLE tarvix_source ERROR_QUIET)
        list(APPEND tarvix_sources "${tarvix_source}")
      endif()
    endforeach()
    if(tarvix_sources)
      list(JOIN tarvix_sources " and " tarvix_third_party_versions)
      string(APPEND tarvix_third_party_versions " (Debian source packages).")
    endif()
  endif()
  configure_file(packaging/THIRD-PARTY.in packaging/THIRD-PARTY @ONLY)
  set(tarvix_notices "")
  foreach(notice
      "/usr/share/common-licenses/LGPL-2.1;LGPL-2.1"
      "/usr/share/common-licenses/GPL-3;GPL-3"
      "/usr/share/doc/libc6/copyright;glibc.copyright"
      "/usr/share/doc/libstdc++6/copyright;gcc.copyright")
    list(GET notice 0 from)
    list(GET notice 1 name)
    if(EXISTS "${from}")
      configure_file("${from}" "${tarvix_notice_dir}/${name}" COPYONLY)
      list(APPEND tarvix_notices "${tarvix_notice_dir}/${name}")
    endif()
  endforeach()
  install(FILES README.md LICENSE ${CMAKE_CURRENT_BINARY_DIR}/packaging/THIRD-PARTY
          DESTINATION . COMPONENT release_docs EXCLUDE_FROM_ALL)
  install(FILES ${tarvix_notices} DESTINATION licenses COMPONENT release_docs EXCLUDE_FROM_ALL)

  set(CPACK_GENERATOR TGZ)
  set(CPACK_COMPONENTS_ALL runtime manual release_docs)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}" tarvix_system)
  set(CPACK_PACKAGE_FILE_NAME
    "${PROJECT_NAME}-${PROJECT_VERSION}-${tarvix_system}-${CMAKE_SYSTEM_PROCESSOR}")
endif()

include(CPack)
