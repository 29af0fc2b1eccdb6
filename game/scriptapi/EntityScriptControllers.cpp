/*
 * Turns calls from Lua scripts into settings on the controllers that an entity already has, and
 * adds a random-area controller on request. Each function finds its entity through the registry
 * from argument 1, reads the remaining arguments from the Lua stack and returns how many results
 * it pushed. The setters hand a small action to a shared walk over the entity's controllers, which
 * picks them by type. An entity that is not found, or has no controller of the type, makes a
 * setter do nothing.
 */
#include "scriptapi/EntityScriptControllers.h"

#include <lua.hpp>

#include "entity/EntityScriptArguments.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerRandomArea.h"
#include "entity/control/ControllerScriptableGoTo.h"
#include "play/GameWindow.h"
#include "world/ElementDefinedArea.h"
#include "world/Level.h"
#include "world/NamedElementSearch.h"

namespace {

// Runs the action on every controller of the entity of that type, in list
// order.
template <class Action>
void forEachControllerOfType(ElementEntity *entity, int type, Action action) {
  // Ending here on null lets the callers pass on the result of scriptEntity without testing it.
  if (!entity)
    return;
  for (int i = 0; i < entity->getNumControllers(); ++i) {
    EntityController *controller = entity->getController(i);
    if (controller && controller->getType() == type)
      action(*controller);
  }
}

// The static_cast has no check of its own; it relies on the type test in forEachControllerOfType,
// so a controller reporting this type must be a ControllerScriptableGoTo.
template <class Action>
void forEachGoTo(ElementEntity *entity, Action action) {
  forEachControllerOfType(entity, EntityController::TYPE_SCRIPTABLE_GO_TO,
                          [&](EntityController &controller) {
                            action(static_cast<ControllerScriptableGoTo &>(controller));
                          });
}

// setPriority or setFirstPriority with the number at position 2 on every
// controller of the type; the controller ignores a negative value.
int setPriorityOfType(void *registry, lua_State *state, int type, bool first) {
  // The shared pointer is held until the walk is over, as the walk itself works on a bare pointer.
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const double priority = scriptNumber(state, 2);
  forEachControllerOfType(entity.get(), type, [&](EntityController &controller) {
    if (first)
      controller.setFirstPriority(priority);
    else
      controller.setPriority(priority);
  });
  return 0;
}

} // namespace

// Takes the entity, the area's name, speed, acceleration and an optional reach factor. It does not
// look for an earlier random-area controller, so a second call adds a second one.
int luaEntityAddRandomAreaController(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const std::string areaName = scriptText(state, 2);
  const double speed = scriptNumber(state, 3);
  const double accel = scriptNumber(state, 4);
  const double reachFactor = scriptHasNumber(state, 5) ? scriptNumber(state, 5) : 1.0;
  GameWindow *window = GameWindow::getInstance();
  Level *level = window ? window->getCurrentLevel() : nullptr;
  // Outside play there are no areas to wander in.
  if (!entity || !level)
    return 0;
  // The area is looked up before anything is made, so an unknown area name leaves the entity as it
  // was.
  boost::shared_ptr<ElementDefinedArea> area = findElementByName(level->getDefinedAreas(), areaName);
  if (!area)
    return 0;
  boost::shared_ptr<ControllerRandomArea> controller(new ControllerRandomArea());
  // The controller gets its area and all its numbers before initialise, and joins the entity only
  // after that, so the entity never holds one that is half set up.
  controller->setArea(area);
  controller->setSpeed(speed);
  controller->setAccel(accel);
  controller->setReachFactor(reachFactor);
  controller->initialise(false);
  entity->addController(controller);
  return 0;
}

// Only redirects go-to controllers that are present; it makes none, so without one the call has no
// effect.
int luaEntityGoTo(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const double x = scriptNumber(state, 2);
  const double y = scriptNumber(state, 3);
  forEachGoTo(entity.get(), [&](ControllerScriptableGoTo &goTo) { goTo.setTarget(x, y); });
  return 0;
}

// Pushes a boolean in every case. It is false when the entity is unknown or has no go-to
// controller, so a script waiting for true would go on waiting once the entity is gone.
int luaEntContGoToFinished(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  // With several go-to controllers the last one answers.
  bool finished = false;
  forEachGoTo(entity.get(), [&](ControllerScriptableGoTo &goTo) { finished = goTo.isFinished(); });
  lua_pushboolean(state, finished);
  return 1;
}

// The flag means off: true switches the go-to controllers off and false switches them on again.
int luaEntContGoToSetFinishedController(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const bool off = scriptFlag(state, 2);
  forEachGoTo(entity.get(), [&](ControllerScriptableGoTo &goTo) { goTo.setSwitchedOff(off); });
  return 0;
}

int luaEntContGoToSetFinishedAtDistance(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const double distance = scriptNumber(state, 2);
  forEachGoTo(entity.get(),
              [&](ControllerScriptableGoTo &goTo) { goTo.setFinishedDistance(distance); });
  return 0;
}

// Kept apart from luaEntContGoToSetFinishedAtDistance: each sets a distance of its own, and
// neither call changes the other's.
int luaEntContGoToSetPossiblyFinishedAtDistance(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const double distance = scriptNumber(state, 2);
  forEachGoTo(entity.get(),
              [&](ControllerScriptableGoTo &goTo) { goTo.setPossiblyFinishedDistance(distance); });
  return 0;
}

// This and the functions after it differ only in the controller type and in whether the first
// priority or the ordinary one is set. They reach the controllers present at the time of the call;
// one added later is not affected.
int luaSetAttackPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_ATTACK, false);
}

int luaSetEvadePriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_EVADE, false);
}

int luaSetAvoidPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_AVOID, false);
}

int luaSetContGoToPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_SCRIPTABLE_GO_TO, false);
}

int luaSetRandomAreaPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_RANDOM_AREA, false);
}

int luaSetPathFollowPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_PATH_FOLLOW, false);
}

// The true at the end selects setFirstPriority; luaSetPathFollowPriority sets the ordinary
// priority of the same controllers.
int luaSetPathFollowFirstPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_PATH_FOLLOW, true);
}

int luaSetPointListPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_POINT_LIST, false);
}

int luaSetPointListFirstPriority(void *registry, lua_State *state) {
  return setPriorityOfType(registry, state, EntityController::TYPE_POINT_LIST, true);
}

// Speed and acceleration are set together, so a script that wants to change one has to pass the
// other again.
int luaSetScriptableScriptGoToSpeedAccel(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const double speed = scriptNumber(state, 2);
  const double accel = scriptNumber(state, 3);
  forEachGoTo(entity.get(), [&](ControllerScriptableGoTo &goTo) {
    goTo.setSpeed(speed);
    goTo.setAccel(accel);
  });
  return 0;
}
