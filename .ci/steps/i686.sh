# SPDX-License-Identifier: MIT
# The static release and RPM package for 32-bit x86, built by zig with
# musl, the suite under qemu-i386; and again as this machine's kernel runs
# the tool, where it can (a kernel built without IA32 emulation cannot).
source .ci/lib.sh
zig_release x86-linux-musl i686 'Intel 80386' i686 tests/with-qemu --i386
tool=$tmp/i686/tarvix-$version-linux-i686/bin/tarvix
if "$tool" "$tool" >/dev/null 2>&1; then
  echo "== the suite again, with the tool run by this machine's kernel"
  check_self_report "$tool"
  TARVIX_BIN="$tool" ctest --test-dir build --output-on-failure --parallel "$(nproc)"
else
  echo "(this machine's kernel does not run 32-bit x86 programs: the suite ran under qemu alone)"
fi
