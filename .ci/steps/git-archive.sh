# SPDX-License-Identifier: MIT
# Built from `git archive HEAD`: the same bytes as from the checkout. A
# source archive has no git history: it carries the commit's date itself.
source .ci/lib.sh
package_deb
mkdir "$tmp/archive"
git archive HEAD | tar -x -C "$tmp/archive"
(cd "$tmp/archive" && package build) >/dev/null
for path in build/tarvix build/tarvix_*.deb; do
  # shellcheck disable=SC2086 # the glob names one file
  cmp $path $tmp/archive/$path || { echo "$path differs when built from the source archive"; exit 1; }
  echo "identical: $path"
done
