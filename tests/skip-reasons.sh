#!/bin/sh
# SPDX-License-Identifier: MIT
# Prints why each test that ctest just skipped was skipped: ctest says only
# "Skipped", and GoogleTest's reason is in ctest's log ($1). ctest runs this
# after the tests (CTestCustom.cmake in the build folder), while the log of
# this run is still $1.tmp: $1 itself is the run before's.
log=$1.tmp
[ -r "$log" ] || exit 0
awk '
/^\[ RUN      \] / { name = $4; reason = ""; skipped = 0; next }
/: Skipped$/ { skipped = 1; next }
/^\[  SKIPPED \] [^ ]+ \(/ {
  if (skipped) {
    if (!shown++) print "Why they were skipped:"
    printf "\t%s: %s\n", name, reason
  }
  skipped = 0
  next
}
skipped { reason = reason (reason == "" ? "" : " ") $0 }
' "$log"
