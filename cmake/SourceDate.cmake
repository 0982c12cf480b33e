# SPDX-License-Identifier: MIT
#
# When the source was made, for the revision-control header, the manual
# page and the packages' dates, so that two builds of one source are
# byte-identical whenever and wherever they run. SOURCE_DATE_EPOCH, when
# set, dates everything, as reproducible builds define it: a distribution
# sets it from its own changelog. Without it, the commit time of the commit
# being built: a git checkout asks git, and an archive made by `git archive`
# carries that time in cmake/source-date-epoch, which git fills in as it
# writes the archive (export-subst). Sets tarvix_source_epoch (seconds since
# 1970, UTC), tarvix_source_stamp ("YYYY/MM/DD HH:MM:SS") and
# tarvix_source_day (as a manual page dates itself: "December 7, 2026"),
# and defines tarvix_source_time() for any other form of that time.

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
  find_package(Git QUIET)
  if(NOT EXISTS "${PROJECT_SOURCE_DIR}/.git")
    list(APPEND tarvix_date_missing "the source is not a git checkout")
  elseif(NOT GIT_FOUND)
    list(APPEND tarvix_date_missing "git is not installed")
  else()
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      RESULT_VARIABLE tarvix_git_status
      OUTPUT_VARIABLE tarvix_git_epoch
      ERROR_VARIABLE tarvix_git_error
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_STRIP_TRAILING_WHITESPACE)
    if(tarvix_git_status EQUAL 0 AND tarvix_git_epoch MATCHES "^[0-9]+$")
      set(tarvix_source_epoch "${tarvix_git_epoch}")
    else()
      # Say what git said: "dubious ownership", for one, is no lack of history.
      string(REGEX REPLACE "\n.*" "" tarvix_git_error "${tarvix_git_error}")
      list(APPEND tarvix_date_missing "git could not tell the commit time (${tarvix_git_error})")
    endif()
  endif()
endif()

if(NOT tarvix_source_epoch)
  set(tarvix_archive_date "${PROJECT_SOURCE_DIR}/cmake/source-date-epoch")
  if(EXISTS "${tarvix_archive_date}")
    file(STRINGS "${tarvix_archive_date}" tarvix_archive_epoch LIMIT_COUNT 1)
  endif()
  if(tarvix_archive_epoch MATCHES "^[0-9]+$")
    set(tarvix_source_epoch "${tarvix_archive_epoch}")
  else()
    list(APPEND tarvix_date_missing "cmake/source-date-epoch holds no date from `git archive`")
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
# UTC). string(TIMESTAMP) takes the time from SOURCE_DATE_EPOCH when that is
# set, so it is set to the source's time for the call, then put back as it
# was: unset stays unset, since a compiler that reads it (Clang 16 and
# later) rejects an empty value, and every flag check would then fail.
function(tarvix_source_time variable format)
  set(was_set FALSE)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(was_set TRUE)
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${tarvix_source_epoch}")
  string(TIMESTAMP time "${format}" UTC)
  if(was_set)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${variable} "${time}" PARENT_SCOPE)
endfunction()

tarvix_source_time(tarvix_source_stamp "%Y/%m/%d %H:%M:%S")
tarvix_source_time(tarvix_source_month "%B")
tarvix_source_time(tarvix_source_mday "%d")
tarvix_source_time(tarvix_source_year "%Y")
math(EXPR tarvix_source_mday "${tarvix_source_mday}")
set(tarvix_source_day "${tarvix_source_month} ${tarvix_source_mday}, ${tarvix_source_year}")
# Configure again when the history moves on, so the date follows it.
if(EXISTS "${PROJECT_SOURCE_DIR}/.git/logs/HEAD")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/.git/logs/HEAD")
endif()
