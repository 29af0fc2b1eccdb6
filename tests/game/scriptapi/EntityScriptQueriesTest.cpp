/*
 * Calls the Lua functions that read entities and compares their results as text, one word per
 * value. Entities come in two kinds: named() registers one outside any level, so it has no body,
 * while placed() also puts it in the current sub-level and needs startPlay() first. Chunks find an
 * entity by its registered name, so C++ changes to the object show in the next query. An entity
 * from named() is gone once the last pointer to it is dropped, as the registry does not keep it
 * alive.
 */
#include "EntityScriptTestSupport.h"

#include <cmath>

#include "game/entity/FaceTestSupport.h"
#include "maths/Geometry.h"

using namespace entityscripttest;

namespace {

class EntityScriptQueriesTest : public EntityScriptTest {
protected:
  // A round entity known by name, outside any level.
  boost::shared_ptr<ElementEntity> named(const std::string &name, double x, double y,
                                         double width = 20.0) {
    boost::shared_ptr<ElementEntity> e = roundEntity(name, width);
    e->setInstanceName(name);
    e->setPosition(Point2D(x, y));
    ScriptableEntities::getInstance()->addEntity(e);
    return e;
  }
};

TEST_F(EntityScriptQueriesTest, AnEatenEntityIsNotAliveThoughItsNameStays) {
  startPlay();
  boost::shared_ptr<ElementEntity> eater = placed("eater", 0, 0, 60);
  boost::shared_ptr<ElementEntity> prey = placed("prey", 30, 0, 10);
  EXPECT_EQ(run("return entityIsAlive('prey')"), "true");
  eater->eat(prey, eater);
  EXPECT_EQ(run("return entityIsAlive('prey'), entityIsAlive('eater')"), "false true");
  EXPECT_EQ(ScriptableEntities::getInstance()->findEntity("prey"), prey);
  // Still in the eater's list, so its position is still its own.
  EXPECT_EQ(run("return getEntityPos('prey')"), "30 0");
}

TEST_F(EntityScriptQueriesTest, AGoneEntityKeepsItsLastPositionOnlyWhileTracking) {
  for (bool tracking : {true, false}) {
    SCOPED_TRACE(tracking);
    // Clears the names and must also switch tracking off, or the second round would still get 35
    // 45 instead of 0 0.
    ScriptableEntities::getInstance()->clear();
    boost::shared_ptr<ElementEntity> e = named("walker", 30, 40);
    if (tracking)
      run("trackLastEntityPositions()");
    ScriptableEntities::getInstance()->update();
    e->setPosition(Point2D(35, 45));
    ScriptableEntities::getInstance()->update();
    // Set after the last update, so it is what the living entity answers but not what tracking has
    // stored; that is 35 45.
    e->setPosition(Point2D(99, 99));
    EXPECT_EQ(run("return getEntityPos('walker')"), "99 99");
    e.reset();
    EXPECT_EQ(run("return getEntityPos('walker')"), tracking ? "35 45" : "0 0");
    EXPECT_EQ(run("return getEntityPos('walker2')"), "0 0");
  }
}

TEST_F(EntityScriptQueriesTest, AGoneEntityReadsAsAnUnknownName) {
  const char *queries[] = {"entityIsAlive(%s)",   "getShotPos(%s, 1, 1)", "getEntityArea(%s)",
                           "getEntityWidth(%s)",  "getEntityFlipY(%s)",   "getEntityAngle(%s)",
                           "getEntityVel(%s)",    "getEntityLivedFor(%s)", "isEntityUnderwater(%s)"};
  boost::shared_ptr<ElementEntity> e = named("ghost", 30, 40);
  e->setAngle(45.0);
  e->setFlipY(true);
  for (const char *query : queries) {
    SCOPED_TRACE(query);
    // Puts the quoted Lua name in place of the two characters %s, so one query text serves the
    // living, the gone and the unknown name.
    auto call = [&](const std::string &name) {
      std::string text = query;
      text.replace(text.find("%s"), 2, name);
      return run("return " + text);
    };
    const std::string living = call("'ghost'");
    e.reset();
    EXPECT_EQ(call("'ghost'"), call("'nobody'"));
    e = named("ghost", 30, 40);
    e->setAngle(45.0);
    e->setFlipY(true);
    EXPECT_EQ(call("'ghost'"), living) << "a new entity of the name is found again";
  }
}

TEST_F(EntityScriptQueriesTest, ShotPositionsTurnAndMirrorWithTheEntity) {
  // Width 20 at (100, 100); offsets are in widths, y down on screen.
  struct Case {
    // The offset turns counter-clockwise on screen: at 90 degrees one width to the right becomes
    // 20 up, 100 - 20 = 80. Flipping negates the y offset.
    double angle;
    bool flipped;
    const char *offsets;
    const char *expected;
  } cases[] = {
      {0, false, ", 1, 0", "120 100"},
      {90, false, ", 1, 0", "100 80"},
      {180, false, ", 1, 0", "80 100"},
      {0, false, ", 0, 1", "100 120"},
      {0, true, ", 0, 1", "100 80"},
      {90, false, "", "100 100"},
  };
  boost::shared_ptr<ElementEntity> e = named("gun", 100, 100, 20);
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + c.offsets);
    e->setAngle(c.angle);
    e->setFlipY(c.flipped);
    // Rounded to whole numbers in Lua, so tiny errors of the sine and cosine do not reach the text
    // comparison.
    EXPECT_EQ(run(std::string("local x, y = getShotPos('gun'") + c.offsets +
                  ") return math.floor(x + 0.5), math.floor(y + 0.5)"),
              c.expected);
  }
}

TEST_F(EntityScriptQueriesTest, BonesAreFoundInTheLevel) {
  // Declared before the entity, hence destroyed after it; the entity is handed only the raw
  // pointer.
  std::unique_ptr<Skeleton> skeleton = facetest::mouthSkeleton();
  boost::shared_ptr<ElementEntity> e = named("face", 50, 60, 100);
  e->setSkeleton(skeleton.get(), false);
  e->createSkeletonPose();
  e->poseSkeleton(0.0);

  // The root has no parent: its point twice and angle 0.
  const std::string root = run("return getEntityBoneBaseAndAngle('face', 'root')");
  double bx = 0, by = 0, tx = 0, ty = 0, angle = 0;
  std::istringstream(root) >> bx >> by >> tx >> ty >> angle;
  EXPECT_EQ(bx, tx);
  EXPECT_EQ(by, ty);
  EXPECT_EQ(angle, 0.0);

  // The jaw's base is the root's point, and it turns with the entity.
  auto jaw = [&](double entityAngle) {
    e->setAngle(entityAngle);
    std::istringstream in(run("return getEntityBoneBaseAndAngle('face', 'jaw')"));
    double v[5] = {};
    for (double &x : v)
      in >> x;
    EXPECT_TRUE(v[0] != v[2] || v[1] != v[3]);
    return std::vector<double>(v, v + 5);
  };
  const std::vector<double> level = jaw(0.0);
  EXPECT_NEAR(level[0], bx, 1e-3);
  EXPECT_NEAR(level[1], by, 1e-3);
  // The y difference is negated because y grows downwards while angles grow counter-clockwise.
  EXPECT_NEAR(level[4], atan2Degrees(-(level[3] - level[1]), level[2] - level[0]), 1e-3);
  const std::vector<double> turned = jaw(30.0);
  // Takes the difference into -180 to 180, so a turn past the wrap still counts: from 350 to 20 is
  // -330, which becomes 30.
  EXPECT_NEAR(std::remainder(turned[4] - level[4], 360.0), 30.0, 1e-3);
  EXPECT_EQ(run("return getEntityBoneBaseAndAngle('face', 'nose')"), "0 0 0 0 0");
}

TEST_F(EntityScriptQueriesTest, PointsLengthsAndAreasConvertBetweenSubLevels) {
  startPlay();
  // One step up maps p to p x ratio + place: ratios 0.25 and 0.4.
  EXPECT_EQ(run("return convertLevelPos(10, 20, 'sub0', 'sub1')"), "102.5 205");
  // Two steps: 10 x 0.25 + 100 = 102.5, then 102.5 x 0.4 - 40 = 1; for y, 205 x 0.4 + 30 = 112.
  EXPECT_EQ(run("return convertLevelPos(10, 20, 'sub0', 'sub2')"), "1 112");
  EXPECT_EQ(run("local x, y = convertLevelPos(10, 20, 'sub0', 'sub2') "
                "return convertLevelPos(x, y, 'sub2', 'sub0')"),
            "10 20");
  EXPECT_EQ(run("return convertLevelPos(10, 20, 'sub1', 'sub1')"), "10 20");
  // An unknown sub-level stands before the first.
  EXPECT_EQ(run("return convertLevelPos(10, 20, 'nowhere', 'sub1')"), "102.5 205");
  // Lengths take the ratios without the places: 10 x 0.25 x 0.4 = 1, and on the way back 10 is
  // divided by them, giving 100.
  EXPECT_EQ(run("return convertLevelDist(10, 'sub0', 'sub2'), convertLevelDist(10, 'sub2', 'sub0')"),
            "1 100");
  // Areas take the ratio squared: 10 x 0.25 x 0.25 = 0.625.
  EXPECT_EQ(run("return convertLevelArea(10, 'sub0', 'sub1'), convertLevelArea(10, 'sub2', 'sub2')"),
            "0.625 10");
  // Unlike a point, a length or area comes back unchanged when a sub-level is unknown.
  EXPECT_EQ(run("return convertLevelDist(10, 'sub0', 'nowhere'), convertLevelArea(10, 'nowhere', 'sub2')"),
            "10 10");
}

TEST_F(EntityScriptQueriesTest, ClosenessToAPlayerScalesTheTouchingDistance) {
  startPlay();
  // Radii 10 and 10, 15 apart: they overlap, but not at half the reach.
  window->addPlayer(boost::shared_ptr<ElementEntity>());
  // The empty player and this distant one come before the near one, so the query has to pass over
  // both to find it.
  window->addPlayer(named("far", 500, 0));
  window->addPlayer(named("player", 0, 0));
  boost::shared_ptr<ElementEntity> visitor = named("visitor", 15, 0);
  // The distance must be less than factor x 20, the sum of the radii: 0.76 gives 15.2 and passes,
  // 0.75 gives exactly 15 and fails. Leaving the factor out also fails here, so the default is not
  // 1.
  struct Case {
    const char *factor;
    const char *expected;
  } cases[] = {{", 1", "true"}, {", 0.76", "true"}, {", 0.75", "false"}, {", 0.5", "false"}, {"", "false"}};
  for (const Case &c : cases)
    EXPECT_EQ(run(std::string("return isEntityCloseToAPlayer('visitor'") + c.factor + ")"), c.expected)
        << c.factor;
}

TEST_F(EntityScriptQueriesTest, PlainQueriesReadTheEntity) {
  startPlay();
  boost::shared_ptr<ElementEntity> e = placed("fish", 10, 20, 40);
  e->setAngle(33);
  e->setFlipY(true);
  e->setArea(1234);
  e->setLinearVelocity(Point2D(30, -60));
  EXPECT_EQ(run("return getEntityAngle('fish'), getEntityFlipY('fish'), getEntityArea('fish'), "
                "getEntityWidth('fish')"),
            "33 true 1234 40");
  EXPECT_EQ(run("local x, y = getEntityVel('fish') return math.floor(x + 0.5), math.floor(y + 0.5)"),
            "30 -60");
  EXPECT_EQ(run("return isEntityUnderwater('fish'), getEntityLivedFor('fish')"), "false 0");
  step(10);
  EXPECT_NEAR(number("getEntityLivedFor('fish')"), 0.16, 1e-6);
  // Without a body the velocity reads as still, however it moves.
  boost::shared_ptr<ElementEntity> ghost = named("ghost", 0, 0);
  ghost->setPosition(Point2D(5, 5));
  // getEntityVel stands last because Lua keeps both results only from the last call in a list.
  EXPECT_EQ(run("return getEntityWidth('ghost'), getEntityVel('ghost')"), "20 0 0");
}

} // namespace
