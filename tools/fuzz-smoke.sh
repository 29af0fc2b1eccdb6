#!/usr/bin/env bash
# A short, bounded run of one fuzz target, for the tests: the seeds the target
# writes itself (MUNCH_FUZZ_SEEDS) and its committed ones, then mutations of
# them, in a scratch folder. Fails when writing the seeds fails, or when the
# target crashes, breaks one of its promises or leaks on any input.
#   tools/fuzz-smoke.sh <target executable> [committed seed folder, default fuzz/corpus/<target>]
# FUZZ_SMOKE_RUNS (default 3000) and FUZZ_SMOKE_SECONDS (default 90) bound it;
# fuzz/<target>.options may hold more libFuzzer flags (one line).
set -euo pipefail
exe="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
name="$(basename "$exe")"
committed="${2:-$root/fuzz/corpus/$name}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/seeds" "$work/corpus"

if ! MUNCH_FUZZ_SEEDS="$work/seeds" "$exe" -runs=0 >"$work/seeds.log" 2>&1; then
  tail -40 "$work/seeds.log"
  echo "$name: writing the seeds failed"
  exit 1
fi
if [ -z "$(ls -A "$work/seeds")" ] && [ ! -d "$committed" ]; then
  echo "$name: no seeds"
  exit 1
fi

options=()
if [ -f "$root/fuzz/$name.options" ]; then
  read -r -a options <"$root/fuzz/$name.options"
fi
dirs=("$work/corpus" "$work/seeds")
[ -n "$committed" ] && [ -d "$committed" ] && dirs+=("$committed")
rc=0
"$exe" -runs="${FUZZ_SMOKE_RUNS:-3000}" -max_total_time="${FUZZ_SMOKE_SECONDS:-90}" -timeout=60 \
  -rss_limit_mb=4096 -max_len=8192 "${options[@]}" -close_fd_mask=3 -print_final_stats=1 \
  -artifact_prefix="$work/" "${dirs[@]}" >"$work/run.log" 2>&1 || rc=$?
runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/run.log" | grep -o '[0-9]*$' || true)"
if [ "$rc" != 0 ]; then
  tail -60 "$work/run.log"
  for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -f "$crash" ] || continue
    echo "input $(basename "$crash") (base64):"
    base64 "$crash" | head -c 20000
    echo
  done
  echo "$name: FAILED (exit $rc) after ${runs:-?} runs"
  exit 1
fi
echo "$name: ok, ${runs:-?} runs"
