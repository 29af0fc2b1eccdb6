#pragma once

// Level content files from lists of records, through the asset tool's
// content writer, for the tests, the fuzz seeds and the loading benchmark;
// and one sample record of every kind, varied by a number, so that a file of
// any size can be made. Entity records copy prototypes of the entity
// registry. Users link the asset tool's library.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "LevelContentWriter.h"
#include "animation/Path.h"
#include "animation/SplinePoint.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/EntityLink.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/parts/EntityEmitter.h"
#include "maths/Colour.h"
#include "world/Element.h"
#include "world/ElementDecoration.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace contentfile {

// The sections of one layer, in file order.
enum Section { WALLS, SNOW, AREAS, PATHS, POINT_LISTS, ENTITIES, DECORATIONS, WATERS, SECTIONS };

struct LayerRecords {
  std::vector<boost::shared_ptr<Element>> sections[SECTIONS];
};

// Through the asset tool's content writer, each layer's sections in turn.
inline bool writeContentFile(const std::string &path, int version,
                             const std::vector<LayerRecords> &layers) {
  std::vector<std::vector<Element *>> elements(layers.size());
  for (size_t i = 0; i < layers.size(); ++i)
    for (const auto &section : layers[i].sections)
      for (const boost::shared_ptr<Element> &element : section)
        elements[i].push_back(element.get());
  return writeLevelContent(path, version, elements);
}

// ---- Sample records; n varies the position, priority and settings ----

// A box, and for odd n a circle beside it, in fractions of the width.
inline void addSampleShapes(ShapeDefs &shapes, int n) {
  boost::shared_ptr<ShapeDefConPoly> box(new ShapeDefConPoly());
  const double half = 0.25 + 0.02 * (n % 7);
  for (Point2D p : {Point2D(-half, -half), Point2D(half, -half), Point2D(half, half),
                    Point2D(-half, half)})
    box->addPoint(p, true);
  shapes.addShape(box);
  if (n % 2) {
    boost::shared_ptr<ShapeDefCircle> circle(new ShapeDefCircle());
    circle->setCentre(Point2D(half, 0));
    circle->setRadius(half / 2);
    shapes.addShape(circle);
  }
}

inline Point2D samplePlace(int n) { return Point2D((n * 97) % 4000 - 2000, (n * 61) % 4000 - 2000); }

template <class T> boost::shared_ptr<Element> sampleShapeArea(int n) {
  boost::shared_ptr<T> area(new T());
  addSampleShapes(*area->getShapes(), n);
  area->setPosition(samplePlace(n));
  area->setPriority(n % 50);
  return area;
}

inline boost::shared_ptr<Element> sampleArea(int n) {
  boost::shared_ptr<ElementDefinedArea> area(new ElementDefinedArea());
  area->setName("area" + std::to_string(n));
  addSampleShapes(*area->getShapes(), n);
  area->setPosition(samplePlace(n));
  area->setPriority(n % 50);
  return area;
}

inline boost::shared_ptr<Element> samplePath(int n) {
  boost::shared_ptr<ElementPath> path(new ElementPath());
  path->setName("path" + std::to_string(n));
  XmlElement record("path");
  XmlElement spline("path");
  PGUI::Path points;
  const Point2D at = samplePlace(n);
  for (int i = 0; i < 3 + n % 3; ++i)
    points.addPoint(PGUI::SplinePoint(Point2D(at.x + 40 * i, at.y + 10 * (i % 2)),
                                      Point2D(-1, 0), Point2D(1, 0)));
  points.writeXml(spline);
  record.addChild(spline);
  path->readXml(record);
  path->setPriority(n % 50);
  return path;
}

inline boost::shared_ptr<Element> samplePointList(int n) {
  boost::shared_ptr<ElementPointList> list(new ElementPointList());
  list->setName("points" + std::to_string(n));
  const Point2D at = samplePlace(n);
  for (int i = 0; i < 2 + n % 4; ++i)
    list->addPoint(Point2D(at.x + 25 * i, at.y - 15 * i));
  list->setPriority(n % 50);
  return list;
}

// Entities of a few catalogue definitions. By n % 4 they follow the path of
// the same n, walk the point list of the same n, or roam the defined area of
// the same n (the fourth kind has none); every fifth has an emitter that
// adopts its kind, every sixth a link group and cell colours.
inline boost::shared_ptr<Element> sampleEntity(int n) {
  static const char *const kinds[] = {"office_worker_base", "sand_smelt_base", "table_base",
                                      "clay_fish_base", "me_sheep_base"};
  const boost::shared_ptr<ElementEntity> prototype =
      ElementEntityDefs::getInstance()->find(kinds[n % 5]);
  if (!prototype)
    return boost::shared_ptr<Element>();
  boost::shared_ptr<ElementEntity> entity = prototype->cloneShared();
  entity->setInstanceName(n % 3 ? "" : "placed" + std::to_string(n));
  entity->setPosition(samplePlace(n));
  entity->setArea(400.0 + 10 * (n % 30));
  entity->setPriority(n % 50);
  entity->setInitialVelocity(n % 4);
  if (n % 4 == 0) {
    ContVarMoveDirection *move = new ContVarMoveDirection();
    move->direction = n % 360;
    entity->setMoveDirectionVars(move);
    ContVarPathFollow *follow = new ContVarPathFollow();
    follow->pathName = "path" + std::to_string(n);
    entity->setPathFollowVars(follow);
  } else if (n % 4 == 1) {
    ContVarPointList *points = new ContVarPointList();
    points->pointListName = "points" + std::to_string(n);
    entity->setPointListVars(points);
  } else if (n % 4 == 2) {
    ContVarRandomArea *roam = new ContVarRandomArea();
    roam->definedAreaName = "area" + std::to_string(n);
    entity->setRandomAreaVars(roam);
  }
  if (n % 5 == 0) {
    boost::shared_ptr<EntityEmitter> emitter(new EntityEmitter(entity.get()));
    EntityEmitter::Settings settings;
    settings.autoLink = true;
    settings.minSizeMult = 0.5;
    settings.maxSizeMult = 2.0;
    emitter->setSettings(settings);
    entity->setEmitter(emitter);
  }
  if (n % 6 == 0) {
    entity->setLinkGroup(boost::shared_ptr<EntityLink>(new EntityLink("group" + std::to_string(n % 4))));
    entity->setCellColours(n % 3, Colour(0.5f, 0.25f, 1.0f, 1.0f));
  }
  return entity;
}

inline boost::shared_ptr<Element> sampleDecoration(int n) {
  boost::shared_ptr<ElementDecoration> decoration(new ElementDecoration());
  decoration->setPosition(samplePlace(n));
  decoration->setFlipX(n % 2 == 1);
  decoration->setAngle(n % 90);
  decoration->setColour(Colour(1.0f, 1.0f, 1.0f, 0.5f + 0.1f * (n % 5)));
  decoration->setPriority(n % 50);
  return decoration;
}

inline boost::shared_ptr<Element> sampleWater(int n) {
  boost::shared_ptr<ElementWater> water(new ElementWater());
  water->setName("water" + std::to_string(n));
  water->setPosition(samplePlace(n));
  // The level's water list refuses an empty rectangle.
  water->setCorner1(Point2D(-25, -25));
  water->setCorner2(Point2D(25, 25 + n % 7));
  water->setSurface(n % 2 == 0);
  water->setWaveStrength(0.5 + n % 3);
  water->setPriority(n % 50);
  return water;
}

// One record of that section.
inline boost::shared_ptr<Element> sampleRecord(Section section, int n) {
  switch (section) {
  case WALLS: return sampleShapeArea<ElementWall>(n);
  case SNOW: return sampleShapeArea<ElementSnow>(n);
  case AREAS: return sampleArea(n);
  case PATHS: return samplePath(n);
  case POINT_LISTS: return samplePointList(n);
  case ENTITIES: return sampleEntity(n);
  case DECORATIONS: return sampleDecoration(n);
  case WATERS: return sampleWater(n);
  case SECTIONS: break;
  }
  return boost::shared_ptr<Element>();
}

// Layers holding `records` records in all: one of every section in turn,
// the k-th of each section made from k (so that entity k finds path k), over
// the layers in turn.
inline std::vector<LayerRecords> mixedLayers(int layerCount, int records) {
  std::vector<LayerRecords> layers(static_cast<size_t>(layerCount));
  for (int n = 0; n < records; ++n) {
    const int k = n / SECTIONS;
    boost::shared_ptr<Element> record = sampleRecord(static_cast<Section>(n % SECTIONS), k);
    if (record)
      layers[static_cast<size_t>(k % layerCount)].sections[n % SECTIONS].push_back(record);
  }
  return layers;
}

} // namespace contentfile
