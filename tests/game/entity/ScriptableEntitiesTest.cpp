/*
 * Checks the registry that lets scripts reach entities by name without keeping them alive. Tests
 * build entities, add them and look them up, then drop their own reference to see what the
 * registry still answers. Entries, tracked positions and the created count are separate pieces of
 * state: a dead entity can no longer be found, yet its entry and last position remain. Positions
 * are stored by update, and only once tracking has been switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "entity/ScriptableEntities.h"
#include "entity/ElementEntity.h"
#include "world/Level.h"

namespace {

class ScriptableEntitiesTest : public ::testing::Test {
protected:
  // Runs for each test's new fixture, so after the previous TearDown deleted the instance this
  // fetches a fresh one.
  ScriptableEntities *registry = ScriptableEntities::getInstance();

  void TearDown() override { ScriptableEntities::deleteInstance(); }

  // The entity is not registered here, and the returned pointer is its only owner, so a test can
  // end its life with a single reset.
  static boost::shared_ptr<ElementEntity> named(const std::string &name, double x = 0.0, double y = 0.0,
                                                Level *level = nullptr) {
    boost::shared_ptr<ElementEntity> entity = boost::make_shared<ElementEntity>();
    entity->setInstanceName(name);
    entity->setPosition(Point2D(x, y));
    entity->setLevel(level);
    return entity;
  }
};

TEST_F(ScriptableEntitiesTest, NamedEntitiesAreFoundWhileTheyLive) {
  boost::shared_ptr<ElementEntity> boss = named("boss");
  registry->addEntity(boss);
  registry->addEntity(named(""));
  // A null pointer is accepted and adds no entry, as the count of 1 below confirms.
  registry->addEntity(boost::shared_ptr<ElementEntity>());

  EXPECT_EQ(registry->findEntity("boss"), boss);
  EXPECT_EQ(registry->peekEntity("boss"), boss.get());
  EXPECT_FALSE(registry->findEntity(""));
  // Names are matched by exact case.
  EXPECT_FALSE(registry->findEntity("Boss"));
  EXPECT_FALSE(registry->peekEntity("Boss"));
  EXPECT_EQ(registry->getEntryCount(), 1) << "an unnamed entity is not registered";

  boss.reset();
  EXPECT_FALSE(registry->findEntity("boss"));
  EXPECT_FALSE(registry->peekEntity("boss")) << "a gone entity's address is never handed out";
  EXPECT_EQ(registry->getEntryCount(), 1) << "a lookup keeps the entry of a gone entity";
}

TEST_F(ScriptableEntitiesTest, ManyNamesEachFindTheirOwnEntity) {
  // Enough names to spread over many buckets and grow the table meanwhile.
  std::vector<boost::shared_ptr<ElementEntity>> entities;
  for (int i = 0; i < 300; ++i) {
    entities.push_back(named("e" + std::to_string(i), i, -i));
    registry->addEntity(entities.back());
  }
  for (int i = 0; i < 300; ++i) {
    const std::string name = "e" + std::to_string(i);
    ASSERT_EQ(registry->findEntity(name), entities[(size_t)i]) << name;
    ASSERT_EQ(registry->peekEntity(name), entities[(size_t)i].get()) << name;
  }
  EXPECT_FALSE(registry->findEntity("e300"));
  // This name has three characters, the last a zero byte. A lookup that stopped at the zero would
  // wrongly find "e1".
  EXPECT_FALSE(registry->findEntity(std::string("e1\0", 3))) << "the whole text is the name";
}

TEST_F(ScriptableEntitiesTest, TheLastEntityOfANameWinsEvenWhenItGoesFirst) {
  boost::shared_ptr<ElementEntity> first = named("twin");
  boost::shared_ptr<ElementEntity> second = named("twin");
  registry->addEntity(first);
  registry->addEntity(second);
  EXPECT_EQ(registry->findEntity("twin"), second);
  EXPECT_EQ(registry->peekEntity("twin"), second.get());
  // The second twin replaced the first under this name, and its death does not bring the first one
  // back.
  second.reset();
  EXPECT_FALSE(registry->findEntity("twin"));
  EXPECT_FALSE(registry->peekEntity("twin")) << "the first twin lives, but no longer has the name";
}

TEST_F(ScriptableEntitiesTest, AGoneEntityKeepsItsLastTrackedPosition) {
  boost::shared_ptr<ElementEntity> prey = named("prey", 10, 20);
  registry->addEntity(prey);
  Point2D position;

  // With tracking off, an update stores no position even for a living entity.
  registry->update();
  EXPECT_FALSE(registry->getLastPosition("prey", position)) << "tracking starts off";

  registry->setTrackPositions(true);
  registry->update();
  prey->setPosition(Point2D(30, 40));
  // The second update replaces the stored (10, 20) with (30, 40), so the checks below tell the
  // latest position from the first.
  registry->update();
  ASSERT_TRUE(registry->getLastPosition("prey", position));
  EXPECT_EQ(position.x, 30);
  EXPECT_EQ(position.y, 40);

  prey.reset();
  // An update after the death must leave the stored position alone, since there is no entity left
  // to read a new one from.
  registry->update();
  EXPECT_FALSE(registry->findEntity("prey"));
  ASSERT_TRUE(registry->getLastPosition("prey", position));
  EXPECT_EQ(position.x, 30);
  EXPECT_EQ(position.y, 40);
}

TEST_F(ScriptableEntitiesTest, ClearForgetsNamesPositionsCountAndTracking) {
  boost::shared_ptr<ElementEntity> held = named("held", 1, 2);
  registry->addEntity(held);
  registry->setTrackPositions(true);
  registry->update();
  registry->incrementCreatedCount();
  registry->incrementCreatedCount();

  registry->clear();
  Point2D position;
  EXPECT_FALSE(registry->findEntity("held"));
  EXPECT_FALSE(registry->getLastPosition("held", position));
  EXPECT_FALSE(registry->isTrackingPositions());
  EXPECT_EQ(registry->getCreatedCount(), 0);
  // With the count back at zero the prefix "cse" gives "cse0", so generated names start over.
  EXPECT_EQ(registry->getNamePrefix() + std::to_string(registry->getCreatedCount()), "cse0");
}

TEST_F(ScriptableEntitiesTest, LeavingALevelDropsOnlyItsLivingEntities) {
  Level left;
  Level other;
  boost::shared_ptr<ElementEntity> stays = named("stays", 0, 0, &other);
  boost::shared_ptr<ElementEntity> leaves = named("leaves", 0, 0, &left);
  boost::shared_ptr<ElementEntity> gone = named("gone", 5, 6, &left);
  boost::shared_ptr<ElementEntity> nowhere = named("nowhere");
  for (const auto &entity : {stays, leaves, gone, nowhere})
    registry->addEntity(entity);
  registry->setTrackPositions(true);
  registry->update();
  // The entry of a dead entity no longer leads to an object whose level could be compared, which
  // is why the removal below passes it by.
  gone.reset();

  // Null matches nothing, not even the entity whose own level is null, so all four entries stay.
  registry->removeEntitiesOfLevel(nullptr);
  EXPECT_EQ(registry->getEntryCount(), 4);

  registry->removeEntitiesOfLevel(&left);
  EXPECT_EQ(registry->findEntity("stays"), stays);
  EXPECT_EQ(registry->findEntity("nowhere"), nowhere);
  EXPECT_FALSE(registry->findEntity("leaves"));
  // Four entries less the one living entity of the left level make three.
  EXPECT_EQ(registry->getEntryCount(), 3) << "the gone entity's entry stays";
  Point2D position;
  EXPECT_TRUE(registry->getLastPosition("leaves", position)) << "positions are not touched";

  // A carried entity comes back under its name.
  leaves->setLevel(&other);
  registry->addEntity(leaves);
  EXPECT_EQ(registry->findEntity("leaves"), leaves);
}

} // namespace
