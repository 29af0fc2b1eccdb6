/*
 * Checks the globals that change how an entity looks: animation, colours, emitter and walking
 * style. Each test runs Lua against one registered entity, "puppet", and then reads the entity's
 * own state. Animation tests first give it a skeleton and advance time by calling poseSkeleton
 * directly, so no level has to run.
 */
#include "EntityScriptTestSupport.h"

#include "entity/looks/IndexedCellColours.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/FaceTestSupport.h"

using namespace entityscripttest;

namespace {

class EntityScriptLooksTest : public EntityScriptTest {
protected:
  void SetUp() override {
    EntityScriptTest::SetUp();
    entity = roundEntity("puppet", 20);
    entity->setInstanceName("puppet");
    ScriptableEntities::getInstance()->addEntity(entity);
  }
  void giveSkeleton() {
    // The fixture keeps the skeleton and the entity receives a raw pointer, so the skeleton has to
    // outlive its use there. Members are destroyed in reverse order, which releases the fixture's
    // entity reference first.
    skeleton = facetest::mouthSkeleton();
    entity->setSkeleton(skeleton.get(), false);
    entity->createSkeletonPose();
  }
  // Refers to the live track, so each call sees what the last script did. The tests call
  // giveSkeleton() before they use it.
  const AnimationTrackPlayer &track() const { return entity->getAnimationPlayer()->getFirst(); }

  std::unique_ptr<Skeleton> skeleton;
  boost::shared_ptr<ElementEntity> entity;
};

TEST_F(EntityScriptLooksTest, AnAnimationPlayedOnceIsDoneAtItsEnd) {
  giveSkeleton();
  run("playAnim('puppet', 'attack', 1, false)");
  EXPECT_EQ(track().getAnimIndex(), 10);
  EXPECT_EQ(run("return isAnimDone('puppet')"), "false");
  entity->poseSkeleton(0.5);
  EXPECT_EQ(run("return isAnimDone('puppet')"), "false");
  // Brings the total to 1.1 seconds, past the end of the animation; at 0.5 it was still running.
  entity->poseSkeleton(0.6);
  EXPECT_EQ(run("return isAnimDone('puppet')"), "true");
  // A looping one never is; a name the skeleton lacks holds the rest pose.
  run("playAnim('puppet', 'walk', 1, true)");
  entity->poseSkeleton(2.0);
  EXPECT_EQ(run("return isAnimDone('puppet')"), "false");
  // Names are matched by case: "Walk" is not "walk". The index becomes -1, and holding the rest
  // pose counts as done.
  run("playAnim('puppet', 'Walk', 1, true)");
  EXPECT_EQ(track().getAnimIndex(), -1);
  EXPECT_EQ(run("return isAnimDone('puppet')"), "true");
}

TEST_F(EntityScriptLooksTest, PlayingTheSameAnimationKeepsItsTime) {
  giveSkeleton();
  run("setAnim('puppet', 'idle', 1, 0.5, true)");
  EXPECT_EQ(track().getAnimIndex(), 0);
  EXPECT_FLOAT_EQ(track().getTime(), 0.5f);
  // Same animation, new speed: the time stays at 0.5. Only the change to another animation below
  // sets it back to 0.
  run("playAnim('puppet', 'idle', 2, true)");
  EXPECT_FLOAT_EQ(track().getTime(), 0.5f);
  run("playAnim('puppet', 'swim', 2, true)");
  EXPECT_EQ(track().getAnimIndex(), 3);
  EXPECT_FLOAT_EQ(track().getTime(), 0.0f);
  // Without a skeleton nothing plays and nothing is done.
  boost::shared_ptr<ElementEntity> stone = roundEntity("stone", 10);
  stone->setInstanceName("stone");
  ScriptableEntities::getInstance()->addEntity(stone);
  run("playAnim('stone', 'walk', 1, true) playAnimBlend('stone', 'walk', 1, true, 0.2) "
      "setAnim('stone', 'walk', 1, 0, true)");
  // Having no skeleton differs from naming an unknown animation, which answers true.
  EXPECT_EQ(run("return isAnimDone('stone')"), "false");
}

TEST_F(EntityScriptLooksTest, BlendingToTheAnimationFadedToDoesNotRestartTheFade) {
  giveSkeleton();
  run("setAnim('puppet', 'idle', 1, 0, true) playAnimBlend('puppet', 'run', 1, true, 1)");
  entity->poseSkeleton(0.25);
  ASSERT_TRUE(track().isSwitching());
  EXPECT_EQ(track().getPendingAnim(), 2);
  // Repeats the target of the running fade. The new speed applies at once, but the fade goes on:
  // 0.25 + 0.8 = 1.05 seconds passes its length of 1, whereas a restarted one would stand at 0.8.
  run("playAnimBlend('puppet', 'run', 3, true, 1)");
  EXPECT_FLOAT_EQ(track().getSpeed(), 3.0f);
  // A second of fading in all: a restarted fade would still run.
  entity->poseSkeleton(0.8);
  EXPECT_FALSE(track().isSwitching());
  EXPECT_EQ(track().getAnimIndex(), 2);
}

TEST_F(EntityScriptLooksTest, ColourizeIndicesGrowTheTableAndNegativeOnesWriteNothing) {
  run("addColourForColourizeIndex('puppet', -1, 1, 0, 0, 1)");
  // The table is created by the first valid write, so a refused index leaves none behind.
  EXPECT_EQ(entity->getCellColours(), nullptr);
  // The index 2.6 is rounded to 3, so the table grows to four entries, 0 to 3. Components are held
  // to the range 0 to 1: 2 becomes 1 and -1 becomes 0.
  run("addColourForColourizeIndex('puppet', 2.6, 2, 0.5, -1, 1)");
  ASSERT_NE(entity->getCellColours(), nullptr);
  EXPECT_EQ(entity->getCellColours()->getCount(), 4);
  const Colour c = entity->getCellColours()->getColour(3);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.5f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
}

TEST_F(EntityScriptLooksTest, TintAndEffectColoursAreSeparate) {
  run("setScriptableColour('puppet', 0.5, 0.25, 1, 0.75) setEffectColour('puppet', 0.1, 0.2, 0.3)");
  const Colour tint = entity->getColour();
  const Colour effect = entity->getBodyColour();
  EXPECT_FLOAT_EQ(tint.g, 0.25f);
  EXPECT_FLOAT_EQ(tint.a, 0.75f);
  EXPECT_FLOAT_EQ(effect.b, 0.3f);
  // setEffectColour takes no alpha, and the colour comes out opaque.
  EXPECT_FLOAT_EQ(effect.a, 1.0f);
  // Missing components read as 0: black and clear.
  run("setScriptableColour('puppet')");
  EXPECT_FLOAT_EQ(entity->getColour().r, 0.0f);
  EXPECT_FLOAT_EQ(entity->getColour().a, 0.0f);
  // Clearing the tint must leave the effect colour as it was.
  EXPECT_FLOAT_EQ(entity->getBodyColour().b, 0.3f);
}

TEST_F(EntityScriptLooksTest, SwitchingTheEmitterOnDrawsAFreshWait) {
  boost::shared_ptr<EntityEmitter> emitter = boost::make_shared<EntityEmitter>(entity.get());
  EntityEmitter::Settings settings;
  settings.emitMinPeriod = 2.0;
  settings.emitMaxPeriod = 3.0;
  emitter->setSettings(settings);
  entity->setEmitter(emitter);
  EXPECT_EQ(run("return getDisableEmitter('puppet')"), "false");
  run("setDisableEmitter('puppet', true)");
  EXPECT_EQ(run("return getDisableEmitter('puppet')"), "true");
  // Switching off works through the timer: it is set to a wait so long that nothing is emitted in
  // practice.
  EXPECT_EQ(emitter->getEmitTimer(), 10000000.0);
  run("setDisableEmitter('puppet', false)");
  EXPECT_EQ(run("return getDisableEmitter('puppet')"), "false");
  // The wait must come from the settings' range of 2 to 3 again; a timer left at its switched-off
  // value would keep the emitter silent.
  EXPECT_GE(emitter->getEmitTimer(), 2.0);
  EXPECT_LE(emitter->getEmitTimer(), 3.0);
}

TEST_F(EntityScriptLooksTest, WalkingStylesSwitch) {
  entity->setWalkInWater(true);
  // The toggle is given the number 1 here, which must count as true.
  run("entitySetWalking('puppet', true) entitySetWalkingRunningToggle('puppet', 1)");
  EXPECT_TRUE(entity->getWalkStyle());
  EXPECT_TRUE(entity->getRunStyle());
  run("entitySetWalking('puppet', false) entitySetWalkingRunningToggle('puppet', false)");
  EXPECT_FALSE(entity->getWalkStyle());
  EXPECT_FALSE(entity->getRunStyle());
}

} // namespace
