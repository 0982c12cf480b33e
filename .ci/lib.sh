# SPDX-License-Identifier: MIT
# What the CI steps share: installing packages, the builds several steps
# check, and the checks of a tool, a page and an archive. Each step sources
# this from the top of the checkout, and builds whatever it checks itself,
# so that it can run alone on a fresh clone. A grep that only tests what a
# pipeline gave reads all of it (>/dev/null, not -q): one that left early
# would end the writer with SIGPIPE, and fail the pipeline now and then.
set -euo pipefail

# A folder of the step's own, removed when it ends.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

version=$(packaging/version.sh)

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

# Exactly the header line and the tool's own identification line. Any words
# after the tool's path run it (an emulator's set-up, say).
check_self_report() {
  local bin=$1 got want
  shift
  got=$("$@" "$bin" "$bin" | od -c)
  want=$(printf '%s:\n\ttarvix\n' "$bin" | od -c)
  [ "$got" = "$want" ] || { echo "unexpected report from $bin on itself:"; echo "$got"; exit 1; }
}

# The tool $1 loads the C library alone (beside the loader and the vDSO):
# nothing of a C++ library, libm or libgcc_s.
check_libc_only() {
  local odd
  odd=$(ldd "$1" | awk '{ print $1 }' | grep -Evx 'linux-vdso\.so\.1|libc\.so\.6|/lib64/ld-linux-x86-64\.so\.2' || true)
  [ -z "$odd" ] || { echo "$1 loads more than the C library:"; ldd "$1"; exit 1; }
  echo "$1 loads the C library alone"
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
# $1: the target as zig names it (cmake/zig.cmake); $2: the folder.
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

# The page names tarvix and its version in .Os, which mandoc's lint holds
# to be a base-system page's business: that one message is set aside.
lint_page() {
  need mandoc
  # Cross-references are checked against the manual database: build it if
  # this machine has none, so that lint speaks of the page alone.
  [ -e /usr/share/man/mandoc.db ] || makewhatis /usr/share/man
  local out
  out=$(mandoc -Tlint "$1" 2>&1 | grep -v 'STYLE: operating system explicitly specified: Os tarvix') || true
  [ -z "$out" ] || { echo "mandoc -Tlint $1:"; echo "$out"; exit 1; }
}

# Folders 0755, files 0644 and the tool 0755, whatever the umask of the
# build: $1 names the archive, whose `tar -tv` style listing comes in.
check_modes() {
  local odd
  odd=$(awk '!($1 == "drwxr-xr-x" || $1 == "-rw-r--r--" || ($1 == "-rwxr-xr-x" && $NF ~ /bin\/tarvix$/))')
  [ -z "$odd" ] || { echo "unexpected modes in $1:"; echo "$odd"; exit 1; }
}

# lintian's word on the .deb $1: nothing at all, pedantic notes included.
lint_deb() {
  need lintian
  local out
  out=$(lintian --allow-root --pedantic -I -E "$1" 2>&1) || true
  [ -z "$out" ] || { echo "lintian --pedantic -I -E $1:"; echo "$out"; exit 1; }
}

# The README that a package ships ($1): the user's part, with no block that
# speaks of the source, and every link to the web or to a heading of its
# own (as GitHub names headings), none to a file of the source.
check_user_readme() {
  local readme=$1 anchors target odd=""
  ! grep -F 'source only -->' "$readme" >/dev/null || { echo "$readme holds a block of the source's"; exit 1; }
  anchors=$(sed -n 's/^#\{1,6\} //p' "$readme" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9 _-]//g; s/ /-/g')
  while read -r target; do
    case $target in
    http://* | https://*) ;;
    '#'*) grep -Fx "${target#\#}" <<<"$anchors" >/dev/null || odd+=" $target" ;;
    *) odd+=" $target" ;;
    esac
  done < <(grep -o '](\([^)]*\))' "$readme" | sed 's/^](\(.*\))$/\1/')
  [ -z "$odd" ] || { echo "$readme links to what it does not hold:$odd"; exit 1; }
  echo "$readme is the user's part, and its links hold"
}

# Whether the build in folder $1 is zig's (cmake/zig.cmake).
built_by_zig() {
  grep '^TARVIX_ZIG:FILEPATH=.' "$1/CMakeCache.txt" >/dev/null
}

# The licence notices of the static release built in $1, as licenses/ in
# the archive names them: musl's and zig's where zig built it, else those of
# glibc and GCC's run-time, from Debian.
notice_names() {
  if built_by_zig "$1"; then
    printf '%s\n' Unicode-DFS-2015 musl.COPYRIGHT zig.LICENSE
  else
    printf '%s\n' GPL-3 LGPL-2.1 Unicode-DFS-2015 gcc.copyright glibc.copyright
  fi
}

# What the Linux release archive built in $1 holds, below its top folder.
release_names() {
  {
    printf '%s\n' LICENSE README.md SECURITY.md THIRD-PARTY bin/ bin/tarvix licenses/ share/ \
      share/man/ share/man/man1/ share/man/man1/tarvix.1
    notice_names "$1" | sed 's#^#licenses/#'
  } | sort
}

# The THIRD-PARTY file and notices of a release that zig built in $1 ($2 is
# the unpacked archive's top folder): the versions of musl and zig that the
# toolchain has, and its notices, as they are.
check_zig_notices() {
  local dir=$1 top=$2 zig lib musl_version zig_version
  zig=$(sed -n 's/^TARVIX_ZIG:FILEPATH=//p' "$dir/CMakeCache.txt")
  lib=$("$zig" env | sed -n 's/^ *\.lib_dir = "\(.*\)",$/\1/p')
  musl_version=$(sed -n 's/^#define VERSION "\(.*\)"$/\1/p' "$lib/libc/musl/src/internal/version.h")
  zig_version=$("$zig" version)
  grep -F "musl $musl_version and the run-time of zig $zig_version" "$top/THIRD-PARTY" >/dev/null ||
    { echo "$top/THIRD-PARTY does not name musl $musl_version and zig $zig_version"; exit 1; }
  cmp "$lib/libc/musl/COPYRIGHT" "$top/licenses/musl.COPYRIGHT"
  cmp "$lib/../LICENSE" "$top/licenses/zig.LICENSE"
  echo "$top/THIRD-PARTY names musl $musl_version and zig $zig_version, and the notices are the toolchain's"
}

# The SBOM that cpack wrote beside the archive $1 (whose top folder is
# unpacked in $2): valid SPDX 2.3 by pyspdxtools, naming the archive and the
# tool by their SHA-256, the source archive the tool came from, and the
# libraries linked into it with their versions.
check_sbom() {
  local archive=$1 top=$2 sbom tool
  sbom=${archive%.tar.gz}
  sbom=${sbom%.zip}.spdx.json
  tool=bin/tarvix
  [ -e "$top/$tool" ] || tool=tarvix.exe
  "$(toolchain)/bin/pyspdxtools" -i "$sbom" || { echo "pyspdxtools finds $sbom invalid"; exit 1; }
  python3 - "$sbom" "$(sha256sum <"$archive" | cut -c1-64)" "./$tool" \
    "$(sha256sum <"$top/$tool" | cut -c1-64)" <<'PYTHON' || exit 1
import json, sys
sbom, archive_sha256, tool, tool_sha256 = sys.argv[1:]
doc = json.load(open(sbom))
def sha256(element):
    return {c["algorithm"]: c["checksumValue"] for c in element.get("checksums", [])}.get("SHA256")
packages = {p["SPDXID"]: p for p in doc["packages"]}
files = {f["fileName"]: f for f in doc["files"]}
relations = {(r["spdxElementId"], r["relationshipType"], r["relatedSpdxElement"]) for r in doc["relationships"]}
release = packages["SPDXRef-Package-release"]
assert ("SPDXRef-DOCUMENT", "DESCRIBES", release["SPDXID"]) in relations, "it describes no release"
assert sha256(release) == archive_sha256, "the archive's SHA-256 is not the archive's"
assert sha256(files[tool]) == tool_sha256, "the tool's SHA-256 is not the tool's"
tool_id = files[tool]["SPDXID"]
assert (tool_id, "GENERATED_FROM", "SPDXRef-Package-source") in relations, "the tool comes from no source"
linked = [p for p in packages.values() if (tool_id, "STATIC_LINK", p["SPDXID"]) in relations]
assert len(linked) == 2, "the tool links other than a C library and a run-time"
for p in linked:
    assert (release["SPDXID"], "CONTAINS", p["SPDXID"]) in relations, p["name"] + " is not in the release"
    print("linked in: %s %s (%s)" % (p["name"], p["versionInfo"], p["licenseConcluded"]))
PYTHON
  echo "$sbom is valid SPDX, and names the archive, the tool and what it links"
}

# The THIRD-PARTY file $1 of a static release names the Debian packages
# that the compiler $2 took the libraries $3... from, at their versions, and
# for each the snapshot address of its source: of the version the package's
# begins with (a cross or binNMU package adds to its source's version).
check_third_party() {
  local notice=$1 cxx=$2 lib archive package version source_version found
  shift 2
  for lib in "$@"; do
    archive=$(readlink -f "$("$cxx" -print-file-name="$lib.a")")
    package=$(dpkg -S "$archive" | cut -d: -f1)
    version=$(dpkg-query -W -f='${Version}' "$package")
    grep -F "$package $version" "$notice" >/dev/null ||
      { echo "$notice does not name $package $version, which $lib.a came from"; exit 1; }
    found=no
    while read -r source_version; do
      source_version=${source_version//%2B/+}
      source_version=${source_version//%3A/:}
      [[ $version == "$source_version"* ]] || continue
      grep -Ex '(cross[0-9]+|\+b[0-9]+|\+[0-9.]+(\+b[0-9]+)?)?' <<<"${version#"$source_version"}" >/dev/null &&
        found=yes
    done < <(sed -n 's#^ *https://snapshot\.debian\.org/package/[^/]*/\([^/]*\)/$#\1#p' "$notice")
    [ "$found" = yes ] || { echo "$notice gives no source of $package $version"; exit 1; }
  done
  echo "$notice names the packages linked in and their sources"
}

# Checks the static release that cpack made in $1 for the machine $2 (as
# `uname -m` names it; `file` says $3), and runs the whole suite against its
# tool; any words that follow run the tool (an emulator's set-up).
check_release() {
  local dir=$1 arch=$2 machine=$3
  shift 3
  local name=tarvix-$version-linux-$arch
  local tarball=$dir/$name.tar.gz
  local made
  made=$(cd "$dir" && ls ./*.tar.gz)
  [ "$made" = "./$name.tar.gz" ] || { echo "cpack in $dir made $made, not $name.tar.gz"; exit 1; }
  tar -tzvf "$tarball" >"$tmp/$arch.listing"
  cat "$tmp/$arch.listing"
  check_modes "$tarball" <"$tmp/$arch.listing"
  # The same files in every release.
  tar -tzf "$tarball" | sed "s#^$name/##" | sort >"$tmp/$arch.names"
  release_names "$dir" | diff - "$tmp/$arch.names" || { echo "$tarball holds other files"; exit 1; }
  mkdir -p "$tmp/$arch"
  tar -xzf "$tarball" -C "$tmp/$arch"
  local tool=$tmp/$arch/$name/bin/tarvix
  file "$tool" | tee "$tmp/$arch.file"
  grep -q "$machine" "$tmp/$arch.file" || { echo "$tool is not for $machine"; exit 1; }
  grep -qE 'statically linked|static-pie linked' "$tmp/$arch.file" ||
    { echo "$tool is not statically linked"; exit 1; }
  check_self_report "$tool" "$@"
  check_user_readme "$tmp/$arch/$name/README.md"
  if built_by_zig "$dir"; then
    check_zig_notices "$dir" "$tmp/$arch/$name"
  else
    # The compiler the build used, as CMake found it (a toolchain file's
    # compiler is not in the cache).
    check_third_party "$tmp/$arch/$name/THIRD-PARTY" \
      "$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$dir"/CMakeFiles/*/CMakeCXXCompiler.cmake)" \
      libc libgcc
  fi
  check_sbom "$tarball" "$tmp/$arch/$name"
  "$@" env TARVIX_BIN="$tool" ctest --test-dir build --output-on-failure --parallel "$(nproc)" |
    tee "$tmp/$arch.ctest"
  if built_by_zig "$dir"; then
    skips_only_glibc_tests "$tmp/$arch.ctest" "$tool"
  fi
}

# The suite's output $1 against the tool $2, on a C library other than the
# tests' glibc, skipped only what needs glibc or Windows: a library
# preloaded into the tool, the bounds of glibc's loader, a manifest and
# Windows' limit on paths.
skips_only_glibc_tests() {
  sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Skipped)$/\1/p' "$1" | LC_ALL=C sort >"$tmp/skipped"
  printf '%s\n' AgainstReference.ReadFailingPartWay MemoryFault.OutOfMemoryIsReportedNotAborted \
    Names.OpenInAnyScriptWithoutTheManifest Names.ShortNameOfALongPathOpensVerbatim | LC_ALL=C sort |
    diff - "$tmp/skipped" || { echo "the suite against $2 skipped other tests"; exit 1; }
  echo "the suite against $2 skipped only what needs glibc or Windows"
}

# The hardening of the static tool built in $1, read back with $2 (a readelf
# that knows the target; $3 is the compiler, where it can say which start
# files it links): a static PIE where the toolchain links one, RELRO,
# immediate binding, the stack protector in the tool's own code, and the
# target's control-flow protection where the processor has one and its
# start files allow it.
check_static_hardening() {
  local dir=$1 readelf=$2 cxx=${3-} tool=$1/tarvix object=$1/CMakeFiles/tarvix.dir/src/tarvix.cpp.o
  local headers start_files=crt1.o
  headers=$("$readelf" -lW "$tool")
  if grep -q '^tarvix_links_static_pie:INTERNAL=1' "$dir/CMakeCache.txt"; then
    start_files=rcrt1.o
    "$readelf" -hW "$tool" | grep 'Type: *DYN' >/dev/null || { echo "$tool is not a static PIE"; exit 1; }
    "$readelf" -dW "$tool" | grep 'BIND_NOW' >/dev/null || { echo "$tool is not bound at start-up"; exit 1; }
  else
    echo "(the toolchain links no static PIE: $tool is plainly static)"
  fi
  ! grep -q INTERP <<<"$headers" || { echo "$tool asks for a dynamic loader"; exit 1; }
  grep -q GNU_RELRO <<<"$headers" || { echo "$tool has no RELRO segment"; exit 1; }
  "$readelf" -sW "$object" | grep 'UND __stack_chk_fail' >/dev/null ||
    { echo "the tool's code is not stack-protected"; exit 1; }
  local feature
  case $("$readelf" -hW "$tool" | sed -n 's/ *Machine: *//p') in
  AArch64) feature='AArch64 feature: BTI, PAC' ;;
  'Advanced Micro Devices X86-64' | 'Intel 80386') feature='x86 feature: IBT, SHSTK' ;;
  *) feature='' ;;
  esac
  if [ -n "$feature" ]; then
    "$readelf" -nW "$object" | grep "$feature" >/dev/null || { echo "the tool's code lacks $feature"; exit 1; }
    # The executable keeps the mark only when every object linked has it.
    # zig makes musl's start files itself, unmarked, and cannot say where.
    if [ -n "$cxx" ] && "$readelf" -nW "$("$cxx" -print-file-name=$start_files)" | grep "$feature" >/dev/null; then
      "$readelf" -nW "$tool" | grep "$feature" >/dev/null || { echo "$tool lacks $feature"; exit 1; }
    else
      echo "(the C library's start files are not marked for $feature: neither is $tool)"
    fi
  fi
  echo "hardening of $tool in order"
}

# Checks the RPM package that cpack made in $1 for the machine $2 (as rpm
# spells it): its name, its files and which are licences and documents, no
# requirement, rpmlint's word, and the tool installed from it into an empty
# root; any words that follow run that tool (an emulator's set-up).
check_rpm() {
  local dir=$1 arch=$2
  shift 2
  need rpm rpmlint
  local name=tarvix-$version-1.$arch.rpm made
  made=$(cd "$dir" && ls ./*.rpm)
  [ "$made" = "./$name" ] || { echo "cpack in $dir made $made, not $name"; exit 1; }
  check_rpm_files "$dir/$name" "$arch" "$dir"
  check_rpm_lint "$dir/$name" "$dir"
  check_rpm_install "$dir/$name" "$arch" "$@"
}

# The files of the RPM package $1 (for $2, built in $3), which of them are
# licences and documents, and that it requires nothing.
check_rpm_files() {
  local rpm=$1 arch=$2 dir=$3
  rpm -qpi "$rpm"
  rpm -qp --dump "$rpm" | tee "$tmp/$arch.dump"
  local licences
  licences=$( (printf '%s\n' LICENSE THIRD-PARTY && notice_names "$dir") | LC_ALL=C sort |
    sed 's#^#/usr/share/licenses/tarvix/#')
  printf '%s\n' /usr/bin/tarvix /usr/share/doc/tarvix /usr/share/doc/tarvix/README.md \
    /usr/share/doc/tarvix/SECURITY.md /usr/share/licenses/tarvix $licences \
    /usr/share/man/man1/tarvix.1.gz |
    diff - <(rpm -qpl "$rpm") || { echo "$rpm holds other files"; exit 1; }
  printf '%s\n' $licences | diff - <(rpm -qpL "$rpm") || { echo "$rpm marks other licence files"; exit 1; }
  local doc
  for doc in README.md SECURITY.md; do
    rpm -qpd "$rpm" | grep -x "/usr/share/doc/tarvix/$doc" >/dev/null || { echo "$rpm: $doc is not %doc"; exit 1; }
  done
  local requires
  requires=$(rpm -qp --requires "$rpm" | grep -v '^rpmlib(' || true)
  [ -z "$requires" ] || { echo "$rpm requires more than rpm itself: $requires"; exit 1; }
}

# rpmlint's word on the RPM package $1 (built in $2): nothing but what
# PACKAGING.md explains.
check_rpm_lint() {
  local rpm=$1 dir=$2
  # Each message left is explained in PACKAGING.md.
  local explained=(
    'E: no-signature'                                              # whoever publishes signs
    'W: no-url-tag'                                                # no home page yet
    'W: no-manual-page-for-binary tarvix'                          # rpmlint 2.4 files pages by section
    'W: manpage-not-compressed bz2 /usr/share/man/man1/tarvix\.1\.gz' # unconfigured, it expects bzip2
    'W: invalid-license(-exception)? [^ ]+'                        # no list of licences configured
    'W: position-independent-executable-suggested /usr/bin/tarvix' # no static-PIE start files
  )
  local lint odd
  lint=$(rpmlint -r packaging/tarvix.rpmlintrc "$rpm" 2>&1) || true
  echo "$lint"
  odd=$(grep -E '^tarvix\.[^ ]+: [EW]: ' <<<"$lint" | sed 's/^tarvix\.[^ ]*: //' |
    grep -Evx "$(IFS='|'; echo "${explained[*]}")" || true)
  # A static PIE where the toolchain links one: then rpmlint has nothing to
  # suggest.
  if grep -q '^tarvix_links_static_pie:INTERNAL=1' "$dir/CMakeCache.txt" &&
    grep 'position-independent-executable-suggested' <<<"$lint" >/dev/null; then
    echo "rpmlint finds $rpm's tool not position-independent"
    exit 1
  fi
  [ -z "$odd" ] || { echo "rpmlint $rpm says more than PACKAGING.md explains:"; echo "$odd"; exit 1; }
}

# The RPM package $1 (for $2) installs into an empty root, only where it
# says (it is not relocatable), and its tool reports itself; any words that
# follow run that tool.
check_rpm_install() {
  local rpm=$1 arch=$2
  shift 2
  ! rpm -qpi "$rpm" | grep -E '^Relocations *: *[^(]' >/dev/null ||
    { echo "$rpm is relocatable"; exit 1; }
  local root=$tmp/rpm-root-$arch
  mkdir -p "$root"
  rpm --root "$root" --initdb
  local moved
  if moved=$(rpm --root "$root" --ignorearch --prefix /opt/tarvix -i "$rpm" 2>&1); then
    echo "$rpm installs under another prefix"
    exit 1
  fi
  grep 'is not relocatable' <<<"$moved" >/dev/null ||
    { echo "rpm --prefix refused $rpm for another reason: $moved"; exit 1; }
  rpm --root "$root" --ignorearch -i "$rpm" 2>/dev/null
  check_self_report "$root/usr/bin/tarvix" "$@"
  check_user_readme "$root/usr/share/doc/tarvix/README.md"
  echo "$rpm installs into an empty root, and its tool reports itself"
}

# The Linux targets of the release, packaging/targets' lines without its
# comments.
targets() {
  sed -e '/^#/d' -e '/^[[:space:]]*$/d' packaging/targets
}

# The field $2 of the target named $1 in packaging/targets: name, uname,
# zig, cpu, qemu, rpm, clash, or file (the rest of the line).
target_field() {
  targets | awk -v name="$1" -v field="$2" '
    BEGIN { split("name uname zig cpu qemu rpm clash file", names, " "); for (i in names) at[names[i]] = i }
    $1 == name {
      if (field == "file") { for (i = at["file"]; i <= NF; i++) printf "%s%s", $i, (i < NF ? " " : "\n") }
      else print $at[field]
      found = 1
    }
    END { if (!found) exit 1 }'
}

# The static release that zig builds for the target named $1 in
# packaging/targets: its suite (under qemu where the table says), hardening,
# stack-clash protection as the table says, SBOM, RPM package and page.
zig_release() {
  local name=$1 zig machine rpm_arch clash run=()
  zig=$(target_field "$name" zig) || { echo "packaging/targets names no target $name"; exit 1; }
  machine=$(target_field "$name" file)
  rpm_arch=$(target_field "$name" rpm)
  clash=$(target_field "$name" clash)
  case $(target_field "$name" qemu) in
  -) ;;
  i386) run=(tests/with-qemu --i386) ;;
  *) run=(tests/with-qemu) ;;
  esac
  test_build
  need qemu-user-static
  package_zig "$zig" "build-$name"
  check_release "build-$name" "$name" "$machine" "${run[@]}"
  check_static_hardening "build-$name" readelf
  check_stack_clash "build-$name" "$clash"
  check_rpm "build-$name" "$rpm_arch" "${run[@]}"
  lint_page "$tmp/$name/tarvix-$version-linux-$name/share/man/man1/tarvix.1"
}

# The build in $1 compiles with -fstack-clash-protection where $2 is yes, as
# packaging/targets says, and without it elsewhere (Clang would ignore it).
check_stack_clash() {
  local given=no
  ! grep -F -- -fstack-clash-protection "$1/compile_commands.json" >/dev/null || given=yes
  [ "$given" = "$2" ] || { echo "$1: stack-clash protection given: $given; packaging/targets says: $2"; exit 1; }
  echo "$1: stack-clash protection given: $given, as packaging/targets says"
}
