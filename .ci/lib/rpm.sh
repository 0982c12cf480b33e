# SPDX-License-Identifier: MIT
# Sourced by .ci/lib.sh: the checks of an RPM package.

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
