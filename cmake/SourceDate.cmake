# SPDX-License-Identifier: MIT
#
# When the source last changed, for the revision-control header and the
# packages' dates, so that two builds of one commit are byte-identical
# whenever and wherever they run: the time of the last commit that changed
# src/tarvix.cpp when this is a git checkout, else SOURCE_DATE_EPOCH as
# reproducible builds define it, else the release date kept beside the
# version. Sets tarvix_source_epoch (seconds since 1970, UTC) and
# tarvix_source_stamp ("YYYY/MM/DD HH:MM:SS").

set(tarvix_source_epoch "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct -- src/tarvix.cpp
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE tarvix_source_epoch
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
endif()
if(NOT tarvix_source_epoch MATCHES "^[0-9]+$")
  set(tarvix_source_epoch "$ENV{SOURCE_DATE_EPOCH}")
endif()
if(NOT tarvix_source_epoch MATCHES "^[0-9]+$")
  set(tarvix_source_epoch "${TARVIX_RELEASE_EPOCH}")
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
