#pragma once

// What the image decoders' fuzzers share, over the engine alone: a quiet SDL
// log (damaged input is logged on every run) and, with
// MUNCH_FUZZ_SEEDS=<dir>, the seed writer filling that folder before the
// program ends.

#include <SDL.h>

#include <cstdlib>

namespace imagefuzz {

inline void quietLog(void *, int, SDL_LogPriority, const char *) {}

template <typename SeedWriter> void start(SeedWriter writeSeeds) {
  SDL_LogSetOutputFunction(quietLog, nullptr);
  if (const char *dir = getenv("MUNCH_FUZZ_SEEDS")) {
    writeSeeds(dir);
    exit(0);
  }
}

} // namespace imagefuzz
