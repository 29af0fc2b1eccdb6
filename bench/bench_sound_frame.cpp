// A frame's sound work against a bare physics step: 300 entities keeping
// their loops running and 50 one-shot requests, through SDL_mixer's dummy
// driver. The sound work must not allocate. Both are timed in every frame;
// the counters give the ratio of the totals and the median and spread of
// the ratios frame by frame (bench/FrameRatios.h).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "BenchSettings.h"
#include "FrameRatios.h"
#include "KMiscTools.h"
#include "data/Paths.h"
#include "core/audio/LoopSound.h"
#include "core/audio/SoundEffect.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "shell/EggTimers.h"

namespace {

std::atomic<long> g_allocations{0};

double threadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// A one-second 22 kHz tone in the sounds folder of a scratch program
// folder, written once for every voice to load.
void writeToneFile() {
  char pattern[] = "/tmp/benchsound_XXXXXX";
  if (!mkdtemp(pattern))
    return;
  const std::string root = std::string(pattern) + "/";
  KMiscTools::initialize();
  KMiscTools::setBasePath(root.c_str());
  Paths::deleteInstance();
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  std::system(("mkdir -p '" + folder + "'").c_str());
  const std::string path = folder + "tone.wav";
  std::vector<int16_t> samples(22050);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = (int16_t)((i / 50) % 2 ? 2000 : -2000);
  SDL_RWops *out = SDL_RWFromFile(path.c_str(), "wb");
  const uint32_t data = (uint32_t)(samples.size() * 2);
  auto put32 = [&](uint32_t v) { SDL_WriteLE32(out, v); };
  auto put16 = [&](uint16_t v) { SDL_WriteLE16(out, v); };
  SDL_RWwrite(out, "RIFF", 1, 4);
  put32(36 + data);
  SDL_RWwrite(out, "WAVEfmt ", 1, 8);
  put32(16);
  put16(1);
  put16(1);
  put32(22050);
  put32(44100);
  put16(2);
  put16(16);
  SDL_RWwrite(out, "data", 1, 4);
  put32(data);
  SDL_RWwrite(out, samples.data(), 2, samples.size());
  SDL_RWclose(out);
}

} // namespace

// Counting replacements of the global allocation functions; GCC takes the
// library's inlined sized deletes for a mismatch with them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void *operator new(std::size_t size) {
  ++g_allocations;
  if (void *p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

static void BM_SoundFrameAgainstWorldStep(benchmark::State &state) {
  useBenchSettings("benchsound");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_AUDIO);
  Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048);
  Mix_AllocateChannels(16);

  writeToneFile();
  std::vector<std::unique_ptr<SoundEffect>> effects;
  for (int i = 0; i < 50; ++i) {
    effects.emplace_back(new SoundEffect(0.1));
    for (int v = 0; v < 16; ++v)
      effects.back()->addSample("tone", 1.0f);
  }
  std::vector<std::unique_ptr<LoopSound>> loops;
  for (int i = 0; i < 10; ++i)
    loops.emplace_back(new LoopSound("tone", 4, 1.0f));
  for (auto &e : effects)
    e->load();
  for (auto &l : loops)
    l->load();

  std::vector<std::unique_ptr<ElementEntity>> entities;
  std::vector<int> voices(300, -1);
  for (int i = 0; i < 300; ++i)
    entities.emplace_back(new ElementEntity());

  b2World world(b2Vec2(0.0f, -10.0f));
  b2BodyDef groundDef;
  b2Body *ground = world.CreateBody(&groundDef);
  b2PolygonShape floor;
  floor.SetAsBox(200.0f, 1.0f);
  ground->CreateFixture(&floor, 0.0f);
  for (int i = 0; i < 1000; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Awake, as the bodies of a level in play are.
    def.allowSleep = false;
    def.position.Set(-100.0f + (float)(i % 100) * 2.0f, 2.0f + (float)(i / 100) * 2.0f);
    b2Body *body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    body->CreateFixture(&box, 1.0f);
  }

  seedRandomNumbers(3);
  double stepTotal = 0.0, soundTotal = 0.0, shotTotal = 0.0;
  long allocations = 0;
  int frames = 0;
  FrameRatios ratios((size_t)state.max_iterations);
  for (auto _ : state) {
    const double stepStart = threadSeconds();
    world.Step(0.016f, 8, 3);
    const double step = threadSeconds() - stepStart;

    const long before = g_allocations.load();
    const double soundStart = threadSeconds();
    for (int i = 0; i < 300; ++i) {
      // Each entity's loudness drifts as it moves about the view.
      const float volume = 0.2f + 0.8f * (float)((i * 37 + frames / 30) % 100) / 100.0f;
      voices[i] = loops[i % 10]->play(volume, 0.0f, voices[i], entities[i].get());
    }
    const double shotStart = threadSeconds();
    for (int i = 0; i < 50; ++i)
      effects[(i + frames) % 50]->play(0.3f + 0.014f * (float)i, 0.0f);
    shotTotal += threadSeconds() - shotStart;
    EggTimers::getInstance()->update();
    const double sound = threadSeconds() - soundStart;
    allocations += g_allocations.load() - before;

    ratios.add(sound, step);
    stepTotal += step;
    soundTotal += sound;
    ++frames;
    state.SetIterationTime(sound);
  }
  state.counters["step_us"] = stepTotal / frames * 1e6;
  state.counters["sound_us"] = soundTotal / frames * 1e6;
  state.counters["ratio"] = soundTotal / stepTotal;
  ratios.report(state, "ratio", 0.0);
  state.counters["oneshot_us"] = shotTotal / frames * 1e6;
  state.counters["allocs_per_frame"] = (double)allocations / frames;
  for (auto &l : loops)
    l->stopAll();
  for (auto &e : effects)
    e->stop();
  effects.clear();
  loops.clear();
  entities.clear();
  Mix_CloseAudio();
}
BENCHMARK(BM_SoundFrameAgainstWorldStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
