// Whether a benchmark's shared scene was built (window, pictures); if not
// the benchmark is skipped, since figures of a half-built scene mislead.
#pragma once

#include <benchmark/benchmark.h>

template <class Scene> bool readyScene(benchmark::State &state, const Scene &scene, const char *why = "no scene") {
  if (scene.ok)
    return true;
  state.SkipWithError(why);
  return false;
}
