/*
 * Calls the Lua functions that create, move, hurt and remove entities, then checks the C++ side:
 * the entity, its Box2D body, the engine's layers, the recorded calls of the play screen and the
 * log. New entities come from the definition added in SetUp and are found again by the name that
 * createEntity returns. Tests that need bodies or layers call startPlay() first, since those
 * belong to a played sub-level. Damage and motion are then followed by stepping the engine.
 */
#include "EntityScriptTestSupport.h"

#include <box2d/box2d.h>

#include <cmath>

using namespace entityscripttest;

namespace {

class EntityScriptStateTest : public EntityScriptTest {
protected:
  void SetUp() override {
    EntityScriptTest::SetUp();
    ElementEntityDefs::getInstance()->add(roundEntity("ball", 30.0));
  }
  boost::shared_ptr<ElementEntity> entity(const std::string &name) {
    return ScriptableEntities::getInstance()->findEntity(name);
  }
  // The log lines of createEntity.
  int logLines() const {
    std::istringstream in(debugLog());
    int n = 0;
    for (std::string line; std::getline(in, line);)
      n += line.find("createEntity") != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(EntityScriptStateTest, CreatedEntitiesTakeTheirOptionalArguments) {
  startPlay();
  // definition, x, y, angle, velocity x and y (widths per second), area,
  // spin, priority, then transition levels, point multiplier and layer.
  struct Case {
    const char *optional;
    int transitionLevels;
    // Taken only when the transition levels before it are a number: with 'x' there, 2.5 is ignored
    // and the multiplier stays 1. The layer is read on its own, so the 0 behind still counts.
    double pointMult;
    int layer;
  } cases[] = {
      {"", 1, 1.0, kCharacterLayer},
      {", 3", 3, 1.0, kCharacterLayer},
      {", 3, 2.5", 3, 2.5, kCharacterLayer},
      {", 'x', 2.5, 0", 1, 1.0, 0},
      {", 2, 0.5, 0", 2, 0.5, 0},
      {", 2, 'y', 0", 2, 1.0, 0},
      {", nil, nil, 0", 1, 1.0, 0},
  };
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.optional);
    // createEntity numbers its names from 0, one per call, so the round's index gives the expected
    // name.
    const std::string name = "cse" + std::to_string(n++);
    EXPECT_EQ(run(std::string("return createEntity('ball', 10, 20, 45, 2, 0, 900, 0, 6") + c.optional + ")"),
              "'" + name + "'");
    boost::shared_ptr<ElementEntity> e = entity(name);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getScriptName(), name);
    EXPECT_EQ(e->getDefinitionName(), "ball");
    EXPECT_EQ(e->getLevel(), level());
    EXPECT_EQ(e->getTransitionLevels(), c.transitionLevels);
    EXPECT_DOUBLE_EQ(e->getPointMult(), c.pointMult);
    EXPECT_EQ(engine()->findLayerOfElement(e.get()), c.layer);
    EXPECT_EQ(text(e->getPosition()), "10 20");
    EXPECT_DOUBLE_EQ(e->getAngle(), 45.0);
    EXPECT_DOUBLE_EQ(e->getArea(), 900.0);
    EXPECT_EQ(e->getPriority(), 6);
    // The body starts at two widths a second.
    ASSERT_NE(e->getBody(), nullptr);
    EXPECT_NEAR(e->getLinearVelocity().x, 2.0 * e->getWidth(), 1e-3);
  }
}

TEST_F(EntityScriptStateTest, EveryCallUsesUpAName) {
  startPlay();
  // The middle call fails but still takes cse1, so the third gets cse2. A definition name alone is
  // enough to create an entity.
  EXPECT_EQ(run("return createEntity('ball'), createEntity('no such kind'), createEntity('ball')"),
            "'cse0' 'cse1' 'cse2'");
  EXPECT_TRUE(entity("cse0"));
  EXPECT_FALSE(entity("cse1"));
  EXPECT_TRUE(entity("cse2"));
  // The unknown definition says so.
  EXPECT_NE(debugLog().find("no such kind"), std::string::npos);
  EXPECT_EQ(logLines(), 1);
  // Clearing the registry starts the numbering again at cse0.
  ScriptableEntities::getInstance()->clear();
  EXPECT_EQ(run("return createEntity('ball')"), "'cse0'");
}

TEST_F(EntityScriptStateTest, WithoutAPlaceToPutItNothingIsCreated) {
  // No play screen, then a sub-level without the asked layer.
  EXPECT_EQ(run("return createEntity('ball', 1, 2, 0, 0, 0, 100, 0, 0)"), "'cse0'");
  EXPECT_FALSE(entity("cse0"));
  EXPECT_EQ(logLines(), 1);
  startPlay();
  // The sub-level has layers 0 and 1, so layer 5 does not exist; the name is used up all the same.
  EXPECT_EQ(run("return createEntity('ball', 1, 2, 0, 0, 0, 100, 0, 0, 1, 1, 5)"), "'cse1'");
  EXPECT_FALSE(entity("cse1"));
  std::vector<boost::shared_ptr<ElementEntity>> all;
  // Looks in the engine too, in case an entity was added there without being registered.
  engine()->collectEntities(all);
  EXPECT_TRUE(all.empty());
  EXPECT_EQ(logLines(), 2);
}

TEST_F(EntityScriptStateTest, AngleAndPositionMoveTheBody) {
  startPlay();
  boost::shared_ptr<ElementEntity> e = placed("mover", 10, 20);
  boost::shared_ptr<ElementEntity> rock = placed("rock", 100, 100);
  ASSERT_NE(e->getBody(), nullptr);
  run("setEntityAngle('mover', 90)");
  // The body counts radians in the opposite direction, so 90 degrees is -pi/2.
  EXPECT_NEAR(e->getBody()->GetAngle(), -M_PI / 2, 1e-6);
  EXPECT_DOUBLE_EQ(e->getAngle(), 90.0);
  run("setEntityPos('mover', 200, -100)");
  // Body units are 0.03 of level units: 200 x 0.03 = 6 and -100 x 0.03 = -3.
  EXPECT_NEAR(e->getBody()->GetPosition().x, 6.0, 1e-5);
  EXPECT_NEAR(e->getBody()->GetPosition().y, -3.0, 1e-5);
  EXPECT_NEAR(e->getBody()->GetAngle(), -M_PI / 2, 1e-6);
  EXPECT_EQ(text(e->getPosition()), "200 -100");
  // What the body holds is what the next update reads back.
  step();
  EXPECT_NEAR(e->getPosition().x, 200.0, 1e-3);
  EXPECT_NEAR(e->getAngle(), 90.0, 1e-3);
  // A static body is placed too.
  rock->getBody()->SetType(b2_staticBody);
  run("setEntityPos('rock', 40, 50)");
  EXPECT_NEAR(rock->getBody()->GetPosition().x, 1.2, 1e-5);
  EXPECT_NEAR(rock->getBody()->GetPosition().y, 1.5, 1e-5);
}

TEST_F(EntityScriptStateTest, VelocityMovesOnlyBodiesThatCanMove) {
  startPlay();
  boost::shared_ptr<ElementEntity> ball = placed("ball", 0, 0);
  boost::shared_ptr<ElementEntity> rock = placed("rock", 100, 0);
  // Box2D ignores a velocity set on a static body, so the rock has to read 0 0.
  rock->getBody()->SetType(b2_staticBody);
  run("setEntityVel('ball', 30, -60) setEntityVel('rock', 30, -60)");
  EXPECT_EQ(run("local x, y = getEntityVel('ball') return math.floor(x + 0.5), math.floor(y + 0.5)"),
            "30 -60");
  EXPECT_EQ(run("return getEntityVel('rock')"), "0 0");
}

TEST_F(EntityScriptStateTest, TwoHitsWithinTheDamageClockHurtOnce) {
  startPlay();
  placed("shark", 0, 0, 40)->setDamage(1.0);
  boost::shared_ptr<ElementEntity> diver = placed("diver", 200, 0);
  run("damageEntity('shark', 'diver')");
  EXPECT_EQ(diver->getTimeSinceDamage(), 0.0);
  step(60);
  run("damageEntity('shark', 'diver')");
  // Sixty steps of 0.016 are 0.96; a hit that counted would have set the time back to 0. After
  // forty more steps it is 1.6, and the next hit counts again.
  EXPECT_NEAR(diver->getTimeSinceDamage(), 0.96, 1e-6);
  step(40);
  // The hit on an unknown name has to pass without a Lua error.
  run("damageEntity('shark', 'diver') damageEntity('diver', 'nobody')");
  EXPECT_EQ(diver->getTimeSinceDamage(), 0.0);
}

TEST_F(EntityScriptStateTest, RemovalDestructionAndEatingTakeEntitiesOut) {
  startPlay();
  for (const char *name : {"a", "b", "c"})
    placed(name, 0, 0)->setPoints(-5);
  boost::shared_ptr<ElementEntity> eater = placed("eater", 50, 0, 60);
  // The second destroyEntity call on the same entity must score nothing.
  run("removeEntity('a') destroyEntity('b') destroyEntity('b') eatEntity('eater', 'c')");
  EXPECT_EQ(run("return entityIsAlive('a'), entityIsAlive('b'), entityIsAlive('c'), entityIsAlive('eater')"),
            "false false false true");
  // Destruction scores the entity's points once, a penalty here; a silent
  // removal scores nothing.
  EXPECT_EQ(window->count("removePoints"), 1);
  EXPECT_EQ(window->count("addPoints"), 0);
  ASSERT_NE(window->find("removePoints"), nullptr);
  // The amount is handed over as a positive number: -5 points become removePoints with 5.
  EXPECT_EQ(window->find("removePoints")->amount, 5.0);
  // The destroyed entity must still be found by name, as its position is read here.
  EXPECT_EQ(text(window->find("removePoints")->position), text(entity("b")->getPosition()));
  ASSERT_EQ(eater->getEatenList().size(), 1u);
  EXPECT_EQ(eater->getEatenList()[0], entity("c"));
  // Neither eats what has already gone.
  run("eatEntity('eater', 'a')");
  EXPECT_EQ(eater->getEatenList().size(), 1u);
}

TEST_F(EntityScriptStateTest, SettersReachTheEntity) {
  boost::shared_ptr<ElementEntity> e = roundEntity("crab", 20);
  e->setInstanceName("crab");
  ScriptableEntities::getInstance()->addEntity(e);
  // Priority and special are whole numbers, so the script's values are rounded: 4.5 to 5 and 2.4
  // to 2.
  run("setEntityPriority('crab', 4.5) setScriptableSpecial('crab', 2.4) "
      "setEntityPoints('crab', true, 250) setScriptableEntityAngular('crab', 120, 480)");
  EXPECT_EQ(e->getPriority(), 5);
  EXPECT_EQ(e->getSpecial(), 2);
  EXPECT_TRUE(e->getPointMultFixed());
  EXPECT_DOUBLE_EQ(e->getPointMult(), 250.0);
  EXPECT_DOUBLE_EQ(e->getMaxTurnRate(), 120.0);
  EXPECT_DOUBLE_EQ(e->getTurnAcceleration(), 480.0);
  // nil for the flag means false, so the multiplier is no longer fixed.
  run("setEntityPoints('crab', nil, 1.5)");
  EXPECT_FALSE(e->getPointMultFixed());
  EXPECT_DOUBLE_EQ(e->getPointMult(), 1.5);
}

} // namespace
