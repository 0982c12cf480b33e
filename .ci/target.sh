# SPDX-License-Identifier: MIT
# The CI step of one Linux target of the release, named in packaging/targets
# (.ci/run makes a step of each line): its static release, built by zig
# with musl, checked whole (.ci/lib.sh's zig_release). Where the table runs
# it under qemu as i386, the suite runs again with the tool run by this
# machine's own kernel, where that kernel runs it.
#   bash .ci/target.sh NAME
source .ci/lib.sh
name=$1
zig_release "$name"
if [ "$(target_field "$name" qemu)" = i386 ]; then
  tool=$tmp/$name/tarvix-$version-linux-$name/bin/tarvix
  if "$tool" "$tool" >/dev/null 2>&1; then
    echo "== the suite again, with the tool run by this machine's kernel"
    check_self_report "$tool"
    TARVIX_BIN="$tool" ctest --test-dir build --output-on-failure --parallel "$(nproc)"
  else
    echo "(this machine's kernel does not run the tool for $name: the suite ran under qemu alone)"
  fi
fi
