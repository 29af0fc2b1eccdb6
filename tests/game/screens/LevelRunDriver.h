#pragma once

// Levels played through the whole program as a person plays them: each
// started from the level select and its prompt, steered by mouse motion
// until it is won, and its victory window read through. The runs of the
// campaign and of the stars share these steps; what a run records, and how
// it reads the victory, are its hooks. Install frame() as the services'
// frame hook.

#include "StartupRunSupport.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "KInput.h"
#include "autoplay/PlayerSteering.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "play/GameWindow.h"
#include "play/SwitchToTabletWindow.h"
#include "play/TipWindow.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "screens/FailureWindow.h"
#include "screens/LevelButton.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/PlayLevelWindow.h"
#include "screens/VictoryWindow.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "widgets/TextButton.h"

namespace levelrun {

using startuprun::ready;
using startuprun::screen;

struct Level {
  std::string name;
  int world = 0;
};

class LevelRun {
public:
  enum Phase { START, SELECT, PROMPT, PLAY, VICTORY, DONE, STOPPED };

  explicit LevelRun(std::vector<Level> levels) : levels(std::move(levels)) {}

  // The play screen's speed: the same steps, fewer frames.
  double speed = 2.0;
  // Game seconds a level may take before the run calls it lost.
  double limit = 150.0;
  // Tries again of a lost level, from the failure window.
  int retries = 0;

  // Once the profile exists, before the first level: what the run starts from.
  std::function<void()> seed;
  // After the last level, before the run ends.
  std::function<void()> finished;
  // The prompt of the level under way, before its Play is pressed.
  std::function<void(PlayLevelWindow &)> prompted;
  // The hand that steers the level under way, made once it is in play.
  std::function<std::unique_ptr<PlayerSteering>(GameWindow &)> makePlayer;
  // Every steered frame, once the motion is given to the mouse.
  std::function<void(GameWindow &)> playing;
  // The level under way is won.
  std::function<void(GameWindow &)> won;
  // Every frame of the victory: true once the run is done with it.
  std::function<bool(VictoryWindow &)> victory;

  // The run ends here; the program quits.
  void stop(const std::string &why) {
    stopReason = why;
    phase = STOPPED;
    startuprun::HookedServices::quit();
  }

  const Level &level() const { return levels[next]; }
  // Game seconds of play of the level under way.
  double playSeconds() const { return frames * 0.016 * speed; }

  void frame(int frame) {
    GameWindow *game = screen<GameWindow>("gamewindow");
    LevelSelect *select = screen<LevelSelect>("levelselect");
    PlayLevelWindow *prompt = screen<PlayLevelWindow>("playlevelwindow");
    VictoryWindow *shown = screen<VictoryWindow>("victorywindow");
    if (!game || !select || !prompt || !shown)
      return;
    // Nothing waits this long between two steps of a level's start.
    if (phase != PLAY && phase != DONE && phase != STOPPED && ++waited > 3000)
      return stop("stuck in phase " + std::to_string(phase));
    switch (phase) {
    case START:
      return start(frame);
    case SELECT:
      return choose(*select, *shown);
    case PROMPT:
      if (!ready(prompt) || !prompt->isAlwaysActive())
        return;
      if (prompted)
        prompted(*prompt);
      prompt->onButtonClicked(prompt->getPlayButton());
      enter(PLAY);
      frames = 0;
      tries = 0;
      retrying = false;
      player.reset();
      return;
    case PLAY:
      return play(*game);
    case VICTORY:
      // A world's end comic, and after the last the credits, come before
      // the victory; the player reads them through.
      if (ComicWindow *comic = screen<ComicWindow>("comicwindow"))
        if (ready(comic) && comic->isAlwaysActive() && waited % 20 == 0)
          comic->onButtonClicked(comic->getNextButton());
      if (CreditsWindow *credits = screen<CreditsWindow>("creditswindow"))
        if (ready(credits) && !credits->isFinished() && waited % 20 == 0)
          credits->onButtonClicked(credits->getSkipButton());
      if (victory(*shown)) {
        ++next;
        enter(SELECT);
      }
      return;
    case DONE:
    case STOPPED:
      return;
    }
  }

  std::vector<Level> levels;
  Phase phase = START;
  // The level under way.
  size_t next = 0;
  // Frames of play of the level under way, since its last try began.
  int frames = 0;
  // Frames in this phase, outside play.
  int waited = 0;
  std::string stopReason;

private:
  void enter(Phase to) {
    phase = to;
    waited = 0;
  }

  void start(int frame) {
    if (frame < 5)
      return;
    Manager::getInstance()->getLogoScreens()->setVisible(false);
    Manager::getInstance()->getLogoScreens()->setAlwaysActive(false);
    // The main menu's first showing makes the fresh profile.
    MainMenu::ensureProfile();
    if (seed)
      seed();
    if (phase == STOPPED)
      return;
    for (const char *other : {"mainmenu", "hubselect"})
      if (PGUI::Window *w = Manager::getInstance()->findWindow(other))
        w->setVisible(false);
    enter(SELECT);
  }

  void choose(LevelSelect &select, VictoryWindow &shown) {
    if (next == levels.size()) {
      if (finished)
        finished();
      if (phase == STOPPED)
        return;
      phase = DONE;
      startuprun::HookedServices::quit();
      return;
    }
    // The victory hands over to the next screen with a fade of its own; a
    // click before it ends would have that fade show the select again.
    if (shown.isVisible() || shown.getTransition())
      return;
    const int world = level().world;
    if (!select.isVisible()) {
      // After a world's last main level the victory hands over to the hub;
      // the player picks the world again.
      if (PGUI::Window *hub = Manager::getInstance()->findWindow("hubselect"))
        if (hub->isVisible()) {
          // Left shown, it would stay over the level.
          if (ready(hub))
            hub->setVisible(false);
          return;
        }
      select.setWorld(world);
      select.setNumPlayers(1);
      select.refresh();
      select.setVisible(true);
      select.setAlwaysActive(true);
      Manager::getInstance()->bringWindowToFront(&select);
      return;
    }
    if (!ready(&select) || !select.isAlwaysActive())
      return;
    if (select.getWorld() != world) {
      select.setWorld(world);
      select.refresh();
    }
    const std::string &name = level().name;
    for (LevelButton *button : select.getButtons())
      if (button->getLevelName() == name) {
        if (button->isLocked()) {
          const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name);
          const int difficulty = Options::getInstance()->getDifficulty();
          return stop(name + " is locked on the level select: needs " +
                      std::to_string(entry ? entry->getStarsRequired() : -1) + " stars, has " +
                      std::to_string(LevelProgress::getInstance()->getStarTotal(difficulty, 1)));
        }
        select.onButtonClicked(button);
        enter(PROMPT);
        return;
      }
    stop(name + " has no button on the level select");
  }

  void play(GameWindow &game) {
    const std::string &name = level().name;
    if (TipWindow *tip = game.getTipWindow())
      if (game.isTipShown() && ready(tip) && tip->isAlwaysActive())
        tip->onButtonClicked(tip->getContinueButton());
    if (ComicWindow *comic = screen<ComicWindow>("comicwindow"))
      if (ready(comic) && comic->isAlwaysActive())
        comic->onButtonClicked(comic->getNextButton());
    if (FailureWindow *failed = screen<FailureWindow>("failurewindow"))
      if (failed->isVisible() || game.isFailed()) {
        // The goo's steering reads each frame's real time, so a level plays
        // a little differently on a loaded machine; like a person, the
        // player may try a lost level again, but not for ever.
        if (!retrying) {
          if (tries == retries)
            return stop(name + " was lost");
          if (!ready(failed) || !failed->isAlwaysActive())
            return;
          printf("%s: lost, tried again\n", name.c_str());
          failed->onButtonClicked(failed->getRetryButton());
          FakeRelativeMouse::armed = false;
          player.reset();
          frames = 0;
          retrying = true;
          ++tries;
        }
        return;
      }
    retrying = false;
    // Until the level loads, the screen still holds the last one's win.
    if (game.isWon() && game.getMultiLevelName() == name) {
      FakeRelativeMouse::armed = false;
      Timer::getInstance()->setSpeed(1.0);
      if (won)
        won(game);
      enter(VICTORY);
      return;
    }
    // The steady mouse looks like a touch screen to the game: the player
    // keeps the mouse.
    if (SwitchToTabletWindow *offer = game.getSwitchToTabletWindow())
      if (offer->isVisible() && !offer->isAnswered())
        offer->onButtonClicked(offer->getMouseButton());
    if (!game.hasMultiLevel() || game.getMultiLevelName() != name || !ready(&game) || game.isPaused())
      return;
    if (!player) {
      player = makePlayer(game);
      Timer::getInstance()->setSpeed(speed);
      FakeRelativeMouse::armed = true;
    }
    if (++frames * 0.016 * speed > limit) {
      const boost::shared_ptr<ElementEntity> me = game.getPlayer(0);
      return stop(name + " not won in " + std::to_string(limit) + " s, area " +
                  std::to_string(me ? me->getArea() : 0.0));
    }
    // Headless SDL keeps no relative mode of its own; the game asked for it.
    if (!KInput::isRelativeMouseMode())
      KInput::setRelativeMouseMode(true);
    // At the default sensitivity the controller reads 40 pixels of motion
    // as a full stick.
    const Steer want = player->steer();
    FakeRelativeMouse::x = static_cast<int>(std::lround(want.x * 40.0));
    FakeRelativeMouse::y = static_cast<int>(std::lround(want.y * 40.0));
    if (playing)
      playing(game);
  }

  std::unique_ptr<PlayerSteering> player;
  // Tries again of the level under way so far, and whether one is starting.
  int tries = 0;
  bool retrying = false;
};

} // namespace levelrun
