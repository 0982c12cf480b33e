#!/usr/bin/env bash
# Benchmarks tarvix against the speed of reading and against the usual
# alternatives, on inputs it makes itself, and prints a Markdown table of
# medians and ratios measured in this one run.
#
#   bench/run.sh            # inputs go to ${TMPDIR:-/tmp}/tarvix-bench
#
# Needs hyperfine, GNU time and strace; installs them from Debian if missing.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-15}
work=${BENCH_DIR:-${TMPDIR:-/tmp}/tarvix-bench}
mkdir -p "$work"

missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
[ -x /usr/bin/time ] || missing+=(time)
command -v strace >/dev/null || missing+=(strace)
command -v strings >/dev/null || missing+=(binutils)
if ((${#missing[@]})); then
  if [ "$(id -u)" != 0 ]; then
    echo "bench: please install: ${missing[*]}" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel >/dev/null
tarvix=$PWD/build-bench/tarvix

# Inputs: real machine code (this machine's own shared libraries, end to
# end, again from the start if they run out), its first MiB, and a dense
# input of one million short texts.
corpus=$work/corpus.bin
small=$work/small.bin
dense=$work/dense.txt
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
  awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "@(#)module%06d.c 1.%d\n", i, i % 97 }' >"$dense"
fi

# Timings: medians over $runs runs each, page cache warm.
csv=$work/times.csv
hyperfine --style none --warmup 3 --runs "$runs" --export-csv "$csv" \
  -n cat "cat '$corpus' >/dev/null" \
  -n file "'$tarvix' '$corpus' >/dev/null" \
  -n stdin "'$tarvix' <'$corpus' >/dev/null" \
  -n grep "LC_ALL=C grep -c -a -F '@(#)' '$corpus' >/dev/null" \
  -n strings "strings -a '$corpus' | grep -F '@(#)' >/dev/null" \
  -n dense "'$tarvix' '$dense' >/dev/null" >/dev/null

median() { awk -F, -v n="$1" '$1 == n { printf "%.1f", $4 * 1000 }' "$csv"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
cat_ms=$(median cat)
grep_ms=$(median grep)

# Peak memory, and write calls per report line on the dense input.
peak() { /usr/bin/time -f %M "$tarvix" "$1" 2>&1 >/dev/null | tail -n 1; }
peak_small=$(peak "$small")
peak_corpus=$(peak "$corpus")
lines=$("$tarvix" <"$dense" | wc -l)
writes=$(strace -f -c -e trace=write -o "$work/strace.txt" "$tarvix" <"$dense" >/dev/null; awk '$NF == "write" { print $4 }' "$work/strace.txt")

cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name: *//p' | head -n 1)
echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores, $(free -g | awk '/^Mem:/ { print $2 }') GiB; $(uname -sr); page cache warm."
echo "Corpus: $((corpus_size >> 20)) MiB of shared libraries; dense: 1,000,000 short texts ($(($(stat -c %s "$dense") >> 20)) MiB). Medians of $runs runs."
echo
echo "| command | median (ms) | ratio to cat | ratio to grep |"
echo "|---|---:|---:|---:|"
for row in "cat:cat FILE > /dev/null" "file:tarvix FILE" "stdin:tarvix < FILE" \
           "grep:LC_ALL=C grep -c -a -F '@(#)' FILE" "strings:strings -a FILE \\| grep -F '@(#)'"; do
  name=${row%%:*}
  ms=$(median "$name")
  echo "| \`${row#*:}\` | $ms | $(ratio "$ms" "$cat_ms") | $(ratio "$ms" "$grep_ms") |"
done
echo "| \`tarvix DENSE\` (1,000,000 lines) | $(median dense) | | |"
echo
echo "| measure | value |"
echo "|---|---:|"
echo "| peak resident memory, 1 MiB input | $peak_small KiB |"
echo "| peak resident memory, $((corpus_size >> 20)) MiB input | $peak_corpus KiB |"
echo "| difference | $((peak_corpus - peak_small)) KiB |"
echo "| write calls per report line, \`tarvix < DENSE\` | $writes / $lines = $(ratio "$writes" "$lines") |"
