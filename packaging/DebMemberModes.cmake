# SPDX-License-Identifier: MIT
#
# Run by cpack once it has made the packages. A .deb is an ar archive whose
# three members cpack writes as files first, so their headers carry those
# files' modes, which the umask trims: 0644 under umask 022, 0600 under 077.
# dpkg reads none of them, but they make the package's bytes depend on who
# built it. Each member's mode is set to 0644, as dpkg-deb writes it.
#
# An ar archive: the 8-byte magic, then per member a 60-byte header (name
# 16, date 12, owner 6, group 6, mode 8, size 10, magic 2) and the data,
# padded to an even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" package_size)
  set(mode_file "${package}.mode")
  file(WRITE "${mode_file}" "100644  ")
  set(header 8)
  while(header LESS package_size)
    math(EXPR mode_at "${header} + 40")
    math(EXPR size_at "${header} + 48")
    file(READ "${package}" member_size OFFSET ${size_at} LIMIT 10)
    execute_process(
      COMMAND dd "of=${package}" bs=1 seek=${mode_at} count=8 conv=notrunc status=none
      INPUT_FILE "${mode_file}"
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not set the member modes of ${package}")
    endif()
    string(STRIP "${member_size}" member_size)
    math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
  file(REMOVE "${mode_file}")
endforeach()
