# SPDX-License-Identifier: MIT
#
# The static release as an RPM package too, for the distributions that
# install RPMs: the tool in /usr/bin, its manual page, the licence and the
# notices of the libraries linked into it marked as %license, the README as
# %doc. The static tool needs nothing, so the package requires nothing. Made
# where rpmbuild is installed (Debian's package rpm); cpack then makes the
# .tar.gz and the .rpm.
find_program(TARVIX_RPMBUILD rpmbuild)
if(NOT TARVIX_RPMBUILD)
  message(STATUS "Packages: no rpmbuild, so cpack makes the .tar.gz alone")
  return()
endif()
list(APPEND CPACK_GENERATOR RPM)

# The processor as RPM distributions spell it: packaging/release-targets says, where
# it differs from Debian's name (armhf is armv7hl).
set(tarvix_rpm_arch ${tarvix_machine})
include(cmake/ReleaseTargets.cmake)
tarvix_release_target_field(tarvix_rpm_arch rpm name "${tarvix_machine}")

set(tarvix_rpm_licenses ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME})
set(tarvix_rpm_docs ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
install(FILES LICENSE ${CMAKE_CURRENT_BINARY_DIR}/packaging/THIRD-PARTY ${tarvix_notices}
        DESTINATION ${tarvix_rpm_licenses} COMPONENT rpm_docs EXCLUDE_FROM_ALL)
install(FILES ${tarvix_user_readme} ${tarvix_security} DESTINATION ${tarvix_rpm_docs}
        COMPONENT rpm_docs EXCLUDE_FROM_ALL)
# The manual page compressed, as RPM distributions keep them.
tarvix_gzip(man/tarvix.1 tarvix_rpm_man)
add_custom_target(rpm_docs ALL DEPENDS ${tarvix_rpm_man})
install(FILES ${tarvix_rpm_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT rpm_docs
        EXCLUDE_FROM_ALL)
set(tarvix_rpm_files "")
foreach(file LICENSE THIRD-PARTY ${tarvix_notices})
  get_filename_component(file "${file}" NAME)
  list(APPEND tarvix_rpm_files "%license /usr/${tarvix_rpm_licenses}/${file}")
endforeach()
list(APPEND tarvix_rpm_files "%doc /usr/${tarvix_rpm_docs}/README.md"
  "%doc /usr/${tarvix_rpm_docs}/SECURITY.md")

# Its changelog entry: the version, dated from the source like the rest.
tarvix_source_time(tarvix_rpm_changelog_date "%a %b %d %Y")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/packaging/rpm-changelog
  "* ${tarvix_rpm_changelog_date} ${TARVIX_MAINTAINER} - ${tarvix_version}-1\n"
  "- Version ${tarvix_version}: see CHANGELOG.md in the source.\n")

set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${tarvix_rpm_arch})
set(CPACK_RPM_PACKAGE_SUMMARY "List the identification texts in a file")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# What the package carries: tarvix, the table derived from Unicode's data,
# and the C library and compiler run-time linked into it.
set(CPACK_RPM_PACKAGE_LICENSE "${tarvix_release_licence}")
set(CPACK_RPM_PACKAGE_GROUP "Development/Tools")
set(CPACK_RPM_PACKAGE_VENDOR "${CPACK_PACKAGE_VENDOR}")
# A static tool needs no library, and provides none: rpmbuild would
# otherwise require rtld(GNU_HASH), which an empty root lacks.
set(CPACK_RPM_PACKAGE_AUTOREQPROV no)
# Not relocatable: the licences and the page belong where the distribution
# keeps them. CPackRPM makes a package relocatable when either of these is
# on, and CPack's default for the first is on.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
# Folders that belong to the system, not to this package.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1
  /usr/share/licenses)
set(CPACK_RPM_USER_FILELIST ${tarvix_rpm_files})
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/rpm-changelog)
# Who answers for it, and nothing of the machine or the hour it was built
# on: every time is SOURCE_DATE_EPOCH, which CPackOptions.cmake sets, the
# files' too (a checkout's files keep the times git gave them). After the
# install, only that: the tool is stripped already (by the cross toolchain's
# strip, which rpmbuild's own would not be) and the page compressed.
set(CPACK_RPM_SPEC_MORE_DEFINE
  "%define __spec_install_post find %{buildroot} -exec touch -h -d @$SOURCE_DATE_EPOCH {} +
%define packager ${TARVIX_MAINTAINER}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define source_date_epoch_from_changelog 0
%define _build_id_links none")
