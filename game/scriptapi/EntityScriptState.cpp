/*
 * Creates entities for Lua scripts and changes the state of existing ones: removal, eating, place,
 * velocity, priority and points. A created entity is a clone of a named definition; it joins a
 * layer of the current level and the registry, and the script gets back a name by which the other
 * functions can find it. Those functions look the entity up from that name and do nothing if it is
 * gone. Where an entity has a Box2D body, a new place or angle is written to both, as each has its
 * own units or direction.
 */
#include "scriptapi/EntityScriptState.h"

#include <box2d/box2d.h>
#include <lua.hpp>

#include "core/audio/SoundEffectSystem.h"
#include "entity/EntityScriptArguments.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "play/GameWindow.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

// Box2D works in level units times this.
const double kPhysicsScale = 0.03;
const double kRadiansPerDegree = 0.017453292519944444;

// The layer of the sub-level being played that a created entity joins;
// null, with a log line, when there is none.
ElementEngine *engineForCreation(int layerIndex, bool layerGiven, int &layer,
                                 const std::string &definitionName) {
  GameWindow *window = GameWindow::getInstance();
  Level *level = window ? window->getCurrentLevel() : nullptr;
  ElementEngine *engine = level ? level->getElementEngine() : nullptr;
  if (!engine) {
    DebugLog::getInstance()->write("createEntity: no level is being played for " + definitionName);
    return nullptr;
  }
  // Without a layer from the script, the level's character layer is used. The out parameter is
  // written before the check, so it counts only when an engine is returned.
  layer = layerGiven ? layerIndex : level->getCharacterLayerNum();
  // Checked before anything is cloned, so a wrong layer number costs a log line and leaves the
  // level unchanged.
  if (!engine->getLayer(layer)) {
    DebugLog::getInstance()->write("createEntity: the level has no layer " + std::to_string(layer) +
                                   " for " + definitionName);
    return nullptr;
  }
  return engine;
}

} // namespace

// Reads all its arguments first, then picks a name, finds the definition and the engine, and only
// then builds the entity. The name is returned even if nothing was created; it then finds no
// entity, and the other functions ignore it.
int luaCreateEntity(void *registry, lua_State *state) {
  const std::string definitionName = scriptText(state, 1);
  const Point2D position(scriptNumber(state, 2), scriptNumber(state, 3));
  const double angle = scriptNumber(state, 4);
  const double initialVelocityX = scriptNumber(state, 5);
  const double initialVelocityY = scriptNumber(state, 6);
  const double area = scriptNumber(state, 7);
  const double initialAngularVelocity = scriptNumber(state, 8);
  const int priority = scriptInteger(state, 9);
  // Arguments 10 to 12 are optional. The point multiplier at 11 is looked at only if 10 is a
  // number, while the layer at 12 is read independently of both.
  int transitionLevels = 1;
  double pointMult = 1.0;
  if (scriptHasNumber(state, 10)) {
    transitionLevels = scriptInteger(state, 10);
    if (scriptHasNumber(state, 11))
      pointMult = scriptNumber(state, 11);
  }
  const bool layerGiven = scriptHasNumber(state, 12);
  const int layerIndex = layerGiven ? scriptInteger(state, 12) : 0;

  ScriptableEntities *entities = static_cast<ScriptableEntities *>(registry);
  std::string name;
  if (entities) {
    // With the prefix fish and a count of 7 the name is fish7. The count goes up even if creation
    // fails below, so the next call gets a different name.
    name = entities->getNamePrefix() + std::to_string(entities->getCreatedCount());
    entities->incrementCreatedCount();
  }

  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(definitionName);
  int layer = 0;
  ElementEngine *engine = nullptr;
  // Without a definition the engine stays null, so the single test further down covers a missing
  // definition, level or layer.
  if (!prototype)
    DebugLog::getInstance()->write("createEntity: no definition named " + definitionName);
  else
    engine = engineForCreation(layerIndex, layerGiven, layer, definitionName);

  if (engine && entities) {
    // The clone takes all the changes below; the definition itself stays as it was for the next
    // creation.
    boost::shared_ptr<ElementEntity> entity = prototype->cloneShared();
    entity->refreshSkeletonPose();
    // Sounds that the entity newly needs are loaded before it enters the level.
    if (entity->markSoundsUsed())
      SoundEffectSystem::getInstance()->loadNeededSounds();
    // Needs no null test: an engine was returned only because both the window and its current
    // level exist.
    entity->setLevel(GameWindow::getInstance()->getCurrentLevel());
    entity->setArea(area);
    entity->setDisplayArea(area);
    entity->setTransitionLevels(transitionLevels);
    entity->setPointMult(pointMult);
    entity->setPosition(position);
    entity->setAngle(angle);
    entity->setInitialVelocity(initialVelocityX);
    entity->setInitialVelocityY(initialVelocityY);
    entity->setInitialAngularVelocity(initialAngularVelocity);
    entity->setPriority(priority);
    // Has to come before the insertion into the registry, which is handed only the entity and not
    // its name.
    entity->setInstanceName(name);
    // Area, place, velocities and priority are all set by now, so the entity joins the layer with
    // its final values.
    engine->addElement(entity, layer, false);
    entities->insert(entity);
    // The second start initialises the controllers made from the level's
    // records and applies the start velocities again.
    entity->createControllers(false);
    entity->startInLevel(false);
  }
  lua_pushlstring(state, name.data(), name.size());
  return 1;
}

int luaRemoveEntity(void *registry, lua_State *state) {
  if (boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1))
    entity->removeFromLevel();
  return 0;
}

// The eater is argument 1 and the prey argument 2. Nothing happens unless both are found.
int luaEatEntity(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> eater = scriptEntity(registry, state, 1);
  boost::shared_ptr<ElementEntity> prey = scriptEntity(registry, state, 2);
  if (eater && prey)
    eater->eat(prey, eater);
  return 0;
}

// Goes through onEaten with no eater involved, where luaRemoveEntity takes the entity out with
// removeFromLevel.
int luaDestroyEntity(void *registry, lua_State *state) {
  if (boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1))
    entity->onEaten();
  return 0;
}

int luaDamageEntity(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> attacker = scriptEntity(registry, state, 1);
  boost::shared_ptr<ElementEntity> victim = scriptEntity(registry, state, 2);
  if (attacker && victim)
    attacker->forwardEaten(victim.get());
  return 0;
}

// Takes level units. The body gets them times kPhysicsScale, so x 100 becomes 3, and it keeps its
// angle.
int luaSetEntityPos(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const Point2D position(scriptNumber(state, 2), scriptNumber(state, 3));
  if (!entity)
    return 0;
  // The entity reads its place back from the body in each update, so the
  // body moves first.
  if (b2Body *body = entity->getBody())
    body->SetTransform(b2Vec2(static_cast<float>(position.x * kPhysicsScale),
                              static_cast<float>(position.y * kPhysicsScale)),
                       body->GetAngle());
  // Also the only step for an entity without a body.
  entity->setPosition(position);
  return 0;
}

// Takes degrees. For 90 the body is turned to about -1.571 radians, while the entity itself keeps
// 90; the body stays where it is.
int luaSetEntityAngle(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const double degrees = scriptNumber(state, 2);
  if (!entity)
    return 0;
  // Box2D turns the other way round.
  if (b2Body *body = entity->getBody())
    body->SetTransform(body->GetPosition(), static_cast<float>(-degrees * kRadiansPerDegree));
  entity->setAngle(degrees);
  return 0;
}

int luaSetEntityVel(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  if (entity)
    entity->setLinearVelocity(Point2D(scriptNumber(state, 2), scriptNumber(state, 3)));
  return 0;
}

int luaSetEntityPriority(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  if (entity)
    entity->setPriority(scriptInteger(state, 2));
  return 0;
}

// Sets both values in each call: whether the multiplier is fixed, from argument 2, and the
// multiplier from 3, which replaces the one given to luaCreateEntity.
int luaSetEntityPoints(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  if (entity) {
    entity->setPointMultFixed(scriptFlag(state, 2));
    entity->setPointMult(scriptNumber(state, 3));
  }
  return 0;
}

// For all its name says, the work done here is a single call that applies the skeleton's width to
// the entity.
int luaCreateStartingDynamicPaperclips(void *registry, lua_State *state) {
  if (boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1))
    entity->applySkeletonWidth();
  return 0;
}

int luaSetScriptableSpecial(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  if (entity)
    entity->setSpecial(scriptInteger(state, 2));
  return 0;
}

// Argument 2 is the highest turn rate and 3 the turn acceleration; both are replaced in each call.
int luaSetScriptableEntityAngular(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  if (entity) {
    entity->setMaxTurnRate(scriptNumber(state, 2));
    entity->setTurnAcceleration(scriptNumber(state, 3));
  }
  return 0;
}
