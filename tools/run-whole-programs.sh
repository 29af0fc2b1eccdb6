#!/usr/bin/env bash
# Runs every test program whole, each in one process and in an order shuffled
# by a fixed seed, several programs side by side. ctest gives every test a
# process of its own, so state one test leaves for the next (a singleton, the
# debug log, a folder, a window size) shows only here.
#
#   tools/run-whole-programs.sh [build folder] [seed] [programs at once] [parts]
#
# The programs whose tests take minutes one after another run in a few
# parts, each a process of its own over a share of the tests, so that the
# pass ends within a few minutes; parts=1 runs every program in one process.
# Each run's output goes to <build folder>/whole-runs/seed-<seed>/<program>[.<part>].log.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-test}"
seed="${2:-7}"
jobs="${3:-$(nproc)}"
parts="${4:-}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The whole campaign played through takes far longer in one process than
# ctest takes over its cases side by side.
exclude="Campaign/CampaignRunTest.*"

# The longest first, so that they do not start last, with their parts.
long_programs="game_screens_tests:6 game_play_tests:2 tools_tests:2 game_entity_tests:1"

logs="$build/whole-runs/seed-$seed"
rm -rf "$logs"
mkdir -p "$logs"
all=$(find "$build/tests" -maxdepth 1 -name '*_tests' -type f -perm -u+x -printf '%f\n' | sort)
if [ -z "$all" ]; then
  echo "no test programs under $build/tests" >&2
  exit 1
fi
runs=""
for entry in $long_programs; do
  program="${entry%%:*}"
  count="${parts:-${entry##*:}}"
  if echo "$all" | grep -qx "$program"; then
    for ((part = 0; part < count; part++)); do
      runs="$runs $program:$part:$count"
    done
  fi
done
for program in $all; do
  case " $runs " in
  *" $program:"*) ;;
  *) runs="$runs $program:0:1" ;;
  esac
done

run_one() {
  local program="${1%%:*}" rest="${1#*:}"
  local part="${rest%%:*}" count="${rest#*:}"
  local name="$program"
  [ "$count" -gt 1 ] && name="$program.$part"
  # The programs run where ctest runs them. A part is gtest's shard: the
  # tests are dealt out before the shuffle, then shuffled within the part.
  (cd "$build/tests" && GTEST_TOTAL_SHARDS="$count" GTEST_SHARD_INDEX="$part" timeout 1800 "./$program" \
    --gtest_shuffle --gtest_random_seed="$seed" --gtest_filter="-$exclude") >"$logs/$name.log" 2>&1
  echo "$?" >"$logs/$name.rc"
}
export -f run_one
export build seed exclude logs

start=$SECONDS
printf '%s\n' $runs | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}

failed=0
for rc_file in "$logs"/*.rc; do
  name=$(basename "$rc_file" .rc)
  rc=$(cat "$rc_file")
  if [ "$rc" != 0 ]; then
    failed=1
    echo "FAILED: $name (exit $rc, seed $seed), see $logs/$name.log"
    grep -E '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$logs/$name.log" | sed 's/, where GetParam.*//' | head -20
  fi
done
if [ "$(ls "$logs"/*.rc | wc -l)" != "$(echo $runs | wc -w)" ]; then
  failed=1
  echo "FAILED: some runs left no exit code in $logs"
fi
echo "whole shuffled runs (seed $seed): $(echo "$all" | wc -w) programs in $(echo $runs | wc -w) processes," \
  "$((SECONDS - start)) s"
exit $failed
