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

// A side-on water level around the fixture's engine (not owned): the sea
// fills (-50000, 0) to (50000, 5000), its still line at y 0.
class SeaLevel : public Level {
public:
  explicit SeaLevel(ElementEngine *engine) {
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
  ~SeaLevel() { m_engine = nullptr; }
};

// The undersea world with the asset tool's geometry, every prototype
// copied and placed deep in a real Box2D world's sea.
class UnderseaWorldTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SubLevelGlobals::reset();
    SubLevelGlobals::set(Level::VIEW_SIDE_WATER, 0, -1);
    clearRegistries();
    char pattern[] = "/tmp/seaworld_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    XmlDocument doc;
    XmlElement root = makeEntityGeometry(entityGeometryNames());
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(m_dir + "/entityintersections.xml"));
    registry.reset(new ElementEntityDefs(
        {ElementEntityDefs::buildPlayers, ElementEntityDefs::buildAtlantisBases, ElementEntityDefs::buildProjectileBases},
        {ElementEntityDefs::buildAtlantisVariants}, m_dir + "/entityintersections.xml"));
    level.reset(new SeaLevel(engine));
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
  std::unique_ptr<SeaLevel> level;
  std::string m_dir;
};

TEST_F(UnderseaWorldTest, EveryPrototypeStepsSixtyFramesAndFloatersRise) {
  struct Placed {
    boost::shared_ptr<ElementEntity> entity;
    double startY;
  };
  std::vector<Placed> placed;
  double x = -40000.0;
  for (const std::string &name : registry->getNames()) {
    ElementEntity *prototype = registry->findPointer(name);
    if (prototype->getWorldIndex() != 1 || prototype->isPlayer())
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
  ASSERT_EQ(placed.size(), 63u + 182u + 1u) << "the bases, the variants and the bolts' base";
  for (const Placed &p : placed) {
    SCOPED_TRACE(p.entity->getDefinitionName());
    ASSERT_NE(p.entity->getBody(), nullptr);
    EXPECT_EQ(p.entity->getBody()->GetType() == b2_staticBody, p.entity->isStatic());
    EXPECT_GT(p.entity->getCollisionShapes()->getShapes().size(), 0u);
  }
  step(60);
  int floaters = 0, sinkers = 0;
  for (const Placed &p : placed) {
    const ElementEntity &e = *p.entity;
    SCOPED_TRACE(e.getDefinitionName());
    ASSERT_TRUE(std::isfinite(e.getPosition().x) && std::isfinite(e.getPosition().y));
    if (e.isStatic()) {
      EXPECT_EQ(e.getPosition().y, p.startY) << "a still thing stays put";
      continue;
    }
    const std::string name = e.getDefinitionName();
    // The ships ride up on their buoyancy points; the loose ruins and
    // litter weigh more than the water they fill and sink.
    if (name.rfind("ship_", 0) == 0 || name.rfind("warship_", 0) == 0) {
      ++floaters;
      EXPECT_LT(e.getPosition().y, p.startY - 1.0) << "it floats up";
    } else if (name.find("_phys") != std::string::npos || name == "single_use_basket_floating1_1" ||
               name == "platform_swimming1_1" || name == "column_swimming1_1" ||
               name == "gear_sub1_1" || name == "spring_sub1_1") {
      ++sinkers;
      EXPECT_GT(e.getPosition().y, p.startY + 1.0) << "it sinks";
    }
  }
  EXPECT_EQ(floaters, 2 + 5 + 3);
  EXPECT_EQ(sinkers, 8 + 5);
  // The airship keeps its coverage although the geometry gives another.
  EXPECT_DOUBLE_EQ(registry->findPointer("at_airship_base")->getCoverage(), 0.18);
  EXPECT_NE(registry->findPointer("goatfish_base")->getCoverage(), 0.18);
}

} // namespace
