/*
 * Checks that ScriptableEntities finds an entity by its exact instance name for as long as it
 * lives.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "core/script/ScriptableEntities.h"
#include "entity/ElementEntity.h"

namespace {

TEST(ScriptableEntitiesTest, NamedEntitiesAreFoundWhileTheyLive) {
  ScriptableEntities *registry = ScriptableEntities::getInstance();
  boost::shared_ptr<ElementEntity> boss = boost::make_shared<ElementEntity>();
  boss->setInstanceName("boss");
  boost::shared_ptr<ElementEntity> unnamed = boost::make_shared<ElementEntity>();
  registry->addEntity(boss);
  registry->addEntity(unnamed);
  // An empty pointer must be accepted without upsetting later lookups.
  registry->addEntity(boost::shared_ptr<ElementEntity>());

  EXPECT_EQ(registry->findEntity("boss"), boss);
  EXPECT_FALSE(registry->findEntity(""));
  EXPECT_FALSE(registry->findEntity("Boss"));

  // Drops the last owner; the registry holds no share, so the entity dies here.
  boss.reset();
  EXPECT_FALSE(registry->findEntity("boss"));
  ScriptableEntities::deleteInstance();
}

} // namespace
