#include "scriptapi/EntityScriptQueries.h"

#include <lua.hpp>

#include "entity/EntityScriptArguments.h"
#include "entity/ScriptableEntities.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/FloatMatrix.h"
#include "maths/Geometry.h"
#include "maths/Matrix.h"
#include "play/GameWindow.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// An unchecked cast: the pointer bound to these functions has to be a ScriptableEntities. Null
// stays null, and the callers that use it test for that.
ScriptableEntities *registryOf(void *registry) { return static_cast<ScriptableEntities *>(registry); }

// Index of the named sub-level of the multi-level being played; -1 when
// there is none of that name.
int subLevelIndex(const MultiLevel &multiLevel, lua_State *state, int index) {
  return multiLevel.findLevelIndex(scriptText(state, index));
}

// Null without a game window, which the conversions take as a sign to return their input.
MultiLevel *playedMultiLevel() {
  GameWindow *window = GameWindow::getInstance();
  return window ? window->getMultiLevel() : nullptr;
}

// The bone's tip in the level: the entity's world matrix after the bone's
// own, which is in the skeleton's space.
Point2D bonePoint(const Matrix &world, const BonePose &bone) {
  // Transforming the origin picks out where the combined matrix moves it. The world matrix has to
  // stand on the left so that the bone's own matrix acts first.
  return world.multiplyFloat(bone.getTipMatrix()).transformPoint(Point2D(0.0, 0.0));
}

} // namespace

// Has to be called before luaGetEntityPos can answer for an entity that is gone. Nothing here
// switches tracking off again.
int luaTrackLastEntityPositions(void *registry, lua_State *) {
  if (registry)
    registryOf(registry)->setTrackPositions(true);
  return 0;
}

// False for an entity marked as removed as well as for an unknown name.
int luaEntityIsAlive(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  lua_pushboolean(state, entity && !entity->isRemoved());
  return 1;
}

// Answers in steps: the position of an entity that is still found, then its last known one if
// tracking is on, otherwise a default point.
int luaGetEntityPos(void *registry, lua_State *state) {
  const std::string_view name = scriptName(state, 1);
  // Works from the name instead of calling scriptEntityView, because the name is still needed for
  // getLastPosition when there is no entity.
  ScriptableEntities *entities = registryOf(registry);
  const ElementEntity *entity = entities ? entities->peekEntity(name) : nullptr;
  Point2D position;
  if (entity)
    position = entity->getPosition();
  else if (entities && entities->isTrackingPositions())
    entities->getLastPosition(name, position);
  return pushScriptPoint(state, position);
}

// Pushes the base's x and y, the tip's x and y, and the angle. The base is the tip of the parent
// bone; a bone without a parent has its base at its tip and angle 0. An unknown entity or bone
// gives default points and angle 0.
int luaGetEntityBoneBaseAndAngle(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const std::string boneName = scriptText(state, 2);
  SkeletonPose *pose = entity ? entity->getSkeletonPose() : nullptr;
  const BonePose *bone = pose ? pose->findBone(boneName) : nullptr;
  Point2D base, tip;
  double angle = 0.0;
  if (bone) {
    const Matrix world = entity->getWorldMatrix();
    tip = bonePoint(world, *bone);
    base = tip;
    if (const BonePose *parent = bone->getParent()) {
      base = bonePoint(world, *parent);
      // The y difference is negated: a tip with x 10 more and y 10 less than the base gives 45
      // degrees, not -45.
      angle = atan2Degrees(-(tip.y - base.y), tip.x - base.x);
    }
  }
  pushScriptPoint(state, base);
  pushScriptPoint(state, tip);
  lua_pushnumber(state, angle);
  // Two points of two numbers each and the angle make five.
  return 5;
}

int luaGetShotPos(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  const Point2D offset(scriptNumber(state, 2), scriptNumber(state, 3));
  return pushScriptPoint(state, entity ? entity->drawAt(offset) : Point2D());
}

int luaGetEntityArea(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  lua_pushnumber(state, entity ? entity->getArea() : 0.0);
  return 1;
}

int luaGetEntityWidth(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  lua_pushnumber(state, entity ? entity->getWidth() : 0.0);
  return 1;
}

// One player near enough settles the answer, and the loop then stops. The default is false, also
// outside play.
int luaIsEntityCloseToAPlayer(void *registry, lua_State *state) {
  boost::shared_ptr<ElementEntity> entity = scriptEntity(registry, state, 1);
  const double factor = scriptNumber(state, 2);
  GameWindow *window = GameWindow::getInstance();
  bool close = false;
  if (entity && window) {
    for (int i = 0; i < window->getPlayerEntityCount() && !close; ++i) {
      boost::shared_ptr<ElementEntity> player = window->getPlayer(i);
      if (!player)
        continue;
      const double distance = pointDistance(player->getPosition(), entity->getPosition());
      // The factor stretches the sum of both radii: with radii 20 and 30 and factor 1.5, a player
      // is close at a distance of 74 but not at 75.
      close = (player->getRadius() + entity->getRadius()) * factor > distance;
    }
  }
  lua_pushboolean(state, close);
  return 1;
}

int luaGetEntityFlipY(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  lua_pushboolean(state, entity && entity->getFlipY());
  return 1;
}

int luaGetEntityAngle(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  lua_pushnumber(state, entity ? entity->getAngle() : 0.0);
  return 1;
}

int luaGetEntityVel(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  return pushScriptPoint(state, entity ? entity->getLinearVelocity() : Point2D());
}

// An unknown entity gives 0, the same as one that has only just come into being.
int luaGetEntityLivedFor(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  lua_pushnumber(state, entity ? entity->getAge() : 0.0);
  return 1;
}

// Outside play there is no chain of sub-levels: values pass unchanged.
int luaConvertLevelPos(void *, lua_State *state) {
  // The point takes arguments 1 and 2, so the names of the two sub-levels are 3 and 4; for a
  // length or an area they are 2 and 3.
  Point2D point(scriptNumber(state, 1), scriptNumber(state, 2));
  if (MultiLevel *multiLevel = playedMultiLevel())
    point = multiLevel->convertPointBetweenLevels(point, subLevelIndex(*multiLevel, state, 3),
                                                  subLevelIndex(*multiLevel, state, 4));
  return pushScriptPoint(state, point);
}

int luaConvertLevelDist(void *, lua_State *state) {
  double length = scriptNumber(state, 1);
  if (MultiLevel *multiLevel = playedMultiLevel())
    length = multiLevel->convertLengthBetweenLevels(length, subLevelIndex(*multiLevel, state, 2),
                                                    subLevelIndex(*multiLevel, state, 3));
  lua_pushnumber(state, length);
  return 1;
}

// Areas need a conversion of their own: where lengths double between two sub-levels, areas grow
// fourfold.
int luaConvertLevelArea(void *, lua_State *state) {
  double area = scriptNumber(state, 1);
  if (MultiLevel *multiLevel = playedMultiLevel())
    area = multiLevel->convertAreaBetweenLevels(area, subLevelIndex(*multiLevel, state, 2),
                                                subLevelIndex(*multiLevel, state, 3));
  lua_pushnumber(state, area);
  return 1;
}

// Gives an empty string when no level is being played.
int luaGetCurrentLevelName(void *, lua_State *state) {
  GameWindow *window = GameWindow::getInstance();
  Level *level = window ? window->getCurrentLevel() : nullptr;
  const std::string name = level ? level->getName() : std::string();
  // Lua makes its own copy of the text, so the local string may go when the function returns.
  lua_pushlstring(state, name.data(), name.size());
  return 1;
}

// The other yes-or-no queries here answer false for an unknown entity, so a script that must tell
// the cases apart can ask luaEntityIsAlive as well.
int luaIsEntityUnderwater(void *registry, lua_State *state) {
  const ElementEntity *entity = scriptEntityView(registry, state, 1);
  // An unknown name counts as under water, as scripts have always seen it.
  lua_pushboolean(state, entity ? entity->isInWater() : true);
  return 1;
}
