// The shipped campaign played through the real play screen by a player who
// does nothing: its creatures move before the player acts, and where they
// can eat the player they do, and the failure window follows. The screen
// and the level-end windows stand in the manager's tree and every frame is
// the manager's update, as in the program, without the drawing.

#include "game/play/PlayScreenFixture.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "core/HubLevels.h"
#include "data/RandomNumbers.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "play/GameWindow.h"
#include "screens/ComicWindow.h"
#include "screens/CreditsWindow.h"
#include "screens/FailureWindow.h"
#include "screens/GamePaused.h"
#include "play/TipWindow.h"
#include "screens/ScreensForPlay.h"
#include "screens/VictoryWindow.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "tools/WrittenTreeTest.h"
#include "widgets/TextButton.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

const char *const kProfile = "tester";

// The tree the asset tool ships, written by the tool itself once a build.
const std::string &shippedTree() {
  static const std::string base = [] {
    const std::string dir = writtentree::write("/tmp/campaigncreatures_XXXXXX");
    return dir.empty() ? dir : dir + "/game/";
  }();
  return base;
}

// Every level of the catalogue, world by world, main list then side list.
std::vector<std::string> campaign() {
  std::vector<std::string> names;
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  for (int world = 0; world < LevelDefinitions::kHubCount; ++world)
    if (const HubLevels *hub = definitions->getHub(world)) {
      for (int i = 0; i < hub->getMainLevelCount(); ++i)
        names.push_back(hub->getMainLevel(i)->getName());
      for (int i = 0; i < hub->getSideLevelCount(); ++i)
        names.push_back(hub->getSideLevel(i)->getName());
    }
  return names;
}

std::vector<boost::shared_ptr<ElementEntity>> creatures(Level *level) {
  std::vector<boost::shared_ptr<ElementEntity>> all, out;
  if (level && level->getElementEngine())
    level->getElementEngine()->collectEntities(all);
  for (const boost::shared_ptr<ElementEntity> &e : all)
    if (e && !e->isPlayer() && !e->isRemoved())
      out.push_back(e);
  return out;
}

bool dynamic(const ElementEntity &e) { return e.getBody() && e.getBody()->GetType() == b2_dynamicBody; }

// Whether the creature hunts the player: one of its controllers attacks it
// (a kind the catalogue leaves at priority 0 waits for a level script).
bool hunts(const ElementEntity &e, ElementEntity &player) {
  for (int i = 0; i < e.getNumControllers(); ++i)
    if (EntityController *c = e.getController(i))
      if (c->getType() == EntityController::TYPE_ATTACK && c->getPriority() > 0.0 && c->canAffect(player))
        return true;
  return false;
}

class CampaignCreaturesTest : public PlayScreenFixture {
protected:
  const std::string &treeBase() const override { return shippedTree(); }

  void SetUp() override {
    ASSERT_FALSE(shippedTree().empty()) << "the asset tool did not write its tree";
    PlayScreenFixture::SetUp();
    if (HasFatalFailure())
      return;
    StringTable::getInstance()->reload();
    const std::string user = Paths::getInstance()->getUserFolder();
    for (const std::string &file : {Profiles::progressFileName(kProfile), Profiles::midLevelFileName(kProfile),
                                    Profiles::eatenFileName(kProfile)})
      std::remove((user + file + ".xml").c_str());
    Profiles::getInstance()->addProfile(kProfile);
    Profiles::getInstance()->setActiveProfile(kProfile);
    m_savedDifficulty = Options::getInstance()->getDifficulty();
  }
  void TearDown() override {
    PlayScreenWindows::remove(&screensForPlay);
    dropWindows();
    if (Options::peekInstance())
      Options::getInstance()->setDifficulty(m_savedDifficulty);
    TotalEntitiesEaten::deleteInstance();
    Profiles::deleteInstance();
    StringTable::deleteInstance();
    PlayScreenFixture::TearDown();
  }

  void dropWindows() {
    if (Manager::exists()) {
      PGUI::Window *root = Manager::getInstance()->getRoot();
      for (PGUI::Window *w : m_windows) {
        root->removeChild(w);
        delete w;
      }
      if (m_screen)
        root->removeChild(m_screen);
    }
    delete m_screen;
    m_screen = nullptr;
    m_windows.clear();
  }

  // The level from its start on a play screen of its own, as the level
  // select starts it: shown, live, the level-end windows hidden as the
  // program's start leaves them.
  void start(const std::string &name, int difficulty) {
    dropWindows();
    m_screen = new GameWindow();
    Manager *manager = Manager::getInstance();
    manager->addWindow(m_screen);
    PlayScreenWindows::install(&screensForPlay);
    m_windows = {new GamePaused(), new FailureWindow(), new VictoryWindow(), new ComicWindow(), new CreditsWindow()};
    for (PGUI::Window *w : m_windows) {
      manager->addWindow(w);
      w->setVisible(false);
    }
    Options::getInstance()->setDifficulty(difficulty);
    // The same run whatever ran before it.
    seedRandomNumbers(static_cast<unsigned int>(std::hash<std::string>()(name) & 0x7fffffff));
    m_screen->loadLevel(name, 1, -1);
    ASSERT_TRUE(m_screen->hasMultiLevel()) << name;
    ASSERT_TRUE(m_screen->getPlayer(0)) << name;
    m_screen->setVisible(true);
    m_screen->setAlwaysActive(true);
    m_screen->setPaused(false);
  }

  // One frame of the program: the clock, the events, the manager's update
  // of every window. The player reads the world's tip and goes on.
  void frame() {
    pumpFrame();
    if (TipWindow *tip = m_screen->getTipWindow())
      if (m_screen->isTipShown() && tip->isVisible() && !tip->getTransition())
        tip->onButtonClicked(tip->getContinueButton());
    Manager::getInstance()->update();
  }

  // Frames of play (not of the tip) for at most that many seconds, or
  // until the callback answers true.
  template <class Until> bool playFor(double seconds, Until until) {
    for (int frames = 0; m_screen->getLevelTime() < seconds && frames < 20000; ++frames) {
      if (until())
        return true;
      frame();
    }
    return until();
  }

  // With MUNCH_PLAY_PNG set, the play screen as drawn now, kept there.
  void keepPicture(const std::string &name) {
    if (getenv("MUNCH_PLAY_PNG"))
      drawnPicture(*m_screen, name);
  }

  ScreensForPlay screensForPlay;
  GameWindow *m_screen = nullptr;
  std::vector<PGUI::Window *> m_windows;
  int m_savedDifficulty = 2;
};

// ---- A level is alive before the player acts ----

class FirstLevelTest : public CampaignCreaturesTest, public ::testing::WithParamInterface<int> {};

// The world's first level with creatures to move: a hand-made tutorial room
// of still things may come first.
TEST_P(FirstLevelTest, MostCreaturesMoveWhileThePlayerWaits) {
  const HubLevels *hub = LevelDefinitions::getInstance()->getHub(GetParam());
  ASSERT_NE(hub, nullptr);
  std::string name;
  std::map<ElementEntity *, Point2D> from;
  std::map<ElementEntity *, double> farthest;
  std::vector<boost::shared_ptr<ElementEntity>> cast;
  for (int i = 0; i < hub->getMainLevelCount() && i < 3 && cast.size() < 5; ++i) {
    name = hub->getMainLevel(i)->getName();
    start(name, 2);
    cast.clear();
    for (const boost::shared_ptr<ElementEntity> &e : creatures(m_screen->getCurrentLevel()))
      if (dynamic(*e)) {
        cast.push_back(e);
        from[e.get()] = e->getPosition();
      }
  }
  ASSERT_GE(cast.size(), 5u) << "the world's first levels have nothing to move, last " << name;
  const Point2D playerStart = m_screen->getPlayer(0)->getPosition();
  bool early = false;
  playFor(10.0, [&] {
    if (!early && m_screen->getLevelTime() > 1.0) {
      early = true;
      keepPicture(name + "-1s");
    }
    for (const boost::shared_ptr<ElementEntity> &e : cast) {
      const Point2D p = e->getPosition(), o = from[e.get()];
      farthest[e.get()] = std::max(farthest[e.get()], std::hypot(p.x - o.x, p.y - o.y));
    }
    return false;
  });
  EXPECT_GE(m_screen->getLevelTime(), 10.0) << name << " was not played";
  keepPicture(name + "-10s");
  int moved = 0;
  std::string still;
  for (const boost::shared_ptr<ElementEntity> &e : cast) {
    // Half a width at least, and never less than a small step.
    if (farthest[e.get()] > std::max(20.0, e->getWidth() * 0.5))
      ++moved;
    else
      still += " " + e->getDefinitionName();
  }
  EXPECT_GT(moved * 2, static_cast<int>(cast.size()))
      << name << ": " << moved << " of " << cast.size() << " moved; still:" << still;
  const Point2D playerNow = m_screen->getPlayer(0)->getPosition();
  EXPECT_LT(std::hypot(playerNow.x - playerStart.x, playerNow.y - playerStart.y), 2000.0)
      << "the player was left alone";
}

INSTANTIATE_TEST_SUITE_P(Worlds, FirstLevelTest, ::testing::Range(0, LevelDefinitions::kHubCount));

// ---- A player who stays put is caught ----

// The campaign in this many cases, so ctest runs them side by side.
const int kLossCases = 2;

class StillPlayerTest : public CampaignCreaturesTest, public ::testing::WithParamInterface<int> {};

// On the hardest difficulty the hunters that bite a smaller player eat it
// instead. A level with a hunter bigger than the player that can eat it is
// lost by a player who does nothing, and the failure window slides in. A
// hunter has no way round walls and may be eaten itself, so a few such
// levels may see the player outlive the minute: at most one in three (the
// chase runs a little differently with each compiler's arithmetic).
TEST_P(StillPlayerTest, IsEatenWhereABiggerHunterCanEatIt) {
  const std::vector<std::string> names = campaign();
  ASSERT_GT(names.size(), 100u);
  const size_t from = names.size() * GetParam() / kLossCases, to = names.size() * (GetParam() + 1) / kLossCases;
  int checked = 0, lost = 0;
  std::string survived;
  for (size_t i = from; i < to; ++i) {
    const std::string &name = names[i];
    SCOPED_TRACE(name);
    start(name, 4);
    if (HasFatalFailure())
      return;
    const boost::shared_ptr<ElementEntity> player = m_screen->getPlayer(0);
    std::string eaters;
    for (const boost::shared_ptr<ElementEntity> &e : creatures(m_screen->getCurrentLevel()))
      if (e->getArea() > player->getArea() && e->canEatPlayer(0) && hunts(*e, *player))
        eaters += " " + e->getDefinitionName();
    if (eaters.empty())
      continue;
    ++checked;
    FailureWindow *failure = static_cast<FailureWindow *>(Manager::getInstance()->findWindow("failurewindow"));
    ASSERT_NE(failure, nullptr);
    ASSERT_FALSE(failure->isVisible());
    if (!playFor(60.0, [&] { return m_screen->isFailed(); })) {
      const Point2D at = m_screen->getPlayer(0)->getPosition();
      survived += "\n  " + name + " (player at " + std::to_string((int)at.x) + ", " + std::to_string((int)at.y) +
                  "; able to eat it:" + eaters + ")";
      continue;
    }
    ++lost;
    keepPicture(name + "-eaten");
    EXPECT_FALSE(m_screen->isWon());
    EXPECT_EQ(failure->getReasonText(), StringTable::getInstance()->getString("failureeaten"));
    // The fade freezes the screen's clock: frames are counted instead.
    bool slidIn = false;
    for (int i = 0; i < 300 && !slidIn; ++i) {
      frame();
      slidIn = failure->isVisible() && !failure->getTransition();
    }
    EXPECT_TRUE(slidIn) << "the failure window did not follow";
    if (slidIn && getenv("MUNCH_PLAY_PNG"))
      drawnPicture(*Manager::getInstance()->getRoot(), name + "-failure");
    EXPECT_TRUE(m_screen->isPaused()) << "the fade-out freezes play";
  }
  EXPECT_GT(checked, 0) << "no level of this part has a hunter";
  EXPECT_GE(lost * 3, checked * 2) << lost << " of " << checked << " lost; the player outlived the minute in:"
                                   << survived;
  printf("%d of %d levels with a hunter lost by a player who stayed put%s\n", lost, checked, survived.c_str());
}

std::string caseName(const ::testing::TestParamInfo<int> &info) {
  return "Case" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Campaign, StillPlayerTest, ::testing::Range(0, kLossCases), caseName);

} // namespace
