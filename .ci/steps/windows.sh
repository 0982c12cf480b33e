# SPDX-License-Identifier: MIT
# The Windows release, cross-built: what its .zip holds, its SBOM, the PE
# header's hardening and imports, and the whole suite against its tool
# under wine.
source .ci/lib.sh
test_build
need unzip wine wine64 wine64-preloader
package_windows
name=tarvix-$version-windows-x86_64
made=$(cd build-windows && ls ./*.zip)
[ "$made" = "./$name.zip" ] || { echo "cpack in build-windows made $made, not $name.zip"; exit 1; }
unzip -Z -l "build-windows/$name.zip"
unzip -Z1 "build-windows/$name.zip" | sed "s#^$name/##" | grep -v '/$' | sort >"$tmp/windows.names"
printf '%s\n' LICENSE README.md SECURITY.md THIRD-PARTY licenses/GPL-3 licenses/Unicode-DFS-2015 \
  licenses/gcc.copyright licenses/mingw-w64.copyright tarvix.exe | diff - "$tmp/windows.names" ||
  { echo "$name.zip does not hold what it should"; exit 1; }
unzip -q "build-windows/$name.zip" -d "$tmp/windows"
exe=$tmp/windows/$name/tarvix.exe
check_user_readme "$tmp/windows/$name/README.md"
check_third_party "$tmp/windows/$name/THIRD-PARTY" x86_64-w64-mingw32-g++-posix libmingwex libgcc
check_sbom "build-windows/$name.zip" "$tmp/windows/$name"
x86_64-w64-mingw32-objdump -p "$exe" >"$tmp/pe"
# Only the system's own DLLs: nothing of the compiler's to ship beside it.
odd=$(sed -n 's/^\tDLL Name: //p' "$tmp/pe" | grep -Evix 'kernel32\.dll|msvcrt\.dll|advapi32\.dll' || true)
[ -z "$odd" ] || { echo "tarvix.exe needs DLLs beyond the system's: $odd"; exit 1; }
# Each system function it imports is in Windows 5.2 (Server 2003, XP x64),
# the oldest Windows its header asks for, as the README says: an import not
# listed here must be looked up, and listed here once it is known to be there.
awk '/^\tDLL Name:/ { dll = tolower($3) } /^\t[0-9a-f]+\t +[0-9]+  [A-Za-z_]/ { print dll ":" $NF }' \
  "$tmp/pe" | sort -u >"$tmp/imports"
printf '%s\n' advapi32.dll:{CryptAcquireContextA,CryptGenRandom,CryptReleaseContext} \
  kernel32.dll:{CloseHandle,CreateFileW,DeleteCriticalSection,EnterCriticalSection,GetConsoleMode} \
  kernel32.dll:{DuplicateHandle,GetCurrentProcess,GetCurrentThread,GetModuleHandleW,GetProcAddress} \
  kernel32.dll:{GetTickCount,SetConsoleCtrlHandler} \
  kernel32.dll:{GetFullPathNameW,GetLastError,GetStartupInfoA,InitializeCriticalSection} \
  kernel32.dll:{LeaveCriticalSection,SetUnhandledExceptionFilter,Sleep,TlsGetValue,VirtualProtect} \
  kernel32.dll:{VirtualQuery,WriteConsoleW,__C_specific_handler} \
  msvcrt.dll:{__getmainargs,__initenv,__iob_func,__set_app_type,__setusermatherr,__wgetmainargs} \
  msvcrt.dll:{_acmdln,_amsg_exit,_cexit,_close,_commode,_errno,_exit,_fmode,_fstat64} \
  msvcrt.dll:{_get_osfhandle,_initterm,_onexit,_open,_open_osfhandle,_read,_setmode,_write,abort} \
  msvcrt.dll:{calloc,exit,fprintf,free,fwrite,malloc,memchr,memcpy,memmove,signal,strerror} \
  msvcrt.dll:{strlen,strncmp,vfprintf,wcslen,wcsncmp} | sort >"$tmp/known-imports"
new=$(comm -23 "$tmp/imports" "$tmp/known-imports")
[ -z "$new" ] || { echo "tarvix.exe imports functions not known to be in Windows 5.2:"; echo "$new"; exit 1; }
echo "tarvix.exe: every import is in Windows 5.2 (Server 2003, XP x64)"
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  sed -n '/^DllCharacteristics/,/^[A-Z]/p' "$tmp/pe" | grep -w "$flag" >/dev/null ||
    { echo "tarvix.exe lacks $flag"; exit 1; }
done
x86_64-w64-mingw32-nm build-windows/CMakeFiles/tarvix.dir/src/tarvix.cpp.obj | grep '__stack_chk_fail' >/dev/null ||
  { echo "the tool's code is not stack-protected"; exit 1; }
grep -A3 '^DllCharacteristics' "$tmp/pe"
echo "tarvix.exe: system DLLs only, ASLR with high entropy, DEP, stack protector"
# The version resource, as Windows shows it in the file's properties: each
# name and its value are UTF-16 strings, one after the other.
strings -el "$exe" >"$tmp/strings"
for pair in "FileVersion=$version" "ProductVersion=$version" "ProductName=tarvix" \
  "OriginalFilename=tarvix.exe" "FileDescription=tarvix: list the identification texts in a file" \
  "LegalCopyright=$(grep -m1 '^Copyright ' LICENSE)"; do
  grep -A1 -x "${pair%%=*}" "$tmp/strings" | sed -n 2p | grep -xF "${pair#*=}" >/dev/null ||
    { echo "tarvix.exe's version resource lacks $pair"; exit 1; }
done
echo "tarvix.exe: version resource in order"
# Its own report, named as a Windows user would, with the system's newline.
with_wine=$PWD/tests/with-wine
got=$(cd "$tmp/windows/$name" && "$with_wine" wine tarvix.exe tarvix.exe | od -c)
want=$(printf 'tarvix.exe:\r\n\ttarvix\r\n' | od -c)
[ "$got" = "$want" ] || { echo "unexpected report from tarvix.exe on itself:"; echo "$got"; exit 1; }
tests/with-wine env TARVIX_BIN="$exe" ctest --test-dir build --output-on-failure --parallel "$(nproc)"
