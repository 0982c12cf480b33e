# SPDX-License-Identifier: MIT
# One version, one source: main builds as a development version unless it
# is the very commit that released its version; a release is cut by
# packaging/cut-release.sh, and only its commit builds and releases as that
# version; a later commit, a shallow clone and a tag that names another
# commit are refused, saying why; a source archive names its commit as the
# checkout does; the $Header and the package names say which it is. None of
# it needs a tag to be in the clone.
source .ci/lib.sh
need_build dpkg-dev file rpm

number=${version%%~*}
dev_pattern="^$number~dev\\.[0-9]{8}\\.g[0-9a-f]{12}\$"

# Runs version.sh --released in $1, which must refuse, saying $2.
refuses() {
  local out
  if out=$("$1/packaging/version.sh" --released 2>&1); then
    echo "version.sh --released in $1 accepted $out"
    exit 1
  fi
  grep -F -- "$2" <<<"$out" >/dev/null || { echo "version.sh --released in $1 did not say \"$2\": $out"; exit 1; }
  echo "refused, saying: $out"
}

echo "== main: $version"
if [[ $version == *~dev* ]]; then
  grep -Ex "$dev_pattern" <<<"$version" >/dev/null || [ ! -e .git ] ||
    { echo "a development version of a checkout that does not name its commit: $version"; exit 1; }
  refuses . "is a development version"
  # Where the clone carries tags: a version released already is no longer
  # being made.
  ! git rev-parse -q --verify "refs/tags/v$number" >/dev/null ||
    { echo "$number was released as v$number: main must be on the next version"; exit 1; }
else
  # A released version on main is only ever the commit that released it.
  packaging/version.sh --released
fi

# A history of its own, made from this commit's files, so that nothing
# depends on how deep the clone is or which tags it has.
repo=$tmp/repo
own_history "$repo"
if [ "$(sed -n 's/^## //p' "$repo/CHANGELOG.md" | sed -n 1p)" != "$number - unreleased" ]; then
  # main is a release: start from its development version, as before it.
  sed -i "0,/^## $number - .*/s//## $number - unreleased/" "$repo/CHANGELOG.md"
  git -C "$repo" commit -q -am "Back to the development version of $number"
fi
dev_commit=$(git -C "$repo" rev-parse HEAD)
dev=$("$repo/packaging/version.sh")
echo "== development commit: $dev"
grep -Ex "$dev_pattern" <<<"$dev" >/dev/null || { echo "not a development version of its commit: $dev"; exit 1; }
[[ $dev == *".g${dev_commit:0:12}" ]] || { echo "$dev does not name commit $dev_commit"; exit 1; }
refuses "$repo" "is a development version"
dpkg --compare-versions "$dev" lt "$number" || { echo "dpkg sorts $dev after $number"; exit 1; }
[ "$(rpm --eval "%{lua: print(rpm.vercmp('$dev', '$number'))}")" = -1 ] ||
  { echo "rpm sorts $dev after $number"; exit 1; }

# The source archive of that commit names it as the checkout does; a copy
# of the files that names no commit is a development version all the same.
mkdir "$tmp/archived" "$tmp/copied"
git -C "$repo" archive HEAD | tar -x -C "$tmp/archived"
[ "$("$tmp/archived/packaging/version.sh")" = "$dev" ] ||
  { echo "the archive of $dev_commit says $("$tmp/archived/packaging/version.sh")"; exit 1; }
(cd "$repo" && git ls-files -z | xargs -0 cp --parents -t "$tmp/copied")
[ "$("$tmp/copied/packaging/version.sh")" = "$number~dev" ] ||
  { echo "a source that names no commit says $("$tmp/copied/packaging/version.sh")"; exit 1; }

# The $Header and the package's name of a build: $1 the source, $2 the version.
check_build() {
  local src=$1 want=$2 dir=$tmp/build-$2
  cmake -S "$src" -B "$dir" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" >/dev/null
  grep -a -o -F "\$Header: src/tarvix.cpp,v $want " "$dir/tarvix" >/dev/null ||
    { echo "the \$Header of $src does not name $want: $(grep -a -o '\$Header: [^$]*\$' "$dir/tarvix")"; exit 1; }
  (cd "$dir" && cpack >/dev/null)
  [ -f "$dir/tarvix_${want}_$(dpkg --print-architecture).deb" ] ||
    { echo "the package of $src is not named for $want:"; ls "$dir"/*.deb; exit 1; }
  echo "$src builds as $want, in its \$Header and its package's name"
}
check_build "$repo" "$dev"

echo "== cutting the release"
"$repo/packaging/cut-release.sh"
release_commit=$(git -C "$repo" rev-parse "v$number^{commit}")
next=$("$repo/packaging/version.sh")
[[ $next == "${number%.*}.$((${number##*.} + 1))~dev."* ]] || { echo "not the next development version: $next"; exit 1; }
refuses "$repo" "is a development version"
git -C "$repo" checkout -q "$release_commit"
[ "$("$repo/packaging/version.sh" --released)" = "$number" ] ||
  { echo "the release commit is not released as $number"; exit 1; }
check_build "$repo" "$number"

echo "== a commit after the release's, which kept its dated section"
echo >>"$repo/README.md"
git -C "$repo" commit -q -am "A change after the release"
refuses "$repo" "was released by commit $release_commit"

echo "== a tag of the version that names another commit"
git -C "$repo" checkout -q "$release_commit"
git -C "$repo" tag -f -a -m moved "v$number" "$dev_commit" >/dev/null
refuses "$repo" "the tag v$number names commit $dev_commit"
git -C "$repo" tag -f -a -m back "v$number" "$release_commit" >/dev/null

echo "== a shallow clone of the release's commit"
git clone -q --depth 1 --branch "v$number" "file://$repo" "$tmp/shallow" 2>/dev/null
refuses "$tmp/shallow" "a shallow clone cannot show"

echo "one version names one source"
