# SPDX-License-Identifier: MIT
# The CI step of one release target, a row of packaging/release-targets
# (.ci/run makes a step of each row): its static release, built by zig
# with musl, checked whole (check_release_target in .ci/lib/release.sh).
# A tool for i386 (the qemu column) runs under qemu first; then, where this
# machine's kernel runs it too, the suite runs again with the tool run by
# that kernel.
#   bash .ci/release-target.sh NAME
source .ci/lib.sh
name=$1
check_release_target "$name"
if [ "$(release_target_field "$name" qemu)" = i386 ]; then
  tool=$tmp/$name/tarvix-$version-linux-$name/bin/tarvix
  if "$tool" "$tool" >/dev/null 2>&1; then
    echo "== the suite again, with the tool run by this machine's kernel"
    check_self_report "$tool"
    TARVIX_BIN="$tool" ctest --test-dir build --output-on-failure --parallel "$(nproc)"
  else
    echo "(this machine's kernel does not run the tool for $name: the suite ran under qemu alone)"
  fi
fi
