# SPDX-License-Identifier: MIT
# Sourced by .ci/lib.sh: installing Debian's packages and the toolchain,
# and the builds and packages that several steps check.

# apt-get, waiting up to ten minutes for the package system's locks, which
# automatic updates or another run may hold for a moment, rather than
# failing at once.
apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# Installs the Debian packages named that are missing. The package lists are
# brought up to date once a run (.ci/run says where it keeps that).
need() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep 'ok installed' >/dev/null || missing+=("$pkg")
  done
  ((${#missing[@]})) || return 0
  echo "installing ${missing[*]} (waiting up to 10 minutes for the package lock)"
  if [ -z "${CI_STATE:-}" ] || [ ! -e "$CI_STATE/apt-updated" ]; then
    apt_get update -qq
    [ -z "${CI_STATE:-}" ] || touch "$CI_STATE/apt-updated"
  fi
  apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What every build needs: the compiler, make, CMake, git (the source date),
# GoogleTest, strace (tests count system calls with it), and the Unicode
# Character Database (a test holds the escaper's table to it).
need_build() {
  need g++ make cmake git libgtest-dev strace unicode-data "$@"
}

# The README's test build in `build` (g++, warnings as errors), which the
# suite runs from against every other build of the tool.
test_build() {
  need_build
  cmake -B build -DBUILD_TESTING=ON -DTARVIX_WERROR=ON >/dev/null
  cmake --build build --parallel "$(nproc)"
}

# Builds only the tool, in folder $1 with the CMake settings that follow,
# and runs the whole suite against it.
suite_against_build() {
  local dir=$1
  shift
  test_build
  cmake -S . -B "$dir" -DBUILD_TESTING=OFF -DTARVIX_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
  check_self_report "$dir/tarvix"
  TARVIX_BIN=$PWD/$dir/tarvix ctest --test-dir build --output-on-failure --parallel "$(nproc)"
}

# Builds the tool alone in folder $1, with the CMake settings that follow,
# and packs it with cpack.
package() {
  local dir=$1
  shift
  need_build dpkg-dev file
  cmake -S . -B "$dir" -DBUILD_TESTING=OFF "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
  (cd "$dir" && cpack)
}

# The packages of this checkout that the steps compare, each made the one way
# CI makes it: the .deb from the test build, the release archives with
# warnings as errors.
package_deb() {
  test_build
  need dpkg-dev file
  (cd build && cpack)
}
# The static builds make their RPM package too, where rpmbuild is.
package_static() {
  need rpm
  package build-static -DTARVIX_STATIC=ON -DTARVIX_WERROR=ON
}
# The folder of the tools taken from PyPI (zig, pyspdxtools), which
# tools/toolchain installs once, by hash.
toolchain() {
  need python3-venv
  tools/toolchain
}
# $1: the zig target (cmake/zig.cmake); $2: the folder.
package_zig() {
  need rpm
  toolchain >/dev/null
  package "$2" --toolchain cmake/zig.cmake -DTARVIX_ZIG_TARGET="$1" -DTARVIX_STATIC=ON \
    -DTARVIX_WERROR=ON
}
package_windows() {
  need g++-mingw-w64-x86-64-posix
  package build-windows --toolchain cmake/x86_64-w64-mingw32.cmake -DTARVIX_WERROR=ON
}

# A git history of its own in the new folder $1: one commit of the working
# tree's files, as `git archive` would leave them were they committed (a
# change not yet committed, and a new file git does not ignore, included),
# but for cmake/source-commit, which git fills in again. So a step that
# needs a commit checks the change being made, not the last commit; and
# nothing depends on how deep this clone is, or which tags it carries.
own_history() {
  local index=$tmp/own-history.index tree
  mkdir "$1"
  # The working tree as a tree object, through an index of its own: the
  # checkout's index and files are not touched.
  GIT_INDEX_FILE=$index git read-tree HEAD
  GIT_INDEX_FILE=$index git add -A
  tree=$(GIT_INDEX_FILE=$index git write-tree)
  git archive "$tree" | tar -x -C "$1"
  git show HEAD:cmake/source-commit >"$1/cmake/source-commit"
  export GIT_AUTHOR_NAME=CI GIT_AUTHOR_EMAIL=ci@tarvix.invalid GIT_COMMITTER_NAME=CI GIT_COMMITTER_EMAIL=ci@tarvix.invalid
  git -C "$1" init -q
  git -C "$1" add -A
  git -C "$1" commit -q -m "The source of $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- || echo ', with changes not yet committed')"
}
