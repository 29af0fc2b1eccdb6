#pragma once

// A registry of some worlds' builders over the asset tool's geometry, and a
// real Box2D world to place and step copies of its prototypes in.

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
#include "world/SubLevelGlobals.h"
#include "world/ElementWater.h"
#include "world/Level.h"

// A placed copy and where it started.
struct PlacedCopy {
  boost::shared_ptr<ElementEntity> entity;
  Point2D start;
};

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
    m_water = new WaterAreaList();
    WaterAreaList::of(this)->addArea(water, this);
    for (WaterSpring &s : WaterAreaList::of(this)->getArea(0)->getSprings())
      s = WaterSpring();
  }
  ~SeaLevel() { m_engine = nullptr; }
};

class CatalogueWorldFixture : public EngineFixture {
protected:
  static void clearRegistries() {
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
  }

  // Called from SetUp, after the view is set.
  void buildRegistry(const ElementEntityDefs::BuilderList &bases, const ElementEntityDefs::BuilderList &variants) {
    clearRegistries();
    char pattern[] = "/tmp/catalogueworld_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    XmlDocument doc;
    XmlElement root = makeEntityGeometry(entityGeometryNames());
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(m_dir + "/entityintersections.xml"));
    registry.reset(new ElementEntityDefs(bases, variants, m_dir + "/entityintersections.xml"));
  }

  void TearDown() override {
    registry.reset();
    clearRegistries();
    SubLevelGlobals::reset();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
    EngineFixture::TearDown();
  }

  // A copy of a prototype, sized and put in the world; with a level it
  // belongs to that level and is updated wherever it is.
  boost::shared_ptr<ElementEntity> placeCopy(const std::string &name, double width, double x, double y,
                                             Level *level = nullptr) {
    boost::shared_ptr<ElementEntity> e = registry->findPointer(name)->cloneShared();
    e->setWidth(width);
    e->recalcSize();
    e->setPosition(Point2D(x, y));
    if (level) {
      e->setLevel(level);
      e->setAlwaysUpdated(true);
    }
    add(e);
    return e;
  }

  // Copies of one world's prototypes, players left out (every prototype when
  // world is negative), 60 wide in a row from x every dx along y. Each must
  // have a body of its kind and shapes.
  std::vector<PlacedCopy> placeRow(int world, double x, double dx, double y, Level *level = nullptr) {
    std::vector<PlacedCopy> placed;
    for (const std::string &name : registry->getNames()) {
      const ElementEntity *prototype = registry->findPointer(name);
      if (world >= 0 && (prototype->getWorldIndex() != world || prototype->isPlayer()))
        continue;
      placed.push_back({placeCopy(name, 60.0, x, y, level), Point2D(x, y)});
      x += dx;
    }
    for (const PlacedCopy &p : placed) {
      SCOPED_TRACE(p.entity->getDefinitionName());
      EXPECT_NE(p.entity->getBody(), nullptr);
      if (p.entity->getBody()) {
        EXPECT_EQ(p.entity->getBody()->GetType() == b2_staticBody, p.entity->isStatic());
      }
      EXPECT_GT(p.entity->getCollisionShapes()->getShapes().size(), 0u);
    }
    return placed;
  }

  // After the steps: every copy somewhere, and still things where they were.
  static void expectFiniteAndStillPut(const std::vector<PlacedCopy> &placed) {
    for (const PlacedCopy &p : placed) {
      const ElementEntity &e = *p.entity;
      SCOPED_TRACE(e.getDefinitionName());
      EXPECT_TRUE(std::isfinite(e.getPosition().x) && std::isfinite(e.getPosition().y));
      if (e.isStatic()) {
        EXPECT_EQ(e.getPosition().x, p.start.x) << "a still thing stays put";
        EXPECT_EQ(e.getPosition().y, p.start.y) << "a still thing stays put";
      }
    }
  }

  std::unique_ptr<ElementEntityDefs> registry;
  std::string m_dir;
};
