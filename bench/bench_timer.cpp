#include <benchmark/benchmark.h>

#include <cstdint>

#include "shell/Timer.h"

// The clock's per-frame update with a fed clock reading: the work done once per frame.
static void BM_TimerUpdateFedTicks(benchmark::State &state) {
  Timer *timer = Timer::getInstance();
  uint32_t ticks = 0;
  for (auto _ : state) {
    ticks += 16;
    timer->update(ticks);
    benchmark::DoNotOptimize(g_stepTime);
  }
  Timer::deleteInstance();
}
BENCHMARK(BM_TimerUpdateFedTicks);

// The same update reading the engine's millisecond clock.
static void BM_TimerUpdateEngineTicks(benchmark::State &state) {
  Timer *timer = Timer::getInstance();
  for (auto _ : state) {
    timer->update();
    benchmark::DoNotOptimize(timer->getFrameTime());
  }
  Timer::deleteInstance();
}
BENCHMARK(BM_TimerUpdateEngineTicks);
