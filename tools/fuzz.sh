#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan and runs each of them for a set
# time, at most FUZZ_JOBS (default 4) at once.
#   tools/fuzz.sh [seconds per target, default 300] [target ...]   (default: every fuzz_*.cpp)
# FUZZ_FULL_LIMITS=1 keeps the production picture size limit (slower runs).
# Seeds: fuzz/corpus/<target>/ when present, plus the files a target writes itself when run with
# MUNCH_FUZZ_SEEDS=<dir> (the image targets make theirs with our own encoders). The growing
# corpus is kept in fuzz/corpus-run/<target>/; crashes land in build-fuzz/artifacts/ and logs in
# build-fuzz/logs/. fuzz/<target>.options may hold more libFuzzer flags (one line), such as a
# larger -max_len for a target whose files are larger. Exits non-zero when any target found a crash.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
shift || true
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${FUZZ_JOBS:-4}"

# clang and its sanitizer/libFuzzer runtime.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer,address "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "Installing clang and its runtime"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in "$root"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$f" .cpp)")
  done
fi

# FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION lowers the picture size limit so that runs stay fast.
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
[ "${FUZZ_FULL_LIMITS:-0}" = 1 ] || flags="$flags -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMUNCH_BUILD_FUZZ=ON -DMUNCH_BUILD_TESTS=OFF -DMUNCH_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" --target "${targets[@]}" -j4

mkdir -p "$build/logs" "$build/artifacts" "$build/seeds"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_one() {
  local t="$1" exe="$build/fuzz/$1"
  local corpus="$root/fuzz/corpus-run/$t" seeds="$build/seeds/$t"
  mkdir -p "$corpus" "$seeds"
  # -runs=0: a target that makes no seeds of its own would otherwise fuzz here without end.
  MUNCH_FUZZ_SEEDS="$seeds" "$exe" -runs=0 >/dev/null 2>&1 || true
  local extra=() options=()
  [ -f "$root/fuzz/$t.options" ] && read -r -a options <"$root/fuzz/$t.options"
  rm -f "$build/logs/$t.status"
  [ -d "$root/fuzz/corpus/$t" ] && extra+=("$root/fuzz/corpus/$t")
  local rc=0
  "$exe" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -max_len=8192 \
    "${options[@]}" -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" \
    "$corpus" "$seeds" "${extra[@]}" >"$build/logs/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$build/logs/$t.status"
}

for t in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/$t" ]; then
    echo "no fuzz target $t" >&2
    exit 2
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  echo "fuzzing $t for ${seconds}s"
  run_one "$t" &
done
wait || true

failed=0
for t in "${targets[@]}"; do
  rc="$(cat "$build/logs/$t.status" 2>/dev/null || echo 99)"
  if [ "$rc" = 0 ]; then status=ok; else status="FAILED (exit $rc)"; failed=1; fi
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || true)"
  echo "$t: $status, ${runs:-?} runs, corpus $(ls "$root/fuzz/corpus-run/$t" | wc -l) files (log: $build/logs/$t.log)"
done
if [ "$failed" != 0 ]; then
  echo "crash inputs:"
  ls -1 "$build/artifacts"
fi
exit "$failed"
