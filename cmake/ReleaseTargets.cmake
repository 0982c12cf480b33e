# SPDX-License-Identifier: MIT
#
# The build's one reader of packaging/release-targets, the table of the
# release's Linux targets (the shell's is packaging/release-targets.sh).
#
# tarvix_release_targets(prefix) sets one list for each column but the last
# (`file`, which the build does not use): ${prefix}_name, _uname, _zig,
# _cpu, _qemu, _rpm and _clash, an item for each row, in the table's order.
function(tarvix_release_targets prefix)
  set(columns name uname zig cpu qemu rpm clash)
  foreach(column IN LISTS columns)
    set(${column} "")
  endforeach()
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/release-targets rows REGEX "^[^#]")
  foreach(row IN LISTS rows)
    string(STRIP "${row}" row)
    string(REGEX REPLACE "[ \t]+" ";" row "${row}")
    foreach(column IN LISTS columns)
      list(POP_FRONT row value)
      list(APPEND ${column} "${value}")
    endforeach()
  endforeach()
  foreach(column IN LISTS columns)
    set(${prefix}_${column} "${${column}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Sets `result` to the column `column` of the row whose column `key_column`
# is `key`, or leaves it as it is where no row is.
function(tarvix_release_target_field result column key_column key)
  tarvix_release_targets(row)
  list(FIND row_${key_column} "${key}" at)
  if(at GREATER_EQUAL 0)
    list(GET row_${column} ${at} value)
    set(${result} "${value}" PARENT_SCOPE)
  endif()
endfunction()
