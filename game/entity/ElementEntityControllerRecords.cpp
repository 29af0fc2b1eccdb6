/*
 * Turns the controller records an entity carries in m_contVars into live controllers. Up to three
 * of them look up a path, a point list or an area by name in the entity's level, and the fourth
 * works from its own numbers. Each controller is filled from its record and passed to
 * addController, which puts it in the list that chooseController later picks the driver from. The
 * records are only read. Nothing here empties m_controllers, so a second call adds a second set.
 */
#include "entity/ElementEntity.h"

#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/control/ControllerMoveDirection.h"
#include "entity/control/ControllerPathFollow.h"
#include "entity/control/ControllerPointList.h"
#include "entity/control/ControllerRandomArea.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/Level.h"
#include "world/NamedElementSearch.h"

namespace {

// The five settings every record begins with, through the setters (which
// ignore a negative priority).
void applyCommon(EntityController &controller, const ContVarCommon &vars) {
  controller.setPriority(vars.priority);
  controller.setFirstPriority(vars.firstPriority);
  controller.setFirst(vars.first);
  controller.setSpeed(vars.maxSpeed);
  controller.setAccel(vars.accel);
}

} // namespace

// A name the level does not hold leaves its controller out, silently; the
// record stays and is saved again as it was.
void ElementEntity::createControllers(bool skip) {
  // This leaves before the closing notice too, so with skip set the controllers already in the
  // list are not told anything either.
  if (skip)
    return;
  Level *level = getLevel();

  // The order of these blocks is the order in m_controllers, and chooseController lets a later
  // controller win only with a strictly higher priority. If a path follower and a direction mover
  // both stand at 2, the follower drives, since 2 > 2 fails.
  if (m_contVars.pathFollow && level) {
    const ContVarPathFollow &vars = *m_contVars.pathFollow;
    boost::shared_ptr<ElementPath> path = findNamedElement(level->getPaths(), vars.pathName);
    if (path) {
      boost::shared_ptr<ControllerPathFollow> controller(new ControllerPathFollow());
      applyCommon(*controller, vars);
      controller->setPath(path);
      controller->setLoop(vars.loop);
      controller->setDeleteAtEnd(vars.deleteAtEnd);
      controller->setMode(vars.type);
      controller->setAimAhead(vars.aimAhead);
      controller->setStartingPartitions(vars.startingPartitions);
      controller->setContinuePartitions(vars.continuePartitions);
      // Added only once it is complete: addController calls onStart at once on a controller whose
      // getFirst is true, so the path and the settings must already be there.
      addController(controller);
    }
  }

  if (m_contVars.pointList && level) {
    const ContVarPointList &vars = *m_contVars.pointList;
    boost::shared_ptr<ElementPointList> list =
        findNamedElement(level->getPointLists(), vars.pointListName);
    // An empty list has no point to head for.
    if (list && !list->getPoints().empty()) {
      boost::shared_ptr<ControllerPointList> controller(new ControllerPointList());
      applyCommon(*controller, vars);
      controller->setDoAtEnd(vars.doAtEnd);
      controller->setStopTime(vars.stopTimeAtEachPoint);
      controller->setCloserPreference(vars.randomPrioritizeCloserElements);
      controller->setSequentialStartingPoint(vars.sequentialStartingPoint);
      controller->setStuckTime(vars.considerDoneAfterStuckTime);
      controller->setPointList(list);
      controller->setMode(vars.type);
      addController(controller);
    }
  }

  if (m_contVars.randomArea && level) {
    const ContVarRandomArea &vars = *m_contVars.randomArea;
    boost::shared_ptr<ElementDefinedArea> area =
        findElementByName(level->getDefinedAreas(), vars.definedAreaName);
    if (area) {
      boost::shared_ptr<ControllerRandomArea> controller(new ControllerRandomArea());
      applyCommon(*controller, vars);
      controller->setReachFactor(vars.rpre);
      controller->setArea(area);
      addController(controller);
    }
  }

  // This record names nothing in the level, so its controller is made even while the entity has no
  // level.
  if (m_contVars.moveDirection) {
    const ContVarMoveDirection &vars = *m_contVars.moveDirection;
    boost::shared_ptr<ControllerMoveDirection> controller(new ControllerMoveDirection());
    applyCommon(*controller, vars);
    controller->setDirection(vars.direction);
    controller->setDirectionVariation(vars.directionVariation);
    controller->setChangeDirectionMinPeriod(vars.changeDirectionMinPeriod);
    controller->setChangeDirectionMaxPeriod(vars.changeDirectionMaxPeriod);
    addController(controller);
  }

  // Told after the last addition, so that the whole list exists when the first controller hears of
  // it.
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->onControllersCreated(false);
}
