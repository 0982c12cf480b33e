#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds each fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for SECONDS (20 if not given):
#   fuzz/run.sh             each fuzz target for 20 s, as CI does
#   fuzz/run.sh 3600        each for an hour
#   fuzz/run.sh 600 scan    only the scan's, for ten minutes
# Fails on any crash, sanitizer report, difference from the reference or hang.
# Inputs that find something new go to build-fuzz/corpus-TARGET (kept from
# run to run); an input that fails is saved as build-fuzz/TARGET-crash-...,
# and `build-fuzz/TARGET_fuzz FILE` runs it again. Needs clang and
# libclang-rt-14-dev (Debian's names).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
fuzz_targets=("$@")
((${#fuzz_targets[@]})) || fuzz_targets=(scan escape utf8)
out=build-fuzz
mkdir -p "$out"

# The core compiled as the tool compiles it, with the sanitizers and the
# fuzzer's instrumentation; each fuzz target links libFuzzer's entry point.
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DTARVIX_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  >/dev/null
for fuzz_target in "${fuzz_targets[@]}"; do
  [ -f "fuzz/${fuzz_target}_fuzz.cpp" ] || { echo "fuzz/run.sh: no fuzz target $fuzz_target" >&2; exit 2; }
done
echo "== building ${fuzz_targets[*]}"
cmake --build "$out" --parallel "$(nproc)" --target "${fuzz_targets[@]/%/_fuzz}" >/dev/null
for fuzz_target in "${fuzz_targets[@]}"; do
  mkdir -p "$out/corpus-$fuzz_target"
  echo "== $fuzz_target: fuzzing for $seconds s"
  "$out/${fuzz_target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict="fuzz/$fuzz_target.dict" -artifact_prefix="$out/$fuzz_target-" \
    "$out/corpus-$fuzz_target" "fuzz/corpus/$fuzz_target" 2>"$out/$fuzz_target.log" ||
    { tail -n 40 "$out/$fuzz_target.log"; echo "fuzz/run.sh: $fuzz_target failed"; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$out/$fuzz_target.log"
done
