#include "screens/PlayLevelWindow.h"

#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "data/DebugLog.h"
#include "play/GameWindow.h"
#include "shell/Manager.h"
#include "windows/Transition.h"

PlayLevelWindow::PlayLevelWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("playlevelwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

PlayLevelWindow::~PlayLevelWindow() = default;

void PlayLevelWindow::setLevel(const std::string &name, int players, int world) {
  m_levelName = name;
  m_numPlayers = players;
  m_world = world;
}

void PlayLevelWindow::startLevel(PGUI::Window *caller, const std::string &name, int players, int world) {
  if (!caller || !Manager::exists())
    return;
  Manager *manager = Manager::getInstance();
  PGUI::Window *game = manager->findWindow("gamewindow");
  if (!game) {
    DebugLog::getInstance()->write("PlayLevelWindow: no window gamewindow");
    return;
  }
  manager->bringWindowToFront(caller);
  PGUI::Transition *out = new PGUI::Transition();
  out->setType(5);
  out->setDuration(0.25);
  PGUI::Transition *in = new PGUI::Transition();
  in->setType(6);
  in->setDuration(0.25);
  out->setNext(in);
  IntroLoop::getInstance()->fadeOut(0.3);
  if (GameWindow *play = dynamic_cast<GameWindow *>(game)) {
    play->loadLevel(name, players, world);
    play->setPaused(false);
  }
  game->setAlwaysActive(true);
  out->setNextWindow(game);
  caller->setTransition(out);
  caller->setAlwaysActive(false);
}
