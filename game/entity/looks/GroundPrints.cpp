/*
 * Leaves fading marks where an entity presses on snow. addPrint checks the entity and the snow
 * world, takes a record from a fixed pool, fills it for one of the three looks built in the
 * constructor and puts it on the active list. update ages the active records and lets the pool
 * take back those that are done, and draw turns colour, size and fade into picture draws. Records
 * point into the picture table, which therefore has to outlive them. Positions and sizes stay in
 * level units until draw applies a view.
 */
#include "entity/looks/GroundPrints.h"

#include <cmath>

#include <boost/shared_ptr.hpp>
#include <box2d/box2d.h>

#include "KEngine.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/looks/QueryCallPrintSnowCheck.h"
#include "graphics/ViewTransform.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

const double PHYSICS_SCALE = 0.03;
// Half the side of the box the snow query looks in, physics units.
const float QUERY_HALF_SIDE = 0.1f;
const float COLD_RED = 0.776f, COLD_GREEN = 0.863f, COLD_BLUE = 0.976f;

} // namespace

void GroundPrint::reset() {
  picture = nullptr;
  red = green = blue = alpha = 1.0f;
  fade = 1.0f;
  size = 1.0f;
  angle = 1.0f;
  age = lifetime = holdTime = rampTime = 0.0f;
  // updatePrint sets this flag but never clears it, so a reused record still marked done would be
  // dropped at its first update.
  done = false;
}

GroundPrints::GroundPrints(PlayServices *owner, int count) : m_owner(owner), m_pool(count) {
  for (int i = 0; i < m_pool.size(); ++i)
    m_pool.record(i).reset();
  // Puts 13 null entries in front, so the three looks pushed below land at indices 13, 14 and 15.
  // Their order must follow the enum.
  m_pictures.assign(PICTURE_TYRE_RAMP, nullptr);
  PrintPicture *tyre = addPicture("tireprint7");
  tyre->colourRamp = true;
  tyre->startRed = COLD_RED;
  tyre->startGreen = COLD_GREEN;
  tyre->startBlue = COLD_BLUE;
  PrintPicture *foot = addPicture("tireprint3");
  foot->hold = true;
  PrintPicture *track = addPicture("tireprint3");
  track->colourRamp = true;
  track->startRed = COLD_RED;
  track->startGreen = COLD_GREEN;
  track->startBlue = COLD_BLUE;
}

GroundPrints::~GroundPrints() {
  for (PrintPicture *picture : m_pictures)
    delete picture;
}

PrintPicture *GroundPrints::addPicture(const char *name) {
  PrintPicture *record = new PrintPicture();
  NamedCell *cell = ImageMaps::getInstance()->getNamedCell(name);
  // A record is pushed even when the picture is not found, so the later indices do not shift; its
  // null picture makes draw skip it.
  if (cell && cell->map) {
    record->picture = cell;
    cell->select();
    record->referenceWidth = (float)cell->map->getWidth();
  } else {
    logMessage("Ground print picture %s not found", name);
  }
  m_pictures.push_back(record);
  return record;
}

const PrintPicture *GroundPrints::getPicture(int index) const {
  if (index < 0 || index >= (int)m_pictures.size())
    return nullptr;
  return m_pictures[(size_t)index];
}

double GroundPrints::minimumArea(int printKind) {
  switch (printKind) {
  case 1:
    return 100.0;
  case 2:
  case 4:
    return 2000.0;
  case 3:
    return 4000.0;
  default:
    return 1000.0;
  }
}

void GroundPrints::addPrint(const Point2D &point, const Point2D &point2, ElementEntity *entity,
                            Level *level) {
  if (!entity)
    return;
  const int kind = entity->getPrintKind();
  if (kind == 0 || entity->getArea() < minimumArea(kind))
    return;
  const Matrix model = entity->getWorldMatrix();
  const Point2D p0 = model.transformPoint(point);
  const Point2D p1 = model.transformPoint(point2);
  // This factor combines with the one for the look below: points 10 units apart give 0.9, so a
  // print 29.7 wide for kinds 3 and 4 and 19.8 for the others.
  const double length = std::hypot(p1.x - p0.x, p1.y - p0.y) * 0.09;
  ElementEngine *engine = level ? level->getElementEngine() : nullptr;
  if (!engine || !engine->getSnowWorld())
    return;

  // The snow world counts 0.03 physics units to a level unit, so the box, 0.2 a side, spans about
  // 6.7 level units round the first point.
  const b2Vec2 q((float)(p0.x * PHYSICS_SCALE), (float)(p0.y * PHYSICS_SCALE));
  QueryCallPrintSnowCheck check(q);
  b2AABB box;
  box.lowerBound.Set(q.x - QUERY_HALF_SIDE, q.y - QUERY_HALF_SIDE);
  box.upperBound.Set(q.x + QUERY_HALF_SIDE, q.y + QUERY_HALF_SIDE);
  engine->getSnowWorld()->QueryAABB(&check, box);
  if (!check.found || check.blocked)
    return;

  // Taken only after every check has passed, because with all records in use this gives up the
  // oldest print.
  GroundPrint *print = takePrint();
  if (!print)
    return;
  if (kind == 3 || kind == 4) {
    print->picture = getPicture(kind == 3 ? PICTURE_TYRE_RAMP : PICTURE_TRACK_RAMP);
    print->size = (float)(length * 33.0);
    print->rampTime = 0.7f;
    // The ramp sets the colour at the first update.
    print->red = print->green = print->blue = 0.0f;
    print->alpha = 1.0f;
    print->lifetime = 0.9f;
    print->angle = (float)entity->getAngle();
  } else {
    print->picture = getPicture(PICTURE_FOOT);
    print->size = (float)(length * 22.0);
    print->red = COLD_RED;
    print->green = COLD_GREEN;
    print->blue = COLD_BLUE;
    print->alpha = 1.0f;
    print->lifetime = kind == 1 ? 3.0f : 1.5f;
    print->holdTime = kind == 1 ? 1.5f : 0.5f;
    print->angle = 0.0f;
  }
  print->position = p0;
  addToActive(print);
}

GroundPrint *GroundPrints::takePrint() {
  GroundPrint *print = m_pool.take();
  if (print)
    print->reset();
  return print;
}

void GroundPrints::addToActive(GroundPrint *print) { m_pool.add(print); }

void GroundPrints::update() { update(Timer::getInstance()->getClampedDeltaT()); }

void GroundPrints::update(double dt) {
  m_pool.walk([dt](GroundPrint &print) {
    updatePrint(print, dt);
    return print.done;
  });
}

void GroundPrints::updatePrint(GroundPrint &print, double dt) {
  print.age += (float)dt;
  // Ending here keeps the fades below from going under 0: they reach 0 just when age equals
  // lifetime.
  if (print.age > print.lifetime) {
    print.done = true;
    return;
  }
  const PrintPicture *look = print.picture;
  if (!look) {
    print.fade = 1.0f;
    return;
  }
  if (look->colourRamp) {
    if (print.age < print.rampTime) {
      // Runs from 0 towards 1: at age 0.35 of a 0.7 ramp it is 0.5, and red is halfway from 0.776
      // to 1, at 0.888.
      const float t = print.age / print.rampTime;
      print.red = look->startRed + (look->endRed - look->startRed) * t;
      print.green = look->startGreen + (look->endGreen - look->startGreen) * t;
      print.blue = look->startBlue + (look->endBlue - look->startBlue) * t;
      print.alpha = 1.0f;
      print.fade = 1.0f;
    } else if (look->fadeOut) {
      // The colour keeps its last ramp value and only the fade moves: ramp 0.7 and lifetime 0.9
      // give 0.5 at age 0.8.
      print.fade = 1.0f - (print.age - print.rampTime) / (print.lifetime - print.rampTime);
    } else {
      print.fade = 1.0f;
    }
  } else if (look->fadeOut) {
    // Without hold the fade falls from the start. With it, holdTime 1.5 and lifetime 3 keep 1
    // until 1.5 and give 0.5 at age 2.25.
    if (!look->hold)
      print.fade = 1.0f - print.age / print.lifetime;
    else if (print.age < print.holdTime)
      print.fade = 1.0f;
    else
      print.fade = 1.0f - (print.age - print.holdTime) / (print.lifetime - print.holdTime);
  } else {
    print.fade = 1.0f;
  }
}

void GroundPrints::draw(const ViewTransform *view) {
  m_pool.forEachActive([view](GroundPrint &print) {
    const PrintPicture *look = print.picture;
    // addPicture sets the width only when the cell has a map, so this guards the use of map as
    // well as the division by the width.
    if (!look || !look->picture || look->referenceWidth <= 0.0f)
      return;
    ImageMap *map = look->picture->map;
    look->picture->select();
    map->setAlphaBlend();
    map->setColour(print.red, print.green, print.blue, print.alpha);
    double x = print.position.x, y = print.position.y, width = print.size;
    float opacity = print.fade;
    if (view) {
      x = view->worldToScreenX(print.position.x);
      y = view->worldToScreenY(print.position.y);
      width = view->scaleLengthX(print.size);
      // Faded with the view's camera, like the rest of its pass.
      opacity *= view->getVisibility();
    }
    map->drawCentred((float)x, (float)y, print.angle, (float)(width / look->referenceWidth), opacity);
  });
}

void GroundPrints::convertLevelPositions(const MultiLevel *multiLevel) {
  if (!multiLevel)
    return;
  m_pool.forEachActive([multiLevel](GroundPrint &print) {
    print.position = multiLevel->convertPointFromPreviousLevel(print.position);
    // The size is a level length too; left unconverted, the print would no longer fit the ground
    // it lies on.
    print.size = (float)multiLevel->convertLengthFromPreviousLevel(print.size);
  });
}

void GroundPrints::releaseAll() { m_pool.releaseAll(); }

std::vector<const GroundPrint *> GroundPrints::getActivePrints() {
  std::vector<const GroundPrint *> list;
  // These pointers lead to the pool's own records, so read them before a later update or take
  // reuses one.
  m_pool.forEachActive([&list](GroundPrint &print) { list.push_back(&print); });
  return list;
}
