#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cuts the release of the version being made, on the branch checked out:
#   packaging/cut-release.sh
#   TARVIX_SIGNING_KEY=FINGERPRINT packaging/cut-release.sh   the tag signed
# 1. The release commit: CHANGELOG.md's "## X.Y.Z - unreleased" dated
#    today (UTC), the day of the commit, which changes nothing else. It is
#    the one commit whose version is X.Y.Z; every other builds as a
#    development version (cmake/Version.cmake).
# 2. The tag vX.Y.Z on it: annotated, or signed by the key given.
# 3. The commit right after, which moves to the next development version:
#    X.Y.(Z+1) in CMakeLists.txt, and its section "## X.Y.(Z+1) - unreleased"
#    in CHANGELOG.md. A later change that adds a feature raises that to the
#    next minor version, still unreleased.
# Then build the release from the tag (packaging/release.sh, in a worktree
# of it) and push the branch and the tag: the script says how. It pushes
# nothing and builds nothing itself.
set -euo pipefail
cd "$(dirname "$0")/.."
refuse() {
  echo "cut-release.sh: $*" >&2
  exit 1
}
[ $# -eq 0 ] || { echo "usage: packaging/cut-release.sh" >&2; exit 2; }
git diff --quiet HEAD -- && [ -z "$(git ls-files --others --exclude-standard)" ] ||
  refuse "the checkout has changes that are not committed: a release is of a commit"
version=$(packaging/version.sh)
number=${version%%~*}
[ "$number" != "$version" ] || refuse "$version is released already: this commit made it"
[ "$(sed -n 's/^## //p' CHANGELOG.md | sed -n 1p)" = "$number - unreleased" ] ||
  refuse "CHANGELOG.md's newest section is not \"## $number - unreleased\""
! git rev-parse -q --verify "refs/tags/v$number" >/dev/null ||
  refuse "the tag v$number exists already: raise the version in CMakeLists.txt and CHANGELOG.md"
key=${TARVIX_SIGNING_KEY:-}

# The day and the commit's time from one reading of the clock, so that the
# two agree even at midnight.
now=$(date -u +%s)
day=$(date -u -d "@$now" +%Y-%m-%d)
sed -i "0,/^## $number - unreleased\$/s//## $number - $day/" CHANGELOG.md
git add CHANGELOG.md
GIT_COMMITTER_DATE="@$now +0000" GIT_AUTHOR_DATE="@$now +0000" \
  git commit -q -m "Release $number" -m "CHANGELOG.md dates the section of $number: this commit is the one that releases it."
packaging/version.sh --released >/dev/null
if [ -n "$key" ]; then
  git tag -s -u "$key" -m "tarvix $number" "v$number"
else
  git tag -a -m "tarvix $number" "v$number"
fi
release=$(git rev-parse HEAD)

IFS=. read -r major minor patch <<<"$number"
next=$major.$minor.$((patch + 1))
sed -i "s/^project(tarvix VERSION $number /project(tarvix VERSION $next /" CMakeLists.txt
sed -i "0,/^## $number - $day\$/s//## $next - unreleased\n\n&/" CHANGELOG.md
git add CMakeLists.txt CHANGELOG.md
git commit -q -m "Move to $next's development version" -m "$number was released by the commit before; this one and those after it build as $next~dev."
echo "cut-release.sh: $number is commit $release, tagged v$number$([ -z "$key" ] || echo ", signed by $key")"
echo "cut-release.sh: the branch moves on as $(packaging/version.sh)"
echo "cut-release.sh: build the release from the tag, then publish it and push both:"
echo "  git worktree add ../tarvix-$number v$number && ../tarvix-$number/packaging/release.sh OUT"
echo "  git push origin HEAD v$number"
