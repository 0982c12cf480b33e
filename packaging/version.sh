#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the version of the source, as project() in CMakeLists.txt gives it:
#   packaging/version.sh             the version
#   packaging/version.sh --released  the same, or fails, saying why, unless
#                                    the version may be released as it is
#
# The version moves one way (CONTRIBUTING.md): the commit that makes the
# first change a user can see after a release raises it and opens its
# section in CHANGELOG.md, "## VERSION - YYYY-MM-DD", dated the day (UTC) of
# that commit; so every commit of main is a release that release.sh makes.
# --released checks that the newest section is the version's, dated so, and
# that a version tagged as released (vVERSION) has not changed since in
# what a user gets.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(tarvix VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "version.sh: CMakeLists.txt names no version" >&2; exit 1; }
refuse() {
  echo "version.sh: $*" >&2
  exit 1
}
if [ "${1-}" = --released ]; then
  # The first section heading, whatever it says.
  newest=$(sed -n 's/^## //p' CHANGELOG.md | sed -n 1p)
  [ "${newest%% - *}" = "$version" ] ||
    refuse "CHANGELOG.md's newest section is \"$newest\", not $version, the version in" \
      "CMakeLists.txt: describe the change there, or raise the version"
  date=${newest#"$version - "}
  [[ $date =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] ||
    refuse "CHANGELOG.md's section \"$newest\" gives no date: \"## $version - YYYY-MM-DD\""
  # In a whole checkout, the date is the day of the commit that set the
  # version (a shallow clone may lack it; a source archive has no history).
  if git rev-parse --is-shallow-repository 2>/dev/null | grep -x false >/dev/null; then
    set_on=$(TZ=UTC git log --reverse -S"project(tarvix VERSION $version " \
      --format=%cd --date=format-local:%Y-%m-%d -- CMakeLists.txt | sed -n 1p)
    [ -z "$set_on" ] || [ "$set_on" = "$date" ] ||
      refuse "CHANGELOG.md dates $version $date, but the commit that set it is of $set_on"
    if released=$(git rev-parse -q --verify "refs/tags/v$version^{commit}"); then
      git diff --quiet "$released" HEAD -- src man ||
        refuse "$version was released as v$version, and src/ or man/ changed since:" \
          "raise the version for the change"
    fi
  fi
fi
echo "$version"
