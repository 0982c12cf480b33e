# SPDX-License-Identifier: MIT
#
# `cmake --install` makes the folders it needs through mkdir, which the umask
# trims: under umask 027 an install into a fresh prefix gives 0750 folders
# that other users cannot enter, and a tool that only its owner's group can
# run. The folders this install creates are made 0755, as install(1) makes
# them; folders that were there before are left as they are.
#
# tarvix_install_modes_begin(DIR...) goes before the first install rule,
# with the destinations of all of them; tarvix_install_modes_end() after the
# last. Which folders are new is known only at install time, under the
# DESTDIR and prefix given then, and must be found before the rules make them.

function(tarvix_install_modes_begin)
  install(CODE "set(tarvix_install_dirs \"${ARGN}\")" ALL_COMPONENTS)
  install(CODE [[
set(tarvix_new_dirs "")
foreach(dir IN LISTS tarvix_install_dirs)
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  set(dir "$ENV{DESTDIR}${dir}")
  set(parent "")
  # Up to the first folder that exists; a name that is its own parent ends it.
  while(NOT EXISTS "${dir}" AND NOT dir STREQUAL parent)
    list(APPEND tarvix_new_dirs "${dir}")
    set(parent "${dir}")
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
endforeach()
]] ALL_COMPONENTS)
endfunction()

function(tarvix_install_modes_end)
  install(CODE [[
foreach(dir IN LISTS tarvix_new_dirs)
  if(IS_DIRECTORY "${dir}")
    file(CHMOD "${dir}" DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
]] ALL_COMPONENTS)
endfunction()
