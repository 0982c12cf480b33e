# Packages made by `cpack` in the build folder: a Debian package and a
# .tar.gz, each holding the stripped tool, its manual page gzipped as Debian
# expects, and the copyright and changelog files Debian requires.

# The packages take the packaged_docs component in place of the plain page
# that `cmake --install` puts in place. The changelog's release line takes
# its version from project(), like the package and the executable.
configure_file(packaging/changelog.in packaging/changelog @ONLY)
set(tarvix_man_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/tarvix.1.gz)
set(tarvix_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${tarvix_man_gz} ${tarvix_changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/man/tarvix.1 packaging/
  COMMAND gzip -9nf packaging/tarvix.1
  COMMAND gzip -9nkf packaging/changelog
  DEPENDS man/tarvix.1 ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Compressing the manual page and changelog for packages"
  VERBATIM)
add_custom_target(packaged_docs ALL DEPENDS ${tarvix_man_gz} ${tarvix_changelog_gz})
install(FILES ${tarvix_man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT packaged_docs EXCLUDE_FROM_ALL)
install(FILES ${tarvix_changelog_gz} packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}
        COMPONENT packaged_docs EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB TGZ)
# One package of these components: the plain manual page stays out.
set(CPACK_COMPONENTS_ALL runtime packaged_docs)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
# The .tar.gz unpacks into a folder of its own; the Debian package into /.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/CPackOptions.cmake)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The tarvix developers")
set(CPACK_PACKAGE_CONTACT "The tarvix developers <maintainers@users.noreply.c-seed-fe2b1809.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list the identification texts in a file")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "tarvix lists the identification texts carried inside a file: each run of"
  "bytes that follows the marker @(#) up to a terminator byte. Run on"
  "executables, libraries and object files, or on standard input, it shows"
  "which versions of which sources went into a build.")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
