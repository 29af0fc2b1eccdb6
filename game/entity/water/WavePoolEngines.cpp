/*
 * Lends particle engines to water areas and takes them back for reuse. The three engine kinds
 * share the same template code, each with its own free and used lists. An engine is in exactly one
 * of its two lists, which lets the destructor delete each one once.
 */
#include "entity/water/WavePoolEngines.h"

#include <algorithm>

#include "entity/water/AirBubbleParticles.h"
#include "entity/water/FoamParticles.h"
#include "entity/water/SplashParticles.h"

WavePoolEngines *WavePoolEngines::s_instance = nullptr;

WavePoolEngines *WavePoolEngines::getInstance() {
  if (!s_instance)
    s_instance = new WavePoolEngines();
  return s_instance;
}

// Engines still lent out are deleted too, so no area may use its engine after this.
void WavePoolEngines::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

WavePoolEngines::~WavePoolEngines() {
  deleteAll(m_foam);
  deleteAll(m_bubble);
  deleteAll(m_splash);
}

template <class Engine> Engine *WavePoolEngines::take(Lists<Engine> &lists, WaterArea *area) {
  Engine *engine = nullptr;
  if (!lists.free.empty()) {
    engine = lists.free.front();
    lists.free.erase(lists.free.begin());
    engine->setOwner(area);
    // Emptying happens here and not on release, so a free engine keeps its old owner and particles
    // until it is taken again.
    engine->releaseAll();
  } else {
    engine = new Engine(area);
  }
  lists.used.push_back(engine);
  return engine;
}

template <class Engine> void WavePoolEngines::release(Lists<Engine> &lists, Engine *engine) {
  const auto found = std::find(lists.used.begin(), lists.used.end(), engine);
  // A second release finds nothing in the used list and stops. Otherwise the engine would be
  // listed as free twice and could be lent to two areas.
  if (!engine || found == lists.used.end())
    return;
  lists.used.erase(found);
  lists.free.push_back(engine);
}

template <class Engine> void WavePoolEngines::deleteAll(Lists<Engine> &lists) {
  for (Engine *engine : lists.free)
    delete engine;
  for (Engine *engine : lists.used)
    delete engine;
  lists.free.clear();
  lists.used.clear();
}

FoamParticles *WavePoolEngines::takeFoamEngine(WaterArea *area) { return take(m_foam, area); }
AirBubbleParticles *WavePoolEngines::takeBubbleEngine(WaterArea *area) {
  return take(m_bubble, area);
}
SplashParticles *WavePoolEngines::takeSplashEngine(WaterArea *area) { return take(m_splash, area); }

void WavePoolEngines::releaseFoamEngine(FoamParticles *engine) { release(m_foam, engine); }
void WavePoolEngines::releaseBubbleEngine(AirBubbleParticles *engine) {
  release(m_bubble, engine);
}
void WavePoolEngines::releaseSplashEngine(SplashParticles *engine) { release(m_splash, engine); }
