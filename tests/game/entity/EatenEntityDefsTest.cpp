#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"

#include <gtest/gtest.h>

namespace {

boost::shared_ptr<ElementEntity> entity() { return boost::shared_ptr<ElementEntity>(new ElementEntity()); }

TEST(EatenEntityDefsTest, NumbersKindsInRegistrationOrder) {
  EatenEntityDefs *defs = EatenEntityDefs::getInstance();
  auto cow = entity(), cowAgain = entity(), fish = entity(), cowVariant = entity(), orphan = entity();
  auto player = entity();
  defs->setCurrentWorld(3);
  defs->addBase("cow_base", cow);
  defs->addBase("cow_base", cowAgain);
  defs->addVariant("cow_base", cowVariant);
  defs->setCurrentWorld(5);
  defs->addBase("fish_base", fish);
  defs->addVariant("never_added_base", orphan);
  defs->build();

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

} // namespace
