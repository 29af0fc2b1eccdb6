#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one of them headless, each
# benchmark repeated, writing one JSON file per program. For comparing builds
# by hand; CI does not run it.
#   tools/run-bench.sh [benchmark options, e.g. --benchmark_filter=Blit]
# BENCH_REPETITIONS (default 5) sets the repetitions; BENCH_OUT (default
# build-bench/results) the folder for the JSON files. It ends with one table:
# every ratio a benchmark takes against a bare step frame by frame (its
# counters NAME_median, NAME_q1, NAME_q3, NAME_min, NAME_max, NAME_goal, see
# bench/FrameRatios.h), the median over the repetitions of each, against its
# goal; the start-up's rows are its launch to the first logo frame over a
# fresh bare window's (a ratio) and its own milliseconds, headless and under
# the Xvfb bench_startup starts.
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
if command -v python3 >/dev/null; then
  python3 - "$out" <<'PY'
import glob, json, os, statistics, sys

rows = []
for path in sorted(glob.glob(os.path.join(sys.argv[1], "bench_*.json"))):
    program = os.path.basename(path)[:-5]
    try:
        with open(path) as f:
            runs = json.load(f).get("benchmarks", [])
    except (OSError, ValueError):
        continue
    # The repetitions of each benchmark, not the aggregates made of them.
    byName = {}
    for run in runs:
        if run.get("run_type") == "aggregate":
            continue
        byName.setdefault(run.get("run_name", run["name"]), []).append(run)
    for name, reps in byName.items():
        # The benchmark with its arguments, without the run's own settings.
        label = "/".join(p for p in name.split("/")
                         if not p.startswith(("iterations:", "repeats:", "threads:"))
                         and p not in ("manual_time", "real_time", "process_time"))
        for key in sorted(reps[0]):
            if not key.endswith("_median"):
                continue
            ratio = key[: -len("_median")]
            pick = lambda k: statistics.median(r[k] for r in reps if k in r) if any(k in r for r in reps) else None
            rows.append((program + " " + label, ratio, pick(key), pick(ratio + "_q1"),
                         pick(ratio + "_q3"), min(r.get(ratio + "_min", 0) for r in reps),
                         max(r.get(ratio + "_max", 0) for r in reps), pick(ratio + "_goal")))

print()
print("Ratios against a bare step, frame by frame or launch by launch, and the start-up's milliseconds"
      " (median of the repetitions' medians)")
head = ("benchmark", "ratio", "median", "q1-q3", "min-max", "goal", "")
lines = []
for bench, ratio, median, q1, q3, lo, hi, goal in rows:
    verdict = "" if goal is None else ("met" if median <= goal else "missed")
    lines.append((bench, ratio, "%.3f" % median, "%.2f-%.2f" % (q1, q3), "%.2f-%.2f" % (lo, hi),
                  "-" if goal is None else "%.2f" % goal, verdict))
widths = [max(len(str(x[i])) for x in [head] + lines) for i in range(len(head))]
for line in [head] + lines:
    print("  ".join(str(v).ljust(w) for v, w in zip(line, widths)).rstrip())
PY
fi
exit "$failed"
