#pragma once

// The game's particle engine; the manager holds two without knowing the type.
class ParticleEngine;

namespace PGUI {

class Window;
struct InputEvent;

// What the shell calls of the game. The GUI library never includes the
// game's headers: the game implements this and installs it with
// setGameServices before it calls the program's main. Every member has a
// neutral default, so the shell runs (empty) without a game and a test
// double overrides only what it observes.
class GameServices {
public:
  virtual ~GameServices() {}

  // The game's set-up: display metrics, the engine window, the settings, the
  // manager and the screens. Ends with Manager::cacheMainWindows.
  virtual void createGameWindows() {}
  // The game's shutdown: saves, deletes the screens and the singletons, the
  // manager and last the engine window.
  virtual void destroyGameWindows() {}
  // Sees every GUI event last, whoever took it before.
  virtual void onGlobalKey(const InputEvent &) {}

  // Particle engines drawing into the window, with that many particles made
  // up front; additive ones draw with additive blending.
  virtual ParticleEngine *createParticleEngine(Window *, int, bool) { return nullptr; }
  virtual void updateParticleEngine(ParticleEngine *) {}
  virtual void drawParticleEngine(ParticleEngine *) {}
  virtual void deleteParticleEngine(ParticleEngine *) {}
  // Frees the water tile pictures.
  virtual void deleteTileImages() {}

  // Advances the menu music and the level music by the simulation step.
  virtual void updateMusic(double) {}
  // Adds the frame's time to the level progress's play time.
  virtual void addLevelPlayTime() {}

  // The developer screen-size preview mode, 0 (off) to 8.
  virtual int getScreenPreviewMode() const { return 0; }

  // The start-up loading text under the loading bar, and its end.
  virtual void drawStartupLoadingText(float, float, float) {}
  virtual void deleteStartupLoadingText() {}

  // Whether the display-mode list holds the mode.
  virtual bool hasDisplayMode(int, int, int, bool) const { return true; }

  // The play screen's tip refresh and the console's close action; nothing
  // happens while no play screen exists.
  virtual void showGameTip() {}
  virtual void consoleCloseAction() {}
};

// The process-wide game services; null until the game installs them. Not owned.
GameServices *getGameServices();
void setGameServices(GameServices *services);

} // namespace PGUI
