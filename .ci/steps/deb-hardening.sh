# SPDX-License-Identifier: MIT
# The hardening of the tool in the Debian package, read back from it.
source .ci/lib.sh
need devscripts
package_deb
dpkg-deb -x build/tarvix_*.deb "$tmp/deb"
# It fails when any check says no, fortification included: judged below.
hardening-check "$tmp/deb/usr/bin/tarvix" >"$tmp/hardening" || true
cat "$tmp/hardening"
for feature in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
  'Immediate binding'; do
  grep -q "^ $feature: yes" "$tmp/hardening" || { echo "packaged tool lacks: $feature"; exit 1; }
done
# No call in the tool can be fortified (hardening-check says so above):
# check that the flag reached the compiler all the same.
grep -q -- '-D_FORTIFY_SOURCE=2' build/CMakeFiles/tarvix.dir/flags.make ||
  { echo "the tool was compiled without -D_FORTIFY_SOURCE=2"; exit 1; }
echo "hardening in order"
