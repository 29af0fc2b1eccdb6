/*
 * Checks that spawning by catalogue name copies a prototype into a level and launches the copy.
 * The fixture registers one prototype that carries an emitter, and a helper spawns from it with
 * fixed size, speed and spin, so that tests vary only name, direction and facing. Results are
 * checked first as the settings stored on the entity, then as the velocity of its physics body and
 * its path over a number of frames. The last test covers the same launch rule for an entity placed
 * directly, without the catalogue.
 */
#include "game/entity/control/ControllerTestSupport.h"

#include "entity/parts/EntityEmitter.h"
#include "entity/SpawnEntityFromCatalogue.h"

namespace {

const double PI = 3.14159265358979;

class SpawnTest : public ControllerWorld {
protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    // A spawner prototype: the copy must lose the emitter to become a body.
    prototype = addPrototype("hunt_spawn_ball", 10.0);
    prototype->setEmitter(boost::make_shared<EntityEmitter>(prototype.get()));
    owner = place("owner", 0.0, 0.0, 50.0);
  }

  // Spawns into layer 1 with priority 12 at (30, -40), at angle 15, width 40, speed 3 and spin 45.
  // The result is null when the name is unknown.
  boost::shared_ptr<ElementEntity> spawn(const std::string &name, double direction,
                                         bool faceDirection) {
    boost::shared_ptr<ElementEntity> out;
    spawnEntityFromCatalogue(out, owner.get(), name, level, 1, 12, Point2D(30.0, -40.0),
                             direction, 15.0, 40.0, 3.0, 45.0, faceDirection);
    return out;
  }

  boost::shared_ptr<ElementEntity> prototype;
  boost::shared_ptr<ElementEntity> owner;
};

TEST_F(SpawnTest, AKnownNamePlacesAScaledMovingSpawnInTheLayer) {
  boost::shared_ptr<ElementEntity> e = spawn("hunt_spawn_ball", 60.0, true);
  ASSERT_TRUE(e);
  EXPECT_NE(e, prototype);
  EXPECT_EQ(engine->findLayerOfElement(e.get()), 1);
  EXPECT_EQ(e->getLevel(), level);
  EXPECT_FALSE(e->getEmitter()) << "a copy of a spawner is a plain entity";
  EXPECT_NE(e->getBody(), nullptr);
  EXPECT_TRUE(prototype->getEmitter()) << "the prototype keeps its own";
  EXPECT_TRUE(e->isNewlySpawned());
  EXPECT_EQ(e->getLinkedEntity(), owner.get());
  EXPECT_EQ(e->getPriority(), 12);
  EXPECT_DOUBLE_EQ(e->getPosition().x, 30.0);
  EXPECT_DOUBLE_EQ(e->getPosition().y, -40.0);
  EXPECT_DOUBLE_EQ(e->getAngle(), 15.0);
  // Sized from the width: area and diameter follow it.
  EXPECT_DOUBLE_EQ(e->getWidth(), 40.0);
  EXPECT_DOUBLE_EQ(e->getArea(), e->calcAreaFromWidth(40.0));
  EXPECT_DOUBLE_EQ(e->getDiagonal(), 40.0);
  EXPECT_NE(e->getArea(), prototype->getArea());
  // Speed 3 along 60 degrees, in widths per second; the spin in degrees.
  EXPECT_NEAR(e->getInitialVelocityX(), 3.0 * std::cos(60.0 * PI / 180.0), 1e-12);
  EXPECT_NEAR(e->getInitialVelocityY(), -3.0 * std::sin(60.0 * PI / 180.0), 1e-12);
  EXPECT_DOUBLE_EQ(e->getInitialAngularVelocity(), 45.0);
  EXPECT_FALSE(e->getFlipY());
}

// Directions may lie outside one turn and count by their equivalent: 530 is 170 and 900 is 180,
// both flipped, while -1000 is 80 and stays unflipped. The limit itself is excluded: 270 is
// exactly ninety degrees from left and does not flip, but 91 does.
TEST_F(SpawnTest, ItFacesLeftOnlyWhenAskedAndAimedWithinNinetyOfLeft) {
  struct Case {
    double direction;
    bool faceDirection, flipped;
  } cases[] = {
      {170.0, true, true},  {80.0, true, false},  {190.0, true, true},
      {-170.0, true, true}, {530.0, true, true},  {270.0, true, false},
      {0.0, true, false},   {170.0, false, false}, {91.0, true, true},
      {900.0, true, true},  {-1000.0, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.direction << " " << c.faceDirection);
    boost::shared_ptr<ElementEntity> e = spawn("hunt_spawn_ball", c.direction, c.faceDirection);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getFlipY(), c.flipped);
  }
}

TEST_F(SpawnTest, AnUnknownNameSpawnsNothingWithOneLogLine) {
  // Counted before both attempts, so that a failed spawn leaving an entity behind would show.
  const int before = entityCount();
  EXPECT_FALSE(spawn("hunt_spawn_unheard_of", 0.0, true));
  boost::shared_ptr<ElementEntity> out = owner; // a stale value must not survive
  spawnEntityFromCatalogue(out, owner.get(), "hunt_spawn_unheard_of", level, 1, 0, Point2D(),
                           0.0, 0.0, 10.0, 1.0, 0.0, false);
  EXPECT_FALSE(out);
  EXPECT_EQ(entityCount(), before);
  // Two attempts with the same unknown name leave a single line, so a repeated failure does not
  // fill the log.
  EXPECT_EQ(logLinesWith("hunt_spawn_unheard_of"), 1);
}

TEST_F(SpawnTest, TheSpawnFliesOffAtItsSpeedInWidthsAndSpins) {
  // Set on the prototype before spawning, because the copy takes the setting over and a body with
  // fixed rotation would not spin.
  prototype->setFixedRotation(false);
  // Speed 3 widths per second at width 40 along 60 degrees; 45 degrees per
  // second counter-clockwise, which is clockwise for the body.
  boost::shared_ptr<ElementEntity> e = spawn("hunt_spawn_ball", 60.0, true);
  ASSERT_TRUE(e);
  const Point2D v = e->getBodyVelocity();
  // Speed 3 times width 40 gives 120 units per second, which at 60 degrees is 60 across and about
  // -104 down the y axis.
  EXPECT_NEAR(v.x, 120.0 * std::cos(60.0 * PI / 180.0), 1e-3);
  EXPECT_NEAR(v.y, -120.0 * std::sin(60.0 * PI / 180.0), 1e-3);
  EXPECT_NEAR(e->getBody()->GetAngularVelocity(), -45.0 * PI / 180.0, 1e-5);
  frame(50);
  const double t = 50 * g_stepTime;
  EXPECT_NEAR(e->getPosition().x, 30.0 + v.x * t, 0.01);
  EXPECT_NEAR(e->getPosition().y, -40.0 + v.y * t, 0.01);
  // The entity's angle grows although the body's angular velocity is negative, as the two count
  // rotation in opposite senses.
  EXPECT_NEAR(e->getAngle(), 15.0 + 45.0 * t, 0.01);
}

// The same initial velocity of (2, -1) becomes (40, -20) at width 20 and (160, -80) at width 80. A
// static entity gets none of it.
TEST_F(SpawnTest, AnEntityPlacedWithAnInitialVelocityMovesAtItsWidthTimesIt) {
  struct Case {
    double width, vx, vy;
    bool isStatic;
  } cases[] = {{20.0, 2.0, -1.0, false}, {80.0, 2.0, -1.0, false}, {20.0, 2.0, -1.0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << (c.isStatic ? " static" : ""));
    boost::shared_ptr<ElementEntity> e = creature("placed", c.width);
    e->setStatic(c.isStatic);
    // The velocity is set before the entity is added, so the body that appears in the world can
    // start out with it.
    e->setInitialVelocity(c.vx);
    e->setInitialVelocityY(c.vy);
    add(e);
    const double scale = c.isStatic ? 0.0 : c.width;
    EXPECT_NEAR(e->getBodyVelocity().x, c.vx * scale, 1e-3);
    EXPECT_NEAR(e->getBodyVelocity().y, c.vy * scale, 1e-3);
  }
}

} // namespace
