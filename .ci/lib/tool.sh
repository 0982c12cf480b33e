# SPDX-License-Identifier: MIT
# Sourced by .ci/lib.sh: the checks of a built tool, its page, its
# package's modes and lintian's word, and the README a package ships.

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
  local readme=$1 anchors link odd=""
  ! grep -F 'source only -->' "$readme" >/dev/null || { echo "$readme holds a block of the source's"; exit 1; }
  anchors=$(sed -n 's/^#\{1,6\} //p' "$readme" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9 _-]//g; s/ /-/g')
  while read -r link; do
    case $link in
    http://* | https://*) ;;
    '#'*) grep -Fx "${link#\#}" <<<"$anchors" >/dev/null || odd+=" $link" ;;
    *) odd+=" $link" ;;
    esac
  done < <(grep -o '](\([^)]*\))' "$readme" | sed 's/^](\(.*\))$/\1/')
  [ -z "$odd" ] || { echo "$readme links to what it does not hold:$odd"; exit 1; }
  echo "$readme is the user's part, and its links hold"
}
