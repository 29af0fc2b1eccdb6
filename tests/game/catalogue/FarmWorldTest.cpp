#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "EntityGeometry.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "game/world/WorldTestSupport.h"
#include "play/SubLevelGlobals.h"
#include "world/Level.h"

namespace {

// The farm-and-aliens world with the asset tool's geometry, seen from the
// side in the air, in a real Box2D world.
class FarmWorldTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SubLevelGlobals::reset();
    SubLevelGlobals::set(Level::VIEW_SIDE_AIR, 0, -1);
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    char pattern[] = "/tmp/farmworld_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    XmlDocument doc;
    XmlElement root = makeEntityGeometry(entityGeometryNames());
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(m_dir + "/entityintersections.xml"));
    registry.reset(new ElementEntityDefs(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildWorldUfoBases,
         ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildWorldUfoVariants}, m_dir + "/entityintersections.xml"));
  }
  void TearDown() override {
    registry.reset();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    SubLevelGlobals::reset();
    std::system(("rm -rf '" + m_dir + "'").c_str());
    EngineFixture::TearDown();
  }

  boost::shared_ptr<ElementEntity> put(const std::string &name, double width, double x, double y) {
    boost::shared_ptr<ElementEntity> e = registry->findPointer(name)->cloneShared();
    e->setWidth(width);
    e->recalcSize();
    e->setPosition(Point2D(x, y));
    add(e);
    return e;
  }

  std::unique_ptr<ElementEntityDefs> registry;
  std::string m_dir;
};

TEST_F(FarmWorldTest, EveryPrototypeStepsSixtyFramesAndTheFarmAnimalsFall) {
  struct Placed {
    boost::shared_ptr<ElementEntity> entity;
    double startY;
  };
  std::vector<Placed> placed;
  double x = 0.0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *prototype = registry->findPointer(name);
    if (prototype->getWorldIndex() != 3 || prototype->isPlayer())
      continue;
    placed.push_back({put(name, 60.0, x, 0.0), 0.0});
    x += 200.0;
  }
  EXPECT_EQ(placed.size(), 65u + 143u + 2u) << "the bases, the variants and the two shot kinds";
  for (const Placed &p : placed) {
    SCOPED_TRACE(p.entity->getDefinitionName());
    ASSERT_NE(p.entity->getBody(), nullptr);
    EXPECT_EQ(p.entity->getBody()->GetType() == b2_staticBody, p.entity->isStatic());
    EXPECT_GT(p.entity->getCollisionShapes()->getShapes().size(), 0u);
  }
  step(60);
  for (const Placed &p : placed) {
    const ElementEntity &e = *p.entity;
    SCOPED_TRACE(e.getDefinitionName());
    ASSERT_TRUE(std::isfinite(e.getPosition().x) && std::isfinite(e.getPosition().y));
    if (e.isStatic()) {
      EXPECT_EQ(e.getPosition().y, p.startY) << "a fixed thing stays put";
    }
  }
  // The pull of the animals of the levels drags them down; their floating
  // copies keep their height.
  for (const Placed &p : placed) {
    const std::string name = p.entity->getDefinitionName();
    if (name == "uf_pig_ufo1_11" || name == "uf_cow_milking1_1" || name == "rec_hay_stacks1_1") {
      EXPECT_GT(p.entity->getPosition().y, p.startY + 1.0) << name;
    }
    if (name == "uf_pig_ufo1_11nograv" || name == "uf_cow_beam1_1") {
      EXPECT_NEAR(p.entity->getPosition().y, p.startY, 1.0) << name;
    }
  }
}

// A bullet that meets a shot animal takes it out of the level with itself.
TEST_F(FarmWorldTest, ABulletRemovesAShotPig) {
  boost::shared_ptr<ElementEntity> pig = put("uf_pig_biplaneshoot1_1", 80, 0, 0);
  boost::shared_ptr<ElementEntity> bullet = put("uf_bullet_biplaneshoot1_1", 20, 0, 0);
  boost::shared_ptr<ElementEntity> cow = put("uf_cow_ufo1_11", 80, 1000, 0);
  boost::shared_ptr<ElementEntity> passing = put("uf_bullet_biplaneshoot1_1", 20, 1000, 0);
  step(5);
  EXPECT_TRUE(pig->isRemoved() || pig->isBeingEaten());
  EXPECT_TRUE(bullet->isRemoved() || bullet->isBeingEaten());
  // A cow with no rule for bullets answers none: the bullet's wish alone
  // does nothing.
  EXPECT_FALSE(cow->isRemoved() || cow->isBeingEaten());
  EXPECT_FALSE(passing->isRemoved() || passing->isBeingEaten());
}

} // namespace
