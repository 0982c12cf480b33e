#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Benchmarks tarvix against the speed of reading and against the usual
# alternatives, on inputs it makes itself, and prints Markdown tables of
# medians and ratios measured in this one run.
#
#   bench/run.sh                          # inputs go to ${TMPDIR:-/tmp}/tarvix-bench
#   BASELINE=/path/to/old/tarvix bench/run.sh   # adds rows for another build
#   BASELINE_STATIC=/path/to/old/static/tarvix  # and for another static build
#   ROUNDS=5 RUNS=10 bench/run.sh         # 5 rounds of every command, 10 runs each
#
# A pipeline here that may stop reading early (head, a grep that matches
# once) would end its writer with SIGPIPE, which pipefail turns into a
# silent exit: such lists are written to a file and cut from there.
#
# Needs hyperfine, GNU time, strace, clang++, libc++ and musl; installs them
# from Debian if missing. The release's zig comes through tools/toolchain
# (python3 with venv).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-8}
rounds=${ROUNDS:-3}
work=${BENCH_DIR:-${TMPDIR:-/tmp}/tarvix-bench}
baseline=${BASELINE:-}
baseline_static=${BASELINE_STATIC:-}
mkdir -p "$work"

missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
[ -x /usr/bin/time ] || missing+=(time)
command -v strace >/dev/null || missing+=(strace)
command -v strings >/dev/null || missing+=(binutils)
command -v clang++ >/dev/null || missing+=(clang)
[ -e /usr/include/c++/v1/iostream ] || [ -n "$(find /usr/lib/llvm-*/include/c++/v1 -maxdepth 1 -name iostream 2>/dev/null)" ] ||
  missing+=(libc++-dev libc++abi-dev)
dpkg -L musl-dev 2>/dev/null | grep '/musl-gcc\.specs$' >/dev/null || missing+=(musl-tools musl-dev)
if ((${#missing[@]})); then
  if [ "$(id -u)" != 0 ]; then
    echo "bench: please install: ${missing[*]}" >&2
    exit 1
  fi
  # Waiting up to ten minutes for the package lock, which another apt run
  # may hold for a moment.
  echo "bench: installing ${missing[*]} (waiting up to 10 minutes for the package lock)" >&2
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
fi

# Four builds of the tool: the default one, the static one of the release
# archives (zig, musl), one on libc++, the C++ library of macOS and the
# BSDs, and one on Debian's musl, another C library, as CI's musl step
# builds it.
build() {
  rm -rf "$1"
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${@:2}" >/dev/null
  cmake --build "$1" --parallel "$(nproc)" >/dev/null
}
build build-bench
build build-bench-static --toolchain cmake/zig.cmake -DTARVIX_ZIG_TARGET=x86_64-linux-musl \
  -DTARVIX_STATIC=ON
build build-bench-libcxx -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++
tools/configure-musl build-bench-musl -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench-musl --parallel "$(nproc)" >/dev/null
musl=$PWD/build-bench-musl/tarvix
tarvix=$PWD/build-bench/tarvix
floor=$PWD/build-bench/read_floor
c++ -O2 -o "$floor" bench/read_floor.cpp
# The same linked as the static release is: a static PIE, by the release's
# zig with musl (its compiler as the build runs it, which compiles and links
# apart: linking no libc++, it would find none of its headers either).
floor_static=$PWD/build-bench/read_floor-static
zig_cxx=$PWD/build-bench-static/zig/x86_64-linux-musl-c++
"$zig_cxx" -O2 -fPIE -c -o "$floor_static.o" bench/read_floor.cpp
"$zig_cxx" -static -o "$floor_static" "$floor_static.o"
static=$PWD/build-bench-static/tarvix
libcxx=$PWD/build-bench-libcxx/tarvix

# Inputs: real machine code (this machine's own shared libraries, end to
# end, again from the start if they run out), its first MiB, a dense input
# of one million short texts, and a list of a few hundred libraries of
# 16 KiB to 2 MiB for one run per file.
corpus=$work/corpus.bin
small=$work/small.bin
dense=$work/dense-v1.2.txt
out=$work/out
list=$work/per-file.list
corpus_size=$((512 << 20))
if [ ! -f "$corpus" ] || [ "$(stat -c %s "$corpus")" -ne "$corpus_size" ]; then
  find /usr/lib /lib -type f -name '*.so*' -size +64k 2>/dev/null | sort -u >"$work/libs"
  [ -s "$work/libs" ] || { echo "bench: no shared libraries found" >&2; exit 1; }
  : >"$corpus"
  while [ "$(stat -c %s "$corpus")" -lt "$corpus_size" ]; do
    xargs -d '\n' cat <"$work/libs" 2>/dev/null | head -c $((corpus_size - $(stat -c %s "$corpus"))) >>"$corpus" || true
  done
fi
head -c $((1 << 20)) "$corpus" >"$small"
if [ ! -f "$dense" ]; then
  awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "xx@(#)v1.2.%d build\n", i }' >"$dense"
fi
find /usr/lib /lib -type f -name '*.so*' -size +16k -size -2048k 2>/dev/null | sort -u >"$work/small-libs"
sed -n '1,400p' "$work/small-libs" >"$list"
files=$(wc -l <"$list")

# The texts' terminators, as the reference report spells them
# (tests/reference/report.hpp), for grep -P to stop at: \0\n"\\> today.
terminators=$(sed -n "s/.*terminators\[\] = {\(.*\)};/\1/p" tests/reference/report.hpp |
  sed "s/', *'//g; s/^'//; s/'\$//")
[ -n "$terminators" ] || { echo "bench: no terminators in tests/reference/report.hpp" >&2; exit 1; }

# Timings: page cache warm, each command timed $runs times in each of
# $rounds rounds, and the median of its rounds' medians taken: hyperfine
# times one command's runs one after the other, so a noisy minute on a
# shared machine would otherwise fall on a few rows alone. Each row is named
# once: row NAME COMPARED-WITH WHAT COMMAND, WHAT being how the table shows
# the command.
rows=()
commands=()
row() {
  rows+=("$1;$3;$2")
  commands+=(-n "$1" "$4")
}
row cat cat "cat FILE > /dev/null" "cat '$corpus' >/dev/null"
row floor cat "read(2) $(($("$floor" --block) / 1024)) KiB, no search (bench/read_floor.cpp)" "'$floor' '$corpus' >/dev/null"
row file cat "tarvix FILE" "'$tarvix' '$corpus' >/dev/null"
row stdin cat "tarvix < FILE" "'$tarvix' <'$corpus' >/dev/null"
# Into a file: GNU grep stops at the first match when its output is
# /dev/null, -c or not, and so would read a part of FILE.
row grep cat "LC_ALL=C grep -c -a -F '@(#)' FILE > OUT" "LC_ALL=C grep -c -a -F '@(#)' '$corpus' >'$out'"
row musl-file file "tarvix FILE (musl)" "'$musl' '$corpus' >/dev/null"
row strings cat "strings -a FILE \\| grep -F '@(#)' > OUT" "strings -a '$corpus' | grep -F '@(#)' >'$out'"
row libcxx-file cat "tarvix FILE (libc++)" "'$libcxx' '$corpus' >/dev/null"
row libcxx-stdin cat "tarvix < FILE (libc++)" "'$libcxx' <'$corpus' >/dev/null"
row pipe-cat pipe-cat "cat FILE \\| cat > /dev/null" "cat '$corpus' | cat >/dev/null"
row pipe pipe-cat "cat FILE \\| tarvix" "cat '$corpus' | '$tarvix' >/dev/null"
row each-cat each-cat "xargs -n1 cat < LIST > /dev/null" "xargs -d '\\n' -n1 cat <'$list' >/dev/null"
row each-floor each-cat "xargs -n1 read_floor < LIST (C library alone)" "xargs -d '\\n' -n1 '$floor' <'$list' >/dev/null"
row each each-cat "xargs -n1 tarvix < LIST" "xargs -d '\\n' -n1 '$tarvix' <'$list' >/dev/null"
row each-floor-static each-cat "xargs -n1 read_floor < LIST (static)" "xargs -d '\\n' -n1 '$floor_static' <'$list' >/dev/null"
row each-static each-cat "xargs -n1 tarvix < LIST (static)" "xargs -d '\\n' -n1 '$static' <'$list' >/dev/null"
# Into a file, as above.
row dense-grep dense-grep "grep -aoP '@\\(#\\)\\K[^$terminators]*' DENSE > OUT" \
  "grep -aoP '@\\(#\\)\\K[^$terminators]*' '$dense' >'$out'"
row dense-cat dense-grep "cat DENSE > OUT" "cat '$dense' >'$out'"
row dense dense-grep "tarvix DENSE > OUT" "'$tarvix' '$dense' >'$out'"
if [ -n "$baseline" ]; then
  row base-file cat "tarvix FILE (baseline)" "'$baseline' '$corpus' >/dev/null"
  row base-stdin cat "tarvix < FILE (baseline)" "'$baseline' <'$corpus' >/dev/null"
  row base-each each-cat "xargs -n1 tarvix < LIST (baseline)" "xargs -d '\\n' -n1 '$baseline' <'$list' >/dev/null"
  row base-dense dense-grep "tarvix DENSE > OUT (baseline)" "'$baseline' '$dense' >'$out'"
fi
if [ -n "$baseline_static" ]; then
  row base-each-static each-cat "xargs -n1 tarvix < LIST (baseline static)" \
    "xargs -d '\\n' -n1 '$baseline_static' <'$list' >/dev/null"
fi
csv=$work/times.csv
: >"$csv"
for ((round = 1; round <= rounds; round++)); do
  hyperfine --style none --warmup 3 --runs "$runs" --export-csv "$work/round.csv" "${commands[@]}" >/dev/null
  tail -n +2 "$work/round.csv" >>"$csv"
done

# One start on one small library, 300 times a round, each program run
# straight (no shell, no xargs), so that nothing but the start itself and
# the reading of 16 to 64 KiB is timed.
one=$(while read -r f; do
  size=$(stat -c %s "$f")
  ((size >= 16384 && size <= 65536)) && { echo "$f"; break; }
done <"$list")
starts=()
start() {
  rows+=("$1;$3;$2")
  starts+=(-n "$1" "$4")
}
start one-cat one-cat "cat ONE (one start)" "cat $one"
start one-floor one-cat "read_floor ONE (C library alone)" "$floor $one"
start one one-cat "tarvix ONE" "$tarvix $one"
start one-floor-static one-cat "read_floor ONE (static)" "$floor_static $one"
start one-static one-cat "tarvix ONE (static)" "$static $one"
[ -z "$baseline" ] || start one-base one-cat "tarvix ONE (baseline)" "$baseline $one"
[ -z "$baseline_static" ] || start one-base-static one-cat "tarvix ONE (baseline static)" "$baseline_static $one"
for ((round = 1; round <= rounds; round++)); do
  hyperfine -N --style none --warmup 100 --runs 300 --export-csv "$work/starts.csv" "${starts[@]}" >/dev/null
  tail -n +2 "$work/starts.csv" >>"$csv"
done

# The median of a row's medians, one a round.
median() {
  awk -F, -v n="$1" '$1 == n { print $4 * 1000 }' "$csv" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Peak memory, the size of each build stripped, and report lines per write
# call on the dense input.
peak() { /usr/bin/time -f %M "${2:-$tarvix}" "$1" 2>&1 >/dev/null | tail -n 1; }
peak_small=$(peak "$small")
peak_corpus=$(peak "$corpus")
stripped() { strip -o "$work/stripped" "$1" && stat -c %s "$work/stripped"; }
lines=$("$tarvix" <"$dense" | wc -l)
writes=$(strace -f -c -e trace=write -o "$work/strace.txt" "$tarvix" <"$dense" >/dev/null; awk '$NF == "write" { print $4 }' "$work/strace.txt")

cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | sed -n 1p)
echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores, $(free -g | awk '/^Mem:/ { print $2 }') GiB; $(uname -sr); page cache warm."
echo "FILE: $((corpus_size >> 20)) MiB of shared libraries; LIST: $files shared libraries of 16 KiB to 2 MiB, one process each;"
echo "DENSE: 1,000,000 texts, \`xx@(#)v1.2.N build\` on each line ($(($(stat -c %s "$dense") >> 20)) MiB), OUT a file;"
echo "ONE: $(basename "$one"), $(($(stat -c %s "$one") >> 10)) KiB."
echo "Medians of $rounds rounds' medians of $runs runs (of 300 for ONE, each run straight, with no shell)."
echo
echo "| command | median (ms) | compared with | ratio |"
echo "|---|---:|---|---:|"
for row in "${rows[@]}"; do
  IFS=';' read -r name what against <<<"$row"
  against_what=
  for other in "${rows[@]}"; do
    [ "${other%%;*}" = "$against" ] && { against_what=${other#*;}; against_what=${against_what%;*}; }
  done
  ms=$(median "$name")
  echo "| \`$what\` | $ms | \`$against_what\` | $(ratio "$ms" "$(median "$against")") |"
done
echo
echo "| measure | value |"
echo "|---|---:|"
echo "| peak resident memory, 1 MiB input | $peak_small KiB |"
echo "| peak resident memory, $((corpus_size >> 20)) MiB input | $peak_corpus KiB |"
echo "| difference | $((peak_corpus - peak_small)) KiB |"
echo "| peak resident memory, static, $((corpus_size >> 20)) MiB input | $(peak "$corpus" "$static") KiB |"
echo "| size, stripped | $(stripped "$tarvix") bytes |"
echo "| size, static, stripped | $(stripped "$static") bytes |"
if [ -n "$baseline" ]; then
  echo "| peak resident memory, baseline, $((corpus_size >> 20)) MiB input | $(peak "$corpus" "$baseline") KiB |"
  echo "| size, baseline, stripped | $(stripped "$baseline") bytes |"
fi
if [ -n "$baseline_static" ]; then
  echo "| peak resident memory, baseline static, $((corpus_size >> 20)) MiB input | $(peak "$corpus" "$baseline_static") KiB |"
  echo "| size, baseline static, stripped | $(stripped "$baseline_static") bytes |"
fi
echo "| report lines per write call, \`tarvix < DENSE\` | $lines / $writes = $(ratio "$lines" "$writes") |"
echo "| \`tarvix FILE\` against \`grep -c\` | $(ratio "$(median file)" "$(median grep)") |"
echo "| \`tarvix FILE\` on musl against glibc | $(ratio "$(median musl-file)" "$(median file)") |"
