#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one of them headless, each
# benchmark repeated, writing one JSON file per program. For comparing builds
# by hand; CI does not run it.
#   tools/run-bench.sh [benchmark options, e.g. --benchmark_filter=Blit]
# BENCH_REPETITIONS (default 5) sets the repetitions; BENCH_OUT (default
# build-bench/results) the folder for the JSON files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
repetitions="${BENCH_REPETITIONS:-5}"
out="${BENCH_OUT:-build-bench/results}"

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUNCH_BUILD_TESTS=OFF -DMUNCH_BUILD_BENCH=ON
programs=()
for f in bench/bench_*.cpp; do
  programs+=("$(basename "$f" .cpp)")
done
cmake --build build-bench --target "${programs[@]}" -j"$(nproc)"

mkdir -p "$out"
failed=0
for p in "${programs[@]}"; do
  echo "== $p"
  if ! "build-bench/bench/$p" --benchmark_repetitions="$repetitions" --benchmark_display_aggregates_only=true \
    --benchmark_out="$out/$p.json" --benchmark_out_format=json "$@"; then
    echo "$p failed" >&2
    failed=1
  fi
done
echo "Results: $out/"
exit "$failed"
