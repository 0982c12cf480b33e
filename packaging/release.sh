#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the whole release of the commit checked out, into the folder OUT
# (new, or empty):
#   packaging/release.sh OUT
#   TARVIX_SIGNING_KEY=FINGERPRINT packaging/release.sh OUT   the same, signed
#   packaging/release.sh --from tarvix-VERSION.tar.gz OUT     rebuilt from
#       that source archive, in the source it unpacks to (verify-release.sh)
#   packaging/release.sh --source-only OUT                    the source
#       archive alone, and its signature where a key is given
# Only the commit that releases its version makes a release: a development
# version, a later commit, a shallow clone or a tag of the version on
# another commit is refused before anything is built (packaging/version.sh
# --released says why; CONTRIBUTING.md, Cutting a release).
# - tarvix-VERSION.tar.gz: the source, as `git archive` writes it; every
#   other file is built from it, not from the checkout
# - tarvix_VERSION_ARCH.deb: the Debian package for this machine
# - tarvix-VERSION-linux-ARCH.tar.gz: the static tool for each release
#   target of packaging/release-targets, ARCH as the table names it, built
#   by zig with musl for the CPU it gives
# - tarvix-VERSION-1.ARCH.rpm: the same tool as an RPM package, ARCH as rpm
#   spells it (packaging/release-targets says)
# - tarvix-VERSION-windows-x86_64.zip: tarvix.exe, built by mingw-w64
# - NAME.spdx.json beside each .tar.gz and the .zip: its SBOM (SPDX 2.3),
#   which pyspdxtools has found valid
# - SHA256SUMS over all of them, for `sha256sum -c SHA256SUMS` in OUT
# - SHA256SUMS.asc and tarvix-VERSION.tar.gz.asc: detached, ASCII-armoured
#   OpenPGP signatures by the key whose fingerprint TARVIX_SIGNING_KEY gives,
#   from GnuPG's own home (GNUPGHOME, or its default); the project holds no
#   key. Without one, the release is made unsigned, and says so.
# Two runs give the same folder, byte for byte, but for the signatures:
# everything is dated from the commit, or from SOURCE_DATE_EPOCH when it is
# set. So does a run --from the release's own source archive.
#
# Needs git, cmake, make, g++, dpkg-dev, file, rpm, python3 with venv and
# g++-mingw-w64-x86-64-posix (Debian's names), on an x86-64 Debian machine,
# and gnupg to sign; zig and pyspdxtools come from PyPI, at the versions and
# hashes of tools/requirements.txt (tools/toolchain installs them once).
set -euo pipefail
usage() {
  echo "usage: packaging/release.sh [--from tarvix-VERSION.tar.gz | --source-only] OUT" >&2
  exit 2
}
from="" source_only=""
case ${1-} in
--from)
  [ $# -eq 3 ] || usage
  from=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
  [ -f "$from" ] || { echo "release.sh: no source archive $2" >&2; exit 1; }
  shift 2
  ;;
--source-only)
  source_only=yes
  shift
  ;;
esac
[ $# -eq 1 ] || usage
mkdir -p "$1"
out=$(cd "$1" && pwd)
[ -z "$(ls -A "$out")" ] || { echo "release.sh: $out is not empty" >&2; exit 1; }
cd "$(dirname "$0")/.."
# A release is of a commit: what is not committed would not be in the source.
[ -n "$from" ] || git diff --quiet HEAD -- ||
  { echo "release.sh: the checkout has changes that are not committed, and a release is of a commit:" \
    "commit them first (\`bash .ci/run release\` checks a change before it is committed)" >&2; exit 1; }
# One version, one source: only the commit that releases its version makes
# a release, and version.sh says why any other does not.
version=$(packaging/version.sh --released) ||
  { echo "release.sh: this source is not a release, and makes none (above: why)" >&2; exit 1; }
name=tarvix-$version

[ -n "$source_only" ] || command -v rpmbuild >/dev/null ||
  { echo "release.sh: rpmbuild is missing (Debian: apt-get install rpm)" >&2; exit 1; }

# A key that cannot sign (none by that name, no secret half, expired) is
# found now, before anything is built: it signs a word first.
key=${TARVIX_SIGNING_KEY:-}
if [ -n "$key" ]; then
  command -v gpg >/dev/null || { echo "release.sh: gpg is missing (Debian: apt-get install gnupg)" >&2; exit 1; }
  if ! gpg_error=$(echo tarvix | gpg --yes --local-user "$key" --detach-sign -o /dev/null 2>&1); then
    echo "release.sh: the key $key cannot sign:" >&2
    echo "$gpg_error" >&2
    exit 1
  fi
  echo "release.sh: signing with the key $key"
else
  echo "release.sh: TARVIX_SIGNING_KEY is not set: the release is not signed"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -n "$from" ]; then
  [ "$(basename "$from")" = "$name.tar.gz" ] ||
    { echo "release.sh: $from is not the source archive of $name, which this source is" >&2; exit 1; }
  cp "$from" "$work/$name.tar.gz"
else
  # gzip without a name or a time, so that the archive is the same bytes
  # whichever git made the tar.
  git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$work/$name.tar.gz"
fi

# Signs each file named in OUT, where a key is given.
sign() {
  [ -n "$key" ] || return 0
  local signed
  for signed in "$@"; do
    gpg --yes --local-user "$key" --armor --detach-sign -o "$out/$signed.asc" "$out/$signed"
  done
}
if [ -n "$source_only" ]; then
  cp "$work/$name.tar.gz" "$out/"
  sign "$name.tar.gz"
  echo "release.sh: the source archive of $name is in $out"
  exit 0
fi

toolchain=$(tools/toolchain)
tar -xzf "$work/$name.tar.gz" -C "$work"
src=$work/$name
# The source's own table of release targets, every row checked before the
# first build.
source "$src/packaging/release-targets.sh"
check_release_targets "$toolchain/bin/zig" ||
  { echo "release.sh: packaging/release-targets has rows that cannot be built (above: which)" >&2; exit 1; }

# Builds the tool from the source archive in folder $1 of the work folder,
# with the CMake settings that follow, and packs it.
pack() {
  local dir=$work/$1
  shift
  echo "release.sh: building $(basename "$dir")"
  cmake -S "$src" -B "$dir" -DBUILD_TESTING=OFF "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" >/dev/null
  (cd "$dir" && cpack >/dev/null)
}
pack deb
# A signed release is one to publish: its packages should not send reports,
# or anyone looking for the project, to the source's placeholders.
if [ -n "$key" ]; then
  for setting in TARVIX_MAINTAINER TARVIX_URL; do
    value=$(sed -n "s/^$setting:[A-Z]*=//p" "$work/deb/CMakeCache.txt")
    [[ $value != *.invalid[/\>]* ]] ||
      echo "release.sh: warning: $setting is still the placeholder \"$value\": set it" \
        "(packaging/Packaging.cmake, SECURITY.md says how) before the release is public" >&2
  done
fi
# The archives' SBOMs name the source archive by its checksum; the .deb has
# no SBOM, and CMake would warn of a setting it does not use.
archive=-DTARVIX_SOURCE_ARCHIVE=$work/$name.tar.gz
# Each release target of the source's packaging/release-targets: the folder,
# as the table names it, and the target as zig spells it (cmake/zig.cmake
# takes the CPU from the table).
mapfile -t linux < <(release_target_names)
for arch in "${linux[@]}"; do
  pack "$arch" --toolchain "$src/cmake/zig.cmake" -DTARVIX_ZIG="$toolchain/bin/zig" \
    -DTARVIX_ZIG_TARGET="$(release_target_field "$arch" zig)" -DTARVIX_STATIC=ON "$archive"
done
pack windows --toolchain "$src/cmake/x86_64-w64-mingw32.cmake" "$archive"

cp "$work/$name.tar.gz" "$work"/deb/tarvix_*.deb "$out/"
for arch in "${linux[@]}"; do
  cp "$work/$arch/$name-linux-$arch".{tar.gz,spdx.json} "$work/$arch"/tarvix-"$version"-1.*.rpm "$out/"
done
cp "$work/windows/$name-windows-x86_64".{zip,spdx.json} "$out/"
for sbom in "$out"/*.spdx.json; do
  "$toolchain/bin/pyspdxtools" -i "$sbom" >/dev/null ||
    { echo "release.sh: pyspdxtools finds $sbom invalid" >&2; exit 1; }
done
(cd "$out" && LC_ALL=C sha256sum -- * >SHA256SUMS)
sign SHA256SUMS "$name.tar.gz"
echo "release.sh: the release of $name is in $out:"
cat "$out/SHA256SUMS"
