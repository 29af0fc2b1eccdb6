#!/usr/bin/env bash
# Runs the display dialog's full-screen test on a virtual X server and
# keeps a PNG of the options screen and of each dialog.
# Usage: tools/xvfb-options-screens.sh [build folder] [picture folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out="${2:-$build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cmake --build "$build" --target game_screens_tests
MUNCH_SCREENSHOT_DIR="$out" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1920x1080x24" "$build/tests/game_screens_tests" --gtest_filter='DisplayWindowXvfbTest.*'
ls "$out"
