# SPDX-License-Identifier: MIT
#
# The warnings every target of the project's own is built with, on the
# target alone and never for the whole build; errors with TARVIX_WERROR,
# as CI builds.
function(tarvix_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
      $<$<BOOL:${TARVIX_WERROR}>:-Werror>)
  endif()
endfunction()
