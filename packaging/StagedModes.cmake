# SPDX-License-Identifier: MIT
#
# Run by cpack once it has installed into its staging folder, before it packs.
# The install makes its folders through mkdir, which the umask trims: under
# umask 027 a package would ship 0750 folders that other users cannot enter.
# A package's folders are 0755 whoever builds it, as Debian requires, and so
# the archive's bytes do not depend on the umask either.
file(GLOB_RECURSE tarvix_staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path "${CPACK_TEMPORARY_DIRECTORY}" ${tarvix_staged})
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
