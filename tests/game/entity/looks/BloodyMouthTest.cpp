/*
 * Checks how blood gathers round an entity's mouth, how it fades in and out, and which pictures
 * show it. The amount is added directly, while the shown level trails behind it and moves only
 * when the mouth is updated with its entity, whose area, water state and body speed set the pace.
 * That is why those tests need an entity with a real body in the world. The picture tests work on
 * a posed skeleton instead and compare the pairs of cell and picture handed to a callback.
 */
#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/looks/ParticleTestSupport.h"

#include <string>
#include <vector>

#include "atlas/ImageMaps.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BloodyMouth.h"
#include "entity/looks/SkeletonPose.h"
#include "game/entity/FaceTestSupport.h"
#include "shell/Timer.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// An entity the test can put in the water.
class WetEntity : public ElementEntity {
public:
  void setInWater(bool value) { m_motion.inWater = value; }
};

class BloodyMouthTest : public EntityWorldFixture {
protected:
  // An entity of area 100 with a body in the engine's world.
  boost::shared_ptr<WetEntity> placed() {
    boost::shared_ptr<WetEntity> e = boost::make_shared<WetEntity>();
    e->setNatWidth(100);
    e->setNatDiameter(100);
    boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
    circle->setRadius(0.5);
    e->getCollisionShapes()->addShape(circle);
    // Without water damping the engine does not slow a wet entity, so the speed a row sets is the
    // speed the washing sees.
    e->setWaterLinearDamping(0.0f);
    add(e);
    // The expected numbers below rest on this area: a full level needs 100 x 0.2 = 20 units of
    // blood.
    e->setArea(100.0);
    return e;
  }
};

TEST_F(BloodyMouthTest, TwentyUnitsOnAnAreaOfAHundredShowFullyInTheThirteenthFrame) {
  boost::shared_ptr<WetEntity> e = placed();
  ASSERT_DOUBLE_EQ(e->getArea(), 100.0);
  BloodyMouth mouth;
  mouth.addBlood(20.0);
  for (int frame = 1; frame <= 14; ++frame) {
    mouth.update(*e);
    // Twelve frames give 0.96; the thirteenth would give 1.04 and is held at 1. The fourteenth
    // shows that the level stays there.
    EXPECT_NEAR(mouth.getLevel(), std::min(1.0, 0.08 * frame), 1e-9) << frame;
  }
  EXPECT_DOUBLE_EQ(mouth.getAmount(), 20.0) << "out of the water the blood stays";
}

TEST_F(BloodyMouthTest, TheLevelFollowsTheAmountBothWaysAndTheAmountIsCapped) {
  struct Row {
    // The level and amount before and after a single update.
    double amount, levelBefore, level, amountAfter;
  };
  // Target = amount / area / 0.2; the level moves by at most 0.08 a frame;
  // the amount stays within half the area.
  const Row rows[] = {{10.0, 0.0, 0.08, 10.0},   {10.0, 0.5, 0.5, 10.0}, {10.0, 0.9, 0.82, 10.0},
                      {80.0, 0.0, 0.08, 50.0},   {0.0, 0.05, 0.0, 0.0},  {-5.0, 0.0, 0.0, 0.0}};
  boost::shared_ptr<WetEntity> e = placed();
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << row.amount << " from " << row.levelBefore);
    BloodyMouth mouth;
    // Reach the starting level first.
    mouth.addBlood(row.levelBefore * 20.0);
    // At 0.08 a frame, 20 frames can climb 1.6, enough for the highest starting level of 0.9.
    for (int i = 0; i < 20; ++i)
      mouth.update(*e);
    ASSERT_NEAR(mouth.getLevel(), row.levelBefore, 1e-9);
    // The difference may be negative, which takes blood away: from level 0.9 the mouth holds 18
    // units, so reaching 10 adds -8. The row of 80 ends at 50, half the area, and its level still
    // rises by just one step.
    mouth.addBlood(row.amount - mouth.getAmount());
    mouth.update(*e);
    EXPECT_NEAR(mouth.getLevel(), row.level, 1e-9);
    EXPECT_NEAR(mouth.getAmount(), row.amountAfter, 1e-9);
  }
}

TEST_F(BloodyMouthTest, WaterWashesTheBloodOffFasterTheFasterTheEntityMoves) {
  struct Row {
    bool inWater;
    Point2D velocity;
    double lossPerFrame;
  };
  // The rate grows evenly with speed, from 0.2 at rest to 2 at 500, and then stays: at 250 it is
  // 1.1, so a frame takes 0.016 x 1.1 x 20 = 0.352. The velocity (300, 400) has length 500, and
  // 900 washes no faster.
  const Row rows[] = {{false, Point2D(600, 0), 0.0},
                      {true, Point2D(0, 0), 0.064}, // 0.016 x 0.2 x 20
                      {true, Point2D(250, 0), 0.352},
                      {true, Point2D(300, 400), 0.64}, // 0.016 x 2 x 20
                      {true, Point2D(0, -900), 0.64}};
  for (const Row &row : rows) {
    SCOPED_TRACE(::testing::Message() << row.inWater << " at " << row.velocity.x << ", " << row.velocity.y);
    boost::shared_ptr<WetEntity> e = placed();
    e->setInWater(row.inWater);
    e->setLinearVelocity(row.velocity);
    // The speed is read back from the body first, so a failure below lies in the washing and not
    // in the set-up.
    ASSERT_NEAR(e->getBodyVelocity().x, row.velocity.x, 1e-3);
    BloodyMouth mouth;
    mouth.addBlood(10.0);
    for (int frame = 1; frame <= 3; ++frame) {
      mouth.update(*e);
      EXPECT_NEAR(mouth.getAmount(), 10.0 - frame * row.lossPerFrame, 1e-6) << frame;
    }
    // Washed clean, never below nothing.
    for (int i = 0; i < 200; ++i)
      mouth.update(*e);
    // Even the slowest wash, 0.064 a frame, removes 10 units in 157 frames, so the 203 updates run
    // well past empty. The dry row keeps its blood.
    EXPECT_GE(mouth.getAmount(), 0.0);
    // The body leaves the world before the next row places its own entity.
    e->destroyPhysicsBody();
  }
}

class BloodPictureTest : public particletest::EffectsFixture {};

TEST_F(BloodPictureTest, EachMouthBoneGetsItsPictureAndSubstitutionsDrawThroughTheirTargets) {
  facetest::SkeletalEntity face;
  std::vector<CellPose *> cells;
  face.entity->getSkeletonPose()->getSortedCellPoses(cells);
  ASSERT_EQ(cells.size(), 2u);
  // The expected draws depend on this order of the sorted cells, so the first bone's name is
  // checked.
  CellPose *jaw = cells[0], *lip = cells[1];
  ASSERT_EQ(jaw->getBonePose()->getBone()->name, "jaw");

  ImageMaps *maps = ImageMaps::getInstance();
  const NamedCell *a = maps->getNamedCell("particle1"), *b = maps->getNamedCell("particle5"),
                  *c = maps->getNamedCell("particle5black"), *d = maps->getNamedCell("tireprint3");
  // A missing picture would be a null pointer and make the comparisons below meaningless.
  ASSERT_TRUE(a && b && c && d);
  BloodyMouth mouth;
  mouth.setMouthCells("jaw", "lip", "particle1", "particle5");
  // The arguments are the bone being drawn, the bone whose cell the picture is drawn through, and
  // the picture.
  mouth.addSubstitution("jaw", "jaw", "particle5black");
  mouth.addSubstitution("jaw", "lip", "tireprint3");
  mouth.addSubstitution("lip", "nose", "particle5black"); // no such bone
  mouth.addSubstitution("lip", "lip", "nosuchpicture");

  typedef std::vector<std::pair<const CellPose *, const NamedCell *>> Draws;
  struct Row {
    CellPose *cell;
    Draws draws;
  };
  // The jaw draws its own picture first and then its substitutions in the order they were added,
  // the last through the lip's cell. Both substitutions of the lip drop out, one for its bone and
  // one for its picture.
  const Row rows[] = {{jaw, {{jaw, a}, {jaw, c}, {lip, d}}}, {lip, {{lip, b}}}};
  for (const Row &row : rows) {
    Draws got;
    // Addresses are stored and compared, so the callback must be handed the pose's own cells, not
    // copies of them.
    mouth.forEachPicture(cells, *row.cell,
                         [&](const CellPose &through, const NamedCell *p) { got.push_back({&through, p}); });
    EXPECT_EQ(got, row.draws) << row.cell->getBonePose()->getBone()->name;
  }

  // The entity's set-up takes the bones and pictures in that order.
  BloodyMouth *made = face.entity->createBloodyMouth("lip", "jaw", "particle5black", "tireprint3");
  ASSERT_EQ(face.entity->getBloodyMouth(), made);
  for (const Row &row : {Row{jaw, {{jaw, d}}}, Row{lip, {{lip, c}}}}) {
    Draws got;
    made->forEachPicture(cells, *row.cell,
                         [&](const CellPose &through, const NamedCell *p) { got.push_back({&through, p}); });
    EXPECT_EQ(got, row.draws) << row.cell->getBonePose()->getBone()->name;
  }

  // Unknown pictures leave none, and nothing is drawn for them.
  BloodyMouth unknown;
  unknown.setMouthCells("jaw", "lip", "nosuch", "particle5");
  int draws = 0;
  unknown.forEachPicture(cells, *jaw, [&](const CellPose &, const NamedCell *) { ++draws; });
  EXPECT_EQ(draws, 0);
}

} // namespace
