# SPDX-License-Identifier: MIT
# The README's table of archives and its sentence on stack-clash
# protection, and PACKAGING.md's lists of targets, against packaging/targets
# (.ci/check-target-docs); and the check fails on docs that leave the
# table's last target out of each.
source .ci/lib.sh
.ci/check-target-docs
last=$(targets | tail -n 1)
read -r name uname _ <<<"$last"
grep -v "^| \`$uname\`" README.md >"$tmp/README-table.md"
perl -0pe 's/but for .+?, stack-clash/but for armhf, stack-clash/s' README.md >"$tmp/README-clash.md"
perl -0pe "s/, $name\\)/)/" PACKAGING.md >"$tmp/PACKAGING.md"
for stale in "$tmp/README-table.md PACKAGING.md" "$tmp/README-clash.md PACKAGING.md" "README.md $tmp/PACKAGING.md"; do
  if .ci/check-target-docs $stale; then
    echo "the check passed docs that leave $name out: $stale"
    exit 1
  fi
done
echo "and it fails on docs that leave $name out"
