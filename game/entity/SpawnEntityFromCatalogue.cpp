/*
 * Clones a catalogue prototype, sets the copy up as a linked spawn and then adds it to a layer.
 * The out pointer is emptied first, so a caller can test it afterwards to learn whether the name
 * was found.
 */
#include "entity/SpawnEntityFromCatalogue.h"

#include <cmath>
#include <set>

#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Geometry.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

// A shooter with a misspelt projectile would otherwise write a line for
// every shot of every copy.
void reportUnknownName(const std::string &name) {
  static std::set<std::string> reported;
  // The set lives as long as the program, and insert reports true only for a name it did not hold
  // yet.
  if (!reported.insert(name).second)
    return;
  DebugLog::getInstance()->write("spawnEntityFromCatalogue: no definition named \"" + name +
                                 "\"");
}

bool pointsLeft(double direction) {
  // A direction of 135 is 45 away from 180 and counts as left; exactly 90 or 270 does not.
  return std::fabs(wrapAngleDifference(wrapAngle360(direction), 180.0)) < 90.0;
}

} // namespace

void spawnEntityFromCatalogue(boost::shared_ptr<ElementEntity> &out, ElementEntity *owner,
                              const std::string &name, Level *level, int layerIndex, int priority,
                              const Point2D &position, double direction, double angle,
                              double width, double speed, double angularVelocity,
                              bool faceDirection) {
  out.reset();
  const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
  if (!prototype) {
    reportUnknownName(name);
    return;
  }
  out = prototype->cloneShared();
  ElementEntity &entity = *out;
  entity.clearEmitter();
  entity.refreshSkeletonPose();
  entity.setTimerFlag(true);
  entity.setLinkedEntity(owner);

  entity.setLevel(level);
  entity.setWidth(width);
  entity.setPosition(position);
  entity.setAngle(angle);
  entity.setInitialAngularVelocity(angularVelocity);
  // The mirroring follows the direction of flight, not the angle the copy is turned to.
  if (faceDirection && pointsLeft(direction))
    entity.setFlipY(true);
  Point2D velocity;
  velocity.setFromAngle(speed, direction);
  entity.setInitialVelocity(velocity.x);
  entity.setInitialVelocityY(velocity.y);

  entity.setPriority(priority);
  entity.setSizeFromWidth();
  // Without a level or an engine the copy is still handed back in out, but no layer holds it.
  if (level && level->getElementEngine())
    level->getElementEngine()->addElement(out, layerIndex, false);
}
