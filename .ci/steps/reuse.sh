# SPDX-License-Identifier: MIT
# Every file says under which licence and whose copyright it is, as
# `reuse lint` checks, the Unicode data's licence beside the project's, with
# one set of years for Unicode's copyright.
source .ci/lib.sh
need git reuse
reuse lint
# Unicode's copyright years, as its licence text gives them, in the REUSE
# data too (the .deb's copyright file takes them from the licence).
years=$(sed -n 's/^Copyright © \([0-9-]*\) Unicode, Inc\..*/\1/p' LICENSES/Unicode-DFS-2015.txt)
[ -n "$years" ] || { echo "LICENSES/Unicode-DFS-2015.txt names no years of Unicode's copyright"; exit 1; }
grep -Fx " $years Unicode, Inc." .reuse/dep5 >/dev/null ||
  { echo ".reuse/dep5 does not give Unicode's years as its licence does: $years"; exit 1; }
echo "Unicode's copyright years agree: $years"
# A licence text goes into a distribution's debian/copyright as it is, where
# lintian takes a tab for a fault (tab-in-license-text).
! grep -n "$(printf '\t')" LICENSE LICENSES/*.txt || { echo "a licence text above holds a tab"; exit 1; }
echo "no licence text holds a tab"
