/*
 * Registers prototype entities with the EatenEntityDefs singleton and checks the kind indices that
 * come out. Each test sets a current world, adds bases and sometimes variants under a base's name,
 * and calls build before it reads any result. Indices and worlds are then read both from the
 * entities that were handed in and through the registry, so the registry must write to those same
 * objects and not to private copies alone.
 */
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"

#include <gtest/gtest.h>

namespace {

boost::shared_ptr<ElementEntity> entity() { return boost::shared_ptr<ElementEntity>(new ElementEntity()); }

// Every test starts from no kinds.
class EatenEntityDefsTest : public ::testing::Test {
protected:
  void SetUp() override { EatenEntityDefs::deleteInstance(); }
  void TearDown() override { EatenEntityDefs::deleteInstance(); }
};

TEST_F(EatenEntityDefsTest, NumbersKindsInRegistrationOrder) {
  EatenEntityDefs *defs = EatenEntityDefs::getInstance();
  auto cow = entity(), cowAgain = entity(), fish = entity(), cowVariant = entity(), orphan = entity();
  auto player = entity();
  // The current world is a mode for the add calls that follow it: the cows take 3, and the fish,
  // added after the second call, takes 5.
  defs->setCurrentWorld(3);
  defs->addBase("cow_base", cow);
  defs->addBase("cow_base", cowAgain);
  defs->addVariant("cow_base", cowVariant);
  defs->setCurrentWorld(5);
  defs->addBase("fish_base", fish);
  defs->addVariant("never_added_base", orphan);
  defs->build();

  // Three addBase calls make three kinds. Neither the variant nor the orphan adds to the count.
  ASSERT_EQ(defs->getCount(), 3);
  EXPECT_EQ(cow->getEatenKindIndex(), 0);
  EXPECT_EQ(cowAgain->getEatenKindIndex(), 1) << "a repeated name is a kind of its own";
  EXPECT_EQ(fish->getEatenKindIndex(), 2);
  EXPECT_EQ(cowVariant->getEatenKindIndex(), 0) << "variants take the first kind of the name";
  EXPECT_EQ(orphan->getEatenKindIndex(), -1);
  EXPECT_EQ(player->getEatenKindIndex(), -1);
  EXPECT_EQ(cowVariant->getWorldIndex(), 3);
  EXPECT_EQ(fish->getWorldIndex(), 5);
  EXPECT_EQ(defs->findBaseIndex("fish_base"), 2);
  EXPECT_EQ(defs->findBaseIndex("Fish_base"), -1);

  // With three kinds the valid indices are 0 to 2, and an index on either side gives an empty
  // pointer.
  EXPECT_FALSE(defs->get(-1));
  EXPECT_FALSE(defs->get(3));
  boost::shared_ptr<EatenEntityDef> kind = defs->get(2);
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->getName(), "fish_base");
  // The kind's own copy carries its index and world but is not the prototype.
  boost::shared_ptr<ElementEntity> copy = kind->getEntity();
  EXPECT_NE(copy.get(), fish.get());
  EXPECT_EQ(copy->getEatenKindIndex(), 2);
  EXPECT_EQ(copy->getWorldIndex(), 5);
  copy->setWorldIndex(0);
  EXPECT_EQ(fish->getWorldIndex(), 5);
}

// A base builder's sub-kind has a type of its own but counts as its base.
TEST_F(EatenEntityDefsTest, ASubKindCountsAsItsBase) {
  EatenEntityDefs *defs = EatenEntityDefs::getInstance();
  auto clip = entity(), gold = entity(), tack = entity();
  defs->setCurrentWorld(0);
  defs->addBase("paperclip_base", clip);
  defs->addVariant("paperclip_base", gold);
  defs->addBase("thumb_tack_base", tack);
  defs->build();
  EXPECT_EQ(defs->getCount(), 2);
  EXPECT_EQ(gold->getEatenKindIndex(), clip->getEatenKindIndex());
  // The tack is the third entity added but gets index 1, because the variant between the two bases
  // uses up no number.
  EXPECT_EQ(tack->getEatenKindIndex(), 1);
  EXPECT_EQ(gold->getWorldIndex(), 0);
}

// The gallery may recolour its copy; the prototype and the entities already
// copied from it keep their colours.
TEST_F(EatenEntityDefsTest, TheKindsCopyIsItsOwn) {
  EatenEntityDefs *defs = EatenEntityDefs::getInstance();
  auto cow = entity();
  cow->setColour(Colour(1.0f, 0.0f, 0.0f, 1.0f));
  cow->setBodyColour(Colour(0.0f, 1.0f, 0.0f, 1.0f));
  cow->setColourizeKind(3);
  // Cloned before the kind is registered, so the later recolouring is checked against an entity
  // that already existed as well as against the prototype.
  boost::shared_ptr<ElementEntity> placed = cow->cloneShared();
  defs->setCurrentWorld(3);
  defs->addBase("uf_cow_base", cow);
  defs->build();

  boost::shared_ptr<ElementEntity> copy = defs->get(0)->getEntity();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getColourizeKind(), 3);
  copy->setColour(Colour(0.0f, 0.0f, 1.0f, 1.0f));
  copy->setBodyColour(Colour(0.0f, 0.0f, 1.0f, 1.0f));
  for (const boost::shared_ptr<ElementEntity> &kept : {cow, placed}) {
    EXPECT_FLOAT_EQ(kept->getColour().r, 1.0f);
    EXPECT_FLOAT_EQ(kept->getColour().b, 0.0f);
    EXPECT_FLOAT_EQ(kept->getBodyColour().g, 1.0f);
    EXPECT_FLOAT_EQ(kept->getBodyColour().b, 0.0f);
  }
  // The kind hands out the same copy at each call, so a colour set through one caller's pointer is
  // seen by the next caller.
  EXPECT_EQ(defs->get(0)->getEntity().get(), copy.get());
}

} // namespace
