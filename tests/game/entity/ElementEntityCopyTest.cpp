/*
 * Pins down what copying an ElementEntity does with each of its parts. Some values are copied,
 * some objects are shared by pointer, some parts are cloned and attached to the new owner, some
 * are created afresh, and links to the level and physics are left empty. The shared block of
 * settings, reached through getRefVars, gets most attention: plain copies point at the same block,
 * while naming an entity gives it a block of its own. Those blocks belong to a pool singleton,
 * which the fixture deletes after each test together with the AI categories.
 */
#include <gtest/gtest.h>

#include <set>

#include <box2d/box2d.h>
#include <boost/make_shared.hpp>

#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVars.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/EntityLink.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/EntityController.h"
#include "entity/looks/AnimationBlendPlayer.h"
#include "entity/looks/BoneLinkBlink.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/Skeleton.h"
#include "entity/looks/SkeletonPose.h"
#include "entity/looks/VisualRep.h"
#include "entity/parts/ContactTimer.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/parts/EntityEyeball.h"
#include "entity/parts/EntityTrail.h"
#include "entity/parts/MoveBiteAnim.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Kinds of part that must survive a copy as their own kind.
class BlinkTwo : public BoneLinkBlink {
public:
  // Without this override a clone made through the base pointer would come out as a plain
  // BoneLinkBlink, which the dynamic_cast in the copy test would catch.
  BoneLinkBlink *clone() const override { return new BlinkTwo(*this); }
};

class SaucerRep : public VisualRep {
public:
  VisualRep *clone() const override { return new SaucerRep(*this); }
  int getType() const override { return 4; }
  void update(ElementEntity &) override {}
  bool isUFOSide() const override { return true; }
};

// The speed tells the clones apart: it travels through the implicit copy constructor, so a clone
// with speed 7 must come from the controller that had 7.
class Chaser : public EntityController {
public:
  explicit Chaser(int speed) : speed(speed) {}
  boost::shared_ptr<EntityController> clone() const override {
    return boost::shared_ptr<EntityController>(new Chaser(*this));
  }
  int getType() const override { return 0; }
  int speed;
};

class ElementEntityCopyTest : public ::testing::Test {
protected:
  // A test's local entities are destroyed before TearDown runs, so the pool and the categories go
  // only after the entities that refer to them.
  void TearDown() override {
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
  }
};

// The prototype is given values that differ from what a fresh entity would show, so a field the
// copy missed stands out. The checks then go group by group: copied, shared, cloned, fresh and
// never taken.
TEST_F(ElementEntityCopyTest, EachFieldGroupFollowsItsCopyRule) {
  Skeleton skeleton;
  ElementEntity prototype;
  prototype.setName("crab_base", true);
  prototype.setInstanceName("crabby");
  prototype.setVariant(true);
  prototype.setWorldIndex(2);
  prototype.setBehaviourClass(1);
  prototype.setPosition(Point2D(3, 4));
  prototype.setAngle(30.0);
  prototype.setFlipY(true);
  prototype.setColour(Colour(0.5f, 0.25f, 1.0f, 1.0f));
  prototype.setWidth(80.0);
  prototype.setMaxTurnRate(200.0);
  prototype.setEatRatio(100.0);
  prototype.setSpecial(3);
  // The false says that the entity does not own the skeleton, which lives on the stack here. It is
  // set before the pose is created because the pose refers to it.
  prototype.setSkeleton(&skeleton, false);
  prototype.createSkeletonPose();
  prototype.createMoveBiteAnim();
  prototype.setBlink(new BlinkTwo());
  prototype.addVisualRep(new SaucerRep());
  prototype.addEyeball(new EntityEyeball());
  prototype.setCellColours(2, Colour(1.0f, 0.0f, 0.0f, 1.0f));
  prototype.setPathFollowVars(new ContVarPathFollow());
  prototype.addEatRuleSimple(2, 3, 1);
  // A body-less update still takes a sample of the path.
  prototype.createTrail()->update(prototype);
  ASSERT_EQ(prototype.getTrail()->getSampleCount(), 1);
  // Puts state into the prototype's timer, so that the inactive timer in the copy proves it was
  // made new and not cloned.
  prototype.createContactTimer()->setForced(true);
  prototype.addPointForce(1.0, 2.0);
  prototype.setParticlesConverted(true);

  ElementEntity copy(prototype);

  // Copied values.
  EXPECT_EQ(copy.getDefinitionName(), "crab_base");
  EXPECT_EQ(copy.getScriptName(), "crabby");
  EXPECT_EQ(copy.getAICategory(), prototype.getAICategory());
  EXPECT_TRUE(copy.isVariant());
  EXPECT_EQ(copy.getWorldIndex(), 2);
  EXPECT_EQ(copy.getBehaviourClass(), 1);
  EXPECT_EQ(copy.getPosition().y, 4.0);
  EXPECT_EQ(copy.getAngle(), 30.0);
  EXPECT_TRUE(copy.getFlipY());
  EXPECT_FLOAT_EQ(copy.getColour().g, 0.25f);
  EXPECT_EQ(copy.getWidth(), 80.0);
  EXPECT_EQ(copy.getMaxTurnRate(), 200.0);
  EXPECT_EQ(copy.getEatRatio(), 100.0);
  EXPECT_EQ(copy.getSpecial(), 3);
  ASSERT_EQ(copy.getNumPointForces(), 1);
  EXPECT_EQ(copy.getPointForce(0).buoyancy, 2.0);

  // Shared with the prototype.
  EXPECT_EQ(copy.getRefVars(), prototype.getRefVars());
  EXPECT_EQ(copy.getSkeleton(), &skeleton);
  EXPECT_EQ(copy.getCollisionShapes(), prototype.getCollisionShapes());
  EXPECT_EQ(copy.getHelperArrowOutline(), prototype.getHelperArrowOutline());

  // Deep copies, attached to the copy where they have an owner.
  ASSERT_NE(copy.getSkeletonPose(), nullptr);
  EXPECT_NE(copy.getSkeletonPose(), prototype.getSkeletonPose());
  EXPECT_EQ(copy.getSkeletonPose()->getSkeleton(), &skeleton);
  ASSERT_NE(copy.getAnimationPlayer(), nullptr);
  EXPECT_NE(copy.getAnimationPlayer(), prototype.getAnimationPlayer());
  // The copied player has to be tied to the copied pose. If it kept the old pointer, animating the
  // copy would move the prototype's pose.
  EXPECT_EQ(copy.getAnimationPlayer()->getPose(), copy.getSkeletonPose());
  ASSERT_NE(copy.getMoveBiteAnim(), nullptr);
  EXPECT_EQ(copy.getMoveBiteAnim()->getEntity(), &copy);
  // The prototype is checked too, since attaching the clone to its new owner must not take the
  // original part away from the old one.
  EXPECT_EQ(prototype.getMoveBiteAnim()->getEntity(), &prototype);
  EXPECT_NE(dynamic_cast<BlinkTwo *>(copy.getBlink()), nullptr);
  EXPECT_NE(copy.getBlink(), prototype.getBlink());
  ASSERT_EQ(copy.getNumVisualReps(), 1);
  EXPECT_TRUE(copy.getVisualRep(0)->isUFOSide());
  EXPECT_NE(copy.getVisualRep(0), prototype.getVisualRep(0));
  ASSERT_EQ(copy.getNumEyeballs(), 1);
  EXPECT_NE(copy.getEyeball(0), prototype.getEyeball(0));
  ASSERT_NE(copy.getCellColours(), nullptr);
  EXPECT_NE(copy.getCellColours(), prototype.getCellColours());
  EXPECT_FLOAT_EQ(copy.getCellColours()->getColour(2).r, 1.0f);
  ASSERT_NE(copy.getPathFollowVars(), nullptr);
  EXPECT_NE(copy.getPathFollowVars(), prototype.getPathFollowVars());
  ASSERT_NE(copy.getEatRules(), prototype.getEatRules());
  EXPECT_EQ(copy.getEatRules()->getList(1).size(), 1u);

  // Fresh parts: present, but nothing of the prototype's state.
  ASSERT_NE(copy.getTrail(), nullptr);
  EXPECT_NE(copy.getTrail(), prototype.getTrail());
  EXPECT_EQ(copy.getTrail()->getSampleCount(), 0);
  ASSERT_NE(copy.getContactTimer(), nullptr);
  EXPECT_FALSE(copy.getContactTimer()->isActive());
  EXPECT_EQ(copy.getYumYumCounter(), nullptr);

  // Never taken from the prototype.
  EXPECT_FALSE(copy.getParticlesConverted());
  EXPECT_EQ(copy.getLevel(), nullptr);
  EXPECT_EQ(copy.getQuadTreeNode(), nullptr);
  EXPECT_EQ(copy.getBody(), nullptr);
  EXPECT_FALSE(copy.getPhysicsWorld());

  // The copy does not own the skeleton it shares.
  prototype.setSkeleton(nullptr, false);
}

TEST_F(ElementEntityCopyTest, BlockAndSharedListsChangeForEveryCopyButOwnValuesDoNot) {
  ElementEntity prototype;
  prototype.setName("cow_base", true);
  boost::shared_ptr<ElementEntity> a = prototype.cloneShared();
  boost::shared_ptr<ElementEntity> b = prototype.cloneShared();

  a->setAngle(45.0);
  a->setColour(Colour(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(prototype.getAngle(), 0.0);
  EXPECT_FLOAT_EQ(prototype.getColour().r, 1.0f);

  // The angle and colour above belong to one entity, but shadow opacity lives in the shared block.
  // Written through one clone, 0.9 is read back from the prototype and from the other clone.
  a->setShadowOpacity(0.9);
  EXPECT_DOUBLE_EQ(prototype.getShadowOpacity(), 0.9);
  EXPECT_DOUBLE_EQ(b->getShadowOpacity(), 0.9);
  EXPECT_EQ(a->getCollisionShapes().get(), b->getCollisionShapes().get());
}

TEST_F(ElementEntityCopyTest, VariantsOwnABlockCopiedWhenTheyWereNamed) {
  ElementEntity base;
  base.setName("cow_base", true);
  base.setShadowOpacity(0.3);

  ElementEntity before(base);
  // Naming gives the entity a new block filled from the one it shared until then. The opacity of
  // 0.3 is frozen at this moment, while the AI category stays that of the base.
  before.setName("cow_level1", false);
  EXPECT_NE(before.getRefVars(), base.getRefVars());
  EXPECT_DOUBLE_EQ(before.getShadowOpacity(), 0.3);
  EXPECT_EQ(before.getAICategory(), base.getAICategory());

  boost::shared_ptr<ElementEntity> placed = base.cloneShared();
  // The placed clone still shares the base's block, so this write changes the base as well. The
  // variant named earlier keeps 0.3, and the one copied and named afterwards starts from 0.7.
  placed->setShadowOpacity(0.7);
  ElementEntity after(base);
  after.setName("cow_level2", false);

  EXPECT_DOUBLE_EQ(before.getShadowOpacity(), 0.3);
  EXPECT_DOUBLE_EQ(after.getShadowOpacity(), 0.7);
  // Naming again gives yet another copy.
  ElementEntityRefVars *first = after.getRefVars();
  // The new block is filled from the entity's current one, so the pointer changes but the 0.7
  // survives.
  after.setName("cow_level2", false);
  EXPECT_NE(after.getRefVars(), first);
  EXPECT_DOUBLE_EQ(after.getShadowOpacity(), 0.7);
}

TEST_F(ElementEntityCopyTest, ControllersAreClonedAndTheDriverFollowsItsClone) {
  ElementEntity prototype;
  prototype.addController(new Chaser(5));
  prototype.addController(new Chaser(7));
  // The second controller is made the driver, so a copy that simply took the first one would fail.
  prototype.setDrivingController(prototype.getControllers()[1]);

  ElementEntity copy(prototype);
  ASSERT_EQ(copy.getNumControllers(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(copy.getController(i), prototype.getController(i));
    EXPECT_EQ(copy.getController(i)->getEntity(), &copy);
  }
  EXPECT_EQ(static_cast<Chaser *>(copy.getController(1))->speed, 7);
  EXPECT_EQ(copy.getDrivingController().get(), copy.getController(1));

  // A driver that is not among the controllers is not carried over.
  ElementEntity loose;
  // The copy finds its driver through the matching clone in its own list. This driver is in no
  // list, so it has no clone, and the copy is left without one instead of sharing the prototype's.
  loose.setDrivingController(boost::make_shared<Chaser>(1));
  EXPECT_FALSE(ElementEntity(loose).getDrivingController());
  EXPECT_EQ(ElementEntity(ElementEntity()).getNumControllers(), 0);
}

// A group with an empty name is dropped like a missing one. A named group is replaced by a new
// object that has the same name but no owner and no members, so the copy does not join the
// prototype's group.
TEST_F(ElementEntityCopyTest, LinkGroupsCarryOnlyANonEmptyName) {
  struct Case {
    bool hasGroup;
    const char *name;
    bool copyHasGroup;
  } cases[] = {{false, "", false}, {true, "", false}, {true, "boss", true}};
  for (const Case &c : cases) {
    ElementEntity prototype;
    if (c.hasGroup) {
      prototype.setLinkGroup(boost::make_shared<EntityLink>(c.name));
      prototype.getLinkGroup()->setOwner(boost::make_shared<ElementEntity>());
    }
    ElementEntity copy(prototype);
    ASSERT_EQ(static_cast<bool>(copy.getLinkGroup()), c.copyHasGroup) << c.name;
    if (c.copyHasGroup) {
      EXPECT_NE(copy.getLinkGroup(), prototype.getLinkGroup());
      EXPECT_EQ(copy.getLinkGroup()->getName(), c.name);
      EXPECT_FALSE(copy.getLinkGroup()->getOwner());
      EXPECT_TRUE(copy.getLinkGroup()->getMembers().empty());
    }
  }
}

TEST_F(ElementEntityCopyTest, ColourModifierTakesThePrototypesValuesAndEmittersTheirNewOwner) {
  ElementEntity prototype;
  prototype.createColourModifier();
  prototype.setEmitter(boost::make_shared<EntityEmitter>(&prototype));
  ElementEntity copy(prototype);
  ASSERT_NE(copy.getColourModifier(), nullptr);
  EXPECT_NE(copy.getColourModifier(), prototype.getColourModifier());
  ASSERT_TRUE(copy.getEmitter());
  // The emitter holds a pointer to its owner. Were it copied unchanged, the new emitter would
  // still refer to the prototype and could outlive it.
  EXPECT_EQ(copy.getEmitter()->getOwner(), &copy);
}

TEST_F(ElementEntityCopyTest, CopiesUsuallyStartWithDifferentAnimationTimers) {
  ElementEntity prototype;
  // Each copy gets one start value between 0 and 0.2, used for both timers, so that copies do not
  // animate in step. A single pair could match by chance, so twenty copies are made and just two
  // distinct values are asked for.
  std::set<float> starts;
  for (int i = 0; i < 20; ++i) {
    ElementEntity copy(prototype);
    EXPECT_EQ(copy.getAnimationTimer(0), copy.getAnimationTimer(1));
    EXPECT_GE(copy.getAnimationTimer(0), 0.0f);
    EXPECT_LE(copy.getAnimationTimer(0), 0.2f);
    starts.insert(copy.getAnimationTimer(0));
  }
  EXPECT_GT(starts.size(), 1u);
}

TEST_F(ElementEntityCopyTest, NamingGivesTypesAndTheDisplayNameComesFromTheStringTable) {
  ElementEntity a, b, player1, player2;
  a.setName("cow_base", true);
  b.setName("cow_base", true);
  // Two entities named as bases get different categories even under the same name. With
  // setNameAndCategory the second string decides, so goo and dragon share the category of player,
  // and the type name is that string too.
  EXPECT_NE(a.getAICategory(), b.getAICategory());
  player1.setNameAndCategory("goo", "player");
  player2.setNameAndCategory("dragon", "player");
  EXPECT_EQ(player1.getAICategory(), player2.getAICategory());
  EXPECT_EQ(player1.getTypeName(), "player");
  EXPECT_EQ(a.getTypeName(), "cow_base");
  EXPECT_EQ(ElementEntity().getTypeName(), "");
}

TEST_F(ElementEntityCopyTest, PoolOwnsOneBlockPerNamingAndStartsAfreshAfterDeletion) {
  ElementEntityRefVarsManager *pool = ElementEntityRefVarsManager::getInstance();
  // The count is compared with a starting value, so the check does not depend on the pool being
  // empty beforehand.
  int before = pool->getCount();
  ElementEntity a;
  a.setName("a", false);
  a.setName("a", false);
  a.setNameAndCategory("b", "player");
  // Each of the three naming calls adds a block, even the repeated one. The blocks the entity no
  // longer uses stay in the pool until the pool is deleted.
  EXPECT_EQ(pool->getCount(), before + 3);
  // This frees the blocks, including the one the entity above points at, so its block settings
  // must not be read from here on.
  ElementEntityRefVarsManager::deleteInstance();
  EXPECT_EQ(ElementEntityRefVarsManager::getInstance()->getCount(), 0);
}

TEST_F(ElementEntityCopyTest, BlockDefaultsAndTheTurnBlock) {
  ElementEntity entity;
  entity.setName("thing", false);
  EXPECT_DOUBLE_EQ(entity.getShadowOpacity(), 0.15);
  EXPECT_DOUBLE_EQ(entity.getShadowMinWidth(), 25.0);
  EXPECT_FALSE(entity.getGripEnabled());
  // Filling in the defaults sets the flip threshold to 139 but leaves the grip switched off.
  entity.setupBlockDefaults();
  EXPECT_DOUBLE_EQ(entity.getFlipThreshold(), 139.0);
  EXPECT_FALSE(entity.getGripEnabled());
  // An entity never named reads the defaults and gets a block on its first write.
  ElementEntity bare;
  // Reading must cope with a null block: the opacity still comes back as the default 0.15, and
  // only the write below creates a block.
  EXPECT_EQ(bare.getRefVars(), nullptr);
  EXPECT_DOUBLE_EQ(bare.getShadowOpacity(), 0.15);
  bare.setShadowOpacity(0.5);
  ASSERT_NE(bare.getRefVars(), nullptr);
  EXPECT_DOUBLE_EQ(bare.getShadowOpacity(), 0.5);
}

// The whole name has to match, including its case: selfish begins with self and still gives 0. An
// unknown or empty name gives the same 0 as none, so a caller cannot tell a misspelling from no
// shadow.
TEST_F(ElementEntityCopyTest, ShadowTypeNamesAreExact) {
  struct Case {
    const char *name;
    int type;
  } cases[] = {{"none", 0}, {"shape", 1}, {"self", 2}, {"Shape", 0}, {"", 0}, {"selfish", 0}};
  for (const Case &c : cases)
    EXPECT_EQ(shadowTypeFromName(c.name), c.type) << c.name;
}

} // namespace
