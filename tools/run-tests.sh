#!/usr/bin/env bash
# Installs what is missing, builds everything with gcc and runs every test
# headless, then builds again with clang under AddressSanitizer, UBSan and
# LeakSanitizer and runs the same suite, with a short run of every fuzz
# target over its seeds (tools/fuzz-smoke.sh). Warnings are errors in both
# builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The game's rooms stand in layers (game/README.md): no include points up one.
bash tools/check-layers.sh
jobs="$(nproc)"
df -h . | tail -1

# No debug info in the gcc pass: with it, the statically linked test and
# benchmark programs alone fill several gigabytes.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DMUNCH_WERROR=ON -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++
cmake --build build-test -j"$jobs"
(cd build-test && ctest --output-on-failure -j"$jobs")
# ctest gives every test a process of its own; here every program runs whole
# and shuffled, so a test that leans on another's leftovers fails.
bash tools/run-whole-programs.sh build-test 7 "$jobs"
df -h . | tail -1
# The sanitizer pass needs the room more than a second look at this build does.
if [ "${MUNCH_KEEP_BUILDS:-0}" != "1" ]; then
  rm -rf build-test
fi

if [ "${MUNCH_SKIP_SANITIZE:-0}" != "1" ]; then
  cmake -S . -B build-test-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DMUNCH_SANITIZE=ON -DMUNCH_BUILD_BENCH=OFF \
    -DMUNCH_BUILD_FUZZ=ON -DMUNCH_WERROR=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build build-test-asan -j"$jobs"
  # Each test is a process of its own, so a leak fails the test that made it.
  suppressions="$PWD/tests/lsan.supp"
  (cd build-test-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
fi
