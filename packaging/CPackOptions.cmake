# SPDX-License-Identifier: MIT
#
# Read by cpack for each generator it runs.

# The .tar.gz and .zip unpack into a folder of their own; the Debian
# package into /.
if(CPACK_GENERATOR MATCHES "^(TGZ|ZIP)$")
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()

# Date every member from the source rather than the clock, unless the
# caller has chosen a date.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_TARVIX_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TARVIX_SOURCE_DATE_EPOCH}")
endif()
