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
# Compiled for control-flow protection, but marked only where every object
# linked is, the C library's start files included: PACKAGING.md says which,
# and hardening-check must agree with it.
if readelf -nW "$(g++ -print-file-name=Scrt1.o)" | grep 'x86 feature: IBT, SHSTK' >/dev/null; then
  grep -q '^ Control flow integrity: yes' "$tmp/hardening" ||
    { echo "the start files are marked for IBT and SHSTK, but the packaged tool is not"; exit 1; }
else
  grep -q '^ Control flow integrity: no' "$tmp/hardening" ||
    { echo "hardening-check finds control-flow protection PACKAGING.md says is not there"; exit 1; }
  readelf -nW build/CMakeFiles/tarvix.dir/src/tarvix.cpp.o | grep 'x86 feature: IBT, SHSTK' >/dev/null ||
    { echo "the tool's code is not compiled for control-flow protection"; exit 1; }
fi
# No call in the tool can be fortified (hardening-check says so above):
# check that the flag reached the compiler all the same.
grep -q -- '-D_FORTIFY_SOURCE=2' build/compile_commands.json ||
  { echo "the tool was compiled without -D_FORTIFY_SOURCE=2"; exit 1; }
echo "hardening in order"
