# SPDX-License-Identifier: MIT
# Every row of packaging/release-targets well-formed, and its zig target one
# that the pinned zig has a C library for, in seconds: before any release
# target's long build. Then the README's table of archives and its sentence
# on stack-clash protection, and PACKAGING.md's lists of release targets,
# against the table (.ci/check-release-target-docs). Each check is shown to
# fail on what it must refuse: a row zig has no C library for, and docs that
# leave the last release target out.
source .ci/lib.sh
zig=$(toolchain)/bin/zig
check_release_targets "$zig"
listed=$(.ci/check-release-target-docs) || { echo "$listed"; exit 1; }

# A copy of the table with one more row, which zig 0.17 spells otherwise
# (mips64el-linux-muslabi64), read through the same reader.
mkdir -p "$tmp/packaging"
cp packaging/release-targets.sh packaging/release-targets "$tmp/packaging/"
echo 'mips64el mips64 mips64el-linux-musl - mips64el mips64el yes MIPS' >>"$tmp/packaging/release-targets"
if (source "$tmp/packaging/release-targets.sh" && check_release_targets "$zig") 2>"$tmp/refused"; then
  echo "check_release_targets passed a zig target with no C library"
  exit 1
fi
grep -F "line $(wc -l <"$tmp/packaging/release-targets") (mips64el " "$tmp/refused" >/dev/null ||
  { cat "$tmp/refused"; echo "check_release_targets did not name the row"; exit 1; }

last=$(release_targets | tail -n 1)
read -r name uname _ <<<"$last"
grep -v "^| \`$uname\`" README.md >"$tmp/README-table.md"
perl -0pe 's/but for .+?, stack-clash/but for armhf, stack-clash/s' README.md >"$tmp/README-clash.md"
perl -0pe "s/, $name\\)/)/" PACKAGING.md >"$tmp/PACKAGING.md"
for stale in "$tmp/README-table.md PACKAGING.md" "$tmp/README-clash.md PACKAGING.md" "README.md $tmp/PACKAGING.md"; do
  if .ci/check-release-target-docs $stale >"$tmp/stale.log"; then
    echo "the check passed docs that leave $name out: $stale"
    exit 1
  fi
done
echo "every row well-formed, zig has a C library for each; $listed; and the checks refuse a zig target with no C library and docs that leave $name out"
