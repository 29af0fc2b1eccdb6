#include "gui/atlas/AtlasTestFixture.h"

#include <boost/make_shared.hpp>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "graphics/ViewTransform.h"
#include "play/BitmapDigitFont.h"
#include "play/BitmapNumberManager.h"
#include "world/Camera.h"
#include "play/GameWindow.h"
#include "world/InjuryOverlay.h"
#include "play/PointsRecord.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

using namespace graphictest;

namespace {

class TestLevel : public Level {
public:
  void setGrowthRate(double rate) { m_growthRate = rate; }
};

// A play screen with cameras, players and, on request, a multi-level.
class PointsWindow : public GameWindow {
public:
  void setCameraCount(int count) {
    while ((int)m_cameras.size() < count)
      m_cameras.push_back(new Camera());
  }
  void loadMultiLevel() {
    if (!m_multiLevel)
      m_multiLevel = new MultiLevel(this);
  }
  void setCurrentLevel(Level *level) { m_currentLevel = level; }
};

boost::shared_ptr<ElementEntity> entity(double area, double x = 0.0, double y = 0.0) {
  boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
  e->setArea(area);
  e->setPosition(Point2D(x, y));
  return e;
}

// Identity view of 800 x 600: a level unit is a pixel.
ViewTransform plainView() {
  ViewTransform view;
  view.set(0, 0, 800, 600, 0, 0, 800, 600);
  return view;
}

// Settings of an 800 x 600 display, "showpoints" as given, difficulty 1
// (damage value 100); steps of 0.01 s.
class PointsRecordTest : public ::testing::Test {
protected:
  double savedStep = 0.0;
  PointsRecord record;

  void SetUp() override {
    savedStep = g_stepTime;
    g_stepTime = 0.01;
    Options::getInstance()->setActiveWidth(800);
    Options::getInstance()->setActiveHeight(600);
    Options::getInstance()->setDifficulty(1);
    setShowPoints(true);
    Manager::setScreenMetrics(1920, 1080, 100);
  }
  void TearDown() override {
    g_stepTime = savedStep;
    Manager::setScreenMetrics(0, 0, 0);
    BitmapNumberManager::deleteInstance();
    Options::deleteInstance();
    Paths::deleteInstance();
    DebugLog::deleteInstance();
  }
  static void setShowPoints(bool on) { Options::getInstance()->setShowPoints(on); }
  static const BitmapDigitFont &font() { return *BitmapNumberManager::getInstance()->getFont(0); }
  // Steps until the first popup is gone; -1 after 1000 steps.
  int stepsUntilFirstGone() {
    const size_t start = record.getPopups().size();
    for (int step = 1; step <= 1000; ++step) {
      record.update();
      if (record.getPopups().size() < start)
        return step;
    }
    return -1;
  }
};

TEST(PointsRoundAmount, SmallMagnitudesGiveOneAndOthersRoundHalfUp) {
  struct Case {
    double x;
    int want;
  } cases[] = {
      {0.3, 1},     {-0.3, -1},   {0.0, 1},      {-0.0, 1},    {1.49, 1},
      {-1.49, -1},  {1.5, 2},     {-1.5, -2},    {2.4, 2},     {-2.5, -3},
      {2.5, 3},     {1000.49, 1000},
      // Beyond the int range, and what a broken level file can give.
      {1e300, INT_MAX}, {-1e300, -INT_MAX}, {HUGE_VAL, INT_MAX}, {-HUGE_VAL, -INT_MAX},
      {NAN, 1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PointsRecord::roundAmount(c.x), c.want) << c.x;
}

TEST_F(PointsRecordTest, AddingNothingStillScoresOne) {
  record.add(0, 0, Point2D(10, 20), false);
  EXPECT_EQ(record.getPoints(), 1);
  EXPECT_EQ(record.getEatingBalance(), 1);
  EXPECT_EQ(record.getPointsGained(), 0);
  ASSERT_EQ(record.getPopups().size(), 1u);
  PointsPopup popup = record.getPopups()[0];
  EXPECT_EQ(popup.amount, 1);
  EXPECT_EQ(popup.position.x, 10.0);
  EXPECT_EQ(popup.position.y, 20.0);
  EXPECT_EQ(record.placePopup(popup, 0, plainView(), font()).text, "1");
}

TEST_F(PointsRecordTest, CountersTakeTheirOwnAmounts) {
  record.add(7, 5, Point2D(), false);
  record.remove(3, 2, Point2D(), false, true, nullptr);
  record.subtractFromEatingBalance(4);
  EXPECT_EQ(record.getPoints(), 4);
  EXPECT_EQ(record.getEatingBalance(), 3);
  EXPECT_EQ(record.getPointsGained(), 5);
  EXPECT_EQ(record.getPointsLost(), 2);
  record.restore(10, 20, 30, 40, 50);
  EXPECT_EQ(record.getPoints(), 10);
  EXPECT_EQ(record.getEatingBalance(), 20);
  EXPECT_EQ(record.getPointsGained(), 30);
  EXPECT_EQ(record.getPointsLost(), 40);
  EXPECT_EQ(record.getDamageTotal(), 50);
  EXPECT_TRUE(record.getPopups().empty());
}

TEST_F(PointsRecordTest, TiltsAlternateAndSteepenWithThePopupsAlive) {
  const double want[] = {2.5,    -4.0625, 5.625, -7.1875, 8.75,
                         -10.3125, 11.875, -13.4375, 15.0, -15.0};
  for (int i = 0; i < 10; ++i)
    record.add(1, 1, Point2D(), false);
  ASSERT_EQ(record.getPopups().size(), 10u);
  for (int i = 0; i < 10; ++i)
    EXPECT_DOUBLE_EQ(record.getPopups()[(size_t)i].tilt, want[i]) << i;

  // A reset starts the alternation again; the tilt counts only live popups.
  record.reset();
  record.add(1, 1, Point2D(), false);
  EXPECT_DOUBLE_EQ(record.getPopups()[0].tilt, 2.5);
  record.update(1.0);
  ASSERT_TRUE(record.getPopups().empty());
  record.remove(1, 1, Point2D(), false, true, nullptr);
  EXPECT_DOUBLE_EQ(record.getPopups()[0].tilt, -2.5);
}

TEST_F(PointsRecordTest, PopupsLiveLongerForBigAmountsFewNeighboursAndNoShowPoints) {
  struct Case {
    const char *name;
    int amount;
    int alive;
    bool showPoints;
    double seconds;
  } cases[] = {
      {"one alone", 1, 1, true, 0.6},
      {"250 alone", 250, 1, true, 1.0},
      {"1000 alone", 1000, 1, true, 1.0},
      {"one of ten", 1, 10, true, 0.2},
      {"one of twelve", 1, 12, true, 0.2},
      {"one of four", 1, 4, true, 0.2 + 0.8 * 0.5 * (1 - 3.0 / 9)},
      {"gain over the counter", 1, 1, false, 0.6 * 1.3},
      {"loss over the counter", -1, 1, false, 0.6 * 1.75},
      {"loss in the level", -1, 1, true, 0.6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    setShowPoints(c.showPoints);
    record.reset();
    EXPECT_NEAR(PointsRecord::popupLife(c.amount, c.alive, c.showPoints), c.seconds, 1e-12);
    for (int i = 0; i < c.alive; ++i) {
      if (c.amount > 0)
        record.add(c.amount, c.amount, Point2D(), false);
      else
        record.remove(-c.amount, -c.amount, Point2D(), false, true, nullptr);
    }
    // Steps of 0.01 s: gone on the step that passes the life, give or take
    // the rounding of the sum.
    const int steps = stepsUntilFirstGone();
    EXPECT_GE(steps, (int)std::floor(c.seconds * 100 + 1e-6)) << steps;
    EXPECT_LE(steps, (int)std::floor(c.seconds * 100 + 1e-6) + 1) << steps;
  }
}

TEST_F(PointsRecordTest, PopupsRiseAlongTheirTilt) {
  record.add(1, 1, Point2D(100, 100), false);  // +2.5 degrees
  record.add(1, 1, Point2D(100, 100), false);  // -4.0625 degrees
  record.update(0.1);
  // Two alive: c = (0 + 1 - 1/9) / 2, speed 30 + 30c.
  const double speed = 30 + 30 * (1 - 1.0 / 9) / 2;
  const double pi = 3.14159265358979323846;
  const double tilts[2] = {2.5, -4.0625};
  for (int i = 0; i < 2; ++i) {
    const double direction = (90 - tilts[i]) * pi / 180;
    EXPECT_NEAR(record.getPopups()[(size_t)i].position.x, 100 + std::cos(direction) * speed * 0.1,
                1e-9);
    EXPECT_NEAR(record.getPopups()[(size_t)i].position.y, 100 - std::sin(direction) * speed * 0.1,
                1e-9);
  }
  EXPECT_GT(record.getPopups()[0].position.x, 100.0) << "a positive tilt leans right";
  EXPECT_LT(record.getPopups()[1].position.x, 100.0);
}

TEST_F(PointsRecordTest, ScoresGoBelowZeroOnlyDuringPlay) {
  struct Case {
    const char *name;
    bool window;
    bool multiLevel;
    int points;
  } cases[] = {
      {"no play screen", false, false, 0},
      {"no multi-level", true, false, 0},
      {"in play", true, true, -2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PointsWindow> window(c.window ? new PointsWindow() : nullptr);
    if (c.multiLevel)
      window->loadMultiLevel();
    PointsRecord points;
    points.add(3, 3, Point2D(), false);
    points.remove(5, 5, Point2D(), false, true, nullptr);
    EXPECT_EQ(points.getPoints(), c.points);
    EXPECT_EQ(points.getPointsLost(), 5);
    EXPECT_EQ(points.getEatingBalance(), 3);
  }
}

TEST_F(PointsRecordTest, AWonLevelChangesNoPointsButANegativeMealsBalance) {
  PointsWindow window;
  window.loadMultiLevel();
  boost::shared_ptr<ElementEntity> player = entity(100);
  window.addPlayer(player);
  boost::shared_ptr<ElementEntity> good = entity(10);
  good->setPointMult(4);
  good->setPointMultFixed(true);
  boost::shared_ptr<ElementEntity> bad = entity(10);
  bad->setPointMult(-4);
  bad->setPointMultFixed(true);
  boost::shared_ptr<ElementEntity> attacker = entity(1000);
  record.add(10, 10, Point2D(), false);
  window.setWon(true);

  record.add(5, 5, Point2D(), false);
  record.remove(5, 5, Point2D(), false, false, nullptr);
  record.addForEating(nullptr, player, good, 1.0);
  record.deductDamage(nullptr, player, attacker.get());
  window.addPoints(5, Point2D(), false);
  EXPECT_EQ(record.getPoints(), 10);
  EXPECT_EQ(record.getEatingBalance(), 10);
  EXPECT_EQ(record.getPointsGained(), 10);
  EXPECT_EQ(record.getPointsLost(), 0);
  EXPECT_EQ(record.getPopups().size(), 1u);

  record.addForEating(nullptr, player, bad, 1.0);
  EXPECT_EQ(record.getEatingBalance(), 6);
  EXPECT_EQ(record.getPoints(), 10);
  EXPECT_EQ(record.getPopups().size(), 1u);
}

TEST_F(PointsRecordTest, MealPointsFollowTheShareOfAreaAndTheGrowthRate) {
  TestLevel level;
  struct Case {
    const char *name;
    double rate;
    double playerArea;
    double mult;
    bool fixed;
    double gain;
    int points, balance, gained, lost;
    size_t popups;
  } cases[] = {
      // 2 x 50 / 100 x 1000 x 0.1 / 0.1
      {"half the area", 0.1, 100, 2.0, false, 50, 1000, 1000, 1000, 0, 1},
      {"faster growth", 0.2, 100, 2.0, false, 50, 500, 500, 500, 0, 1},
      {"a crumb", 0.1, 100, 1.0, false, 0.001, 1, 1, 1, 0, 1},
      {"fixed", 0.1, 100, 7.4, true, 50, 7, 7, 7, 0, 1},
      {"fixed below a half", 0.1, 100, 0.3, true, 50, 0, 0, 0, 0, 0},
      {"fixed loss", 0.1, 100, -5.0, true, 50, -5, -5, 0, 5, 1},
      // -1 x 10 / 100 x 1000 x 0.1 / 0.1: 100 points lost.
      {"negative share", 0.1, 100, -1.0, false, 10, -100, -100, 0, 100, 1},
      // A level file may hold a growth rate or a player area of 0: the
      // share cannot be measured and the meal scores the least.
      {"growth rate 0", 0.0, 100, 1.0, false, 50, 1, 1, 1, 0, 1},
      {"player area 0", 0.1, 0.0, 1.0, false, 50, 1, 1, 1, 0, 1},
      {"huge multiplier", 0.1, 100, 1e300, false, 50, INT_MAX, INT_MAX, INT_MAX, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PointsWindow window;
    window.loadMultiLevel();
    level.setGrowthRate(c.rate);
    boost::shared_ptr<ElementEntity> player = entity(c.playerArea);
    boost::shared_ptr<ElementEntity> meal = entity(10, 30, 40);
    meal->setPointMult(c.mult);
    meal->setPointMultFixed(c.fixed);
    PointsRecord points;
    points.addForEating(&level, player, meal, c.gain);
    EXPECT_EQ(points.getPoints(), c.points);
    EXPECT_EQ(points.getEatingBalance(), c.balance);
    EXPECT_EQ(points.getPointsGained(), c.gained);
    EXPECT_EQ(points.getPointsLost(), c.lost);
    ASSERT_EQ(points.getPopups().size(), c.popups);
    if (c.popups) {
      EXPECT_EQ(points.getPopups()[0].amount, c.points);
      EXPECT_EQ(points.getPopups()[0].position.x, 30.0);
      EXPECT_EQ(points.getPopups()[0].position.y, 40.0);
    }
  }
}

TEST_F(PointsRecordTest, CountersStopAtTheEndsOfTheIntRange) {
  boost::shared_ptr<ElementEntity> player = entity(100);
  boost::shared_ptr<ElementEntity> meal = entity(10);
  meal->setPointMult(1e300);
  record.addForEating(nullptr, player, meal, 50);
  record.addForEating(nullptr, player, meal, 50);
  EXPECT_EQ(record.getPoints(), INT_MAX);
  EXPECT_EQ(record.getEatingBalance(), INT_MAX);
  EXPECT_EQ(record.getPointsGained(), INT_MAX);
  PointsWindow window;
  window.loadMultiLevel();
  meal->setPointMult(-1e300);
  PointsRecord loss;
  loss.addForEating(nullptr, player, meal, 50);
  loss.addForEating(nullptr, player, meal, 50);
  EXPECT_EQ(loss.getPoints(), -INT_MAX);
  EXPECT_EQ(loss.getEatingBalance(), -INT_MAX);
  EXPECT_EQ(loss.getPointsLost(), INT_MAX);
}

TEST_F(PointsRecordTest, DamageCostsTheScaledHurtTimesTheDamageFactor) {
  struct Case {
    const char *name;
    double growthFactor;
    double damageFactor;
    int total, points, lost;
  } cases[] = {
      // No hurt scaling: c = 1 x 100 x growth factor.
      {"plain", 1.0, 1.0, 100, -100, 100},
      {"growth factor", 1.5, 0.3, 150, -45, 45},
      {"tiny factor", 1.0, 0.001, 100, -1, 1},
      {"no factor", 1.0, 0.0, 100, -1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PointsWindow window;
    window.loadMultiLevel();
    boost::shared_ptr<ElementEntity> player = entity(100, 5, 6);
    boost::shared_ptr<ElementEntity> attacker = entity(1000);
    attacker->setNoHurtScaling(true);
    attacker->setGrowthFactor(c.growthFactor);
    PointsRecord points;
    points.setDamageFactor(c.damageFactor);
    points.deductDamage(nullptr, player, attacker.get());
    EXPECT_EQ(points.getDamageTotal(), c.total);
    EXPECT_EQ(points.getPoints(), c.points);
    EXPECT_EQ(points.getPointsLost(), c.lost);
    EXPECT_EQ(points.getEatingBalance(), 0);
    ASSERT_EQ(points.getPopups().size(), 1u);
    EXPECT_EQ(points.getPopups()[0].position.x, 5.0);
  }
  // With hurt scaling: the attacker ten times the player's area scales by
  // 1 - 0.3 x (0.1 - 0.05) / 0.95.
  boost::shared_ptr<ElementEntity> player = entity(100);
  boost::shared_ptr<ElementEntity> attacker = entity(1000);
  record.deductDamage(nullptr, player, attacker.get());
  EXPECT_EQ(record.getDamageTotal(), (int)std::floor(100 * (1 - 0.3 * 0.05 / 0.95) + 0.5));
}

// Two players, two cameras: which view pulses for each kind of change.
TEST_F(PointsRecordTest, LossesPulseTheirPlayersViewAndScriptChangesEveryView) {
  struct Case {
    const char *name;
    int loss[2];
    int gain[2];
  } cases[] = {
      {"damage", {0, 0}, {0, 0}},
      {"negative meal of player 2", {0, 1}, {0, 0}},
      {"positive meal", {0, 0}, {0, 0}},
      {"script removal", {1, 1}, {0, 0}},
      {"script addition", {0, 0}, {1, 1}},
      {"loss for another entity", {0, 0}, {0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PointsWindow window;
    window.loadMultiLevel();
    window.setCameraCount(2);
    boost::shared_ptr<ElementEntity> one = entity(100), two = entity(100), other = entity(5);
    window.addPlayer(one);
    window.addPlayer(two);
    boost::shared_ptr<ElementEntity> attacker = entity(1000);
    boost::shared_ptr<ElementEntity> meal = entity(10);
    meal->setPointMult(std::string(c.name) == "positive meal" ? 3 : -3);
    meal->setPointMultFixed(true);
    PointsRecord &points = *window.getPointsRecord();
    const std::string name = c.name;
    if (name == "damage")
      window.deductDamagePoints(0, attacker.get());
    else if (name == "negative meal of player 2")
      window.addPointsForEating(1, meal.get(), 1.0);
    else if (name == "positive meal")
      window.addPointsForEating(0, meal.get(), 1.0);
    else if (name == "script removal")
      window.removePoints(4, Point2D(), false);
    else if (name == "script addition")
      window.addPoints(4, Point2D(), false);
    else
      points.remove(4, 4, Point2D(), false, false, other.get());
    EXPECT_EQ(points.getPopups().size(), 1u);
    for (int i = 0; i < 2; ++i) {
      InjuryOverlay *overlay = window.getCamera(i)->getInjuryOverlay();
      EXPECT_EQ(overlay->getLossPulseCount(), c.loss[i]) << "camera " << i;
      EXPECT_EQ(overlay->getGainPulseCount(), c.gain[i]) << "camera " << i;
    }
  }
}

TEST_F(PointsRecordTest, PlayScreenHandOversRoundAndBookTheirAmounts) {
  PointsWindow window;
  window.loadMultiLevel();
  TestLevel level;
  level.setGrowthRate(0.5);
  window.setCurrentLevel(&level);
  boost::shared_ptr<ElementEntity> player = entity(100);
  window.addPlayer(player);
  PointsRecord &points = *window.getPointsRecord();

  window.addPoints(0, Point2D(1, 2), true);
  EXPECT_EQ(points.getPoints(), 1);
  EXPECT_EQ(points.getPointsGained(), 1);
  ASSERT_EQ(points.getPopups().size(), 1u);
  EXPECT_TRUE(points.getPopups()[0].forced);

  window.removePoints(4, Point2D(), false);
  EXPECT_EQ(points.getPoints(), -3);
  EXPECT_EQ(points.getEatingBalance(), -3) << "subtracted from the balance";
  EXPECT_EQ(points.getPointsLost(), 4);

  // The eater hands over the area it tracks: 1 x 10 / 100 x 100 / 0.5.
  boost::shared_ptr<ElementEntity> meal = entity(10, 7, 8);
  meal->setPointMult(1.0);
  window.addPointsForEating(0, meal.get(), 10.0);
  EXPECT_EQ(points.getPoints(), 17);
  EXPECT_EQ(points.getPopups().back().position.x, 7.0);
  // No such player: nothing.
  window.addPointsForEating(3, meal.get(), 10.0);
  window.deductDamagePoints(3, meal.get());
  window.addPointsForEating(0, nullptr, 10.0);
  window.deductDamagePoints(0, nullptr);
  EXPECT_EQ(points.getPoints(), 17);
  EXPECT_EQ(points.getPopups().size(), 3u);
}

TEST_F(PointsRecordTest, PopupsAreKeptInsideTheViewUntilFullyInsideOnce) {
  // Amount 5 at 600 pixels of display height, on a 22 inch screen: 16.662
  // pixels tall, the "5" 363 x 16.662 / 433 wide.
  const double height = 600 * 0.02777;
  const double half = 363 * height / 433 / 2;
  struct Case {
    const char *name;
    Point2D at;
    double x, y;
  } cases[] = {
      {"left", Point2D(5, 300), half + 20, 300},
      {"right", Point2D(795, 300), 800 - half - 20, 300},
      {"top", Point2D(400, 2), 400, height / 2 + 20},
      {"bottom", Point2D(400, 598), 400, 600 - height / 2 - 20},
      {"corner", Point2D(-50, 900), half + 20, 600 - height / 2 - 20},
      {"inside", Point2D(400, 300), 400, 300},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PointsRecord points;
    points.add(5, 5, c.at, false);
    PointsPopup popup = points.getPopups()[0];
    const PopupPlacement place = points.placePopup(popup, 0, plainView(), font());
    EXPECT_TRUE(place.inLevel);
    EXPECT_NEAR(place.height, height, 1e-9);
    EXPECT_NEAR(place.x, c.x, 1e-9);
    EXPECT_NEAR(place.y, c.y, 1e-9);
    EXPECT_DOUBLE_EQ(place.angle, 2.5);
    EXPECT_EQ(popup.placedInView[0], std::string(c.name) == "inside");
    EXPECT_FALSE(popup.placedInView[1]);
  }

  // A view of two level units per pixel: the margins are 40 units.
  ViewTransform wide;
  wide.set(0, 0, 1600, 1200, 0, 0, 800, 600);
  PointsRecord points;
  points.add(5, 5, Point2D(0, 600), false);
  PointsPopup popup = points.getPopups()[0];
  EXPECT_NEAR(points.placePopup(popup, 1, wide, font()).x, half + 20, 1e-9);
  EXPECT_TRUE(popup.placedInView[1] == false && popup.placedInView[0] == false);
}

TEST_F(PointsRecordTest, APopupPlacedOnceMayDriftOutOfThatView) {
  record.add(5, 5, Point2D(400, 40), false);
  const ViewTransform view = plainView();
  PointsPopup popup = record.getPopups()[0];
  EXPECT_NEAR(record.placePopup(popup, 0, view, font()).y, 40, 1e-9);
  EXPECT_TRUE(popup.placedInView[0]) << "fully inside once";
  // Risen above the top margin since.
  const double top = 600 * 0.02777 / 2 + 20;
  popup.position.y = 10;
  EXPECT_NEAR(record.placePopup(popup, 0, view, font()).y, 10, 1e-9);
  EXPECT_NEAR(record.placePopup(popup, 1, view, font()).y, top, 1e-9) << "view 1 still keeps it";
  EXPECT_FALSE(popup.placedInView[1]);
}

TEST_F(PointsRecordTest, FadesDifferInTheLevelAndOverTheCounter) {
  struct Case {
    const char *name;
    bool showPoints;
    int amount;
    double age;
    double alpha;
  } cases[] = {
      {"level fade-in", true, 1, 0.15, 0.5},   {"level full", true, 1, 0.3, 1.0},
      {"level fade-out", true, 1, 0.65, 0.5},  {"counter gain in", false, 1, 0.075, 0.5},
      {"counter gain out", false, 1, 0.65, 0.5}, {"counter loss full", false, -1, 0.65, 1.0},
      {"counter loss out", false, -1, 0.85, 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    setShowPoints(c.showPoints);
    PointsRecord points;
    if (c.amount > 0)
      points.add(c.amount, c.amount, Point2D(400, 300), false);
    else
      points.remove(-c.amount, -c.amount, Point2D(400, 300), false, true, nullptr);
    points.update(c.age * PointsRecord::popupLife(c.amount, 1, c.showPoints));
    PointsPopup popup = points.getPopups()[0];
    ASSERT_NEAR(popup.age, c.age, 1e-9);
    const PopupPlacement place = points.placePopup(popup, 0, plainView(), font());
    EXPECT_NEAR(place.alpha, c.alpha, 1e-9);
    EXPECT_EQ(place.inLevel, c.showPoints);
  }
}

TEST_F(PointsRecordTest, WithoutShowPointsOnlyForcedPopupsFloatInTheLevel) {
  setShowPoints(false);
  record.add(5, 5, Point2D(400, 300), false);
  record.add(5, 5, Point2D(400, 300), true);
  PointsPopup counter = record.getPopups()[0];
  PointsPopup forced = record.getPopups()[1];
  // No timer display: the counter position stays 0, 0, unrotated.
  const PopupPlacement overCounter = record.placePopup(counter, 0, plainView(), font());
  EXPECT_FALSE(overCounter.inLevel);
  EXPECT_EQ(overCounter.x, 0.0);
  EXPECT_EQ(overCounter.y, 0.0);
  EXPECT_EQ(overCounter.angle, 0.0);
  EXPECT_FALSE(counter.anchored);
  const PopupPlacement inLevel = record.placePopup(forced, 0, plainView(), font());
  EXPECT_TRUE(inLevel.inLevel);
  EXPECT_NEAR(inLevel.x, 400, 1e-9);
  EXPECT_DOUBLE_EQ(inLevel.angle, -4.0625);
}

TEST_F(PointsRecordTest, InLevelHeightFollowsAmountScreenSizeAndAge) {
  struct Case {
    const char *name;
    int amount;
    double inches; // diagonal of a 1920 x 1080 screen at the density
    double fraction;
  } cases[] = {
      {"large screen, small amount", 5, 22.0, 0.02777},
      {"large screen, middle amount", 24, 22.0, 0.02777 + 0.2 * (0.0444 - 0.02777)},
      {"large screen, huge amount", 5000, 22.0, 0.0444},
      {"small screen", 5, 4.0, 0.02777 + 0.00553},
      {"small screen, huge amount", 5000, 4.0, 0.0444 + 0.0222},
      {"6 inch screen", 5, 6.0, 0.02777 + 0.00553 * 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const double diagonal = std::sqrt(1920.0 * 1920 + 1080.0 * 1080);
    Manager::setScreenMetrics(1920, 1080, (int)std::lround(diagonal / c.inches));
    PointsRecord points;
    points.add(c.amount, c.amount, Point2D(400, 300), false);
    PointsPopup popup = points.getPopups()[0];
    const double k =
        1 - std::min(1.0, std::max(0.0, (Manager::getScreenDiagonalInches() - 4) * 0.25));
    const double lo = 0.02777 + 0.00553 * k, hi = 0.0444 + 0.0222 * k;
    const double fraction =
        std::min(hi, std::max(lo, lo + (std::fabs((double)c.amount) - 5) / 95 * (hi - lo)));
    EXPECT_NEAR(fraction, c.fraction, 2e-4) << "the density rounds the diagonal";
    EXPECT_NEAR(points.placePopup(popup, 0, plainView(), font()).height, 600 * fraction, 1e-9);
  }
  Manager::setScreenMetrics(1920, 1080, 100);
  // Grown by a fifth over its life in the level.
  record.add(5, 5, Point2D(400, 300), false);
  record.update(0.3);
  PointsPopup popup = record.getPopups()[0];
  ASSERT_GT(popup.age, 0.4);
  EXPECT_NEAR(record.placePopup(popup, 0, plainView(), font()).height,
              600 * 0.02777 * (1 + 0.2 * popup.age), 1e-9);
}

// Gains are drawn first, losses over them, whatever order they came in.
class PointsDrawTest : public atlastest::AtlasFixture {
protected:
  void SetUp() override {
    // Folders found for an earlier test's settings must not carry over.
    Paths::deleteInstance();
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    // Square glyphs 433 units on a side.
    writeAtlas("digits.png", 4, 4, [](int, int) { return WHITE; });
    std::string cells;
    for (const char *name : {"pointstext1", "pointstext2", "pointstextcomma", "pointstextdash"})
      cells += std::string(" <cell name=\"") + name +
               "\" x1=\"0\" y1=\"0\" x2=\"4\" y2=\"4\" scalefromraw=\"0.00923788\"/>\n";
    writeImageMapsXml("<imagemap name=\"digits\" alwaysneeded=\"true\" width=\"4\" height=\"4\">\n" +
                      cells + "</imagemap>\n");
    ImageMaps::getInstance();
    Options::getInstance()->setActiveHeight(600);
    Options::getInstance()->setShowPoints(true);
    Manager::setScreenMetrics(1920, 1080, 100);
  }
  void TearDown() override {
    Manager::setScreenMetrics(0, 0, 0);
    BitmapNumberManager::deleteInstance();
    Options::deleteInstance();
    AtlasFixture::TearDown();
  }
};

TEST_F(PointsDrawTest, LossesAreDrawnOverGains) {
  PointsWindow window;
  window.loadMultiLevel();
  PointsRecord record;
  ViewTransform view;
  view.set(0, 0, 64, 64, 0, 0, 64, 64);
  record.remove(2, 2, Point2D(32, 32), false, true, nullptr);
  record.add(2, 2, Point2D(32, 32), false);
  // Just past the fade-in.
  record.update(0.2);
  KGraphicSDL *t = target(64, 64);
  record.draw(0, view);
  t->endRenderToTarget();
  Pixels px = read(t);
  // Nearly opaque red: the gain's green barely shows through.
  EXPECT_GT(redOf(px.at(32, 32)), 220);
  EXPECT_LT(greenOf(px.at(32, 32)), 40);

  // Alone, the gain shows green.
  PointsRecord gain;
  gain.add(2, 2, Point2D(32, 32), false);
  gain.update(0.2);
  KGraphicSDL *t2 = target(64, 64);
  gain.draw(0, view);
  t2->endRenderToTarget();
  Pixels px2 = read(t2);
  EXPECT_GT(greenOf(px2.at(32, 32)), 220);
  EXPECT_LT(redOf(px2.at(32, 32)), 140);
}

} // namespace
