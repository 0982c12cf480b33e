# SPDX-License-Identifier: MIT
# packaging/release.sh: the whole release, signed by a throwaway key, with
# checksums that sha256sum -c accepts, its source archive building the same
# package as the checkout, and SBOMs that name that source archive; and
# packaging/verify-release.sh on it, whose rebuild from the source archive
# is the second build that shows the release reproducible. No real key, no
# network and no key server: the key is made here, in a private GnuPG home.
# The release is of a commit that packaging/cut-release.sh makes from this
# checkout's files, as a maintainer cuts one, so a change not yet committed
# is built and checked too: main itself is a development version, which
# release.sh refuses. And verify-release.sh runs nothing of
# a download that no signature vouches for.
source .ci/lib.sh
need g++-mingw-w64-x86-64-posix rpm gnupg gpgv

# Changes the byte at an offset of a file to its complement: a fixed byte
# written there would leave the file as it was whenever it already held
# that byte, and each run's release holds other bytes.
flip_byte() {
  python3 - "$1" "$2" <<'PYTHON'
import sys
path, offset = sys.argv[1], int(sys.argv[2])
with open(path, "r+b") as f:
    f.seek(offset)
    byte = f.read(1)[0]
    f.seek(offset)
    f.write(bytes([byte ^ 0xFF]))
PYTHON
}

# A download whose source archive holds a planted release.sh, which writes
# a file: without a key the check must not run it; --unsigned runs it,
# after its warning.
planted=$tmp/planted
mkdir -p "$planted/tarvix-9.9.9/packaging" "$tmp/download"
printf '#!/bin/sh\ntouch "%s"\nexit 1\n' "$tmp/planted-ran" >"$planted/tarvix-9.9.9/packaging/release.sh"
chmod +x "$planted/tarvix-9.9.9/packaging/release.sh"
tar -czf "$tmp/download/tarvix-9.9.9.tar.gz" -C "$planted" tarvix-9.9.9
(cd "$tmp/download" && sha256sum tarvix-9.9.9.tar.gz >SHA256SUMS)
if out=$(packaging/verify-release.sh "$tmp/download" 2>&1); then
  echo "verify-release.sh without a key passed: $out"
  exit 1
fi
echo "$out"
[ ! -e "$tmp/planted-ran" ] || { echo "verify-release.sh without a key ran the download's release.sh"; exit 1; }
grep -F "runs only what a good signature vouches for" <<<"$out" >/dev/null ||
  { echo "verify-release.sh without a key did not say why it stopped"; exit 1; }
out=$(packaging/verify-release.sh --unsigned "$tmp/download" 2>&1) || true
echo "$out"
grep -F "warning: --unsigned: no signature vouches for tarvix-9.9.9.tar.gz" <<<"$out" >/dev/null ||
  { echo "verify-release.sh --unsigned gave no warning"; exit 1; }
[ -e "$tmp/planted-ran" ] || { echo "verify-release.sh --unsigned did not rebuild"; exit 1; }
echo "verify-release.sh runs a download's release.sh only when asked to without a signature"

# This checkout's files, a change not yet committed included, as one
# commit of a history of their own (whatever the depth of this clone).
src=$tmp/src
own_history "$src"

# That commit is a development version: release.sh refuses it at once.
if "$src/packaging/release.sh" "$tmp/refused-dev" >"$tmp/refused-dev.log" 2>&1; then
  echo "release.sh made a release of a development version"
  exit 1
fi
cat "$tmp/refused-dev.log"
grep -F "is a development version" "$tmp/refused-dev.log" >/dev/null ||
  { echo "release.sh refused the development version without saying it is one (its words are above)"; exit 1; }
[ -z "$(ls -A "$tmp/refused-dev")" ] || { echo "release.sh built something of a development version"; exit 1; }

# The release commit, cut from it as a maintainer cuts one.
"$src/packaging/cut-release.sh"
version=${version%%~*}
git -C "$src" checkout -q "v$version"
[ "$("$src/packaging/version.sh" --released)" = "$version" ] || { echo "the cut is not release $version"; exit 1; }
need_build dpkg-dev file
cmake -S "$src" -B "$tmp/checkout-deb" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$tmp/checkout-deb" --parallel "$(nproc)" >/dev/null
(cd "$tmp/checkout-deb" && cpack >/dev/null)
toolchain >/dev/null

export GNUPGHOME=$tmp/gnupg
mkdir -m 700 "$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key 'tarvix CI <ci@tarvix.invalid>' ed25519 sign 1d
fingerprint=$(gpg --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')
gpg --export "$fingerprint" >"$tmp/key.gpg"
gpg --armor --export "$fingerprint" >"$tmp/key.asc"

# A key that cannot sign (here its public half alone) is refused before
# anything is built.
mkdir -m 700 "$tmp/public-only"
GNUPGHOME=$tmp/public-only gpg --batch --quiet --import "$tmp/key.gpg"
if GNUPGHOME=$tmp/public-only TARVIX_SIGNING_KEY=$fingerprint "$src/packaging/release.sh" "$tmp/refused" \
  >"$tmp/refused.log" 2>&1; then
  echo "release.sh made a release with a key that cannot sign"
  exit 1
fi
cat "$tmp/refused.log"
grep -F "cannot sign" "$tmp/refused.log" >/dev/null ||
  { echo "release.sh refused the key without saying it cannot sign (its words are above)"; exit 1; }
[ -z "$(ls -A "$tmp/refused")" ] || { echo "release.sh built something before refusing the key"; exit 1; }

# The source archive alone, signed.
TARVIX_SIGNING_KEY=$fingerprint "$src/packaging/release.sh" --source-only "$tmp/source-only"
(cd "$tmp/source-only" && ls) | diff - <(printf '%s\n' "tarvix-$version.tar.gz" "tarvix-$version.tar.gz.asc") ||
  { echo "release.sh --source-only made other files"; exit 1; }
mkdir -m 700 "$tmp/empty-source"
GNUPGHOME=$tmp/empty-source gpgv --keyring "$tmp/key.gpg" "$tmp/source-only/tarvix-$version.tar.gz.asc" \
  "$tmp/source-only/tarvix-$version.tar.gz"

TARVIX_SIGNING_KEY=$fingerprint "$src/packaging/release.sh" "$tmp/one" 2>&1 | tee "$tmp/release.log"
! grep -F 'CMake Warning' "$tmp/release.log" >/dev/null || { echo "release.sh made CMake warn"; exit 1; }
# Signed, with the source's placeholders for the maintainer and the URL.
for setting in TARVIX_MAINTAINER TARVIX_URL; do
  grep -F "release.sh: warning: $setting is still the placeholder" "$tmp/release.log" >/dev/null ||
    { echo "release.sh did not warn that $setting is a placeholder"; exit 1; }
done
cmp "$tmp/source-only/tarvix-$version.tar.gz" "$tmp/one/tarvix-$version.tar.gz" ||
  { echo "release.sh --source-only made another source archive"; exit 1; }
(cd "$tmp/one" && ls) >"$tmp/names"
arch=$(dpkg --print-architecture)
{
  echo SHA256SUMS
  echo SHA256SUMS.asc
  release_targets | while read -r name _ _ _ _ rpm_arch _; do
    echo "tarvix-$version-linux-$name.tar.gz"
    echo "tarvix-$version-linux-$name.spdx.json"
    echo "tarvix-$version-1.$rpm_arch.rpm"
  done
  echo "tarvix-$version-windows-x86_64.zip"
  echo "tarvix-$version-windows-x86_64.spdx.json"
  echo "tarvix-$version.tar.gz"
  echo "tarvix-$version.tar.gz.asc"
  echo "tarvix_${version}_$arch.deb"
} | LC_ALL=C sort | diff - <(LC_ALL=C sort "$tmp/names") || { echo "the release holds other files"; exit 1; }
(cd "$tmp/one" && sha256sum -c SHA256SUMS)
cmp "$tmp/checkout-deb/tarvix_${version}_$arch.deb" "$tmp/one/tarvix_${version}_$arch.deb" ||
  { echo "the package built from the source archive differs from the checkout's"; exit 1; }
tar -tzf "$tmp/one/tarvix-$version.tar.gz" >"$tmp/source.names"
grep -qx "tarvix-$version/CMakeLists.txt" "$tmp/source.names" ||
  { echo "the source archive does not unpack into tarvix-$version/"; exit 1; }
source_sha256=$(sha256sum <"$tmp/one/tarvix-$version.tar.gz" | cut -c1-64)
for sbom in "$tmp"/one/*.spdx.json; do
  grep -F "\"$source_sha256\"" "$sbom" >/dev/null || { echo "$sbom does not name the source archive"; exit 1; }
done

# The signatures, with the public key alone, in a home that holds nothing;
# and a byte changed in what was signed fails them.
mkdir -m 700 "$tmp/empty"
for signed in SHA256SUMS "tarvix-$version.tar.gz"; do
  GNUPGHOME=$tmp/empty gpgv --keyring "$tmp/key.gpg" "$tmp/one/$signed.asc" "$tmp/one/$signed"
done
cp "$tmp/one/SHA256SUMS" "$tmp/tampered-sums"
flip_byte "$tmp/tampered-sums" 0
! cmp -s "$tmp/one/SHA256SUMS" "$tmp/tampered-sums" || { echo "the byte did not change"; exit 1; }
if GNUPGHOME=$tmp/empty gpgv --keyring "$tmp/key.gpg" "$tmp/one/SHA256SUMS.asc" "$tmp/tampered-sums" 2>/dev/null; then
  echo "gpgv accepts the signature of SHA256SUMS with a byte changed"
  exit 1
fi

# The README's commands to verify a download, as a user pastes them, with
# the key published armoured: they check the release, write nothing in the
# user's home, and stop at a bad signature, with its status, before a
# checksum says OK.
readme_verify() {
  (cd "$1" && cp "$tmp/key.asc" tarvix-signing-key.asc && env -u GNUPGHOME HOME="$tmp/user" bash -e -c "$2")
}
verify_commands=$(sed -n '/^### Verify a download/,/^### /p' README.md | awk '/^```sh$/ { on = 1; next } /^```$/ { on = 0 } on')
mkdir -p "$tmp/user"
cp -r "$tmp/one" "$tmp/pasted"
readme_verify "$tmp/pasted" "$verify_commands" | tee "$tmp/pasted.log"
grep -F "tarvix-$version.tar.gz: OK" "$tmp/pasted.log" >/dev/null || { echo "the README's check did not pass"; exit 1; }
[ -z "$(ls -A "$tmp/user")" ] || { echo "the README's check wrote into the user's home: $(ls -A "$tmp/user")"; exit 1; }
cp -r "$tmp/one" "$tmp/pasted-bad"
cp "$tmp/tampered-sums" "$tmp/pasted-bad/SHA256SUMS"
if readme_verify "$tmp/pasted-bad" "$verify_commands" >"$tmp/pasted-bad.log" 2>&1; then
  echo "the README's check passed a bad signature"
  cat "$tmp/pasted-bad.log"
  exit 1
fi
! grep -F ': OK' "$tmp/pasted-bad.log" >/dev/null || { echo "the README's check went on past a bad signature"; exit 1; }
echo "the README's check stops at a bad signature"

# The rebuild from the source archive gives the same bytes, file by file
# (the second build of the release), with the key armoured as a packager
# keeps it; the rebuild is unsigned, and says so.
unset GNUPGHOME
packaging/verify-release.sh --key "$tmp/key.asc" --keep "$tmp/two" "$tmp/one" | tee "$tmp/verify.log"
grep -Fx '  release.sh: TARVIX_SIGNING_KEY is not set: the release is not signed' "$tmp/verify.log" >/dev/null ||
  { echo "release.sh without a key did not say that the release is not signed"; exit 1; }
diff -r -x '*.asc' "$tmp/one" "$tmp/two" || { echo "the release rebuilt from its source differs"; exit 1; }
! grep -E ': (differs|not verified)' "$tmp/verify.log" ||
  { echo "verify-release.sh did not find every rebuilt file the same on the machine that built them"; exit 1; }

# What verify-release.sh must catch, each against the rebuild kept above:
# a byte changed in an archive, SHA256SUMS made anew to match (so only the
# rebuild can tell); a file missing; a signature that is not the key's.
verify_fails() {
  local case=$1 expect=$2 out
  shift 2
  if out=$(packaging/verify-release.sh "$@" 2>&1); then
    echo "verify-release.sh passed $case:"
    echo "$out"
    exit 1
  fi
  grep -F -- "$expect" <<<"$out" >/dev/null || { echo "verify-release.sh on $case did not say: $expect"; echo "$out"; exit 1; }
  echo "verify-release.sh fails $case, saying: $expect"
}
archive=tarvix-$version-linux-riscv64.tar.gz
cp -r "$tmp/one" "$tmp/changed"
rm "$tmp/changed"/*.asc
size=$(stat -c %s "$tmp/changed/$archive")
flip_byte "$tmp/changed/$archive" $((size / 2))
(cd "$tmp/changed" && LC_ALL=C sha256sum -- $(cut -c67- SHA256SUMS) >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS)
verify_fails "an archive with a byte changed" "$archive: differs" --against "$tmp/two" "$tmp/changed"
cp -r "$tmp/one" "$tmp/missing"
rm "$tmp/missing/tarvix-$version-1.s390x.rpm"
verify_fails "a release with a file missing" "tarvix-$version-1.s390x.rpm: No such file" --against "$tmp/two" "$tmp/missing"
cp -r "$tmp/one" "$tmp/resigned"
cp "$tmp/tampered-sums" "$tmp/resigned/SHA256SUMS"
verify_fails "SHA256SUMS with a byte changed" "SHA256SUMS: the signature is not good" --key "$tmp/key.gpg" \
  --against "$tmp/two" "$tmp/resigned"
# A .zip whose SBOM names other versions of Debian's mingw-w64 than this
# machine has cannot be built the same here: it is not verified, and not
# called a difference.
zip=tarvix-$version-windows-x86_64
cp -r "$tmp/one" "$tmp/other-mingw"
rm "$tmp/other-mingw"/*.asc
python3 - "$tmp/other-mingw/$zip.spdx.json" <<'PYTHON'
import json, sys
doc = json.load(open(sys.argv[1]))
for p in doc["packages"]:
    if p["SPDXID"] not in ("SPDXRef-Package-release", "SPDXRef-Package-source"):
        p["versionInfo"] = "0." + p["versionInfo"]
json.dump(doc, open(sys.argv[1], "w"), indent=2)
PYTHON
flip_byte "$tmp/other-mingw/$zip.zip" 100
(cd "$tmp/other-mingw" && LC_ALL=C sha256sum -- $(cut -c67- SHA256SUMS) >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS)
packaging/verify-release.sh --against "$tmp/two" "$tmp/other-mingw" | tee "$tmp/other-mingw.log"
grep -E "^$zip\.zip: not verified: built with .*0\.[0-9]" "$tmp/other-mingw.log" >/dev/null ||
  { echo "verify-release.sh did not say why the .zip cannot be verified here"; exit 1; }
echo "the release is complete, signed, reproducible from its source archive and checksummed"
