#!/usr/bin/env bash
# Runs every test program whole, each in one process and in an order shuffled
# by a fixed seed, several programs side by side. ctest gives every test a
# process of its own, so state one test leaves for the next (a singleton, the
# debug log, a folder, a window size) shows only here.
#
#   tools/run-whole-programs.sh [build folder] [seed] [programs at once]
#
# Each program's output goes to <build folder>/whole-runs/seed-<seed>/<program>.log.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-test}"
seed="${2:-7}"
jobs="${3:-$(nproc)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The whole campaign played through takes far longer in one process than
# ctest takes over its cases side by side.
exclude="Campaign/CampaignRunTest.*"

logs="$build/whole-runs/seed-$seed"
rm -rf "$logs"
mkdir -p "$logs"
all=$(find "$build/tests" -maxdepth 1 -name '*_tests' -type f -perm -u+x -printf '%f\n' | sort)
if [ -z "$all" ]; then
  echo "no test programs under $build/tests" >&2
  exit 1
fi
# The longest first, so that they do not start last.
programs=""
for program in game_screens_tests game_play_tests tools_tests game_entity_tests; do
  if echo "$all" | grep -qx "$program"; then
    programs="$programs $program"
  fi
done
for program in $all; do
  case " $programs " in
  *" $program "*) ;;
  *) programs="$programs $program" ;;
  esac
done

run_one() {
  local program="$1"
  # The programs run where ctest runs them.
  (cd "$build/tests" && timeout 1800 "./$program" --gtest_shuffle --gtest_random_seed="$seed" \
    --gtest_filter="-$exclude") >"$logs/$program.log" 2>&1
  echo "$?" >"$logs/$program.rc"
}
export -f run_one
export build seed exclude logs

start=$SECONDS
printf '%s\n' $programs | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}

failed=0
for program in $all; do
  rc=$(cat "$logs/$program.rc" 2>/dev/null || echo missing)
  if [ "$rc" != 0 ]; then
    failed=1
    echo "FAILED: $program (exit $rc, seed $seed), see $logs/$program.log"
    grep -E '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$logs/$program.log" | sed 's/, where GetParam.*//' | head -20
  fi
done
echo "whole shuffled runs (seed $seed): $(echo "$all" | wc -w) programs in $((SECONDS - start)) s"
exit $failed
