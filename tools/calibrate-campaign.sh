#!/usr/bin/env bash
# Plays every level of the campaign headless with the scripted player and
# writes what it took into the asset tool's table of par times and star
# curves, tools/assetgen/CampaignCalibrationTable.cpp. Run it after a change
# to how levels play, then rebuild and commit the table; the tools test
# CampaignCalibrationTool.AReplayOfASampleAgreesWithTheTable fails until then.
# Usage: tools/calibrate-campaign.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMUNCH_BUILD_TESTS=OFF -DMUNCH_BUILD_BENCH=OFF
fi
cmake --build "$build" --target munch_assetgen -j"${JOBS:-4}"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/munch_assetgen" calibrate tools/assetgen/CampaignCalibrationTable.cpp
# The tool holds the table it was built with: build it again with the new one.
cmake --build "$build" --target munch_assetgen -j"${JOBS:-4}"
