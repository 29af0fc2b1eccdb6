#include "game/world/DemoTreeSupport.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "DemoLevels.h"
#include "data/RandomNumbers.h"
#include "entity/control/EntityController.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/world/StandInEntity.h"
#include "graphics/ViewTransform.h"
#include "maths/Geometry.h"
#include "play/HelperArrow.h"
#include "play/HelperArrows.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"

namespace {

using graphictest::BLACK;
using graphictest::blueOf;
using graphictest::greenOf;
using graphictest::redOf;

const int kPlayLayer = 7;
const double kFrame = 0.016;
// Frames that take the search past its 0.1 s rhythm.
const int kSearchFrames = 7;

// Affects only the entities it is given, so the demo room's own creatures
// never become targets.
class ChosenTargets : public EntityController {
public:
  int getType() const override { return TYPE_ATTACK; }
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new ChosenTargets(*this));
  }
  bool canAffect(const ElementEntity &other) const override { return allowed.count(&other) > 0; }
  std::set<const ElementEntity *> allowed;
};

typedef boost::shared_ptr<StandInEntity> Entity;

boost::shared_ptr<ShapeDef> polygon(const std::vector<Point2D> &points) {
  boost::shared_ptr<ShapeDefConPoly> poly = boost::make_shared<ShapeDefConPoly>();
  for (const Point2D &p : points)
    poly->addPoint(p, true);
  return poly;
}

boost::shared_ptr<ShapeDef> unitSquare() {
  return polygon({Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)});
}

double distance(const Point2D &a, const Point2D &b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The demo level's first room as the level start leaves it, a play screen
// playing it, and a player of radius 20 and area 1000 with a square rim,
// steered by a controller that affects only the test's own entities.
class HelperArrowsTest : public DemoTreeFixture {
protected:
  void SetUp() override {
    DemoTreeFixture::SetUp();
    if (HasFatalFailure())
      return;
    m_savedStep = g_stepTime;
    g_stepTime = kFrame;
    m_multi.reset(new MultiLevel(nullptr));
    m_multi->load(DemoLevels::kMultiLevelName);
    ASSERT_GE(m_multi->getNumLevels(), 1);
    m_level = m_multi->getLevel(0);
    m_engine = m_level->getElementEngine();
    ASSERT_NE(m_engine, nullptr);
    m_engine->finishLoad(false);
    m_engine->finishLoadLayers(false);
    m_screen.reset(new RecordingGameWindow());
    m_screen->setCurrentLevel(m_level);
    m_arrows.reset(new HelperArrows(m_screen.get()));
    m_arrows->setFourArrows(false);
    seedRandomNumbers(1234);
  }
  void TearDown() override {
    m_arrows.reset();
    m_player.reset();
    m_controller.reset();
    m_screen.reset();
    m_multi.reset();
    g_stepTime = m_savedStep;
    DemoTreeFixture::TearDown();
  }

  // The player at the point; without a controller it searches for nothing.
  Entity addPlayer(const Point2D &at, bool withController = true, double vx = 0, double vy = 0,
                   const boost::shared_ptr<ShapeDef> &rim = unitSquare()) {
    m_player = boost::make_shared<StandInEntity>("player", 20.0, &m_log);
    m_player->setPlayerFlag(true);
    m_player->setArea(1000);
    m_player->setPosition(at);
    m_player->setVelocity(vx, vy);
    if (rim)
      m_player->getHelperArrowShapes()->addShape(rim);
    if (withController) {
      m_controller = boost::make_shared<ChosenTargets>();
      m_player->addController(m_controller);
    }
    EXPECT_TRUE(m_engine->addElement(m_player, kPlayLayer, false));
    m_arrows->setPlayer(m_player);
    return m_player;
  }
  // A meal the player's controller affects, offset from the player.
  Entity addMeal(const std::string &name, const Point2D &offset, double area, double radius = 5,
                 bool allowed = true) {
    Entity e = boost::make_shared<StandInEntity>(name, radius, &m_log);
    e->setArea(area);
    const Point2D at = m_player ? m_player->getPosition() : Point2D();
    e->setPosition(Point2D(at.x + offset.x, at.y + offset.y));
    if (allowed && m_controller)
      m_controller->allowed.insert(e.get());
    EXPECT_TRUE(m_engine->addElement(e, kPlayLayer, false));
    return e;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i)
      m_arrows->update();
  }
  std::string wanted(int arrow) const {
    const boost::shared_ptr<ElementEntity> &t = m_arrows->getArrow(arrow)->getWantedTarget();
    return t ? t->getDefinitionName() : "none";
  }
  std::vector<std::string> wantedInUse() const {
    std::vector<std::string> names;
    for (int i = 0; i < m_arrows->getArrowsInUse(); ++i)
      names.push_back(wanted(i));
    return names;
  }

  // Level units per pixel, the player at (px, py) pixels of a 64 x 64 view.
  ViewTransform viewOnPlayer(double unitsPerPixel, double px = 32, double py = 32) const {
    ViewTransform view;
    const Point2D at = m_player->getPosition();
    const double left = at.x - px * unitsPerPixel, top = at.y - py * unitsPerPixel;
    view.set(left, top, left + 64 * unitsPerPixel, top + 64 * unitsPerPixel, 0, 0, 64, 64);
    return view;
  }

  double m_savedStep = 0.0;
  std::unique_ptr<MultiLevel> m_multi;
  Level *m_level = nullptr;
  ElementEngine *m_engine = nullptr;
  std::unique_ptr<RecordingGameWindow> m_screen;
  std::unique_ptr<HelperArrows> m_arrows;
  Entity m_player;
  boost::shared_ptr<ChosenTargets> m_controller;
  std::vector<std::string> m_log;
};

// ---- The search ----

TEST_F(HelperArrowsTest, OnEqualScoresTheFirstFoundKeepsTheBetterSlot) {
  struct Case {
    const char *what;
    bool four;
    bool swapped;
    std::vector<std::string> expected;
  } cases[] = {
      {"one arrow", false, false, {"early"}},
      {"one arrow, found the other way round", false, true, {"late"}},
      // Arrows without a target keep the empty slots, so the finds go to
      // the arrows after them, best first.
      {"four arrows", true, false, {"none", "none", "early", "late"}},
      {"four arrows, found the other way round", true, true, {"none", "none", "late", "early"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    m_arrows->setFourArrows(c.four);
    addPlayer(Point2D(0, -300));
    // One spot, one size: one score; only the finding order parts them.
    const char *names[2] = {"early", "late"};
    if (c.swapped)
      std::swap(names[0], names[1]);
    addMeal(names[0], Point2D(150, 0), 50);
    addMeal(names[1], Point2D(150, 0), 50);
    frames(1);
    EXPECT_EQ(wantedInUse(), c.expected);
  }
}

TEST_F(HelperArrowsTest, ArrowsKeepTargetsThatStayAmongTheBest) {
  // Score = 1000 / area x 100 + gap; "z" comes later and beats them all.
  struct Case {
    const char *what;
    bool four;
    std::vector<std::string> before, after;
  } cases[] = {
      {"four arrows: the others keep theirs, the last takes the newcomer", true,
       {"a", "b", "c", "d"}, {"a", "b", "c", "z"}},
      {"one arrow: the single slot always holds the best", false, {"a"}, {"z"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    m_arrows->setFourArrows(c.four);
    addPlayer(Point2D(0, -300));
    addMeal("d", Point2D(0, 150), 100);
    addMeal("b", Point2D(-150, 0), 300);
    addMeal("a", Point2D(150, 0), 400);
    addMeal("c", Point2D(0, -150), 200);
    frames(1);
    EXPECT_EQ(wantedInUse(), c.before);
    addMeal("z", Point2D(100, 100), 900);
    frames(kSearchFrames);
    EXPECT_EQ(wantedInUse(), c.after);
  }
}

TEST_F(HelperArrowsTest, ASearchWaitsForItsRhythmUnlessEveryTargetIsDead) {
  struct Case {
    const char *what;
    bool four;
    std::vector<std::string> afterOneFrame;
  } cases[] = {
      // The one wanted target died: at once.
      {"one arrow", false, {"b"}},
      // Three arrows' targets live on: the dead one waits for the rhythm.
      {"four arrows", true, {"a", "b", "c", "d"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    m_arrows->setFourArrows(c.four);
    addPlayer(Point2D(0, -300));
    Entity a = addMeal("a", Point2D(150, 0), 400);
    addMeal("b", Point2D(-150, 0), 300);
    addMeal("c", Point2D(0, -150), 200);
    addMeal("d", Point2D(0, 150), 100);
    frames(1);
    a->setRemoved(true);
    frames(1);
    EXPECT_EQ(wantedInUse(), c.afterOneFrame);
    frames(kSearchFrames);
    EXPECT_NE(wanted(0), "a");
  }
}

// The record asks the engine for meals within its range (430 or 1000 plus
// the player's radius, counted from both rims), worth points, smaller than
// the player, alive and accepted by the player's first controller.
TEST_F(HelperArrowsTest, TheSearchTakesOnlyLiveSmallerScoringMealsInRange) {
  // From the room's top-left, along the diagonal, so that the farthest
  // stays inside the room.
  const double diagonal = std::sqrt(0.5);
  struct Case {
    const char *what;
    bool four;
    double centreDistance;
    std::function<void(StandInEntity &)> spoil;
    bool found;
  } cases[] = {
      {"one arrow: gap just below 430 + 20", false, 474.5, [](StandInEntity &) {}, true},
      {"one arrow: gap just beyond 430 + 20", false, 475.5, [](StandInEntity &) {}, false},
      {"four arrows: gap just below 1000 + 20", true, 1044.5, [](StandInEntity &) {}, true},
      {"four arrows: gap just beyond 1000 + 20", true, 1045.5, [](StandInEntity &) {}, false},
      {"no points", false, 200, [](StandInEntity &e) { e.setPointMult(0); }, false},
      {"as big as the player", false, 200, [](StandInEntity &e) { e.setArea(1000); }, false},
      {"just smaller", false, 200, [](StandInEntity &e) { e.setArea(999); }, true},
      {"eaten", false, 200, [](StandInEntity &e) { e.setRemoved(true); }, false},
      {"out of play", false, 200, [](StandInEntity &e) { e.setLeftPlay(true); }, false},
      {"hidden from helper arrows", false, 200,
       [](StandInEntity &e) { e.setHiddenFromHelperArrows(true); }, false},
      {"with an emitter", false, 200,
       [](StandInEntity &e) { e.setEmitter(boost::make_shared<EntityEmitter>(&e)); }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    m_arrows->setFourArrows(c.four);
    addPlayer(Point2D(-750, -550));
    Entity meal = addMeal("meal", Point2D(c.centreDistance * diagonal, c.centreDistance * diagonal),
                          10);
    c.spoil(*meal);
    frames(1);
    const std::vector<std::string> names = wantedInUse();
    EXPECT_EQ(std::count(names.begin(), names.end(), "meal"), c.found ? 1 : 0);
  }
}

TEST_F(HelperArrowsTest, MealsTheControllerRefusesAreNoTargets) {
  addPlayer(Point2D(0, -300));
  addMeal("refused", Point2D(60, 0), 10, 5, false);
  addMeal("taken", Point2D(200, 0), 10);
  frames(1);
  EXPECT_EQ(wanted(0), "taken");
}

TEST_F(HelperArrowsTest, EntitiesAtOrBeyondALevelEdgeAreNeverTargets) {
  // The room's edges: left -800, top -600, right 800, bottom 450.
  struct Case {
    Point2D player, meal;
    bool found;
  } cases[] = {
      {{600, 0}, {799, 0}, true},     {{600, 0}, {800, 0}, false},
      {{600, 0}, {850, 0}, false},    {{-600, 0}, {-799.5, 0}, true},
      {{-600, 0}, {-800, 0}, false},  {{0, -450}, {0, -599}, true},
      {{0, -450}, {0, -600}, false},  {{0, 300}, {0, 449}, true},
      {{0, 300}, {0, 450}, false},    {{0, 300}, {0, 470}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.meal.x << "," << c.meal.y);
    TearDown();
    SetUp();
    addPlayer(c.player);
    addMeal("meal", Point2D(c.meal.x - c.player.x, c.meal.y - c.player.y), 10);
    frames(1);
    EXPECT_EQ(wanted(0), c.found ? "meal" : "none");
  }
}

TEST_F(HelperArrowsTest, APlayerWithoutAFirstControllerNeverGetsTargets) {
  addPlayer(Point2D(0, -300), false);
  addMeal("meal", Point2D(100, 0), 10);
  frames(120);
  EXPECT_EQ(wanted(0), "none");
  EXPECT_FALSE(m_arrows->getArrow(0)->getShownTarget());
  // The eyes look at the random point instead.
  EXPECT_GT(distance(m_arrows->getLookPoint(), m_player->getPosition()), 899.0);
}

// ---- The look point ----

TEST_F(HelperArrowsTest, TheBiggestWantedTargetGivesTheLookPointTheFirstOnEqualAreas) {
  // Four arrows reach 1000; "near" (area 100, gap 50) scores 1050 and is
  // found first, "far" (gap 575) second. Arrows without a target keep the
  // empty slots, so the two land on the last two arrows in that order.
  struct Case {
    const char *what;
    double farArea;
    const char *lookedAt;
  } cases[] = {
      {"equal areas: the earlier arrow's", 100, "near"},
      {"the bigger one, though on the later arrow", 200, "far"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    m_arrows->setFourArrows(true);
    addPlayer(Point2D(-300, -300));
    Entity near = addMeal("near", Point2D(75, 0), 100);
    Entity far = addMeal("far", Point2D(0, 600), c.farArea);
    frames(1);
    ASSERT_EQ(wantedInUse(), (std::vector<std::string>{"none", "none", "near", "far"}));
    const Point2D expected = std::string(c.lookedAt) == "near" ? near->getPosition()
                                                               : far->getPosition();
    EXPECT_EQ(m_arrows->getLookPoint().x, expected.x);
    EXPECT_EQ(m_arrows->getLookPoint().y, expected.y);
  }
}

// The eyes of each player read the look point of that player's record,
// which the play screen keeps in player order.
TEST_F(HelperArrowsTest, EachPlayersEyesFindTheirOwnRecordsLookPoint) {
  Entity first = addPlayer(Point2D(-300, -300));
  Entity firstMeal = addMeal("first meal", Point2D(100, 0), 10);
  Entity second = addPlayer(Point2D(300, -300));
  Entity secondMeal = addMeal("second meal", Point2D(0, 100), 10);
  for (const Entity &player : {first, second}) {
    HelperArrows *record = new HelperArrows(m_screen.get());
    record->setFourArrows(false);
    record->setPlayer(player);
    m_screen->addHelperArrows(record);
    m_screen->addPlayer(player);
  }
  for (int i = 0; i < m_screen->getHelperArrowsCount(); ++i)
    m_screen->getHelperArrows(i)->update();
  const struct {
    Entity player, meal;
  } cases[] = {{first, firstMeal}, {second, secondMeal}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.player->getX());
    HelperArrows *record = m_screen->getHelperArrowsForPlayer(c.player.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getLookPoint().x, c.meal->getX());
    EXPECT_EQ(record->getLookPoint().y, c.meal->getY());
  }
  EXPECT_EQ(m_screen->getHelperArrowsForPlayer(firstMeal.get()), nullptr);
}

// Renewals of the random look point, frame by frame: where it went and
// how many seconds after the previous one.
struct Renewal {
  Point2D point;
  double seconds;
};

TEST_F(HelperArrowsTest, WithoutTargetsTheEyesLookWellAheadAtARandomPointRenewedNowAndThen) {
  struct Case {
    const char *what;
    double vx, vy;
    double heading;
  } cases[] = {
      {"standing still: to the right", 0, 0, 0},
      {"moving up", 0, -200, 90},
      {"moving left and down", -200, 200, 225},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    addPlayer(Point2D(0, -300), true, c.vx, c.vy);
    const Point2D centre = m_player->getPosition();
    std::vector<Renewal> renewals;
    Point2D last = m_arrows->getLookPoint();
    double since = 0.0;
    for (int i = 0; i < 600; ++i) {
      frames(1);
      since += kFrame;
      const Point2D now = m_arrows->getLookPoint();
      if (now.x != last.x || now.y != last.y) {
        renewals.push_back({now, since});
        since = 0.0;
        last = now;
      }
    }
    ASSERT_GT(renewals.size(), 20u);
    // The first waits out the starting second.
    EXPECT_GT(renewals[0].seconds, 1.0);
    EXPECT_LT(renewals[0].seconds, 1.0 + 2 * kFrame);
    for (size_t i = 0; i < renewals.size(); ++i) {
      SCOPED_TRACE(i);
      const Point2D d(renewals[i].point.x - centre.x, renewals[i].point.y - centre.y);
      const double length = std::hypot(d.x, d.y);
      EXPECT_GE(length, 900.0 - 1e-9);
      EXPECT_LE(length, 1500.0 + 1e-9);
      EXPECT_LE(std::fabs(wrapAngleDifference(atan2Degrees(-d.y, d.x), c.heading)), 15.0 + 1e-9);
      if (i > 0) {
        EXPECT_GT(renewals[i].seconds, 0.1);
        EXPECT_LT(renewals[i].seconds, 0.4 + 2 * kFrame);
      }
    }
  }
}

TEST_F(HelperArrowsTest, TheRandomLookPointFollowsTheGameSeed) {
  auto run = [this](unsigned int seed) {
    TearDown();
    SetUp();
    seedRandomNumbers(seed);
    addPlayer(Point2D(0, -300));
    std::vector<double> xs;
    for (int i = 0; i < 200; ++i) {
      frames(1);
      xs.push_back(m_arrows->getLookPoint().x);
    }
    return xs;
  };
  const std::vector<double> first = run(77);
  EXPECT_EQ(run(77), first);
  EXPECT_NE(run(78), first);
}

// ---- One arrow ----

// The arrow alone, driven by hand: no search changes its wanted target.
class HelperArrowTest : public HelperArrowsTest {
protected:
  HelperArrow *arrow() const { return m_arrows->getArrow(0); }
  void step(int n) {
    for (int i = 0; i < n; ++i)
      arrow()->update();
  }
};

TEST_F(HelperArrowTest, FadesTakeASixthOfASecondAndFollowTheWantedTarget) {
  addPlayer(Point2D(0, -300));
  Entity a = addMeal("a", Point2D(100, 0), 40);
  Entity b = addMeal("b", Point2D(-100, 0), 90);
  HelperArrow *one = arrow();

  one->setWantedTarget(a);
  step(1);
  EXPECT_EQ(one->getShownTarget(), a);
  EXPECT_TRUE(one->isFadingIn());
  EXPECT_NEAR(one->getFade(), 6 * kFrame, 1e-12);
  EXPECT_TRUE(one->isOnTarget());
  EXPECT_EQ(one->getTargetArea(), 40);
  step(9);
  EXPECT_LT(one->getFade(), 1.0);
  step(1);
  EXPECT_EQ(one->getFade(), 1.0);
  EXPECT_FALSE(one->isFadingIn());

  // A new wanted target: the old one fades out first, showing what it was
  // while wanted, though it grows meanwhile.
  one->setWantedTarget(b);
  a->setArea(60);
  step(1);
  EXPECT_TRUE(one->isFadingOut());
  EXPECT_FALSE(one->isOnTarget());
  EXPECT_EQ(one->getShownTarget(), a);
  EXPECT_EQ(one->getTargetArea(), 40);
  step(9);
  EXPECT_EQ(one->getShownTarget(), a);
  step(1);
  EXPECT_EQ(one->getShownTarget(), b);
  EXPECT_TRUE(one->isFadingIn());
  EXPECT_EQ(one->getFade(), 0.0);
  EXPECT_TRUE(one->isOnTarget());
  step(1);
  EXPECT_EQ(one->getTargetArea(), 90);

  // Wanted again while fading out: it turns round where it stands.
  step(20);
  one->setWantedTarget(a);
  step(3);
  const double low = one->getFade();
  EXPECT_NEAR(low, 1.0 - 3 * 6 * kFrame, 1e-12);
  one->setWantedTarget(b);
  step(1);
  EXPECT_TRUE(one->isFadingIn());
  EXPECT_NEAR(one->getFade(), low + 6 * kFrame, 1e-12);

  // Nothing wanted: it fades out and stays at 0 on its old target.
  one->setWantedTarget(boost::shared_ptr<ElementEntity>());
  step(30);
  EXPECT_EQ(one->getShownTarget(), b);
  EXPECT_EQ(one->getFade(), 0.0);
}

TEST_F(HelperArrowTest, ArrowSizeFollowsTheMealsShareOfThePlayer) {
  ASSERT_EQ(HelperArrows::screenScale(), 1.0);
  // The player's area is 1000; the size grows from 22 to 55 pixels as the
  // side ratio goes from 0.4 to 1.
  struct Case {
    double area;
    bool moreVisible;
    double size, underlay;
  } cases[] = {
      {10, false, 22, 0.15},   {160, false, 22, 0.15},  {490, false, 38.5, 0.15},
      {1000, false, 55, 0.15}, {10, true, 24.2, 0.4},   {1000, true, 60.5, 0.4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << (c.moreVisible ? " more visible" : ""));
    TearDown();
    SetUp();
    m_level->setMoreVisibleHelperArrows(c.moreVisible);
    addPlayer(Point2D(0, -300));
    arrow()->setWantedTarget(addMeal("meal", Point2D(300, 0), c.area));
    step(1);
    HelperArrow::Placement at;
    ASSERT_TRUE(arrow()->place(viewOnPlayer(1.0), at));
    EXPECT_NEAR(at.size, c.size, 1e-9);
    EXPECT_EQ(at.underlayAlpha, c.underlay);
    EXPECT_NEAR(at.angle, 0.0, 1e-9);
    // The square rim's right edge at 20, pushed out by half the size.
    EXPECT_NEAR(at.anchor.x - m_player->getX(), 20 + c.size / 2, 1e-9);
    EXPECT_NEAR(at.anchor.y, m_player->getY(), 1e-9);
  }
}

TEST_F(HelperArrowTest, TheArrowSitsOnTheRimTowardsItsTarget) {
  // The square rim (half side 20) turned by the player's angle; the arrow
  // of 22 pixels at one unit per pixel sits 11 further out.
  struct Case {
    const char *what;
    Point2D target;
    double playerAngle;
    Point2D anchor;
  } cases[] = {
      {"right: the middle of an edge", {300, 0}, 0, {31, 0}},
      {"up", {0, -300}, 0, {0, -31}},
      {"along a diagonal: a corner", {300, 300}, 0,
       {20 + 11 * std::sqrt(0.5), 20 + 11 * std::sqrt(0.5)}},
      // Turned by 45 degrees, a corner points right.
      {"right, the square turned", {300, 0}, 45, {20 * std::sqrt(2.0) + 11, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    addPlayer(Point2D(0, -300));
    m_player->setAngle(c.playerAngle);
    arrow()->setWantedTarget(addMeal("meal", c.target, 10));
    step(1);
    HelperArrow::Placement at;
    ASSERT_TRUE(arrow()->place(viewOnPlayer(1.0), at));
    EXPECT_NEAR(at.anchor.x - m_player->getX(), c.anchor.x, 1e-6);
    EXPECT_NEAR(at.anchor.y - m_player->getY(), c.anchor.y, 1e-6);
  }
}

TEST_F(HelperArrowTest, TheArrowFollowsAGrowingOrShrinkingRimAtThreeHundredUnitsASecond) {
  addPlayer(Point2D(0, -300));
  arrow()->setWantedTarget(addMeal("meal", Point2D(400, 0), 10));
  step(1);
  const ViewTransform view = viewOnPlayer(1.0);
  HelperArrow::Placement at;
  // The first placement lands at once: rim 20 + 11.
  ASSERT_TRUE(arrow()->place(view, at));
  EXPECT_NEAR(arrow()->getArrowDistance(), 31, 1e-9);

  const double stepLength = 300 * kFrame;
  m_player->setWidth(200);
  m_player->recalcSize();
  for (int i = 1; i <= 25; ++i) {
    ASSERT_TRUE(arrow()->place(view, at));
    const double expected = std::min(111.0, 31 + stepLength * i);
    ASSERT_NEAR(arrow()->getArrowDistance(), expected, 1e-9) << i;
    ASSERT_NEAR(at.anchor.x - m_player->getX(), expected, 1e-9) << i;
  }
  m_player->setWidth(40);
  m_player->recalcSize();
  for (int i = 1; i <= 25; ++i) {
    ASSERT_TRUE(arrow()->place(view, at));
    ASSERT_NEAR(arrow()->getArrowDistance(), std::max(31.0, 111 - stepLength * i), 1e-9) << i;
  }
  // A new target places the arrow afresh.
  m_player->setWidth(200);
  m_player->recalcSize();
  arrow()->reset();
  step(1);
  ASSERT_TRUE(arrow()->place(view, at));
  EXPECT_NEAR(arrow()->getArrowDistance(), 111, 1e-9);
}

TEST_F(HelperArrowTest, ClosenessFallsAsThePlayerNearsAndOnlyFallsOnceTheTargetIsDead) {
  addPlayer(Point2D(0, -300));
  Entity meal = addMeal("meal", Point2D(400, 0), 10);
  arrow()->setWantedTarget(meal);
  step(1);
  const ViewTransform view = viewOnPlayer(1.0);
  HelperArrow::Placement at;
  // The anchor lies 31 out; the closeness is (distance - 31) / 44.
  struct Move {
    double playerX;
    double closeness;
  } live[] = {{0, 1.0}, {400 - 31 - 22, 0.5}, {400 - 31 - 11, 0.25}, {400 - 20, 0.0},
              {0, 1.0}};
  for (const Move &m : live) {
    m_player->setPosition(Point2D(m.playerX, -300));
    arrow()->update();
    ASSERT_TRUE(arrow()->place(view, at));
    EXPECT_NEAR(arrow()->getCloseness(), m.closeness, 1e-9) << m.playerX;
  }
  meal->setRemoved(true);
  Move dead[] = {{400 - 31 - 22, 0.5}, {0, 0.5}, {400 - 31 - 11, 0.25}, {0, 0.25}};
  for (const Move &m : dead) {
    m_player->setPosition(Point2D(m.playerX, -300));
    arrow()->update();
    ASSERT_TRUE(arrow()->place(view, at));
    EXPECT_NEAR(arrow()->getCloseness(), m.closeness, 1e-9) << m.playerX;
  }
  EXPECT_NEAR(at.alpha, 0.25 * arrow()->getFade(), 1e-12);
}

TEST_F(HelperArrowTest, TheReticleGrowsWithTheTargetBetweenNineteenAndTwentySixPixels) {
  ASSERT_EQ(HelperArrows::screenScale(), 1.0);
  struct Case {
    double radius;
    double pixels;
  } cases[] = {{5, 19}, {15, 19}, {32.5, 22.5}, {50, 26}, {80, 26}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.radius);
    TearDown();
    SetUp();
    addPlayer(Point2D(0, -300));
    arrow()->setWantedTarget(addMeal("meal", Point2D(300, 0), 10, c.radius));
    step(1);
    HelperArrow::Reticle r;
    arrow()->layoutReticle(viewOnPlayer(1.0), r);
    EXPECT_NEAR(r.sizePixels, c.pixels, 1e-9);
    EXPECT_NEAR(r.size, c.pixels, 1e-9);
    // Zoomed out to two units a pixel the pieces keep their pixel size.
    arrow()->layoutReticle(viewOnPlayer(2.0), r);
    EXPECT_NEAR(r.size, 2 * c.pixels, 1e-9);
  }
}

TEST_F(HelperArrowTest, TheReticleCornersHugTheTargetAndTurnWithIt) {
  struct Case {
    const char *what;
    double radius, angle;
    Point2D topLeft, topRight;
    double angles[4];
  } cases[] = {
      // Half side 50, pieces of 26 set in by 2.6.
      {"upright", 50, 0, {-47.4, -47.4}, {47.4, -47.4}, {0, 270, 180, 90}},
      // A quarter turn the other way round: the top left goes to the
      // bottom left.
      {"turned a quarter", 50, 90, {-47.4, 47.4}, {-47.4, -47.4}, {90, 360, 270, 180}},
      // Half side 5 is narrower than the 19 pixel pieces: they sit side by
      // side round it.
      {"small", 5, 0, {-9.5, -9.5}, {9.5, -9.5}, {0, 270, 180, 90}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    addPlayer(Point2D(0, -300));
    Entity meal = addMeal("meal", Point2D(300, 0), 10, c.radius);
    meal->setAngle(c.angle);
    arrow()->setWantedTarget(meal);
    step(1);
    HelperArrow::Reticle r;
    arrow()->layoutReticle(viewOnPlayer(1.0), r);
    EXPECT_NEAR(r.corners[0].x - meal->getX(), c.topLeft.x, 1e-9);
    EXPECT_NEAR(r.corners[0].y - meal->getY(), c.topLeft.y, 1e-9);
    EXPECT_NEAR(r.corners[1].x - meal->getX(), c.topRight.x, 1e-9);
    EXPECT_NEAR(r.corners[1].y - meal->getY(), c.topRight.y, 1e-9);
    // Opposite corners through the centre.
    EXPECT_NEAR(r.corners[2].x - meal->getX(), -c.topLeft.x, 1e-9);
    EXPECT_NEAR(r.corners[3].y - meal->getY(), -c.topRight.y, 1e-9);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(r.angles[i], c.angles[i], 1e-9) << i;
  }
}

// ---- Rims that are no polygon ----

TEST_F(HelperArrowTest, WithoutAPolygonRimNoArrowIsPlacedYetTargetsAndLookPointWork) {
  boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
  circle->setRadius(0.5);
  struct Case {
    const char *what;
    boost::shared_ptr<ShapeDef> rim;
  } cases[] = {{"a circle", circle}, {"no shape", boost::shared_ptr<ShapeDef>()}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    addPlayer(Point2D(0, -300), true, 0, 0, c.rim);
    EXPECT_TRUE(m_arrows->getOutline().empty());
    Entity meal = addMeal("meal", Point2D(300, 0), 10);
    frames(1);
    EXPECT_EQ(wanted(0), "meal");
    EXPECT_EQ(m_arrows->getLookPoint().x, meal->getX());
    HelperArrow::Placement at;
    EXPECT_FALSE(arrow()->place(viewOnPlayer(1.0), at));
    m_arrows->draw(viewOnPlayer(1.0));
  }
}

TEST_F(HelperArrowTest, AOneVertexRimAnchorsOnThatVertex) {
  addPlayer(Point2D(0, -300), true, 0, 0, polygon({Point2D(0.5, 0)}));
  ASSERT_EQ(m_arrows->getOutline().size(), 1u);
  for (Point2D target : {Point2D(300, 0), Point2D(0, -300), Point2D(-200, 100)}) {
    SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
    arrow()->reset();
    arrow()->setWantedTarget(addMeal("meal", target, 10));
    step(1);
    HelperArrow::Placement at;
    ASSERT_TRUE(arrow()->place(viewOnPlayer(1.0), at));
    EXPECT_NEAR(at.anchor.x - m_player->getX(), 31, 1e-9);
    EXPECT_NEAR(at.anchor.y - m_player->getY(), 0, 1e-9);
  }
}

// ---- Drawing ----

// The player at the left of a 64 x 64 view of two units a pixel, a red meal
// 90 units to its right: arrow, underlay and reticle land on black.
class HelperArrowsDrawTest : public HelperArrowsTest {
protected:
  Entity setUpScene() {
    ImageMaps::getInstance()->loadNeededMaps(false);
    addPlayer(Point2D(0, -300));
    Entity meal = addMeal("meal", Point2D(90, 0), 10);
    meal->setBodyColour(Colour(1.0f, 0.0f, 0.0f, 1.0f));
    // Faded fully in.
    frames(12);
    return meal;
  }
  Pixels drawn() {
    KGraphicSDL *canvas = target(64, 64, BLACK);
    m_arrows->draw(viewOnPlayer(2.0, 10, 32));
    return read(canvas);
  }
  static int lit(const Pixels &p) {
    int n = 0;
    for (uint32_t c : p.data)
      n += c != BLACK ? 1 : 0;
    return n;
  }
};

TEST_F(HelperArrowsDrawTest, TheArrowIsDrawnInTheTargetsColourOnItsUnderlay) {
  setUpScene();
  HelperArrow::Placement at;
  ASSERT_TRUE(m_arrows->getArrow(0)->place(viewOnPlayer(2.0, 10, 32), at));
  ASSERT_NEAR(at.alpha, 1.0, 1e-9);
  const Pixels p = drawn();
  const ViewTransform view = viewOnPlayer(2.0, 10, 32);
  // Just ahead of the anchor, inside the arrow's head.
  const int x = (int)view.worldToScreenX(at.anchor.x) + 1;
  const int y = (int)view.worldToScreenY(at.anchor.y);
  EXPECT_GT(redOf(p.at(x, y)), 200);
  EXPECT_LT(greenOf(p.at(x, y)), 40);
  EXPECT_LT(blueOf(p.at(x, y)), 40);
  EXPECT_GT(lit(p), 60);
}

TEST_F(HelperArrowsDrawTest, ADeadPlayerDrawsNothing) {
  struct Case {
    const char *what;
    std::function<void(ElementEntity &)> kill;
  } cases[] = {
      {"eaten", [](ElementEntity &e) { e.setRemoved(true); }},
      {"out of play", [](ElementEntity &e) { e.setLeftPlay(true); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    setUpScene();
    ASSERT_GT(lit(drawn()), 0);
    c.kill(*m_player);
    EXPECT_EQ(lit(drawn()), 0);
  }
}

} // namespace
