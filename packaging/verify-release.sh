#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks a downloaded release, as a user or a packager holds it in the
# folder DIR, and proves its bytes by building it again from its own source
# archive:
#   packaging/verify-release.sh --key KEYFILE [--keep REBUILT | --against REBUILT] DIR
#   packaging/verify-release.sh --unsigned [--keep REBUILT] DIR
#   packaging/verify-release.sh [--against REBUILT] DIR
# 1. With --key, the signatures SHA256SUMS.asc and tarvix-VERSION.tar.gz.asc
#    against the publisher's public key in KEYFILE (binary or armoured), with
#    gpgv and that key alone.
# 2. sha256sum -c SHA256SUMS in DIR: every file it lists is there, whole.
# 3. The whole release built again from DIR's source archive, by the
#    release.sh that it holds: code from the download, run as whoever runs
#    this. So it runs only where a good signature vouches for that archive:
#    with --key; or with --unsigned, which says so and warns of what it
#    runs. Without either it stops after the checksums, and exits 1, as
#    nothing is verified. With the pinned toolchain (--keep REBUILT
#    keeps what it built; --against REBUILT compares with what an earlier
#    run kept, and builds nothing), and each file compared byte for byte:
#    one line a file, "the same bytes", "differs", or "not verified" and
#    why, where this machine cannot build it the same (the .zip needs
#    Debian's mingw-w64 at the versions its SBOM names; the .deb, the g++
#    that built the tool in it).
# Exits 1 when a signature or a checksum fails, a file differs or is
# missing, or it stopped before the rebuild for want of a signature; 0 when
# every file that could be rebuilt here is the same.
#
# Needs what release.sh needs (it runs it), and gpgv for --key. The
# rebuild is exact on the system release.sh runs on, an x86-64 Debian 12,
# dated from the source's commit: a release made with SOURCE_DATE_EPOCH set
# is rebuilt with the same SOURCE_DATE_EPOCH.
set -euo pipefail
usage() {
  echo "usage: packaging/verify-release.sh [--key KEYFILE | --unsigned] [--keep REBUILT | --against REBUILT] DIR" >&2
  exit 2
}
key="" unsigned="" keep="" against=""
while [ $# -gt 1 ]; do
  case $1 in
  --unsigned)
    unsigned=yes
    shift
    continue
    ;;
  --key) key=$(realpath "$2") ;;
  --keep) keep=$2 ;;
  --against) against=$(realpath "$2") ;;
  *) usage ;;
  esac
  shift 2
done
[ $# -eq 1 ] || usage
[ -z "$keep" ] || [ -z "$against" ] || usage
[ -z "$key" ] || [ -z "$unsigned" ] || usage
dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
say() { printf '%s: %s\n' "$1" "$2"; }

[ -f "$dir/SHA256SUMS" ] || { say "$dir" "no SHA256SUMS: not a release"; exit 1; }
source_archive=$(sed -n 's/^[0-9a-f]\{64\}  \(tarvix-[0-9][0-9.]*\.tar\.gz\)$/\1/p' "$dir/SHA256SUMS")
[ -n "$source_archive" ] || { say SHA256SUMS "names no source archive (tarvix-VERSION.tar.gz)"; exit 1; }

# 1. The signatures, with the given key alone: gpgv reads a binary key, so
# an armoured one is taken out of its armour first.
if [ -n "$key" ]; then
  keyring=$work/key.gpg
  if grep -q '^-----BEGIN PGP PUBLIC KEY BLOCK-----' "$key"; then
    sed -n '/^-----BEGIN PGP PUBLIC KEY BLOCK-----/,/^-----END PGP PUBLIC KEY BLOCK-----/p' "$key" |
      sed '1d;$d; /^[A-Za-z-]*: /d; /^$/d; /^=/d' | base64 -d >"$keyring"
  else
    cp "$key" "$keyring"
  fi
  mkdir -m 700 "$work/gnupg"
  for signed in SHA256SUMS "$source_archive"; do
    if [ ! -f "$dir/$signed.asc" ]; then
      say "$signed" "no signature ($signed.asc is missing)"
      exit 1
    fi
    if ! GNUPGHOME=$work/gnupg gpgv --keyring "$keyring" "$dir/$signed.asc" "$dir/$signed" 2>"$work/gpgv.log"; then
      sed 's/^/  /' "$work/gpgv.log"
      say "$signed" "the signature is not good: this is not what the key signed"
      exit 1
    fi
    say "$signed" "signed by the key given"
  done
else
  echo "signatures: not checked (give the publisher's public key with --key KEYFILE)"
fi

# 2. The checksums: every file listed, whole.
if ! (cd "$dir" && sha256sum --quiet -c SHA256SUMS); then
  say SHA256SUMS "the files above are not what it lists"
  exit 1
fi
echo "SHA256SUMS: every file it lists is there, with its checksum"

# 3. The release again, from its source archive, by its own release.sh:
# code from the download, which runs only where a signature vouches for it,
# or where --unsigned asks for it knowingly.
if [ -n "$against" ]; then
  rebuilt=$against
elif [ -z "$key" ] && [ -z "$unsigned" ]; then
  echo "not rebuilt: the rebuild runs the packaging/release.sh of $source_archive, and this"
  echo "  script runs only what a good signature vouches for. Give the publisher's key"
  echo "  (--key KEYFILE), or --unsigned to run it all the same."
  echo "NOT verified: only the checksums were checked"
  exit 1
else
  if [ -n "$unsigned" ]; then
    echo "warning: --unsigned: no signature vouches for $source_archive, and this now runs its"
    echo "  packaging/release.sh, and the build that runs, as $(id -un): whoever could change the"
    echo "  download chose what that does."
  fi
  rebuilt=${keep:-$work/rebuilt}
  tar -xzf "$dir/$source_archive" -C "$work"
  source=$work/${source_archive%.tar.gz}
  echo "rebuilding the release from $source_archive (its packaging/release.sh --from)"
  if ! env -u TARVIX_SIGNING_KEY "$source/packaging/release.sh" --from "$dir/$source_archive" \
    "$rebuilt" >"$work/release.log" 2>&1; then
    sed 's/^/  /' "$work/release.log"
    echo "the rebuild failed"
    exit 1
  fi
  grep '^release\.sh: ' "$work/release.log" | sed 's/^/  /'
  rebuilt=$(realpath "$rebuilt")
fi

# The versions of the linked libraries that an SBOM names, one a line.
linked_versions() {
  python3 - "$1" <<'PYTHON'
import json, sys
doc = json.load(open(sys.argv[1]))
for p in doc["packages"]:
    if p["SPDXID"] not in ("SPDXRef-Package-release", "SPDXRef-Package-source"):
        print(p["name"], p.get("versionInfo", ""))
PYTHON
}
# The compiler that built the tool in a .deb, as its .comment says.
deb_compiler() {
  mkdir -p "$work/deb-$2"
  dpkg-deb -x "$1" "$work/deb-$2"
  readelf -p .comment "$work/deb-$2/usr/bin/tarvix" | sed -n 's/.*\(GCC: .*\)$/\1/p' | sort -u
}

status=0
while read -r _ file; do
  [ "$file" != "$source_archive" ] || { say "$file" "the source the rest was built from"; continue; }
  if [ ! -f "$rebuilt/$file" ]; then
    say "$file" "differs: the source does not build it"
    status=1
  elif cmp -s "$dir/$file" "$rebuilt/$file"; then
    say "$file" "the same bytes"
  else
    why=""
    case $file in
    *-windows-*)
      sbom=${file%.zip}
      sbom=${sbom%.spdx.json}.spdx.json
      published=$(linked_versions "$dir/$sbom")
      here=$(linked_versions "$rebuilt/$sbom")
      [ "$published" = "$here" ] ||
        why="built with $(paste -sd, <<<"$published" | sed "s/,/, /g"); this machine has $(paste -sd, <<<"$here" | sed "s/,/, /g") (Debian's mingw-w64)"
      ;;
    *.deb)
      published=$(deb_compiler "$dir/$file" published)
      here=$(deb_compiler "$rebuilt/$file" here)
      [ "$published" = "$here" ] || why="its tool was built by $published; this machine's g++ is $here"
      ;;
    esac
    if [ -n "$why" ]; then
      say "$file" "not verified: $why"
    else
      say "$file" "differs"
      status=1
    fi
  fi
done <"$dir/SHA256SUMS"
for file in $(cd "$rebuilt" && ls); do
  grep -q "  $file\$" "$dir/SHA256SUMS" || [ "$file" = SHA256SUMS ] || {
    say "$file" "missing: the source builds it, and SHA256SUMS does not list it"
    status=1
  }
done
if ((status == 0)); then
  echo "verified: every file that this machine can build is the same bytes as the release's"
else
  echo "NOT verified: the files above differ from what their source builds"
fi
exit "$status"
