/*
 * Passes the shell's calls on to the game's free functions and singletons, so that the shell can
 * drive the game through one interface without knowing its classes. Nothing is stored here:
 * particle engines belong to the caller between create and delete, and the other calls look up
 * their target afresh each time.
 */
#include "screens/GameShellServices.h"

#include "core/audio/IntroLoop.h"
#include "core/LevelProgress.h"
#include "core/audio/MusicSystem.h"
#include "entity/looks/ParticleEngine.h"
#include "entity/water/WaterTileImages.h"
#include "play/GameWindow.h"
#include "core/Cheats.h"
#include "core/DisplayModes.h"
#include "screens/GameStartup.h"
#include "screens/StartupLoadingImage.h"

// The leading :: picks the free function of the same name; without it the method would call itself
// without end.
void GameShellServices::createGameWindows() { ::createGameWindows(); }

void GameShellServices::destroyGameWindows() { ::destroyGameWindows(); }

void GameShellServices::onGlobalKey(const PGUI::InputEvent &event) { ::onGlobalKey(event); }

// Engines draw into no window of their own, and additive blending is a
// choice of each particle: the shell's window and flag have no use here.
ParticleEngine *GameShellServices::createParticleEngine(PGUI::Window *, int count, bool) {
  return new ParticleEngine(count);
}

void GameShellServices::updateParticleEngine(ParticleEngine *engine) { engine->update(); }

void GameShellServices::drawParticleEngine(ParticleEngine *engine) { engine->draw(nullptr); }

// Pairs with the new in createParticleEngine; a null engine is harmless to delete.
void GameShellServices::deleteParticleEngine(ParticleEngine *engine) { delete engine; }

void GameShellServices::deleteTileImages() { WaterTileImages::deleteInstance(); }

void GameShellServices::updateMusic(double step) {
  IntroLoop::getInstance()->update(step);
  MusicSystem::getInstance()->update(step);
}

void GameShellServices::addLevelPlayTime() { LevelProgress::getInstance()->addPlayTime(); }

// The cheat state is null before set-up and again after teardown, and the answer is then 0.
int GameShellServices::getScreenPreviewMode() const { return g_cheats ? g_cheats->screenPreview : 0; }

void GameShellServices::drawStartupLoadingText(float r, float g, float b) {
  StartupLoadingImage::getInstance()->draw(r, g, b);
}

void GameShellServices::deleteStartupLoadingText() { StartupLoadingImage::deleteInstance(); }

bool GameShellServices::hasDisplayMode(int width, int height, int depth, bool windowed) const {
  return DisplayModes::getInstance()->hasMode(width, height, depth, windowed);
}

// The play screen is looked up on each call, so a tip asked for while there is none is simply
// dropped.
void GameShellServices::showGameTip() {
  if (GameWindow *gameWindow = GameWindow::getInstance())
    gameWindow->showTip();
}

void GameShellServices::consoleCloseAction() {
  if (GameWindow *gameWindow = GameWindow::getInstance())
    gameWindow->onConsoleClosed();
}
