# SPDX-License-Identifier: MIT
#
# The README's part for users, which every package ships as its manual:
# README.md without the blocks between "<!-- source only -->" and
# "<!-- end source only -->", which speak of the source (its Set-up,
# CONTRIBUTING.md, PACKAGING.md) and would dangle in a package. Written at
# configure time to packaging/README.md of the build folder; a change to
# README.md configures again.

function(tarvix_user_readme)
  set(readme ${PROJECT_SOURCE_DIR}/README.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme})
  file(READ ${readme} text)
  set(begin_marker "<!-- source only -->\n")
  set(end_marker "<!-- end source only -->\n")
  string(LENGTH "${end_marker}" end_length)
  while(TRUE)
    string(FIND "${text}" "${begin_marker}" begin)
    if(begin EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${text}" ${begin} -1 rest)
    string(FIND "${rest}" "${end_marker}" length)
    if(length EQUAL -1)
      message(FATAL_ERROR "README.md: a block opened by \"${begin_marker}\" is never closed "
        "by \"${end_marker}\"")
    endif()
    math(EXPR after "${begin} + ${length} + ${end_length}")
    string(SUBSTRING "${text}" 0 ${begin} before)
    string(SUBSTRING "${text}" ${after} -1 after)
    set(text "${before}${after}")
  endwhile()
  # Written only when it changes, as configure_file would.
  set(out ${CMAKE_CURRENT_BINARY_DIR}/packaging/README.md)
  set(written "")
  if(EXISTS ${out})
    file(READ ${out} written)
  endif()
  if(NOT written STREQUAL text)
    file(WRITE ${out} "${text}")
  endif()
endfunction()
