#pragma once

#include <vector>

class AirBubbleParticles;
class FoamParticles;
class SplashParticles;
class WaterArea;

// Every foam, bubble and splash engine ever made, lent to the water areas in
// play and taken back when their sub-level ends, so that a change of
// sub-level reuses engines instead of building thousands of particles again.
// It owns them all until shutdown.
class WavePoolEngines {
public:
  static WavePoolEngines *getInstance();
  static bool exists() { return s_instance != nullptr; }
  static void deleteInstance();

  // The first free engine of the kind, emptied and given to the area, else
  // a new one.
  FoamParticles *takeFoamEngine(WaterArea *area);
  AirBubbleParticles *takeBubbleEngine(WaterArea *area);
  SplashParticles *takeSplashEngine(WaterArea *area);
  // Back to the free list; an engine not lent out (or null) is ignored.
  void releaseFoamEngine(FoamParticles *engine);
  void releaseBubbleEngine(AirBubbleParticles *engine);
  void releaseSplashEngine(SplashParticles *engine);

  int getFreeFoamCount() const { return (int)m_foam.free.size(); }
  int getUsedFoamCount() const { return (int)m_foam.used.size(); }
  int getFreeBubbleCount() const { return (int)m_bubble.free.size(); }
  int getUsedBubbleCount() const { return (int)m_bubble.used.size(); }
  int getFreeSplashCount() const { return (int)m_splash.free.size(); }
  int getUsedSplashCount() const { return (int)m_splash.used.size(); }

private:
  template <class Engine> struct Lists {
    std::vector<Engine *> free;
    std::vector<Engine *> used;
  };

  WavePoolEngines() = default;
  ~WavePoolEngines();
  WavePoolEngines(const WavePoolEngines &) = delete;
  WavePoolEngines &operator=(const WavePoolEngines &) = delete;

  template <class Engine> static Engine *take(Lists<Engine> &lists, WaterArea *area);
  template <class Engine> static void release(Lists<Engine> &lists, Engine *engine);
  template <class Engine> static void deleteAll(Lists<Engine> &lists);

  Lists<FoamParticles> m_foam;
  Lists<AirBubbleParticles> m_bubble;
  Lists<SplashParticles> m_splash;

  static WavePoolEngines *s_instance;
};
