#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <box2d/box2d.h>

#include "EntityGeometry.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/water/WaterArea.h"
#include "entity/water/WaterAreaList.h"
#include "game/world/WorldTestSupport.h"
#include "play/SubLevelGlobals.h"
#include "world/ElementWater.h"
#include "world/Level.h"

namespace {

void clearRegistries() {
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
}

// A side-on level around the fixture's engine (not owned): the sea fills
// (-50000, 0) to (50000, 5000), its still line at y 0.
class ClaySeaLevel : public Level {
public:
  explicit ClaySeaLevel(ElementEngine *engine) {
    m_engine = engine;
    boost::shared_ptr<ElementWater> water = boost::make_shared<ElementWater>();
    water->setPosition(Point2D(0, 2500));
    water->setCorner1At(Point2D(-50000, 0));
    water->setCorner2At(Point2D(50000, 5000));
    m_waterAreas = new WaterAreaList();
    m_waterAreas->addArea(water, this);
    for (WaterSpring &s : m_waterAreas->getArea(0)->getSprings())
      s = WaterSpring();
  }
  ~ClaySeaLevel() { m_engine = nullptr; }
};

// The clay world over the asset tool's geometry, every prototype copied
// and placed in a real Box2D world's sea.
class ClayWorldTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SubLevelGlobals::reset();
    SubLevelGlobals::set(Level::VIEW_SIDE_WATER, 0, -1);
    clearRegistries();
    char pattern[] = "/tmp/clayworld_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    XmlDocument doc;
    XmlElement root = makeEntityGeometry(entityGeometryNames());
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(m_dir + "/entityintersections.xml"));
    registry.reset(new ElementEntityDefs({ElementEntityDefs::buildPlayers,
                                          ElementEntityDefs::buildClayBases,
                                          ElementEntityDefs::buildProjectileBases},
                                         {ElementEntityDefs::buildClayVariants},
                                         m_dir + "/entityintersections.xml"));
    level.reset(new ClaySeaLevel(engine));
  }
  void TearDown() override {
    level.reset();
    registry.reset();
    clearRegistries();
    SubLevelGlobals::reset();
    std::system(("rm -rf '" + m_dir + "'").c_str());
    EngineFixture::TearDown();
  }

  std::unique_ptr<ElementEntityDefs> registry;
  std::unique_ptr<ClaySeaLevel> level;
  std::string m_dir;
};

TEST_F(ClayWorldTest, EveryPrototypeStepsSixtyFramesAndTheBoatsFloat) {
  struct Placed {
    boost::shared_ptr<ElementEntity> entity;
    double startY;
  };
  std::vector<Placed> placed;
  double x = -40000.0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *prototype = registry->findPointer(name);
    if (prototype->getWorldIndex() != 5 || prototype->isPlayer())
      continue;
    boost::shared_ptr<ElementEntity> e = prototype->cloneShared();
    e->setWidth(60.0);
    e->recalcSize();
    e->setPosition(Point2D(x, 2000.0));
    e->setLevel(level.get());
    e->setAlwaysUpdated(true);
    x += 300.0;
    add(e);
    placed.push_back({e, 2000.0});
  }
  ASSERT_EQ(placed.size(), 73u + 134u + 1u) << "the bases, the variants and the lasers' base";
  int undamped = 0;
  for (const Placed &p : placed) {
    SCOPED_TRACE(p.entity->getDefinitionName());
    ASSERT_NE(p.entity->getBody(), nullptr);
    EXPECT_EQ(p.entity->getBody()->GetType() == b2_staticBody, p.entity->isStatic());
    EXPECT_GT(p.entity->getCollisionShapes()->getShapes().size(), 0u);
    if (!p.entity->isVariant() && p.entity->getDefinitionName() != "clay_space_laser_base" &&
        p.entity->getBody()->GetAngularDamping() == 0.0f)
      ++undamped;
  }
  EXPECT_EQ(undamped, 16 + 2 + 1) << "the planets and stars, the astronauts and the clap";
  step(60);
  int floaters = 0;
  for (const Placed &p : placed) {
    const ElementEntity &e = *p.entity;
    SCOPED_TRACE(e.getDefinitionName());
    ASSERT_TRUE(std::isfinite(e.getPosition().x) && std::isfinite(e.getPosition().y));
    if (e.isStatic()) {
      EXPECT_EQ(e.getPosition().y, p.startY) << "a still thing stays put";
      continue;
    }
    const std::string name = e.getDefinitionName();
    // The boats ride up on their buoyancy points.
    if (name.rfind("clay_tall_ship", 0) == 0 || name.rfind("clay_raft_pirate", 0) == 0 ||
        name.rfind("clay_row_boat_pi", 0) == 0) {
      ++floaters;
      EXPECT_LT(e.getPosition().y, p.startY - 1.0) << "it floats up";
    }
  }
  EXPECT_EQ(floaters, 2 + 2 + 4 + 3) << "the tall ships, the rafts and the row boats";
  // The coin and the backdrop keep their coverage whatever the file says.
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_coin_base")->getCoverage(), 0.78);
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_space_background")->getCoverage(), 0.78);
  EXPECT_DOUBLE_EQ(registry->findPointer("clay_saturn_base")->getCoverage(), 0.3);
  EXPECT_NE(registry->findPointer("clay_rock1_base")->getCoverage(), 0.78);
}

} // namespace
