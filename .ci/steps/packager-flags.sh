# SPDX-License-Identifier: MIT
# A distribution's build: the packager's flags win over the project's
# hardening, TARVIX_HARDENING=OFF leaves it out, fortification only where
# the optimiser runs and never below the compiler's own level, CXXFLAGS
# alone not overridden by a build type, and without GoogleTest configure
# says how to go on.
source .ci/lib.sh
need_build dpkg-dev devscripts

# Configures and builds the tool alone in $tmp/$1 with Debian's flags for
# DEB_BUILD_MAINT_OPTIONS=$2 and DEB_BUILD_OPTIONS=$3, CXXFLAGS and LDFLAGS
# $4 and $5 added, and the CMake settings that follow, as dh does. The
# commands of the build, compiler's and linker's, are kept in build.log, as
# every generator says them.
distro_build() {
  local dir=$tmp/$1 maint=$2 options=$3 cxx=$4 ld=$5
  shift 5
  (
    eval "$(DEB_BUILD_MAINT_OPTIONS=$maint DEB_BUILD_OPTIONS=$options dpkg-buildflags --export=sh)"
    export CXXFLAGS="$CXXFLAGS $CPPFLAGS $cxx" LDFLAGS="$LDFLAGS $ld"
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" --verbose >"$dir/build.log"
  )
}

# $1 is the folder, then each feature of hardening-check with the word
# it must say of it.
expect_hardening() {
  local dir=$1
  shift
  hardening-check "$dir/tarvix" >"$dir/hardening" || true
  cat "$dir/hardening"
  local pair
  for pair in "$@"; do
    grep -q "^ ${pair%=*}: ${pair##*=}" "$dir/hardening" ||
      { echo "$dir/tarvix: expected ${pair%=*}: ${pair##*=}"; exit 1; }
  done
}

echo "== hardening=-all, with -fno-stack-protector and -no-pie"
distro_build opt-out hardening=-all '' -fno-stack-protector -no-pie
expect_hardening "$tmp/opt-out" 'Position Independent Executable=no' 'Stack protected=no'
check_self_report "$tmp/opt-out/tarvix"

echo "== hardening=-all: the position independence that the flags turn off"
distro_build no-pie hardening=-all '' '' ''
expect_hardening "$tmp/no-pie" 'Position Independent Executable=no' 'Stack protected=yes' \
  'Read-only relocations=yes' 'Immediate binding=yes'

echo "== noopt: no fortification at -O0"
distro_build noopt hardening=-all noopt '' ''
! grep -q -- '-D_FORTIFY_SOURCE' "$tmp/noopt/build.log" ||
  { echo "fortification asked for at -O0"; exit 1; }

echo "== CXXFLAGS without a build type: those flags alone, no -O3"
(
  export CXXFLAGS="-O1 -g"
  cmake -S . -B "$tmp/cxxflags" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tmp/cxxflags" --parallel "$(nproc)" --verbose >"$tmp/cxxflags/build.log"
)
compiles=$(grep -- ' -c ' "$tmp/cxxflags/build.log")
grep -- ' -O1 -g' <<<"$compiles" >/dev/null || { echo "the build did not compile with CXXFLAGS"; exit 1; }
! grep -E -- ' -O[023s]( |$)|-DNDEBUG' <<<"$compiles" >/dev/null ||
  { echo "the build put Release's flags over CXXFLAGS"; exit 1; }
check_self_report "$tmp/cxxflags/tarvix"

echo "== a compiler that fortifies by default, at level 3, keeps its level"
mkdir -p "$tmp/fortify3-compiler"
printf '#!/bin/sh\nexec g++ -D_FORTIFY_SOURCE=3 "$@"\n' >"$tmp/fortify3-compiler/g++"
chmod +x "$tmp/fortify3-compiler/g++"
cmake -S . -B "$tmp/fortify3" -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER="$tmp/fortify3-compiler/g++" >/dev/null
cmake --build "$tmp/fortify3" --parallel "$(nproc)" --verbose >"$tmp/fortify3/build.log"
! grep -- '_FORTIFY_SOURCE' "$tmp/fortify3/build.log" >/dev/null ||
  { echo "the build changed the compiler's own fortify level"; exit 1; }
grep -- '-D_FORTIFY_SOURCE=2' "$tmp/opt-out/build.log" "$tmp/no-pie/build.log" >/dev/null ||
  { echo "a build fortifies by itself no more"; exit 1; }

echo "== TARVIX_HARDENING=OFF: none of the project's flags"
distro_build off hardening=-all '' '' '' -DTARVIX_HARDENING=OFF
flags=$(grep -- '-o ' "$tmp/off/build.log")
grep -- '-o tarvix\b' <<<"$flags" >/dev/null || { echo "build.log shows no link of the tool"; exit 1; }
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection -D_FORTIFY_SOURCE \
  -z,relro -z,now -fPIE; do
  ! grep -q -- "$flag" <<<"$flags" || { echo "TARVIX_HARDENING=OFF still gave $flag"; exit 1; }
done
check_self_report "$tmp/off/tarvix"

echo "== no GoogleTest"
if out=$(cmake -S . -B "$tmp/no-gtest" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON 2>&1); then
  echo "configured the tests without GoogleTest"
  exit 1
fi
grep -q -- '-DBUILD_TESTING=OFF' <<<"$out" ||
  { echo "the refusal does not say how to build without the tests:"; echo "$out"; exit 1; }
echo "the packager's flags win"
