#pragma once

// A headless window whose registry holds one atlas "fx" with every picture
// the particle engine and the ground prints ask for by name: white 8 x 8
// cells, except "clay_smooth_particle_14", which is 16 wide, and
// "tireprint7", which is 12 wide.

#include "gui/atlas/AtlasTestFixture.h"

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/ElementSnow.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace particletest {

using namespace atlastest;

inline std::vector<std::string> effectPictureNames() {
  std::vector<std::string> names = {"particle1",          "particle5",  "particle5black",
                                    "paperclip_particle", "tireprint3", "tireprint7"};
  for (const char *n : {"1", "3", "5", "7", "9", "11", "13", "14"})
    names.push_back(std::string("clay_smooth_particle_") + n);
  for (int i = 1; i <= 7; ++i)
    names.push_back("cart_cell5_smoke_0" + std::to_string(i));
  for (const char *n : {"01", "02", "03", "04", "05", "06", "07", "07a", "08"})
    names.push_back(std::string("small_particle6_") + n);
  for (int i = 1; i <= 5; ++i)
    names.push_back("small_particle4_0" + std::to_string(i));
  return names;
}

inline int effectPictureWidth(const std::string &name) {
  if (name == "clay_smooth_particle_14")
    return 16;
  if (name == "tireprint7")
    return 12;
  return 8;
}

class EffectsFixture : public AtlasFixture {
protected:
  static constexpr int ATLAS_WIDTH = 256, ATLAS_HEIGHT = 64;

  void SetUp() override {
    // Engine fixtures that ran before in this program leave their folders
    // behind; the atlas fixture expects its own.
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    std::string cells;
    std::vector<std::string> names = effectPictureNames();
    for (size_t i = 0; i < names.size(); ++i) {
      int x = (int)(i % 12) * 20, y = (int)(i / 12) * 16;
      cells += "<cell name=\"" + names[i] + "\" x1=\"" + std::to_string(x) + "\" y1=\"" + std::to_string(y) +
               "\" x2=\"" + std::to_string(x + effectPictureWidth(names[i])) + "\" y2=\"" +
               std::to_string(y + 8) + "\"/>\n";
    }
    writeImageMapsXml("<imagemap name=\"fx\" width=\"256\" height=\"64\">\n" + cells + "</imagemap>\n");
    writeAtlas("fx.png", ATLAS_WIDTH, ATLAS_HEIGHT, [](int, int) { return WHITE; });
  }

  // The atlas in texture memory with nearest filtering, so every pixel shows
  // one texel.
  ImageMap *loadEffects() {
    ImageMap *m = ImageMaps::getImageMap("fx");
    if (!m)
      return nullptr;
    m->load();
    if (m->getGraphic())
      m->getGraphic()->setTextureQuality(false);
    return m;
  }

  // The game clock's next frame lasts that many milliseconds.
  static void nextFrameLasts(uint32_t milliseconds) {
    Timer *timer = Timer::getInstance();
    timer->update(1000u);
    timer->update(1000u + milliseconds);
  }
};

// The effects atlas and a level whose snow world holds a covered square
// of side 400 round (0, 0) with two uncovered holes: a square of side 100
// round (150, 0) (x 100..200, y -50..50) and a circle of radius 50 round
// (-100, -100).
class SnowFixture : public EffectsFixture {
protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    if (HasFatalFailure())
      return;
    Options::getInstance()->setActiveWidth(800);
    Options::getInstance()->setActiveHeight(600);
    level = snowLevel(false);
    engine = level->getElementEngine();
  }

  // The query may meet the areas in either order; holesFirst adds them
  // the other way round.
  Level *snowLevel(bool holesFirst) {
    Level *made = new Level();
    ElementEngine *snowEngine = new ElementEngine(nullptr);
    snowEngine->addLayer();
    made->setElementEngine(snowEngine);
    if (!holesFirst)
      addSnow(*snowEngine, Point2D(0, 0), 400, ElementSnow::COVERED);
    addSnow(*snowEngine, Point2D(150, 0), 100, ElementSnow::UNCOVERED);
    addSnow(*snowEngine, Point2D(-100, -100), 100, ElementSnow::UNCOVERED, true);
    if (holesFirst)
      addSnow(*snowEngine, Point2D(0, 0), 400, ElementSnow::COVERED);
    return made;
  }
  void TearDown() override {
    delete level;
    ElementEntityRefVarsManager::deleteInstance();
    Options::deleteInstance();
    EffectsFixture::TearDown();
  }

  static void addSnow(ElementEngine &into, const Point2D &centre, double side, int type, bool round = false) {
    boost::shared_ptr<ElementSnow> snow = boost::make_shared<ElementSnow>();
    snow->setSnowType(type);
    snow->setPosition(centre);
    snow->setWidth(side);
    snow->setHeight(side);
    if (round) {
      boost::shared_ptr<ShapeDefCircle> circle = boost::make_shared<ShapeDefCircle>();
      circle->setRadius(0.5);
      snow->getShapes()->addShape(circle);
    } else {
      boost::shared_ptr<ShapeDefConPoly> square = boost::make_shared<ShapeDefConPoly>();
      for (const Point2D &p :
           {Point2D(-0.5, -0.5), Point2D(0.5, -0.5), Point2D(0.5, 0.5), Point2D(-0.5, 0.5)})
        square->addPoint(p, true);
      snow->getShapes()->addShape(square);
    }
    ASSERT_TRUE(into.addElement(snow, 0, false));
  }

  // An entity of that print kind and area at the point, turned by angle.
  static boost::shared_ptr<ElementEntity> walker(int printKind, double area, const Point2D &at,
                                                 double angle = 0.0) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setPrintKind(printKind);
    e->setArea(area);
    e->setPosition(at);
    e->setAngle(angle);
    return e;
  }

  Level *level = nullptr;
  ElementEngine *engine = nullptr; // owned by the level
};

} // namespace particletest
