#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds each fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for SECONDS (20 if not given):
#   fuzz/run.sh             each target for 20 s, as CI does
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
targets=("$@")
((${#targets[@]})) || targets=(scan escape utf8)
out=build-fuzz
mkdir -p "$out"

# The core compiled as the tool compiles it, with the sanitizers and the
# fuzzer's instrumentation; each target links libFuzzer's entry point.
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
  -DTARVIX_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  >/dev/null
for target in "${targets[@]}"; do
  [ -f "fuzz/${target}_fuzz.cpp" ] || { echo "fuzz/run.sh: no target $target" >&2; exit 2; }
done
echo "== building ${targets[*]}"
cmake --build "$out" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}" >/dev/null
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus-$target"
  echo "== $target: fuzzing for $seconds s"
  "$out/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -dict="fuzz/$target.dict" -artifact_prefix="$out/$target-" \
    "$out/corpus-$target" "fuzz/corpus/$target" 2>"$out/$target.log" ||
    { tail -n 40 "$out/$target.log"; echo "fuzz/run.sh: $target failed"; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$out/$target.log"
done
