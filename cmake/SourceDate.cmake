# SPDX-License-Identifier: MIT
#
# When the source was committed, for the revision-control header and the
# packages' dates, so that two builds of one commit are byte-identical
# whenever and wherever they run, from a checkout or from its source archive.
# The rule: the commit time of the commit being built. A git checkout asks
# git; an archive made by `git archive` carries it in cmake/source-date-epoch,
# which git fills in as it writes the archive (export-subst); anything else
# takes SOURCE_DATE_EPOCH as reproducible builds define it. Sets
# tarvix_source_epoch (seconds since 1970, UTC) and tarvix_source_stamp
# ("YYYY/MM/DD HH:MM:SS").

set(tarvix_source_epoch "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE tarvix_source_epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
endif()
if(NOT tarvix_source_epoch MATCHES "^[0-9]+$" AND EXISTS "${PROJECT_SOURCE_DIR}/cmake/source-date-epoch")
  file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/source-date-epoch" tarvix_source_epoch LIMIT_COUNT 1)
endif()
if(NOT tarvix_source_epoch MATCHES "^[0-9]+$")
  set(tarvix_source_epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
if(NOT tarvix_source_epoch MATCHES "^[0-9]+$")
  # Nothing says when the source was committed: date it from the source
  # file itself, which keeps the build working but not reproducible.
  file(TIMESTAMP "${PROJECT_SOURCE_DIR}/src/tarvix.cpp" tarvix_source_epoch "%s" UTC)
  message(WARNING "No git history, no date from `git archive` in cmake/source-date-epoch and no "
    "SOURCE_DATE_EPOCH: the build is dated from src/tarvix.cpp and is not reproducible.")
endif()

# string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH when it is set.
set(tarvix_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} "${tarvix_source_epoch}")
string(TIMESTAMP tarvix_source_stamp "%Y/%m/%d %H:%M:%S" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${tarvix_saved_epoch}")
# Configure again when the history moves on, so the date follows it.
if(EXISTS "${PROJECT_SOURCE_DIR}/.git/logs/HEAD")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/.git/logs/HEAD")
endif()
