# SPDX-License-Identifier: MIT
#
# Read by cpack for each generator it runs.

# The .tar.gz and .zip unpack into a folder of their own; the Debian
# package into /.
if(CPACK_GENERATOR MATCHES "^(TGZ|ZIP)$")
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()

# The RPM package installs into /usr, with the licences and the README where
# RPM distributions keep them.
if(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_COMPONENTS_ALL runtime rpm_docs)
endif()

# Date every member as the build dated the executable and the manual page
# (SOURCE_DATE_EPOCH when configured, else the commit), never by the clock:
# one package, one date.
if(CPACK_TARVIX_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TARVIX_SOURCE_DATE_EPOCH}")
endif()

# A release archive without the notices of the libraries linked into it is
# not made at all.
if(CPACK_TARVIX_MISSING_NOTICES)
  list(JOIN CPACK_TARVIX_MISSING_NOTICES ", " missing)
  message(FATAL_ERROR "The release archive would lack the licence notices that ${missing} "
    "should point to. Set each (-DNAME=PATH when configuring) to the file, and configure again.")
endif()
