# SPDX-License-Identifier: MIT
# Sourced by .ci/lib.sh: the checks of a static release archive, its
# notices, its SBOM and its tool's hardening, and the whole check of one
# release target.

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
  python3 .ci/lib/check-sbom.py "$sbom" "$(sha256sum <"$archive" | cut -c1-64)" "./$tool" \
    "$(sha256sum <"$top/$tool" | cut -c1-64)" || exit 1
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
# that knows the machine; $3 is the compiler, where it can say which start
# files it links): a static PIE where the toolchain links one, RELRO,
# immediate binding, the stack protector in the tool's own code, and the
# machine's control-flow protection where the processor has one and its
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

# The release target named $1 in packaging/release-targets, checked whole:
# its row first (in seconds, so that a bad row fails before a long build),
# then the static release that zig builds for it, its suite (under the qemu
# the row names, where it names one), hardening, stack-clash protection as
# the row says, SBOM, RPM package and page.
check_release_target() {
  local name=$1 zig machine rpm_arch clash qemu run=()
  zig=$(release_target_field "$name" zig) || { echo "packaging/release-targets names no target $name"; exit 1; }
  check_release_targets "$(toolchain)/bin/zig" || exit 1
  machine=$(release_target_field "$name" file)
  rpm_arch=$(release_target_field "$name" rpm)
  clash=$(release_target_field "$name" clash)
  qemu=$(release_target_field "$name" qemu)
  [ "$qemu" = - ] || run=(tests/with-qemu --machine "$qemu")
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
# packaging/release-targets says, and without it elsewhere (Clang would
# ignore it).
check_stack_clash() {
  local given=no
  ! grep -F -- -fstack-clash-protection "$1/compile_commands.json" >/dev/null || given=yes
  [ "$given" = "$2" ] || { echo "$1: stack-clash protection given: $given; packaging/release-targets says: $2"; exit 1; }
  echo "$1: stack-clash protection given: $given, as packaging/release-targets says"
}
