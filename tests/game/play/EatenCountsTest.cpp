/*
 * Feeds hand-made eaten entities into an EatenCounts list and checks the entries it builds: one
 * per kind, in the order first met, each with a tally and, where the registry knows the name, an
 * entity copy of its own. The fixture supplies the meals by registering a prototype and cloning
 * it, and the registries are dropped after each test. The remaining tests take a bare EatenEntry
 * and check its starting values, what a reset leaves alone, and how its spin and wobble move over
 * many steps.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "data/RandomNumbers.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/looks/IndexedCellColours.h"
#include "game/world/WorldTestSupport.h"
#include "play/EatenCounts.h"
#include "core/EatenEntry.h"
#include "shell/Timer.h"

namespace {

// A registry holding the test's kinds beside the catalogue's.
class EatenCountsTest : public EngineFixture {
protected:
  // The singletons go first and the engine fixture last, so a kind registered by one test is not
  // found by the next. The clones in meals are still alive here, since members are destroyed only
  // after TearDown has returned.
  void TearDown() override {
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    EngineFixture::TearDown();
  }

  static boost::shared_ptr<ElementEntity> entity(const std::string &name, int kind) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setName(name, false);
    e->setNatWidth(100);
    e->setNatDiameter(100);
    e->setWidth(50);
    e->recalcSize();
    e->setEatenKindIndex(kind);
    return e;
  }
  // A registered prototype and a placed copy of it that was eaten.
  boost::shared_ptr<ElementEntity> meal(const std::string &name, int kind) {
    // The prototype is registered at the first use of a name only. A later call with the same name
    // and another kind would still clone the first prototype, so a test must pair each name with
    // one kind.
    if (!ElementEntityDefs::getInstance()->find(name))
      ElementEntityDefs::getInstance()->add(entity(name, kind));
    boost::shared_ptr<ElementEntity> e = ElementEntityDefs::getInstance()->find(name)->cloneShared();
    // Tests pass meal(...).get() straight into add, and the returned pointer is gone at the end of
    // that statement. This list keeps the entity alive until the fixture goes.
    meals.push_back(e);
    return e;
  }

  std::vector<boost::shared_ptr<ElementEntity>> meals;
};

TEST_F(EatenCountsTest, KindsKeepTheOrderOfTheirFirstMealAndOnlyTheCountGrows) {
  EatenCounts counts;
  const char *order[] = {"testkrill", "testsquid", "testkrill", "testkrill", "testeel", "testsquid"};
  const int kinds[] = {7, 3, 7, 7, 11, 3};
  // Krill comes at steps 0, 2 and 3, squid at 1 and 5, eel at 4. That gives the tallies 3, 2 and
  // 1, in first-meal order and not sorted by kind index 3, 7, 11.
  for (int i = 0; i < 6; ++i)
    counts.add(meal(order[i], kinds[i]).get());
  ASSERT_EQ(counts.getCount(), 3);
  struct Expected {
    int kind, count;
    const char *name;
  } expected[] = {{7, 3, "testkrill"}, {3, 2, "testsquid"}, {11, 1, "testeel"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EatenEntry *entry = counts.getEntry(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kindIndex, expected[i].kind);
    EXPECT_EQ(entry->count, expected[i].count);
    ASSERT_TRUE(entry->entity);
    EXPECT_EQ(entry->entity->getDefinitionName(), expected[i].name);
  }
  // The copy made at the first meal stays through the later ones.
  EXPECT_EQ(counts.getEntries().size(), 3u);
  // An index just past the end or below zero gives null rather than an entry.
  EXPECT_EQ(counts.getEntry(3), nullptr);
  EXPECT_EQ(counts.getEntry(-1), nullptr);
}

TEST_F(EatenCountsTest, NewKindGetsItsOwnCopyWearingTheEatenEntitysColours) {
  boost::shared_ptr<ElementEntity> eaten = meal("testkrill", 7);
  // The colours are set after cloning, so the registered prototype does not have them. If the copy
  // shows them, they came from the eaten entity.
  eaten->setColour(Colour(0.25f, 0.5f, 0.75f, 1.0f));
  eaten->setCellColours(0, Colour(0.1f, 0.2f, 0.3f, 1.0f));
  EatenCounts counts;
  counts.add(eaten.get());
  ASSERT_EQ(counts.getCount(), 1);
  const boost::shared_ptr<ElementEntity> &copy = counts.getEntry(0)->entity;
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), eaten.get());
  EXPECT_NE(copy.get(), ElementEntityDefs::getInstance()->find("testkrill").get());
  EXPECT_FLOAT_EQ(copy->getColour().r, 0.25f);
  EXPECT_FLOAT_EQ(copy->getColour().b, 0.75f);
  ASSERT_NE(copy->getCellColours(), nullptr);
  EXPECT_FLOAT_EQ(copy->getCellColours()->getColour(0).g, 0.2f);
  EXPECT_FLOAT_EQ(copy->getCellColours()->getColour(0).b, 0.3f);
}

TEST_F(EatenCountsTest, KindMissingFromTheRegistryIsCountedWithoutACopy) {
  // Built with entity() rather than meal(), which leaves the name out of the registry.
  boost::shared_ptr<ElementEntity> stray = entity("testnowhere", 9);
  EatenCounts counts;
  counts.add(stray.get());
  counts.add(stray.get());
  // A null meal is ignored: the list stays at one entry and its tally at 2.
  counts.add(nullptr);
  ASSERT_EQ(counts.getCount(), 1);
  EXPECT_EQ(counts.getEntry(0)->kindIndex, 9);
  EXPECT_EQ(counts.getEntry(0)->count, 2);
  EXPECT_FALSE(counts.getEntry(0)->entity);
}

TEST_F(EatenCountsTest, ClearEmptiesTheListForTheNextLevel) {
  EatenCounts counts;
  counts.add(meal("testkrill", 7).get());
  counts.add(meal("testsquid", 3).get());
  counts.clear();
  EXPECT_EQ(counts.getCount(), 0);
  counts.add(meal("testkrill", 7).get());
  ASSERT_EQ(counts.getCount(), 1);
  // A tally that survived clear() would read 2 here.
  EXPECT_EQ(counts.getEntry(0)->count, 1);
}

TEST(EatenEntryTest, StartsAsTheVictoryWindowExpects) {
  seedRandomNumbers(5);
  for (int i = 0; i < 50; ++i) {
    EatenEntry entry;
    EXPECT_EQ(entry.kindIndex, -1);
    EXPECT_EQ(entry.count, 0);
    EXPECT_FALSE(entry.entity);
    EXPECT_GE(entry.spinAngle, -3.0);
    EXPECT_LE(entry.spinAngle, 3.0);
    EXPECT_GE(entry.wobbleAngle, -5.0);
    EXPECT_LE(entry.wobbleAngle, 5.0);
    EXPECT_EQ(entry.talliedCount, -1);
    EXPECT_FALSE(entry.tallyDone);
  }
  // reset() puts back only the tally's progress; the count of 12 that the tally runs up to must
  // stay.
  EatenEntry entry;
  entry.talliedCount = 12;
  entry.tallyDone = true;
  entry.count = 12;
  entry.reset();
  EXPECT_EQ(entry.talliedCount, -1);
  EXPECT_FALSE(entry.tallyDone);
  EXPECT_EQ(entry.count, 12);
}

// Many frames of turning: the spin swings about 0 within a few degrees and
// the wobble about 0 degrees, stored in [0, 360).
TEST(EatenEntryTest, TurningSwingsBothWaysAndStaysNearUpright) {
  seedRandomNumbers(11);
  // 2000 steps of 0.016 s make 32 s of turning, enough for swings to both sides.
  g_stepTime = 0.016;
  EatenEntry entry;
  double spinLow = 0, spinHigh = 0;
  bool wobbledLeft = false, wobbledRight = false;
  for (int i = 0; i < 2000; ++i) {
    const double taken = entry.updateWobble();
    ASSERT_GE(entry.wobbleAngle, 0.0);
    ASSERT_LT(entry.wobbleAngle, 360.0);
    // What the step took off: nothing for a swing right of upright, a whole
    // turn for one left of it.
    ASSERT_TRUE(taken == 0.0 || taken == -360.0) << taken;
    // Turns the stored angle back into a signed one: 355 becomes -5, while 5 stays 5. Without this
    // a small swing to the left would look like almost a full turn.
    const double signedWobble = entry.wobbleAngle > 180.0 ? entry.wobbleAngle - 360.0 : entry.wobbleAngle;
    ASSERT_LT(std::fabs(signedWobble), 9.0);
    ASSERT_EQ(taken == -360.0, entry.wobbleAngle > 180.0);
    wobbledLeft |= signedWobble < -4.0;
    wobbledRight |= signedWobble > 4.0;
    ASSERT_LE(std::fabs(entry.spinSpeed), 5.0);
    ASSERT_LE(std::fabs(entry.wobbleSpeed), 15.0);
    spinLow = std::min(spinLow, entry.spinAngle);
    spinHigh = std::max(spinHigh, entry.spinAngle);
  }
  EXPECT_TRUE(wobbledLeft);
  EXPECT_TRUE(wobbledRight);
  EXPECT_LT(spinLow, -2.5);
  EXPECT_GT(spinHigh, 2.5);
  EXPECT_GT(spinLow, -6.0);
  EXPECT_LT(spinHigh, 6.0);
}

} // namespace
