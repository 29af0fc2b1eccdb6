// Stars through the whole program: a few levels of the generated campaign
// started from the level select and won twice, once by the scripted player
// and once by a player who wanders without aim, and the stars the victory
// screen gives each compared.

#include "StartupRunSupport.h"

#include "AimlessPlayer.h"
#include "CampaignTreeSupport.h"

#include <cmath>
#include <memory>

#include "KInput.h"
#include "CampaignCalibration.h"
#include "autoplay/ScriptedPlayer.h"
#include "core/DifficultyCurveManager.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "entity/ElementEntity.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "play/GameWindow.h"
#include "core/Cheats.h"
#include "screens/BigStarWindow.h"
#include "screens/ComicWindow.h"
#include "core/DisplayModes.h"
#include "screens/FailureWindow.h"
#include "screens/LevelButton.h"
#include "screens/LevelSelect.h"
#include "screens/MainMenu.h"
#include "screens/PlayLevelWindow.h"
#include "play/SwitchToTabletWindow.h"
#include "play/TipWindow.h"
#include "screens/VictoryWindow.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"

namespace {

// Generated levels of the first world's main path, which the wanderer wins
// within the limit.
const char *const kLevels[] = {"pc_maze1", "pc_parking1"};
// Game seconds a win may take.
const double kLimit = 200.0;
// Twice the game's speed: half the frames.
const double kSpeed = 2.0;

template <class T> T *screen(const char *name) { return dynamic_cast<T *>(Manager::getInstance()->findWindow(name)); }

bool ready(PGUI::Window *w) { return w && w->isVisible() && !w->getTransition(); }

struct Play {
  std::string level;
  bool aimless;
  int stars = -1;
  double seconds = 0.0;
  int score = 0;
  // The thresholds the play-level window showed, one star to three.
  int shown[3] = {0, 0, 0};
  // The catalogue's thresholds for the difficulty played, and its par time.
  int thresholds[3] = {0, 0, 0};
  int parTime = 0;
};

class StarsRunTest : public startuprun::StartupRunFixture {
protected:
  void TearDown() override {
    FakeRelativeMouse::armed = false;
    LevelProgress::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
    LevelDefinitions::deleteInstance();
    DifficultyCurveManager::deleteInstance();
    Profiles::deleteInstance();
    Options::deleteInstance();
    Cheats::deleteInstance();
    StartupRunFixture::TearDown();
  }
};

TEST_F(StarsRunTest, AWandererEarnsFewerStarsThanTheScriptedPlayer) {
  std::vector<Play> plays;
  for (const char *level : kLevels)
    for (bool aimless : {false, true})
      plays.push_back(Play{level, aimless});

  enum Phase { START, SELECT, PROMPT, PLAY, VICTORY, DONE, STOPPED } phase = START;
  size_t next = 0;
  int frames = 0, waited = 0;
  std::unique_ptr<PlayerSteering> player;
  std::string stopReason;
  const auto stop = [&](const std::string &why) {
    stopReason = why;
    phase = STOPPED;
    startuprun::HookedServices::quit();
  };
  services.quitAfter = 1000000;
  services.onFrame = [&](int frame) {
    GameWindow *game = screen<GameWindow>("gamewindow");
    LevelSelect *select = screen<LevelSelect>("levelselect");
    PlayLevelWindow *prompt = screen<PlayLevelWindow>("playlevelwindow");
    VictoryWindow *victory = screen<VictoryWindow>("victorywindow");
    if (!game || !select || !prompt || !victory)
      return;
    if (phase != PLAY && phase != DONE && phase != STOPPED && ++waited > 3000)
      return stop("stuck in phase " + std::to_string(phase));
    switch (phase) {
    case START: {
      if (frame < 5)
        return;
      Manager::getInstance()->getLogoScreens()->setVisible(false);
      Manager::getInstance()->getLogoScreens()->setAlwaysActive(false);
      MainMenu::ensureProfile();
      // The main levels before the played ones won, so these are open.
      const int difficulty = Options::getInstance()->getDifficulty();
      const HubLevels *hub = LevelDefinitions::getInstance()->getHub(0);
      for (int i = 0; i < hub->getMainLevelCount(); ++i) {
        const LevelEntry *level = hub->getMainLevel(i);
        if (level->getName() == kLevels[std::size(kLevels) - 1])
          break;
        LevelProgress::getInstance()->recordLevelResult(difficulty, level->getName(), 1, true,
                                                        level->getThreeStarScore(difficulty));
      }
      LevelProgress::getInstance()->recountStars();
      LevelDefinitions::getInstance()->refreshLevelStates();
      for (const char *other : {"mainmenu", "hubselect"})
        if (PGUI::Window *w = Manager::getInstance()->findWindow(other))
          w->setVisible(false);
      phase = SELECT;
      waited = 0;
      return;
    }
    case SELECT:
      if (next == plays.size()) {
        phase = DONE;
        startuprun::HookedServices::quit();
        return;
      }
      if (victory->isVisible() || victory->getTransition())
        return;
      if (!select->isVisible()) {
        select->setWorld(0);
        select->setNumPlayers(1);
        select->refresh();
        select->setVisible(true);
        select->setAlwaysActive(true);
        Manager::getInstance()->bringWindowToFront(select);
        return;
      }
      if (!ready(select) || !select->isAlwaysActive())
        return;
      for (LevelButton *button : select->getButtons())
        if (button->getLevelName() == plays[next].level) {
          if (button->isLocked())
            return stop(plays[next].level + " is locked");
          select->onButtonClicked(button);
          phase = PROMPT;
          waited = 0;
          return;
        }
      return stop(plays[next].level + " has no button");
    case PROMPT:
      if (!ready(prompt) || !prompt->isAlwaysActive())
        return;
      plays[next].shown[0] = prompt->getOneStar()->getNumber();
      plays[next].shown[1] = prompt->getTwoStars()->getNumber();
      plays[next].shown[2] = prompt->getThreeStars()->getNumber();
      if (const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(plays[next].level)) {
        const int difficulty = Options::getInstance()->getDifficulty();
        plays[next].thresholds[0] = entry->getOneStarScore(difficulty);
        plays[next].thresholds[1] = entry->getTwoStarScore(difficulty);
        plays[next].thresholds[2] = entry->getThreeStarScore(difficulty);
        plays[next].parTime = entry->getParTime();
      }
      prompt->onButtonClicked(prompt->getPlayButton());
      phase = PLAY;
      frames = 0;
      player.reset();
      return;
    case PLAY: {
      if (TipWindow *tip = game->getTipWindow())
        if (game->isTipShown() && ready(tip) && tip->isAlwaysActive())
          tip->onButtonClicked(tip->getContinueButton());
      if (ComicWindow *comic = screen<ComicWindow>("comicwindow"))
        if (ready(comic) && comic->isAlwaysActive())
          comic->onButtonClicked(comic->getNextButton());
      if (FailureWindow *failed = screen<FailureWindow>("failurewindow"))
        if (failed->isVisible() || game->isFailed())
          return stop(plays[next].level + " was lost");
      if (game->isWon() && game->getMultiLevelName() == plays[next].level) {
        FakeRelativeMouse::armed = false;
        Timer::getInstance()->setSpeed(1.0);
        plays[next].seconds = game->getLevelTime();
        phase = VICTORY;
        waited = 0;
        return;
      }
      if (SwitchToTabletWindow *offer = game->getSwitchToTabletWindow())
        if (offer->isVisible() && !offer->isAnswered())
          offer->onButtonClicked(offer->getMouseButton());
      if (!game->hasMultiLevel() || game->getMultiLevelName() != plays[next].level || !ready(game) ||
          game->isPaused())
        return;
      if (!player) {
        if (plays[next].aimless)
          player.reset(new AimlessPlayer(3));
        else
          player.reset(new ScriptedPlayer(*game));
        Timer::getInstance()->setSpeed(kSpeed);
        FakeRelativeMouse::armed = true;
      }
      if (++frames * 0.016 * kSpeed > kLimit)
        return stop(plays[next].level + " not won in " + std::to_string(kLimit) + " s");
      if (!KInput::isRelativeMouseMode())
        KInput::setRelativeMouseMode(true);
      // At the default sensitivity 40 pixels of motion are a full stick.
      const Steer want = player->steer();
      FakeRelativeMouse::x = static_cast<int>(std::lround(want.x * 40.0));
      FakeRelativeMouse::y = static_cast<int>(std::lround(want.y * 40.0));
      return;
    }
    case VICTORY:
      if (!ready(victory))
        return;
      if (victory->getState() != VictoryWindow::STATE_DONE || victory->isStarFillRunning()) {
        if (waited % 10 == 0)
          victory->onButtonClicked(victory->getContinueButton());
        return;
      }
      plays[next].stars = victory->getNewStars();
      plays[next].score = victory->getTotalScore();
      victory->onButtonClicked(victory->getContinueButton());
      ++next;
      phase = SELECT;
      waited = 0;
      return;
    case DONE:
    case STOPPED:
      return;
    }
  };
  campaigntree::useCampaignTree();
  DebugLog::deleteInstance();
  StringTable::deleteInstance();
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  DisplayModes::createInstance(800, 600, {KDisplayMode{800, 600, 32, 60}});
  char name[] = "munchora5";
  char *arguments[] = {name, nullptr};
  ASSERT_EQ(programMain(1, arguments), 0);
  ASSERT_EQ(phase, DONE) << stopReason;
  for (size_t i = 0; i + 1 < plays.size(); i += 2) {
    const Play &scripted = plays[i], &aimless = plays[i + 1];
    printf("%s: scripted %d stars (%d points in %.1f s), aimless %d stars (%d points in %.1f s)\n",
           scripted.level.c_str(), scripted.stars, scripted.score, scripted.seconds, aimless.stars, aimless.score,
           aimless.seconds);
    EXPECT_GE(scripted.stars, 1) << scripted.level;
    // The window shows the thresholds of the table's curve, as the tool's
    // log says, not the zeros of a level without one.
    const CampaignCalibration::Run *run = CampaignCalibration::find(scripted.level);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(scripted.parTime, CampaignCalibration::parTime(*run)) << scripted.level;
    for (int star = 0; star < 3; ++star) {
      EXPECT_GT(scripted.shown[star], 0) << scripted.level;
      EXPECT_EQ(scripted.shown[star], scripted.thresholds[star]) << scripted.level << " star " << star + 1;
      EXPECT_EQ(aimless.shown[star], scripted.thresholds[star]) << scripted.level << " star " << star + 1;
    }
    EXPECT_LT(aimless.stars, scripted.stars) << scripted.level;
  }
}

} // namespace
