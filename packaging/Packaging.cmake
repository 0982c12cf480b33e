# SPDX-License-Identifier: MIT
#
# What `cpack` in the build folder makes. The default build gives the Debian
# package: the stripped tool linked against the system's libraries, its
# manual page and the README's part for users gzipped as Debian expects, and
# the copyright and changelog files Debian requires. A TARVIX_STATIC build
# gives the portable release: a .tar.gz of the static tool, named for the
# system and processor it runs on, with the manual page, the README's part
# for users, LICENSE and the notices of the libraries linked into it, and
# its SBOM beside it (Windows: a .zip of tarvix.exe and the same).

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${tarvix_version})
set(CPACK_PACKAGE_VENDOR "The tarvix developers")
# Who answers for the packages, and where the project is: one place each,
# for every package, the changelog, the SBOMs and the address SECURITY.md
# gives for reports. The defaults are placeholders (.invalid reaches no
# one): whoever publishes sets both, here for the release that release.sh
# makes (whose rebuild must give the same bytes) or with -D for a package of
# their own, and release.sh warns while a signed release keeps them.
set(tarvix_default_maintainer "The tarvix developers <tarvix-maintainers@tarvix.invalid>")
set(tarvix_default_url "https://tarvix.invalid/")
set(TARVIX_MAINTAINER "${tarvix_default_maintainer}" CACHE STRING "Maintainer named in the packages")
set(TARVIX_URL "${tarvix_default_url}" CACHE STRING
  "The project's home page, named in the packages (Homepage, URL) and the SBOMs")
set(CPACK_PACKAGE_CONTACT "${TARVIX_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TARVIX_URL}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARVIX_URL}")
set(CPACK_RPM_PACKAGE_URL "${TARVIX_URL}")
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

# SECURITY.md, which every package ships beside the README, with the address
# to report to that this build was given in place of the source's default.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/SECURITY.md)
file(READ SECURITY.md tarvix_security)
string(FIND "${tarvix_security}" "\n    ${tarvix_default_maintainer}\n" tarvix_at)
if(tarvix_at EQUAL -1)
  message(FATAL_ERROR "SECURITY.md no longer gives the default maintainer, "
    "\"${tarvix_default_maintainer}\", on a line of its own: the packages could not put "
    "TARVIX_MAINTAINER in its place")
endif()
string(REPLACE "\n    ${tarvix_default_maintainer}\n" "\n    ${TARVIX_MAINTAINER}\n" tarvix_security
  "${tarvix_security}")
# What SECURITY.md says of the placeholder goes once an address is given.
if(NOT TARVIX_MAINTAINER STREQUAL tarvix_default_maintainer)
  string(REGEX REPLACE "<!-- placeholder -->.*<!-- end placeholder -->\n\n" "" tarvix_security
    "${tarvix_security}")
endif()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/packaging/SECURITY.md.new "${tarvix_security}")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/packaging/SECURITY.md.new packaging/SECURITY.md COPYONLY)
set(tarvix_security ${CMAKE_CURRENT_BINARY_DIR}/packaging/SECURITY.md)

# `cmake --install` puts the user's documents where distributions keep them,
# so that a package built by its own tools (dh_auto_install, %cmake_install)
# carries them as cpack's do. The packages below take theirs from other
# components, compressed as each kind of package wants.
option(TARVIX_INSTALL_DOCS "Install the README's part for users, SECURITY.md and CHANGELOG.md" ON)
if(TARVIX_INSTALL_DOCS)
  install(FILES ${tarvix_user_readme} ${tarvix_security} CHANGELOG.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT docs)
endif()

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
  tarvix_gzip(packaging/SECURITY.md tarvix_security_gz)
  add_custom_target(packaged_docs ALL
    DEPENDS ${tarvix_man_gz} ${tarvix_changelog_gz} ${tarvix_readme_gz} ${tarvix_security_gz})
  install(FILES ${tarvix_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT packaged_docs EXCLUDE_FROM_ALL)
  install(FILES ${tarvix_changelog_gz} ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright
          ${tarvix_readme_gz} ${tarvix_security_gz}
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
  # The release archive: the static tool with its notices (packaging/
  # ThirdParty.cmake says what is linked in, and from where). What differs
  # between the Linux and the Windows release: the kind of archive (a .zip,
  # as Windows users expect, of the tool beside its documents) and the
  # manual page, which Windows has no place for.
  if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_COMPONENTS_ALL runtime release_docs)
  else()
    set(CPACK_GENERATOR TGZ)
    set(CPACK_COMPONENTS_ALL runtime manual release_docs)
  endif()
  include(packaging/ThirdParty.cmake)
  configure_file(${tarvix_third_party_in} packaging/THIRD-PARTY @ONLY)

  # A release that carries these libraries must carry their notices, or not
  # be made at all. The tool builds without them anywhere; cpack refuses to
  # pack an archive that would lack one.
  set(tarvix_notices "")
  set(tarvix_missing_notices "")
  foreach(notice IN LISTS tarvix_notice_settings)
    string(REPLACE "|" ";" notice "${notice}")
    list(GET notice 0 variable)
    list(GET notice 1 name)
    list(GET notice 2 what)
    if(NOT EXISTS "${${variable}}" OR IS_DIRECTORY "${${variable}}")
      message(WARNING "The release archive must carry ${what}, which is not at "
        "\"${${variable}}\": cpack will refuse to pack it. Point ${variable} to it "
        "(-D${variable}=PATH).")
      list(APPEND tarvix_missing_notices ${variable})
    else()
      configure_file("${${variable}}" packaging/licenses/${name} COPYONLY)
      list(APPEND tarvix_notices ${CMAKE_CURRENT_BINARY_DIR}/packaging/licenses/${name})
    endif()
  endforeach()
  # The table of Unicode character kinds is derived from Unicode's data,
  # whose licence asks for its notice to go with it.
  configure_file(LICENSES/Unicode-DFS-2015.txt packaging/licenses/Unicode-DFS-2015 COPYONLY)
  list(APPEND tarvix_notices ${CMAKE_CURRENT_BINARY_DIR}/packaging/licenses/Unicode-DFS-2015)
  set(CPACK_TARVIX_MISSING_NOTICES "${tarvix_missing_notices}")
  install(FILES ${tarvix_user_readme} ${tarvix_security} LICENSE
          ${CMAKE_CURRENT_BINARY_DIR}/packaging/THIRD-PARTY
          DESTINATION . COMPONENT release_docs EXCLUDE_FROM_ALL)
  install(FILES ${tarvix_notices} DESTINATION licenses COMPONENT release_docs EXCLUDE_FROM_ALL)

  # The SBOM beside each archive (packaging/Sbom.cmake): what it needs of
  # this build.
  set(TARVIX_SOURCE_ARCHIVE "" CACHE FILEPATH
    "The source archive this build is made from (tarvix-VERSION.tar.gz), for the SBOM's checksum of it")
  set(CPACK_TARVIX_SOURCE_ARCHIVE "${TARVIX_SOURCE_ARCHIVE}")
  set(CPACK_TARVIX_RELEASE_LICENCE "${tarvix_release_licence}")
  set(CPACK_TARVIX_SBOM_COMPONENTS "${tarvix_sbom_components}")
  file(STRINGS LICENSE CPACK_TARVIX_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
  list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/Sbom.cmake)

  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  # Named for the machine the tool runs on, as `uname -m` and Debian name it.
  set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${tarvix_version}-${tarvix_system}-${tarvix_machine}")

  if(NOT WIN32)
    include(packaging/Rpm.cmake)
  endif()
endif()

include(CPack)
