/*
 * Checks the engine searches that pick entities around a controller's entity or along its path,
 * each against small hand-placed scenes. A fixture builds an engine with two layers, and its
 * helpers place a seeker, other entities and walls at positions whose gaps are easy to work out.
 * Most tests are tables: each row rebuilds the fixture, changes one thing, runs a search and
 * compares the name found with the one expected. The distance searches rank by gap or score over
 * trees and layers, while the look-ahead searches cast three rays through the physics world and so
 * need a seeker that was added to the engine.
 */
#include "game/world/WorldTestSupport.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <set>

#include "entity/control/EntityController.h"
#include "entity/parts/EntityEmitter.h"
#include "graphics/Shapes.h"
#include "world/ElementWall.h"
#include "entity/EntitySearches.h"
#include "world/Level.h"
#include "world/QuadTreeNode.h"
#include "world/shapes/ShapeDefCircle.h"

namespace {

// Affects everything but what it is told to refuse.
class ProbeController : public EntityController {
public:
  int getType() const override { return TYPE_ATTACK; }
  // The copy takes the refusals along, as addresses, so both probes refuse the same entities.
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new ProbeController(*this));
  }
  // Refusal goes by address, not by name or value: two entities called "refused" have to be
  // entered one by one.
  bool canAffect(const ElementEntity &other) const override {
    return refused.count(&other) == 0;
  }
  // Plain addresses that keep nothing alive. They mean something only while the fixture that made
  // the entities stands, so the set is emptied with each rebuild.
  std::set<const ElementEntity *> refused;
};

// A stand-in whose life timer can be set.
class AgedEntity : public StandInEntity {
public:
  using StandInEntity::StandInEntity;
  // Writes the timer directly, so a row can ask for an age such as 2.9 seconds without running the
  // engine that long.
  void setAge(double seconds) { m_flags.age = seconds; }
  void setOutsideTime(double seconds) { m_control.outsideTime = seconds; }
};

// A level whose four edges are given by the test instead of being loaded. The edges are protected
// members of the base, which is why a subclass is needed.
class EdgedLevel : public Level {
public:
  // y grows downwards here, so the top edge is the smaller number: -100, -100, 100, 100 describes
  // a square around the origin.
  EdgedLevel(double left, double top, double right, double bottom) {
    m_edgeLeft = left;
    m_edgeTop = top;
    m_edgeRight = right;
    m_edgeBottom = bottom;
  }
};

typedef boost::shared_ptr<AgedEntity> Entity;
// The list that the helper-arrow search fills in place: the caller decides its length, and the
// starting scores decide what may enter.
typedef std::vector<EntitySearches::NearbyCandidate> Candidates;

// An engine with two layers, a seeker of radius 10 and area 100 driven by
// the probe controller, and the entities the searches look at.
class EngineQueriesTest : public EngineFixture {
protected:
  // Also called by the table tests between rows. The base has to go first because it makes the
  // engine that the second layer is added to.
  void SetUp() override {
    EngineFixture::SetUp();
    engine->addLayer();
    // Rows rebuild the fixture; no refusal or speed may carry over.
    controller = ProbeController();
  }
  // The Shapes singleton would otherwise outlive the fixture, and shapes queued in one test would
  // be counted in the next.
  void TearDown() override {
    Shapes::deleteInstance();
    EngineFixture::TearDown();
  }

  // A seeker whose extents are its body circle, so the side rays start at
  // its top and bottom.
  Entity makeSeeker(double x, double y, double vx = 0, double vy = 0, double angle = 0) {
    // The seeker is only built here, not added, so a test can set flags on it before it enters the
    // engine, or leave it out altogether.
    seeker = boost::make_shared<AgedEntity>("seeker", 10.0, &log);
    seeker->setPosition(Point2D(x, y));
    seeker->setAngle(angle);
    seeker->setArea(100);
    seeker->setVelocity(vx, vy);
    boost::shared_ptr<ShapeDefCircle> outline = boost::make_shared<ShapeDefCircle>();
    // Shape sizes are fractions of the width: 0.5 of the seeker's 20 gives a circle of radius 10.
    outline->setRadius(0.5);
    seeker->getCollisionShapes()->addShape(outline);
    // The controller gets a bare pointer; the fixture's own seeker member is what keeps the entity
    // alive during the searches.
    controller.setEntity(seeker.get());
    return seeker;
  }
  // The usual way in: builds the seeker and adds it at once. Tests that need a flag set beforehand
  // call makeSeeker and add it themselves.
  Entity placeSeeker(double x, double y, double vx = 0, double vy = 0, double angle = 0) {
    makeSeeker(x, y, vx, vy, angle);
    add(seeker);
    return seeker;
  }
  // Builds an entity without adding it, so the caller can still change it first. With the default
  // radius of 5, its gap to the seeker is the distance less 15.
  Entity make(const std::string &name, double x, double y, double radius = 5, double area = 10) {
    Entity e = boost::make_shared<AgedEntity>(name, radius, &log);
    e->setPosition(Point2D(x, y));
    e->setArea(area);
    return e;
  }
  // Adds the entity at once to the chosen layer. The result is returned so that a test can still
  // change flags afterwards, as in put(...)->setPointMult(0).
  Entity put(const std::string &name, double x, double y, double radius = 5, double area = 10,
             int layer = 0) {
    Entity e = make(name, x, y, radius, area);
    add(e, layer);
    return e;
  }
  // The wall is as high as it is wide and its circle has half that as radius, so a width of 10
  // blocks 5 units around the centre.
  boost::shared_ptr<ElementWall> putWall(double x, double y, double width, int type) {
    boost::shared_ptr<ElementWall> wall(new ElementWall());
    wall->setPosition(Point2D(x, y));
    wall->setWidth(width);
    wall->setHeight(width);
    boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
    circle->setRadius(0.5);
    wall->getShapes()->addShape(circle);
    wall->setWallType(type);
    add(wall);
    return wall;
  }

  // Gives an empty result a printable name, so that a table can expect "none" like any other
  // answer.
  static std::string nameOf(const boost::shared_ptr<ElementEntity> &e) {
    return e ? e->getDefinitionName() : "none";
  }
  // The cast is unchecked: a wall must be sorted out by its element type before it gets here, as
  // look() does.
  static std::string nameOf(const boost::shared_ptr<Element> &e) {
    return e ? static_cast<ElementEntity &>(*e).getDefinitionName() : "none";
  }
  static std::vector<std::string> namesOf(const Candidates &list) {
    std::vector<std::string> names;
    for (const EntitySearches::NearbyCandidate &c : list)
      names.push_back(nameOf(c.entity));
    return names;
  }

  // The searches that keep one best, and the helper-arrow list of one.
  struct Picks {
    std::string nearest, attack, edible, arrow;
  };
  // Runs the four searches under the same loose conditions, with no level given, no points
  // required and limits of 1e9, so that only their ranking can make them differ. The default reach
  // of 1000 covers the scenes of the tests that call it.
  Picks pickAll(double distance = 1000) {
    // One entry with the highest possible score: any real candidate beats it, which turns the list
    // search into a search for the single best.
    Candidates one(1, EntitySearches::NearbyCandidate{nullptr, DBL_MAX});
    EntitySearches::forEachEntityNear(*engine, &controller, distance, nullptr, 0, 1e9, false, one);
    return Picks{nameOf(EntitySearches::findNearestEntity(*engine, &controller, distance, false)),
                 nameOf(EntitySearches::findAttackTarget(*engine, &controller, distance, nullptr, 0,
                                                         1e9, false)),
                 nameOf(EntitySearches::findNearestEdibleEntity(
                     *engine, &controller, seeker->getPosition(), distance, 1e9)),
                 nameOf(one[0].entity)};
  }

  struct Hit {
    std::string name;
    // 0 when nothing was hit, 1 for the centre ray, 2 for the one at the seeker's top and 3 for
    // the one at its bottom.
    int ray;
    Point2D point, normal;
  };
  // With the default minimum of 300, a ray starting at the front of a seeker at the origin ends at
  // x = 310.
  Hit look(double factor = 1, double minLength = 300) {
    boost::shared_ptr<Element> element;
    // The ray starts at -1, a number that is no valid answer, so a search that failed to write it
    // would not pass for one that reported 0.
    Hit hit{"", -1, Point2D(), Point2D()};
    EntitySearches::intersecFuture(*engine, &controller, factor, minLength, element, hit.point,
                                   hit.normal, hit.ray);
    hit.name = element && element->getElementType() == Element::TYPE_WALL ? "wall"
                                                                           : nameOf(element);
    return hit;
  }
  std::string largestEdible(double factor = 1, double minLength = 300) {
    // Starts out holding the seeker, so "none" can come back only if the search itself clears the
    // result when it finds nothing.
    boost::shared_ptr<ElementEntity> found = seeker;
    EntitySearches::intersecFutureLargestEdible(*engine, &controller, factor, minLength, found);
    return nameOf(found);
  }

  Entity seeker;
  ProbeController controller;
};

// The seeker is in the trees it searches and in the physics world it casts rays through, so each
// search has to leave out its own entity. Results the caller passed in must survive a search that
// finds nothing.
TEST_F(EngineQueriesTest, ALoneEntityFindsNothingAnywhere) {
  placeSeeker(0, 0, 100, 0);
  // It would eat anything its mouth met, itself included.
  seeker->setDefaultCode(1, 3);
  // This one is not added to the engine. It stands for an entry the caller already had, and both
  // it and the open entry behind it have to come through unchanged.
  Entity outsider = make("outsider", 0, 0);
  Candidates list = {{outsider, 7.0}, {nullptr, DBL_MAX}};
  EntitySearches::forEachEntityNear(*engine, &controller, 1000, nullptr, 0, 1e9, false, list);
  EXPECT_EQ(list[0].entity, outsider);
  EXPECT_EQ(list[0].score, 7.0);
  EXPECT_FALSE(list[1].entity);
  EXPECT_EQ(list[1].score, DBL_MAX);

  EXPECT_FALSE(EntitySearches::findNearestEntity(*engine, &controller, 1000, false));
  EXPECT_FALSE(
      EntitySearches::findAttackTarget(*engine, &controller, 1000, nullptr, 0, 1e9, false));
  EXPECT_FALSE(
      EntitySearches::findNearestEdibleEntity(*engine, &controller, Point2D(0, 0), 1000, 1e9));
  // Its own side rays start on its own outline.
  for (double angle : {0.0, 90.0, 200.0}) {
    // Turning moves the side rays' starting points around the outline, so more than one direction
    // is tried.
    seeker->setAngle(angle);
    Hit hit = look();
    EXPECT_EQ(hit.name, "none") << angle;
    EXPECT_EQ(hit.ray, 0) << angle;
    EXPECT_EQ(largestEdible(), "none") << angle;
  }
  std::vector<ElementEntity *> near;
  // The point is 500 from the seeker's centre and 490 from its rim, both beyond the reach of 400;
  // the area limit of 1e9 would let it in.
  EntitySearches::collectEntitiesNear(*engine, Point2D(500, 0), 400, 1e9, near);
  EXPECT_TRUE(near.empty());
}

TEST_F(EngineQueriesTest, OnEqualValuesTheFirstFoundStays) {
  // Both candidates lie 80 from the seeker, in the seeker's own node of
  // 256, so only the visiting order tells them apart.
  struct Case {
    const char *what;
    int firstLayer, secondLayer;
    bool firstStatic;
    const char *expected;
  } cases[] = {
      {"same node: list order", 0, 0, false, "first"},
      {"layer 0 before layer 1", 1, 0, false, "second"},
      {"always-updated tree before the in-view tree", 0, 0, true, "second"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The test framework has already set the fixture up once, so a row tears down first and then
    // sets up. The last row leaves a standing fixture for the framework's own TearDown.
    TearDown();
    SetUp();
    placeSeeker(128, 128);
    // Centre distance 100 less the two radii of 10 gives the gap of 80. With area 10 both also
    // score 10000 / 10 + 80 = 1080, so they tie by distance and by score.
    Entity first = make("first", 28, 128, 10);
    // A static entity goes to the in-view tree, which is walked after the always-updated one. That
    // is why "second" wins the last row although it was added later.
    first->setStatic(c.firstStatic);
    add(first, c.firstLayer);
    put("second", 228, 128, 10, 10, c.secondLayer);

    Picks picks = pickAll();
    EXPECT_EQ(picks.nearest, c.expected);
    EXPECT_EQ(picks.attack, c.expected);
    EXPECT_EQ(picks.edible, c.expected);
    EXPECT_EQ(picks.arrow, c.expected);
    // An equal score goes behind the entry already there.
    Candidates two(2, EntitySearches::NearbyCandidate{nullptr, DBL_MAX});
    // With room for two, a tie shows as order: the candidate met first stays in front and the
    // equal one goes in behind it, not before it.
    EntitySearches::forEachEntityNear(*engine, &controller, 1000, nullptr, 0, 1e9, false, two);
    const std::string other = std::string(c.expected) == "first" ? "second" : "first";
    EXPECT_EQ(namesOf(two), (std::vector<std::string>{c.expected, other}));
    EXPECT_EQ(two[0].score, two[1].score);
  }
}

TEST_F(EngineQueriesTest, TheNearestMetLateInTheWalkStillWins) {
  // "early" (gap 106) lies in the root's third quadrant, met before the
  // fourth, where the seeker and "late" lie. Whatever the walk has found
  // first, a nearer one found after it wins; an equal one does not.
  struct Case {
    const char *what;
    // The seeker is at x = 1 with radius 10. At 117 the gap is 116 - 15 = 101, at 122 it is 121 -
    // 15 = 106, equal to "early", and at 130 it is 114. At 172 with radius 60 it is 171 - 70 =
    // 101: farther away by its centre, but nearer by its rim.
    double lateX, lateRadius;
    const char *expected;
  } cases[] = {
      {"5 nearer", 117, 5, "late"},
      {"equally near", 122, 5, "early"},
      {"farther", 130, 5, "early"},
      {"nearer by its size", 172, 60, "late"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // One unit off the origin on both axes puts the seeker clearly inside the fourth quadrant
    // instead of on the border between quadrants.
    placeSeeker(1, 1);
    put("early", -120, 1, 5);
    put("late", c.lateX, 1, c.lateRadius);
    EXPECT_EQ(nameOf(EntitySearches::findNearestEntity(*engine, &controller, 1000, false)),
              c.expected);
  }
}

TEST_F(EngineQueriesTest, TheBestOverAllLayersWinsAndEachSearchRanksItsOwnWay) {
  placeSeeker(0, 0);
  // Gap 20, area 1: nearest, but a poor score (10000 + 20).
  put("tiny", 35, 0, 5, 1);
  // Gap 60, area 50, in the second layer: score 200 + 60.
  put("big", -75, 0, 5, 50, 1);
  // Gap 100, area 50: scores worse than "big" and is not nearer.
  put("far", 0, -115, 5, 50);
  // "far" scores 200 + 100 = 300 and lies in layer 0, so it is met before "big" with its 260. The
  // better score from the later layer has to displace it.
  Picks picks = pickAll();
  EXPECT_EQ(picks.nearest, "tiny");
  EXPECT_EQ(picks.attack, "big");
  EXPECT_EQ(picks.edible, "big");
  EXPECT_EQ(picks.arrow, "big");
}

TEST_F(EngineQueriesTest, HelperArrowCandidatesKeepTheirOrderAndLength) {
  placeSeeker(0, 0);
  // Found in this order (quadrants 0 to 3); score = 10000 / area + gap.
  put("a1000", -50, -50, 5, 10);
  put("b250", 50, -50, 5, 40);
  put("c500", -50, 50, 5, 20);
  put("d100", 50, 50, 5, 100);
  // Three places for four candidates. "a1000" enters first, "b250" goes in front of it, "c500"
  // between the two, and "d100" to the front, which pushes "a1000" off the end.
  Candidates three(3, EntitySearches::NearbyCandidate{nullptr, DBL_MAX});
  EntitySearches::forEachEntityNear(*engine, &controller, 1000, nullptr, 0, 1e9, false, three);
  EXPECT_EQ(namesOf(three), (std::vector<std::string>{"d100", "b250", "c500"}));
  // Each candidate is 50 off on both axes, so the distance is the root of 5000, about 70.7, and
  // the gap about 55.7. The gap is the same for all four, which leaves the area to decide the
  // order.
  const double gap = std::sqrt(5000.0) - 15;
  EXPECT_NEAR(three[0].score, 100 + gap, 1e-9);
  EXPECT_NEAR(three[1].score, 250 + gap, 1e-9);
  EXPECT_NEAR(three[2].score, 500 + gap, 1e-9);

  // The last entry is the bar: nothing scores below 90.
  Candidates barred = {{nullptr, 1.0}, {nullptr, 90.0}};
  // The best candidate scores about 155.7, which is above the last entry's 90, so neither empty
  // entry is filled.
  EntitySearches::forEachEntityNear(*engine, &controller, 1000, nullptr, 0, 1e9, false, barred);
  EXPECT_EQ(namesOf(barred), (std::vector<std::string>{"none", "none"}));
  // An empty list has no bar to read.
  Candidates none;
  EntitySearches::forEachEntityNear(*engine, &controller, 1000, nullptr, 0, 1e9, false, none);
  EXPECT_TRUE(none.empty());
}

// Each row spoils one candidate in one way; the columns say which searches
// still take it. The seeker (area 100, radius 10) stands at the origin; the
// candidate (area 10, radius 10) 60 to the right, a gap of 40. The searches
// reach 100, the area limits are 50, the ratio limit 20 and points are
// required.
TEST_F(EngineQueriesTest, EachSearchAppliesItsOwnFilters) {
  struct Case {
    const char *what;
    // Changes the candidate, or the controller's refusals, before the candidate is added to the
    // engine.
    std::function<void(AgedEntity &, ProbeController &)> spoil;
    // Whether the search still returns the candidate, in the order the searches are called below.
    // Limits are exclusive: an area equal to 50 fails, and area 5 gives a ratio of 100 / 5 = 20,
    // which fails too. At x = 119.5 the gap from the seeker is 99.5 and passes, while the distance
    // from the point is 109.5 and fails; at x = 110 these are 90 and 100.
    bool arrow, nearest, attack, edible, collect;
  } cases[] = {
      {"plain", [](AgedEntity &, ProbeController &) {}, true, true, true, true, true},
      {"owns an emitter",
       [](AgedEntity &e, ProbeController &) {
         e.setEmitter(boost::make_shared<EntityEmitter>(&e));
       },
       false, false, false, true, true},
      {"no points", [](AgedEntity &e, ProbeController &) { e.setPointMult(0); }, false, true,
       false, false, true},
      {"hidden from helper arrows",
       [](AgedEntity &e, ProbeController &) { e.setHiddenFromHelperArrows(true); }, false,
       true, true, true, true},
      {"area at the limit", [](AgedEntity &e, ProbeController &) { e.setArea(50); }, false,
       true, false, true, false},
      {"ratio at the limit", [](AgedEntity &e, ProbeController &) { e.setArea(5); }, true,
       true, true, false, true},
      {"removed", [](AgedEntity &e, ProbeController &) { e.setRemoved(true); }, false, false,
       false, false, false},
      {"left play", [](AgedEntity &e, ProbeController &) { e.setLeftPlay(true); }, false,
       false, false, false, false},
      {"being eaten", [](AgedEntity &e, ProbeController &) { e.setBeingEaten(true); }, true,
       true, true, false, false},
      {"area above its threshold",
       [](AgedEntity &e, ProbeController &) { e.setAreaThreshold(9); }, true, true, true,
       false, true},
      {"outside the level for a moment",
       [](AgedEntity &e, ProbeController &) { e.setOutsideTime(0.1); }, true, true, true, false,
       true},
      {"refused by the controller",
       [](AgedEntity &e, ProbeController &probe) { probe.refused.insert(&e); }, false,
       false, false, false, true},
      // From the seeker the gap counts both radii; from the point only the
      // candidate's.
      {"gap from the seeker at the reach",
       [](AgedEntity &e, ProbeController &) { e.setPosition(Point2D(120, 0)); }, false, false,
       false, false, false},
      {"gap from the seeker inside the reach",
       [](AgedEntity &e, ProbeController &) { e.setPosition(Point2D(119.5, 0)); }, true, true,
       true, false, false},
      {"distance from the point at the reach",
       [](AgedEntity &e, ProbeController &) { e.setPosition(Point2D(110, 0)); }, true, true,
       true, false, false},
      {"distance from the point inside the reach",
       [](AgedEntity &e, ProbeController &) { e.setPosition(Point2D(109.5, 0)); }, true, true,
       true, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    placeSeeker(0, 0);
    // Walls are passed over, never taken for entities.
    putWall(60, 0, 10, ElementWall::EVERYTHING);
    // Unspoiled, it passes every limit: gap 40 under 100, area 10 under 50 and ratio 100 / 10 = 10
    // under 20. A false in a row therefore comes from the one thing that row changed.
    Entity e = make("candidate", 60, 0, 10, 10);
    // Done before adding, so the engine takes the candidate in with its final position, area and
    // flags.
    c.spoil(*e, controller);
    add(e);

    Candidates one(1, EntitySearches::NearbyCandidate{nullptr, DBL_MAX});
    EntitySearches::forEachEntityNear(*engine, &controller, 100, nullptr, 0, 50, true, one);
    EXPECT_EQ(static_cast<bool>(one[0].entity), c.arrow);
    EXPECT_EQ(
        static_cast<bool>(EntitySearches::findNearestEntity(*engine, &controller, 100, false)),
        c.nearest);
    EXPECT_EQ(static_cast<bool>(EntitySearches::findAttackTarget(*engine, &controller, 100, nullptr,
                                                                 0, 50, true)),
              c.attack);
    // Measures from the point it is given, not from the seeker, and limits the area ratio where
    // the other searches limit the area itself.
    EXPECT_EQ(static_cast<bool>(EntitySearches::findNearestEdibleEntity(*engine, &controller,
                                                                        Point2D(0, 0), 100, 20)),
              c.edible);
    std::vector<ElementEntity *> near;
    EntitySearches::collectEntitiesNear(*engine, Point2D(0, 0), 100, 50, near);
    // The seeker itself is too big for the limit.
    EXPECT_EQ(near.size(), c.collect ? 1u : 0u);
  }
}

// The counterpart of the "no points" row above: the same kind of entity is taken once the caller
// stops asking for points.
TEST_F(EngineQueriesTest, OnlyRequiredPointsKeepPointlessEntitiesOut) {
  placeSeeker(0, 0);
  put("pointless", 60, 0)->setPointMult(0);
  Candidates one(1, EntitySearches::NearbyCandidate{nullptr, DBL_MAX});
  EntitySearches::forEachEntityNear(*engine, &controller, 100, nullptr, 0, 50, false, one);
  EXPECT_EQ(nameOf(one[0].entity), "pointless");
  EXPECT_EQ(
      nameOf(EntitySearches::findAttackTarget(*engine, &controller, 100, nullptr, 0, 50, false)),
      "pointless");
}

TEST_F(EngineQueriesTest, TheLevelEdgesKeepHelperArrowAndAttackCandidatesInside) {
  // Declared outside the loop, as it holds no state that a row changes; it has to live for as long
  // as the engine may point at it.
  EdgedLevel level(-100, -100, 100, 100);
  struct Case {
    double x, y;
    // The edge goes by the centre and is exclusive. At x = 99 the candidate's rim reaches 104 and
    // it still counts as inside; at x = 100 it is outside. The row at 150 is well within the reach
    // of 1000, so only the edge can keep it out.
    bool inside;
  } cases[] = {
      {100, 0, false}, {99, 0, true},   {-100, 0, false}, {-99.5, 0, true},
      {0, 100, false}, {0, -100, false}, {0, 99, true},    {150, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    TearDown();
    SetUp();
    placeSeeker(0, 0);
    put("candidate", c.x, c.y);
    Candidates one(1, EntitySearches::NearbyCandidate{nullptr, DBL_MAX});
    EntitySearches::forEachEntityNear(*engine, &controller, 1000, &level, 0, 1e9, false, one);
    EXPECT_EQ(static_cast<bool>(one[0].entity), c.inside);
    EXPECT_EQ(static_cast<bool>(EntitySearches::findAttackTarget(*engine, &controller, 1000, &level,
                                                                 0, 1e9, false)),
              c.inside);
    // Without a level given, the engine's own level has the edges.
    engine->setLevel(&level);
    EXPECT_EQ(static_cast<bool>(EntitySearches::findAttackTarget(*engine, &controller, 1000,
                                                                 nullptr, 0, 1e9, false)),
              c.inside);
    // The level is a local of this test and is gone before the framework's TearDown runs, so the
    // engine must not be left holding its address.
    engine->setLevel(nullptr);
    // The nearest-entity search knows no edges.
    EXPECT_TRUE(EntitySearches::findNearestEntity(*engine, &controller, 1000, false));
  }
}

// Two things must hold for an entity to be skipped: it was spawned, and its age is under 3
// seconds. At 2.9 it is left out, at exactly 3 it is found, and an entity that was not spawned is
// found even at age 0.
TEST_F(EngineQueriesTest, SkipRecentLeavesOutYoungSpawnsOnly) {
  struct Case {
    bool spawned;
    double age;
    bool skipRecent, found;
  } cases[] = {
      {false, 0, true, true}, {true, 0, true, false},  {true, 2.9, true, false},
      {true, 3, true, true},  {true, 0, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.spawned << " " << c.age << " " << c.skipRecent);
    TearDown();
    SetUp();
    placeSeeker(0, 0);
    Entity young = put("young", 60, 0);
    young->setTimerFlag(c.spawned);
    young->setAge(c.age);
    EXPECT_EQ(static_cast<bool>(
                  EntitySearches::findNearestEntity(*engine, &controller, 100, c.skipRecent)),
              c.found);
  }
}

// No seeker is placed: collecting needs just a point, a reach and an area limit, and asks no
// controller.
TEST_F(EngineQueriesTest, CollectingTakesEveryFittingEntityInVisitingOrder) {
  const Point2D origin(0, 0);
  // Inserted out of order: the quadrants are visited 0 to 3, then the
  // in-view tree, then the next layer.
  put("q3", 50, 50);
  put("q0", -50, -50);
  put("q1", 50, -50);
  // Built with make and added by hand, because the static flag has to be set before the entity is
  // added to end up in the in-view tree.
  Entity still = make("inview", -60, -60);
  still->setStatic(true);
  add(still);
  put("layer1", -40, -40, 5, 10, 1);
  put("q2", -50, 50);
  // The rim counts, and the reach is exclusive: 204 - 5 = 199 is under 200, while "outside" at 205
  // - 5 = 200 is not.
  put("rim", 204, 0);
  put("outside", 205, 0);
  // Area 50 equals the limit, which is exclusive, so this one stays out although it is close to
  // the point.
  put("big", 10, 10, 5, 50);
  put("eaten", 20, 20)->setBeingEaten(true);
  put("removed", 30, -30)->setRemoved(true);
  put("left", -30, 30)->setLeftPlay(true);
  putWall(0, 0, 20, ElementWall::EVERYTHING);
  // Decorations' tree is never searched.
  Entity decor = make("decor", 5, 5);
  // Inserted straight into the tree, past the engine's add. By position and area it would fit, so
  // its absence shows that the tree is not visited.
  engine->getLayer(0)->getTree(Element::UPDATE_NEVER)->insert(decor);

  // "inview" and "layer1" lie in the same quadrant as "q0" but come last: the tree and the layer
  // count before the position.
  const std::vector<std::string> expected = {"q0", "q1", "q2", "q3", "rim", "inview", "layer1"};
  std::vector<ElementEntity *> raw;
  EntitySearches::collectEntitiesNear(*engine, origin, 200, 50, raw);
  std::vector<boost::shared_ptr<ElementEntity>> shared;
  // The variant returning shared pointers has to agree with the raw one, in content and in order.
  EntitySearches::collectEntitiesNearShared(*engine, origin, 200, 50, shared);
  std::vector<std::string> rawNames, sharedNames;
  for (ElementEntity *e : raw)
    rawNames.push_back(e->getDefinitionName());
  for (const boost::shared_ptr<ElementEntity> &e : shared)
    sharedNames.push_back(e->getDefinitionName());
  EXPECT_EQ(rawNames, expected);
  EXPECT_EQ(sharedNames, expected);

  // Appended after what the caller had.
  EntitySearches::collectEntitiesNear(*engine, Point2D(50, 50), 1, 50, raw);
  ASSERT_EQ(raw.size(), expected.size() + 1);
  EXPECT_EQ(raw.back()->getDefinitionName(), "q3");
}

TEST_F(EngineQueriesTest, AnEngineWithoutLayersCollectsNothing) {
  // An engine of its own, because the fixture's engine has had layers added. The entry already in
  // each list shows that nothing is cleared either.
  ElementEngine bare(nullptr);
  Entity kept = make("kept", 0, 0);
  std::vector<ElementEntity *> raw = {kept.get()};
  std::vector<boost::shared_ptr<ElementEntity>> shared = {kept};
  EntitySearches::collectEntitiesNear(bare, Point2D(0, 0), 100, 1e9, raw);
  EntitySearches::collectEntitiesNearShared(bare, Point2D(0, 0), 100, 1e9, shared);
  EXPECT_EQ(raw.size(), 1u);
  EXPECT_EQ(shared.size(), 1u);
}

TEST_F(EngineQueriesTest, WithoutABodyNothingLiesAhead) {
  // makeSeeker without add: the seeker has a velocity and a shape but was not given to the engine,
  // so it has no body to cast rays from. "ahead" would be hit otherwise.
  makeSeeker(0, 0, 100, 0);
  put("ahead", 50, 0);
  // An old result handed in on purpose. The element and the ray number must be reset, while point
  // and normal keep the caller's values when nothing is hit.
  boost::shared_ptr<Element> element = put("stale", 0, 500);
  Point2D point(7, 7), normal(8, 8);
  int ray = 5;
  EntitySearches::intersecFuture(*engine, &controller, 1, 300, element, point, normal, ray);
  EXPECT_FALSE(element);
  EXPECT_EQ(ray, 0);
  EXPECT_EQ(point.x, 7);
  EXPECT_EQ(normal.y, 8);
  EXPECT_EQ(largestEdible(), "none");
}

// Which way the seeker looks: "up" lies 150 above it, "right" 150 to the
// right. The controller speed times the width of 20 is the drive.
TEST_F(EngineQueriesTest, TheLookAheadFollowsTheVelocityUnlessSlowOrTurningToFace) {
  struct Case {
    const char *what;
    // The direction comes from the angle while half of speed plus drive is tiny: 0.3 / 2 = 0.15
    // still uses the angle, 0.6 / 2 = 0.3 uses the velocity. A controller speed of 2 gives a drive
    // of 2 * 20 = 40 and a half of 20, so the velocity decides although it is zero, and its
    // direction counts as 0, to the right.
    double angle, vx, speed;
    bool turnsToFace;
    const char *expected;
  } cases[] = {
      {"still and no drive: its angle", 90, 0, 0, false, "up"},
      {"still and no drive, angle 0", 0, 0, 0, false, "right"},
      {"moving: its velocity", 90, 100, 0, false, "right"},
      {"half of speed and drive 0.15: its angle", 90, 0.3, 0, false, "up"},
      {"half of speed and drive 0.3: its velocity", 90, 0.6, 0, false, "right"},
      {"drive alone: the direction of no velocity, 0", 90, 0, 2, false, "right"},
      {"turns to face: its angle", 90, 100, 0, true, "up"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    makeSeeker(0, 0, c.vx, 0, c.angle);
    // The flag that makes the seeker face its angle while moving; with it, the angle wins even at
    // a speed of 100.
    seeker->setGripEnabled(c.turnsToFace);
    add(seeker);
    controller.setSpeed(c.speed);
    put("up", 0, -150);
    put("right", 150, 0);
    Hit hit = look();
    EXPECT_EQ(hit.name, c.expected);
    EXPECT_EQ(hit.ray, 1);
  }
}

TEST_F(EngineQueriesTest, TheNearestHitAheadChoosesTheRay) {
  // The seeker (radius 10) moves right; its rays run along y = 0 (1),
  // y = -10 (2) and y = 10 (3), each to x = 310. Targets have radius 3.
  struct Target {
    const char *name;
    double x, y;
  };
  struct Case {
    std::vector<Target> targets;
    const char *expected;
    int ray;
    // The target's near side: 80 - 3 = 77 or 150 - 3 = 147. When upper and lower are equally near
    // at 77, the lower ray is reported; with the lower target moved to 90 its hit is at 87 and the
    // upper ray wins. "beyond" begins at 317, past the end of the rays at 310.
    double hitX, hitY;
  } cases[] = {
      {{{"centre", 150, 0}}, "centre", 1, 147, 0},
      {{{"upper", 80, -10}}, "upper", 2, 77, -10},
      {{{"lower", 80, 10}}, "lower", 3, 77, 10},
      {{{"centre", 150, 0}, {"upper", 80, -10}}, "upper", 2, 77, -10},
      {{{"centre", 80, 0}, {"upper", 150, -10}}, "centre", 1, 77, 0},
      {{{"centre", 150, 0}, {"lower", 80, 10}}, "lower", 3, 77, 10},
      {{{"upper", 80, -10}, {"lower", 80, 10}}, "lower", 3, 77, 10},
      {{{"upper", 80, -10}, {"lower", 90, 10}}, "upper", 2, 77, -10},
      {{{"beyond", 320, 0}}, "none", 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    TearDown();
    SetUp();
    placeSeeker(0, 0, 100, 0);
    controller.setSpeed(0);
    for (const Target &t : c.targets)
      put(t.name, t.x, t.y, 3);
    Hit hit = look();
    EXPECT_EQ(hit.name, c.expected);
    EXPECT_EQ(hit.ray, c.ray);
    // With no hit there is neither a point nor a normal to compare.
    if (c.ray > 0) {
      EXPECT_NEAR(hit.point.x, c.hitX, 0.05);
      EXPECT_NEAR(hit.point.y, c.hitY, 0.05);
      // Each target is centred on its ray, so the ray meets the circle's leftmost point and the
      // normal points straight back at the seeker.
      EXPECT_NEAR(hit.normal.x, -1, 1e-3);
      EXPECT_NEAR(hit.normal.y, 0, 1e-3);
    }
  }
}

TEST_F(EngineQueriesTest, TheLookAheadStopsAtWhatTheControllerReactsTo) {
  // A wall of radius 5 at x = 60 on the centre ray; "behind" on the upper
  // ray at x = 150, "further" past it at x = 270. A ray stops at the first
  // accepted fixture Box2D reports, so each ray holds one accepted thing.
  struct Case {
    const char *what;
    int wallType;
    // A players' wall stops a ray if the seeker is a player or the controller affects all walls.
    // An entity that passes walls looks through even a wall that blocks everything.
    bool player, passesWalls, allWalls, refuseBehind;
    const char *expected;
    int ray;
  } cases[] = {
      {"a wall that blocks", ElementWall::EVERYTHING, false, false, false, false, "wall", 1},
      {"a players' wall, not a player", ElementWall::GOO_ONLY, false, false, false, false,
       "behind", 2},
      {"a players' wall, a player", ElementWall::GOO_ONLY, true, false, false, false, "wall", 1},
      {"a players' wall, every wall affected", ElementWall::GOO_ONLY, false, false, true, false,
       "wall", 1},
      {"an entity that passes walls", ElementWall::EVERYTHING, false, true, false, false,
       "behind", 2},
      {"an entity the controller refuses", ElementWall::GOO_ONLY, false, false, false, true,
       "further", 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    makeSeeker(0, 0, 100, 0);
    // Both flags are set before the seeker is added, since adding is what gives it its body.
    seeker->setPlayerFlag(c.player);
    if (c.passesWalls)
      seeker->setPassesWalls();
    add(seeker);
    controller.setSpeed(0);
    controller.setAffectAllWalls(c.allWalls);
    // The wall's near side is at x = 55, ahead of everything else, and it spans y from -5 to 5, so
    // it touches the centre ray alone. If the ray passes it, the hit has to come from ray 2.
    putWall(60, 0, 10, c.wallType);
    if (c.refuseBehind)
      put("further", 270, -10, 3);
    Entity behind = put("behind", 150, -10, 3);
    if (c.refuseBehind) {
      // Refused ones are passed over whatever order Box2D reports them in.
      controller.refused.insert(behind.get());
      // Five more refused entities around "behind", on the same ray. The returned pointer is
      // dropped at once; the engine keeps the entities, so the addresses stay good.
      for (double x : {100, 125, 175, 200, 225})
        controller.refused.insert(put("refused", x, -10, 3).get());
    }
    Hit hit = look();
    EXPECT_EQ(hit.name, c.expected);
    EXPECT_EQ(hit.ray, c.ray);
  }
}

TEST_F(EngineQueriesTest, TheLookAheadReachesFactorTimesHalfOfSpeedAndDriveOrTheMinimum) {
  // Moving right at 100 with a drive of 0: half is 50. The rays end at the
  // front (10) plus the reach; the target's near side is at 147.
  struct Case {
    // The reach is the larger of factor * 50 and the minimum. Factor 2 ends the ray at 10 + 100 =
    // 110, short of 147; 2.8 ends it at 150. A minimum of 136 ends at 146 and misses, 138 ends at
    // 148 and hits. A negative factor gives -250, so the minimum takes over.
    double factor, minLength;
    bool found;
  } cases[] = {
      {2, 0, false},    {2.8, 0, true},   {1, 136, false},
      {1, 138, true},   {0, 0, false},    {-5, 138, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.factor << " " << c.minLength);
    TearDown();
    SetUp();
    placeSeeker(0, 0, 100, 0);
    controller.setSpeed(0);
    put("target", 150, 0, 3);
    EXPECT_EQ(look(c.factor, c.minLength).name, c.found ? "target" : "none");
  }
}

TEST_F(EngineQueriesTest, DebugDrawingQueuesTheRaysAndTheHit) {
  placeSeeker(0, 0, 100, 0);
  controller.setSpeed(0);
  // A process-wide switch, so it has to be off again before the test ends, or later tests would
  // queue shapes as well.
  Cheats::getInstance()->debugDraw = true;
  Shapes *shapes = Shapes::getInstance();
  // Cleared before each search, so that a count covers that one search and nothing queued earlier.
  shapes->clearDelayedShapes();
  look();
  EXPECT_EQ(shapes->getDelayedShapeCount(), 3u);
  put("target", 150, 0, 3);
  shapes->clearDelayedShapes();
  look();
  // Three rays, the circle at the hit and its normal.
  EXPECT_EQ(shapes->getDelayedShapeCount(), 5u);
  shapes->clearDelayedShapes();
  // Makes the target edible, so the mouth probe does find something. It still queues its three
  // rays and no hit marker.
  seeker->setDefaultCode(1, 3);
  largestEdible();
  EXPECT_EQ(shapes->getDelayedShapeCount(), 3u);
  Cheats::getInstance()->debugDraw = false;
  shapes->clearDelayedShapes();
  look();
  largestEdible();
  EXPECT_EQ(shapes->getDelayedShapeCount(), 0u);
}

TEST_F(EngineQueriesTest, TheMouthProbeTakesTheLargestEdibleOverAllThreeRays) {
  // Rays along y = 0, -10 and 10 to x = 310. Areas in the names; only the
  // ones the seeker's mouth list eats (code 3) count.
  struct Target {
    const char *name;
    double x, y, area;
    int code;
  };
  // The largest edible wins, wherever it is. "upper20" at x = 150 beats "lower12" at 80, and
  // "inedible50" in front of it on the same ray does not hide it. "aside100" is the largest of
  // all, but spans y from 37 to 43, clear of the ray at 10. In the row on the centre ray, the
  // largest is neither the first nor the last met.
  const Target all[] = {
      {"centre5", 150, 0, 5, 3},   {"upper20", 150, -10, 20, 3}, {"lower12", 80, 10, 12, 3},
      {"inedible50", 100, -10, 50, 2}, {"aside100", 150, 40, 100, 3},
      // Several along the centre ray: every one is seen.
      {"row1", 40, 0, 1, 3},   {"row7", 100, 0, 7, 3},   {"row3", 200, 0, 3, 3},
      {"row4", 250, 0, 4, 3},
  };
  struct Case {
    std::set<std::string> present;
    const char *expected;
  } cases[] = {
      {{"centre5", "upper20", "lower12", "inedible50", "aside100"}, "upper20"},
      {{"centre5", "lower12", "inedible50", "aside100"}, "lower12"},
      {{"centre5", "inedible50"}, "centre5"},
      {{"inedible50", "aside100"}, "none"},
      {{"row1", "row7", "row3", "row4"}, "row7"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expected);
    TearDown();
    SetUp();
    placeSeeker(0, 0, 100, 0);
    controller.setSpeed(0);
    for (const Target &t : all) {
      if (!c.present.count(t.name))
        continue;
      Entity e = put(t.name, t.x, t.y, 3, t.area);
      // List 1 is the mouth list, and this is the code that decides. The inedible target gets 2
      // here but 3 in the body list, so a search reading the wrong list would return it.
      seeker->setCode(e.get(), 1, t.code);
      // The body list never decides.
      seeker->setCode(e.get(), 0, 3);
    }
    EXPECT_EQ(largestEdible(), c.expected);
  }
}

TEST_F(EngineQueriesTest, APlayersMouthProbeLooksAlongItsOwnSpeedAlone) {
  // "up" lies 150 above, "right" 150 to the right; the drive is 2 widths.
  struct Case {
    const char *what;
    bool player;
    // A player's reach is its speed times the factor: 100 * 1 ends the ray at 110, short of the
    // target's near side at 147. A creature with a controller speed of 20 has a drive of 400, so
    // half of 100 + 400 gives 250 and the ray ends at 260. Standing still, the player has no speed
    // and uses its angle, while the creature's drive of 40 makes it use its zero velocity.
    double angle, vx, speed, minLength;
    const char *expected;
  } cases[] = {
      {"a still player: its angle", true, 90, 0, 2, 300, "up"},
      {"a still creature with drive: the direction of no velocity", false, 90, 0, 2, 300,
       "right"},
      {"a player reaches speed times factor", true, 90, 100, 20, 0, "none"},
      {"a creature reaches half of speed and drive", false, 90, 100, 20, 0, "right"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    makeSeeker(0, 0, c.vx, 0, c.angle);
    seeker->setPlayerFlag(c.player);
    add(seeker);
    // Makes both targets edible, so the direction and length of the rays alone decide the outcome.
    seeker->setDefaultCode(1, 3);
    controller.setSpeed(c.speed);
    put("up", 0, -150, 3);
    put("right", 150, 0, 3);
    EXPECT_EQ(largestEdible(1, c.minLength), c.expected);
  }
}

} // namespace
