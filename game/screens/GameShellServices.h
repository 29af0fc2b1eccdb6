#pragma once

#include "shell/GameServices.h"

// The game's answers to the shell: set-up and shutdown, the global key
// handler, particles, music, progress time, the cheat state's preview
// mode, the start-up loading text and the display modes.
class GameShellServices : public PGUI::GameServices {
public:
  void createGameWindows() override;
  void destroyGameWindows() override;
  void onGlobalKey(const PGUI::InputEvent &event) override;

  ParticleEngine *createParticleEngine(PGUI::Window *window, int count, bool additive) override;
  void updateParticleEngine(ParticleEngine *engine) override;
  void drawParticleEngine(ParticleEngine *engine) override;
  void deleteParticleEngine(ParticleEngine *engine) override;
  void deleteTileImages() override;

  void updateMusic(double step) override;
  void addLevelPlayTime() override;
  int getScreenPreviewMode() const override;

  void drawStartupLoadingText(float r, float g, float b) override;
  void deleteStartupLoadingText() override;

  bool hasDisplayMode(int width, int height, int depth, bool windowed) const override;

  // Forwarded to the play screen while one exists.
  void showGameTip() override;
  void consoleCloseAction() override;
};
