# SPDX-License-Identifier: MIT
# A distribution's own Debian package, built as a packager builds it: by
# dpkg-buildpackage, from the source archive with nothing added but the
# debian/rules and Build-Depends that PACKAGING.md shows, as root, with no
# terminal, no network and no devpts (a bare build chroot). The suite
# passes, skipping the terminal tests and saying why; blhc finds nothing in
# the build log; the package holds the README, SECURITY.md and the
# changelog. Then the Unicode table test against a database of another
# place and version (TARVIX_UNICODE_DIR).
source .ci/lib.sh

# PACKAGING.md's own words: the first `make` block, and the Build-Depends.
rules=$(awk '/^```make$/ { on = 1; next } /^```$/ { if (on) exit } on' PACKAGING.md)
build_depends=$(grep -m1 '^Build-Depends: ' PACKAGING.md)
[ -n "$rules" ] && [ -n "$build_depends" ] || { echo "PACKAGING.md shows no debian/rules or Build-Depends"; exit 1; }
# What the Build-Depends name, as packages to install (debhelper-compat is
# debhelper's).
mapfile -t packages < <(sed 's/^Build-Depends: //' <<<"$build_depends" | tr ',' '\n' |
  sed -e 's/<[^>]*>//g' -e 's/([^)]*)//g' -e 's/^ *//' -e 's/ *$//' -e 's/^debhelper-compat$/debhelper/')
need dpkg-dev blhc "${packages[@]}"

src=$tmp/tarvix-$version
mkdir -p "$src"
git archive HEAD | tar -x -C "$src"
mkdir -p "$src/debian/source"
echo '3.0 (quilt)' >"$src/debian/source/format"
printf '%s\n' "$rules" >"$src/debian/rules"
chmod +x "$src/debian/rules"
cat >"$src/debian/control" <<CONTROL
Source: tarvix
Section: utils
Priority: optional
Maintainer: A Packager <packager@tarvix.invalid>
$build_depends
Standards-Version: 4.6.2
Rules-Requires-Root: no

Package: tarvix
Architecture: any
Depends: \${shlibs:Depends}, \${misc:Depends}
Description: list the identification texts in a file
 tarvix lists the identification texts carried inside a file.
CONTROL
cat >"$src/debian/changelog" <<CHANGELOG
tarvix ($version-1) unstable; urgency=medium

  * Packaged from the source archive.

 -- A Packager <packager@tarvix.invalid>  $(date -R -d @"$(git log -1 --format=%ct)")
CHANGELOG

# No devpts, no network, no terminal: a mount namespace with an empty
# /dev/pts, a network namespace of its own, standard input from nothing
# and a new session without a controlling terminal.
(cd "$src" && unshare --mount --net sh -c 'mount -t tmpfs none /dev/pts && exec setsid dpkg-buildpackage -b -us -uc' \
  </dev/null >"$tmp/build.log" 2>&1) || { tail -50 "$tmp/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
grep -A20 '^Why they were skipped:' "$tmp/build.log" || true

blhc "$tmp/build.log" || { echo "blhc finds the build log wanting"; exit 1; }
echo "blhc finds nothing in the build log"

# The terminal tests skipped, each saying why, and nothing else but what
# skips on every Linux machine.
sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Skipped)$/\1/p' "$tmp/build.log" | LC_ALL=C sort >"$tmp/skipped"
{
  printf '%s\n' Names.OpenInAnyScriptWithoutTheManifest Names.ShortNameOfALongPathOpensVerbatim \
    Report.EdgesOfGathering Report.FileReportWholeInAPipeAndOnATerminal
  sed -n 's/^TEST_F(Terminal, \([A-Za-z]*\))$/Terminal.\1/p' tests/terminal_test.cpp
} | LC_ALL=C sort | diff - "$tmp/skipped" || { echo "the build skipped other tests"; exit 1; }
for test in $(grep -E '^(Terminal|Report)\.' "$tmp/skipped"); do
  grep -E "^[[:space:]]$test: (on a terminal: )?no pseudo-terminal can be opened here" "$tmp/build.log" >/dev/null ||
    { echo "$test skipped without saying that there is no pseudo-terminal"; exit 1; }
done

deb=$(ls "$tmp"/tarvix_*.deb)
dpkg-deb --contents "$deb" | awk '{ print $NF }' | tee "$tmp/contents"
for doc in README.md SECURITY.md changelog; do
  grep -Ex "\./usr/share/doc/tarvix/$doc(\.gz)?" "$tmp/contents" >/dev/null || { echo "$deb lacks $doc"; exit 1; }
done
dpkg-deb -x "$deb" "$tmp/unpacked"
gzip -dc "$tmp/unpacked/usr/share/doc/tarvix/changelog.gz" | cmp - CHANGELOG.md ||
  { echo "the package's changelog is not CHANGELOG.md"; exit 1; }
check_self_report "$tmp/unpacked/usr/bin/tarvix"
echo "the package holds the README, SECURITY.md and CHANGELOG.md"

# The Unicode table test ran in the build above, against Debian's database
# at the table's version; in dh's build folder, it reads the database where
# TARVIX_UNICODE_DIR says, and skips one of another version, naming both.
obj=$(ls -d "$src"/obj-*)
wanted=$(sed -n 's/.*unicode_version\[\] = "\([0-9.]*\)".*/\1/p' src/unicode_table.hpp)
grep -E "Escape\.UnicodeTableIsWhatItsScriptMakes \.+ +Passed" "$tmp/build.log" >/dev/null ||
  { echo "the Unicode table test did not pass in the package's build"; exit 1; }
mkdir -p "$tmp/ucd-other/emoji"
printf '# DerivedAge-99.1.0.txt\n' >"$tmp/ucd-other/DerivedAge.txt"
cmake -S "$src" -B "$obj" -DTARVIX_UNICODE_DIR="$tmp/ucd-other" >/dev/null
cmake --build "$obj" --parallel "$(nproc)" >/dev/null
ctest --test-dir "$obj" -R '^Escape\.UnicodeTableIsWhatItsScriptMakes$' | tee "$tmp/table.log"
grep -F "holds Unicode 99.1.0, and the table is made from $wanted" "$tmp/table.log" >/dev/null ||
  { echo "the test did not skip, naming both versions"; exit 1; }
echo "the Unicode table test runs on the database of its version, and skips another, naming both"
