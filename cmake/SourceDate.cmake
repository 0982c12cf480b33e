# SPDX-License-Identifier: MIT
#
# When the source was made, for the revision-control header, the manual
# page and the packages' dates, so that two builds of one source are
# byte-identical whenever and wherever they run. SOURCE_DATE_EPOCH, when
# set, dates everything, as reproducible builds define it: a distribution
# sets it from its own changelog. Without it, the time of the commit being
# built, as cmake/Version.cmake (included first) found it: from git in a
# checkout, from cmake/source-commit in an archive made by `git archive`.
# Sets tarvix_source_epoch (seconds since 1970, UTC), tarvix_source_stamp
# ("YYYY/MM/DD HH:MM:SS") and tarvix_source_day (as a manual page dates
# itself: "December 7, 2026"), and defines tarvix_source_time() for any
# other form of that time.

set(tarvix_source_epoch "")
set(tarvix_date_missing "")
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", which is not a whole "
      "number of seconds since 1970-01-01 00:00:00 UTC. Set it to one, or unset it to date the "
      "build from its git commit.")
  endif()
  set(tarvix_source_epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  list(APPEND tarvix_date_missing "SOURCE_DATE_EPOCH is not set")
endif()

if(NOT tarvix_source_epoch)
  if(tarvix_commit_time)
    set(tarvix_source_epoch "${tarvix_commit_time}")
  else()
    list(APPEND tarvix_date_missing "${tarvix_commit_missing}")
  endif()
endif()

if(NOT tarvix_source_epoch)
  # Keep the build working, but say it is not reproducible, and why.
  file(TIMESTAMP "${PROJECT_SOURCE_DIR}/src/tarvix.cpp" tarvix_source_epoch "%s" UTC)
  list(JOIN tarvix_date_missing "; " tarvix_date_missing)
  message(WARNING "The build is dated from the time of src/tarvix.cpp and is not reproducible: "
    "${tarvix_date_missing}.")
endif()

# Sets `variable` to the source's time in `format` (string(TIMESTAMP)'s, in
# UTC).
function(tarvix_source_time variable format)
  tarvix_format_time(time ${tarvix_source_epoch} "${format}")
  set(${variable} "${time}" PARENT_SCOPE)
endfunction()

tarvix_source_time(tarvix_source_stamp "%Y/%m/%d %H:%M:%S")
tarvix_source_time(tarvix_source_month "%B")
tarvix_source_time(tarvix_source_mday "%d")
tarvix_source_time(tarvix_source_year "%Y")
math(EXPR tarvix_source_mday "${tarvix_source_mday}")
set(tarvix_source_day "${tarvix_source_month} ${tarvix_source_mday}, ${tarvix_source_year}")
