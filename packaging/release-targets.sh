# SPDX-License-Identifier: MIT
# The one shell reader of packaging/release-targets, the table of the
# release's Linux targets: packaging/release.sh and CI source it. (The
# build reads the table through cmake/ReleaseTargets.cmake.)
#   source packaging/release-targets.sh
#   release_targets                 the rows, fields separated by one space
#   release_target_names            the first field of each row
#   release_target_field NAME FIELD one field of the row NAME
#   check_release_targets [ZIG]     every row well-formed; with zig, each zig
#                                   target one that zig has a C library for
# Each reads the table beside this file, whatever the folder it runs in.

release_targets_table=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/release-targets

# The columns, in order: the last, `file`, is the rest of the line.
release_target_columns=(name uname zig cpu qemu rpm clash file)

release_targets() {
  awk '!/^#/ && NF { $1 = $1; print }' "$release_targets_table"
}

release_target_names() {
  release_targets | awk '{ print $1 }'
}

release_target_field() {
  local name=$1 field=$2 column=0 at
  for at in "${!release_target_columns[@]}"; do
    [ "${release_target_columns[$at]}" != "$field" ] || column=$((at + 1))
  done
  ((column)) || { echo "release-targets.sh: no column $field" >&2; return 2; }
  release_targets | awk -v name="$name" -v column="$column" '
    $1 == name {
      if (column == 8) { for (i = 8; i < NF; i++) printf "%s ", $i; print $NF } else print $column
      found = 1
    }
    END { exit !found }'
}

# Says what is wrong with each row that is, naming it, and fails; with the
# path of zig, also each zig target that zig cannot give a C library for
# (its own list, `zig targets`, says which it can).
check_release_targets() {
  local zig=${1-} libc=""
  if [ -n "$zig" ]; then
    # The strings of the .libc list of zig's answer, separated by spaces.
    libc=$("$zig" targets | awk '/^    \.libc = /{ inside = 1; next } inside && /^    }/{ inside = 0 } inside' |
      tr -d ' ",' | tr '\n' ' ')
    [ -n "$libc" ] || { echo "release-targets.sh: $zig targets lists no C library" >&2; return 1; }
  fi
  awk -v libc="$libc" '
    BEGIN { n = split(libc, known, " "); for (i = 1; i <= n; i++) has[known[i]] = 1 }
    /^#/ || !NF { next }
    {
      row = $0; wrong = ""
      if (NF < 8) wrong = wrong "; " NF " fields, not 8 or more (name uname zig cpu qemu rpm clash file)"
      else {
        if ($1 !~ /^[a-z0-9_]+$/) wrong = wrong "; name " $1 " is not a machine name"
        if ($2 !~ /^[a-z0-9_]+$/) wrong = wrong "; uname " $2 " is not a machine name"
        if ($3 !~ /^[a-z0-9_]+-linux-musl[a-z0-9]*$/) wrong = wrong "; zig " $3 " is not ARCH-linux-musl..."
        else if (libc != "" && !($3 in has)) wrong = wrong "; zig cannot give " $3 " a C library (zig targets lists its own: mips64el-linux-muslabi64, say)"
        if ($4 !~ /^(-|[a-z0-9_+]+)$/) wrong = wrong "; cpu " $4 " is neither - nor a CPU name"
        if ($5 !~ /^(-|[a-z0-9_]+)$/) wrong = wrong "; qemu " $5 " is neither - nor a qemu machine"
        if ($6 !~ /^[a-z0-9_]+$/) wrong = wrong "; rpm " $6 " is not an architecture"
        if ($7 !~ /^(yes|no)$/) wrong = wrong "; clash " $7 " is neither yes nor no"
        if ($1 in seen) wrong = wrong "; the name " $1 " is on line " seen[$1] " too"
        seen[$1] = NR
      }
      if (wrong != "") { print "packaging/release-targets, line " NR " (" row "): " substr(wrong, 3); bad = 1 }
    }
    END { exit bad }' "$release_targets_table" >&2
}
