#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds each fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for SECONDS (20 if not given):
#   fuzz/run.sh             each target for 20 s, as CI does
#   fuzz/run.sh 3600        each for an hour
#   fuzz/run.sh 600 scan    only the scan's, for ten minutes
# Fails on any crash, sanitizer report, difference from the model or hang.
# Inputs that find something new go to build-fuzz/corpus-TARGET (kept from
# run to run); an input that fails is saved as build-fuzz/TARGET-crash-...,
# and `build-fuzz/TARGET_fuzz FILE` runs it again. Needs clang and
# libclang-rt-14-dev (Debian's names).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(scan escape utf8)
out=build-fuzz
mkdir -p "$out"

flags=(-std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
declare -A sources=(
  [scan]="fuzz/scan_fuzz.cpp src/scan.cpp src/io.cpp src/escape.cpp tests/fake_system.cpp"
  [escape]="fuzz/escape_fuzz.cpp src/escape.cpp"
  [utf8]="fuzz/utf8_fuzz.cpp src/utf8.cpp"
)
for target in "${targets[@]}"; do
  [ -n "${sources[$target]-}" ] || { echo "fuzz/run.sh: no target $target" >&2; exit 2; }
  echo "== $target: building"
  # shellcheck disable=SC2086 # the list of sources
  clang++ "${flags[@]}" -o "$out/${target}_fuzz" ${sources[$target]}
  mkdir -p "$out/corpus-$target"
  echo "== $target: fuzzing for $seconds s"
  "$out/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict="fuzz/$target.dict" -artifact_prefix="$out/$target-" \
    "$out/corpus-$target" "fuzz/corpus/$target" 2>"$out/$target.log" ||
    { tail -n 40 "$out/$target.log"; echo "fuzz/run.sh: $target failed"; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$out/$target.log"
done
