# SPDX-License-Identifier: MIT
#
# Reads packaging/targets, the Linux targets of the release, for the build:
# sets `result` to the field `column` (0 name, 1 uname, 2 zig, 3 cpu, 4 qemu,
# 5 rpm, 6 clash) of the line whose field `key_column` is `key`, or leaves
# it as it is where no line is.
function(tarvix_target_field result column key_column key)
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/targets rows REGEX "^[^#]")
  foreach(row IN LISTS rows)
    string(REGEX REPLACE " +" ";" row "${row}")
    list(GET row ${key_column} found)
    if(found STREQUAL key)
      list(GET row ${column} value)
      set(${result} ${value} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()
