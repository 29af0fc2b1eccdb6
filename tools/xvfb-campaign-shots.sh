#!/usr/bin/env bash
# Plays the first generated level of every world on a virtual X server and
# keeps a PNG of each, three seconds in. The virtual screen has the mode
# the run asks for, so full screen needs no mode switch.
# Usage: tools/xvfb-campaign-shots.sh [build folder] [picture folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-$build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cmake --build "$build" --target game_screens_tests
for level in pc_paperclip3part1 at_atlantis1part1 hh_house1part1 uf_ufo1part1 me_dragon1part1 co_goo1part1 cu_dung2; do
  CAMPAIGN_LEVEL="$level" CAMPAIGN_PNG="$out" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 800x600x24" "$build/tests/game_screens_tests" --gtest_filter='Campaign/*' ||
    echo "$level: the run did not pass"
done
ls "$out"
