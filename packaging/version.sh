#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the version of the source, as the build names it
# (cmake/Version.cmake: 1.5.0 on the commit that releases it, else a
# development version such as 1.5.0~dev.20261218.g0123abcdef01):
#   packaging/version.sh             the version
#   packaging/version.sh --released  the same, or fails, saying why, unless
#                                    this source is the release of its version
#
# A release's version names exactly one commit: the one that dates its
# section in CHANGELOG.md. So --released refuses a development version; and,
# in a checkout, a commit dated on another day than its section, a commit
# after the one that dated it, and a tag vVERSION that names another commit.
# A shallow clone cannot show which commit dated the section, and is
# refused too. A source archive carries no history: its own release.sh
# trusts the section it holds, and the signature on the archive vouches for
# it. No check needs a tag: a clone may carry none.
set -euo pipefail
cd "$(dirname "$0")/.."
refuse() {
  echo "version.sh: $*" >&2
  exit 1
}
command -v cmake >/dev/null || refuse "cmake is missing, and reads the version (Debian: apt-get install cmake)"
version=$(cmake -P cmake/Version.cmake)
[ "${1-}" = --released ] || { echo "$version"; exit 0; }

newest=$(sed -n 's/^## //p' CHANGELOG.md | sed -n 1p)
number=${version%%~*}
if [ "$number" != "$version" ]; then
  [ "${newest%% - *}" = "$number" ] ||
    refuse "CHANGELOG.md's newest section is \"$newest\", not $number, the version in" \
      "CMakeLists.txt: describe the change there, or raise the version"
  refuse "$version is a development version (CHANGELOG.md: \"## $newest\"), and no release:" \
    "a release is made from the one commit that dates its section (CONTRIBUTING.md, Cutting a release)"
fi
date=${newest#"$number - "}

# Only a checkout of its own tells which commit this is; a folder inside
# some other checkout must not ask that one.
[ -e .git ] || { echo "$version"; exit 0; }
[ "$(git rev-parse --is-shallow-repository)" = false ] ||
  refuse "a shallow clone cannot show that this commit is the one that released $version:" \
    "fetch the whole history (git fetch --unshallow)"
head=$(git rev-parse HEAD)
day=$(TZ=UTC git log -1 --format=%cd --date=format-local:%Y-%m-%d HEAD)
[ "$day" = "$date" ] ||
  refuse "CHANGELOG.md dates $version $date, but this commit is of $day: the release" \
    "commit dates the section on its own day"
released_by=$(git log -1 --format=%H -S"## $number - $date" -- CHANGELOG.md)
[ "$released_by" = "$head" ] ||
  refuse "$version was released by commit $released_by, and this is a later commit: a" \
    "commit after a release moves to the next development version (CONTRIBUTING.md)"
if tagged=$(git rev-parse -q --verify "refs/tags/v$number^{commit}"); then
  [ "$tagged" = "$head" ] ||
    refuse "the tag v$number names commit $tagged, not this one ($head): one version, one source"
fi
echo "$version"
