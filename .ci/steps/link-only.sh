# SPDX-License-Identifier: MIT
# The tool compiles and links for macOS 11.0 (x86_64, arm64) and FreeBSD
# 14.0 (x86_64, aarch64) with the release's zig, warnings as errors: each
# binary's format, the oldest system it asks for, the libraries it loads
# (the system's C library alone), and the hardening each system and machine can have.
# Nothing here runs them, so none is published.
source .ci/lib.sh
need_build file llvm-14
toolchain >/dev/null
for zig_target in x86_64-macos.11.0 aarch64-macos.11.0 x86_64-freebsd.14.0 aarch64-freebsd.14.0; do
  echo "== $zig_target"
  dir=build-$zig_target
  rm -rf "$dir"
  cmake -S . -B "$dir" --toolchain cmake/zig.cmake -DTARVIX_ZIG_TARGET="$zig_target" \
    -DBUILD_TESTING=OFF -DTARVIX_WERROR=ON >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
  file "$dir/tarvix" | tee "$tmp/file"
  case $zig_target in
  *-macos.*)
    machine=${zig_target%%-*}
    [ "$machine" = aarch64 ] && machine=arm64
    grep -F "Mach-O 64-bit $machine executable" "$tmp/file" >/dev/null ||
      { echo "$dir/tarvix is not a Mach-O program for $machine"; exit 1; }
    llvm-objdump-14 --macho --private-headers "$dir/tarvix" |
      grep -A4 'cmd LC_BUILD_VERSION' | grep -x ' *minos 11.0' >/dev/null ||
      { echo "$dir/tarvix does not ask for macOS 11.0"; exit 1; }
    llvm-objdump-14 --macho --dylibs-used "$dir/tarvix" | sed 1d | awk '{ print $1 }' >"$tmp/loads"
    echo /usr/lib/libSystem.B.dylib | diff - "$tmp/loads" || { echo "$dir/tarvix loads more than libSystem"; exit 1; }
    # Clang takes -fstack-clash-protection for macOS and ignores it: the
    # flag checks leave it out.
    clash=absent
    ;;
  *-freebsd.*)
    machine=x86-64
    [ "${zig_target%%-*}" = aarch64 ] && machine='ARM aarch64'
    grep -F "$machine" "$tmp/file" | grep -F 'for FreeBSD 14.0' | grep -F 'interpreter /libexec/ld-elf.so.1' \
      >/dev/null || { echo "$dir/tarvix is not a FreeBSD 14.0 program for $machine"; exit 1; }
    readelf -dW "$dir/tarvix" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' >"$tmp/loads"
    echo libc.so.7 | diff - "$tmp/loads" || { echo "$dir/tarvix loads more than libc.so.7"; exit 1; }
    readelf -dW "$dir/tarvix" | grep 'BIND_NOW' >/dev/null || { echo "$dir/tarvix is not bound at start-up"; exit 1; }
    readelf -lW "$dir/tarvix" | grep GNU_RELRO >/dev/null || { echo "$dir/tarvix has no RELRO segment"; exit 1; }
    clash=present
    ;;
  esac
  grep -F -- -fstack-protector-strong "$dir/compile_commands.json" >/dev/null ||
    { echo "$dir: the tool is not stack-protected"; exit 1; }
  if grep -F -- -fstack-clash-protection "$dir/compile_commands.json" >/dev/null; then
    [ "$clash" = present ] || { echo "$dir: -fstack-clash-protection given, which Clang ignores here"; exit 1; }
  else
    [ "$clash" = absent ] || { echo "$dir: no stack clash protection"; exit 1; }
  fi
  echo "$dir/tarvix: $zig_target, loads $(tr '\n' ' ' <"$tmp/loads")"
done
