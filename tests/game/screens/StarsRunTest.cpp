// Stars through the whole program: a few levels of the generated campaign
// started from the level select and won twice, once by the scripted player
// and once by a player who wanders without aim, and the stars the victory
// screen gives each compared.

#include "LevelRunDriver.h"

#include "AimlessPlayer.h"
#include "game/play/CampaignTreeSupport.h"

#include <memory>

#include "CampaignCalibration.h"
#include "autoplay/ScriptedPlayer.h"
#include "core/Cheats.h"
#include "core/DifficultyCurveManager.h"
#include "core/DisplayModes.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "play/GameWindow.h"
#include "screens/BigStarWindow.h"
#include "screens/PlayLevelWindow.h"
#include "screens/VictoryWindow.h"
#include "widgets/TextButton.h"

namespace {

// Generated levels of the first world's main path, which the wanderer wins
// within the limit.
const char *const kLevels[] = {"pc_maze1", "pc_parking1"};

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
  std::vector<levelrun::Level> levels;
  for (const char *level : kLevels)
    for (bool aimless : {false, true}) {
      plays.push_back(Play{level, aimless});
      levels.push_back(levelrun::Level{level, 0});
    }

  levelrun::LevelRun run(levels);
  // Game seconds a win may take, at twice the game's speed.
  run.limit = 200.0;
  run.speed = 2.0;
  run.seed = [&] {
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
  };
  run.prompted = [&](PlayLevelWindow &prompt) {
    Play &play = plays[run.next];
    play.shown[0] = prompt.getOneStar()->getNumber();
    play.shown[1] = prompt.getTwoStars()->getNumber();
    play.shown[2] = prompt.getThreeStars()->getNumber();
    if (const LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(play.level)) {
      const int difficulty = Options::getInstance()->getDifficulty();
      play.thresholds[0] = entry->getOneStarScore(difficulty);
      play.thresholds[1] = entry->getTwoStarScore(difficulty);
      play.thresholds[2] = entry->getThreeStarScore(difficulty);
      play.parTime = entry->getParTime();
    }
  };
  run.makePlayer = [&](GameWindow &game) -> std::unique_ptr<PlayerSteering> {
    if (plays[run.next].aimless)
      return std::make_unique<AimlessPlayer>(3);
    return std::make_unique<ScriptedPlayer>(game);
  };
  run.won = [&](GameWindow &game) { plays[run.next].seconds = game.getLevelTime(); };
  run.victory = [&](VictoryWindow &victory) {
    if (!levelrun::ready(&victory))
      return false;
    if (victory.getState() != VictoryWindow::STATE_DONE || victory.isStarFillRunning()) {
      if (run.waited % 10 == 0)
        victory.onButtonClicked(victory.getContinueButton());
      return false;
    }
    plays[run.next].stars = victory.getNewStars();
    plays[run.next].score = victory.getTotalScore();
    victory.onButtonClicked(victory.getContinueButton());
    return true;
  };
  services.quitAfter = 1000000;
  services.onFrame = [&](int frame) { run.frame(frame); };
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  DisplayModes::createInstance(800, 600, {KDisplayMode{800, 600, 32, 60}});
  ASSERT_EQ(runOn(campaigntree::campaignTree()), 0);
  ASSERT_EQ(run.phase, levelrun::LevelRun::DONE) << run.stopReason;
  for (size_t i = 0; i + 1 < plays.size(); i += 2) {
    const Play &scripted = plays[i], &aimless = plays[i + 1];
    printf("%s: scripted %d stars (%d points in %.1f s), aimless %d stars (%d points in %.1f s)\n",
           scripted.level.c_str(), scripted.stars, scripted.score, scripted.seconds, aimless.stars, aimless.score,
           aimless.seconds);
    EXPECT_GE(scripted.stars, 1) << scripted.level;
    // The window shows the thresholds of the table's curve, as the tool's
    // log says, not the zeros of a level without one.
    const CampaignCalibration::Run *calibrated = CampaignCalibration::find(scripted.level);
    ASSERT_NE(calibrated, nullptr);
    EXPECT_EQ(scripted.parTime, CampaignCalibration::parTime(*calibrated)) << scripted.level;
    for (int star = 0; star < 3; ++star) {
      EXPECT_GT(scripted.shown[star], 0) << scripted.level;
      EXPECT_EQ(scripted.shown[star], scripted.thresholds[star]) << scripted.level << " star " << star + 1;
      EXPECT_EQ(aimless.shown[star], scripted.thresholds[star]) << scripted.level << " star " << star + 1;
    }
    EXPECT_LT(aimless.stars, scripted.stars) << scripted.level;
  }
}

} // namespace
