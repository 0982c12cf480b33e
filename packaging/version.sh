#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the version of the source, as project() in CMakeLists.txt gives it:
#   packaging/version.sh             the version
#   packaging/version.sh --released  the same, or fails, saying why, unless
#                                    CHANGELOG.md's newest section is that
#                                    version's: nothing is released whose
#                                    changes are not written down
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(tarvix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "version.sh: CMakeLists.txt names no version" >&2; exit 1; }
if [ "${1-}" = --released ]; then
  # The first section heading, whatever it says.
  newest=$(sed -n 's/^## //p' CHANGELOG.md | sed -n 1p)
  [ "$newest" = "$version" ] || {
    echo "version.sh: CHANGELOG.md's newest section is \"$newest\", not $version, the version" \
      "in CMakeLists.txt: describe the release there, or raise the version" >&2
    exit 1
  }
fi
echo "$version"
