# SPDX-License-Identifier: MIT
#
# The version of the source: the one name a build, a package and a bug
# report give for what they were made from. project() in CMakeLists.txt
# gives the number; CHANGELOG.md's newest section says whether it is out.
# Only the commit that makes a release dates that section
# ("## 1.5.0 - 2026-12-20"); every other commit says "## 1.5.0 - unreleased"
# and builds as a development version, which sorts before the release in
# dpkg and rpm and names its commit where the source knows it:
#   1.5.0                              the release's commit
#   1.5.0~dev.20261218.g0123abcdef01   any other commit: its day (UTC) and hash
#   1.5.0~dev                          a source that names no commit
# The commit comes from git in a checkout, or from cmake/source-commit,
# which `git archive` fills in (export-subst), in a source archive.
#
# Sets tarvix_version, tarvix_released (TRUE or FALSE), tarvix_commit_time
# and tarvix_commit (empty where unknown, and tarvix_commit_missing says
# why), and defines tarvix_format_time(). Run as a script, it prints the
# version, for packaging/version.sh:
#   cmake -P cmake/Version.cmake

get_filename_component(tarvix_top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# Sets `variable` to the time `epoch` (seconds since 1970) in `format`
# (string(TIMESTAMP)'s, in UTC). string(TIMESTAMP) formats the time now,
# or SOURCE_DATE_EPOCH where that is set; so that is set for the call and
# put back as it was: unset stays unset, since a compiler that reads it
# (Clang 16 and later) rejects an empty value, and every flag check would
# then fail.
function(tarvix_format_time variable epoch format)
  set(was_set FALSE)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(was_set TRUE)
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  string(TIMESTAMP time "${format}" UTC)
  if(was_set)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${variable} "${time}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  file(STRINGS "${tarvix_top}/CMakeLists.txt" tarvix_project REGEX "^project\\(tarvix VERSION ")
  if(NOT tarvix_project MATCHES "^project\\(tarvix VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)[ )]")
    message(FATAL_ERROR "CMakeLists.txt names no version in project(tarvix VERSION X.Y.Z ...)")
  endif()
  set(tarvix_number ${CMAKE_MATCH_1})
else()
  set(tarvix_number ${PROJECT_VERSION})
endif()

# The commit: its time and hash, from git where the source is a checkout
# of its own (not a folder inside some other checkout), else from what
# `git archive` wrote.
set(tarvix_commit_time "")
set(tarvix_commit "")
set(tarvix_commit_missing "")
if(NOT EXISTS "${tarvix_top}/.git")
  list(APPEND tarvix_commit_missing "the source is not a git checkout")
else()
  find_package(Git QUIET)
  if(NOT GIT_FOUND)
    list(APPEND tarvix_commit_missing "git is not installed")
  else()
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" log -1 "--format=%ct %H"
      WORKING_DIRECTORY "${tarvix_top}"
      RESULT_VARIABLE tarvix_git_status
      OUTPUT_VARIABLE tarvix_git_commit
      ERROR_VARIABLE tarvix_git_error
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_STRIP_TRAILING_WHITESPACE)
    if(tarvix_git_status EQUAL 0 AND tarvix_git_commit MATCHES "^([0-9]+) ([0-9a-f]+)$")
      set(tarvix_commit_time ${CMAKE_MATCH_1})
      set(tarvix_commit ${CMAKE_MATCH_2})
    else()
      # Say what git said: "dubious ownership", for one, is no lack of history.
      string(REGEX REPLACE "\n.*" "" tarvix_git_error "${tarvix_git_error}")
      list(APPEND tarvix_commit_missing "git could not name the commit (${tarvix_git_error})")
    endif()
  endif()
endif()
if(NOT tarvix_commit)
  set(tarvix_archive_commit "")
  if(EXISTS "${tarvix_top}/cmake/source-commit")
    file(STRINGS "${tarvix_top}/cmake/source-commit" tarvix_archive_commit LIMIT_COUNT 1)
  endif()
  if(tarvix_archive_commit MATCHES "^([0-9]+) ([0-9a-f]+)$")
    set(tarvix_commit_time ${CMAKE_MATCH_1})
    set(tarvix_commit ${CMAKE_MATCH_2})
    set(tarvix_commit_missing "")
  else()
    list(APPEND tarvix_commit_missing "cmake/source-commit names no commit from `git archive`")
  endif()
endif()
list(JOIN tarvix_commit_missing "; " tarvix_commit_missing)

file(STRINGS "${tarvix_top}/CHANGELOG.md" tarvix_sections REGEX "^## ")
list(GET tarvix_sections 0 tarvix_newest)
string(REPLACE "." "\\." tarvix_number_pattern "${tarvix_number}")
if(tarvix_newest MATCHES "^## ${tarvix_number_pattern} - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  set(tarvix_released TRUE)
  set(tarvix_version ${tarvix_number})
else()
  set(tarvix_released FALSE)
  set(tarvix_version ${tarvix_number}~dev)
  if(tarvix_commit)
    tarvix_format_time(tarvix_commit_day ${tarvix_commit_time} "%Y%m%d")
    string(SUBSTRING ${tarvix_commit} 0 12 tarvix_commit_short)
    string(APPEND tarvix_version .${tarvix_commit_day}.g${tarvix_commit_short})
  endif()
endif()

if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${tarvix_version}")
else()
  # Configure again when the history moves on or the newest section
  # changes, so that the version follows them.
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/CHANGELOG.md")
  if(EXISTS "${PROJECT_SOURCE_DIR}/.git/logs/HEAD")
    set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/.git/logs/HEAD")
  endif()
endif()
