# SPDX-License-Identifier: MIT
# Sourced by .ci/lib.sh: the Linux targets of packaging/targets, and the
# whole check of the release of one.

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
