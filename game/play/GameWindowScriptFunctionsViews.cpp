// The script globals of the camera views, the tutorial arrows, the particle
// bursts and the play clock.

#include "play/GameWindow.h"

#include <algorithm>
#include <limits>

#include <lua.hpp>

#include "core/Options.h"
#include "entity/EntityScriptArguments.h"
#include "data/RandomNumbers.h"
#include "entity/looks/ParticleEngine.h"
#include "graphics/ViewTransform.h"
#include "world/ViewFromCamera.h"
#include "world/ElementPath.h"
#include "world/Level.h"
#include "world/NamedElementSearch.h"

namespace {

int pushNumber(lua_State *state, double value) {
  lua_pushnumber(state, value);
  return 1;
}

// The order left, top, right, bottom is what scripts unpack, and the returned 4 must match the
// number of pushes.
int pushRectangle(lua_State *state, double left, double top, double right, double bottom) {
  lua_pushnumber(state, left);
  lua_pushnumber(state, top);
  lua_pushnumber(state, right);
  lua_pushnumber(state, bottom);
  return 4;
}

// Works out afresh what a camera shows at the active screen size, so the extents follow the camera
// and the resolution at the moment of the call. The screen size matters because it is part of what
// setFromCamera builds the view from.
ViewTransform viewOfCamera(const Camera &camera) {
  // These stand in until the options exist; peekInstance may give null.
  int width = 1920, height = 1080;
  if (const Options *options = Options::peekInstance()) {
    width = options->getActiveWidth();
    height = options->getActiveHeight();
  }
  ViewTransform view;
  setFromCamera(view, camera, 1.0, 1.0, 0, 0, width, height, false, ViewParams());
  return view;
}

// A number also passes, since Lua converts it to text; nil, booleans and tables don't.
bool hasName(lua_State *state, int index) { return lua_tolstring(state, index, nullptr) != nullptr; }

} // namespace

// The camera index is optional and defaults to 0.
int GameWindow::luaGetViewExtents(lua_State *state) {
  // Before a level there is no camera to answer for.
  const Camera *camera = getCamera(scriptHasNumber(state, 1) ? scriptInteger(state, 1) : 0);
  if (!camera)
    return pushRectangle(state, 0.0, 0.0, 0.0, 0.0);
  const ViewTransform view = viewOfCamera(*camera);
  return pushRectangle(state, view.getLeft(), view.getTop(), view.getRight(), view.getBottom());
}

// Gives the smallest rectangle that holds every camera's view. Two views spanning 0 to 100 and 80
// to 200 across give left 0 and right 200. Areas between views that no camera shows are inside it
// as well.
int GameWindow::luaGetViewExtentsAllCameras(lua_State *state) {
  // Each edge starts at the far end of the range, so the first camera replaces all four. With no
  // cameras these start values are returned, with left greater than right, unlike the zeros of
  // luaGetViewExtents.
  const double most = std::numeric_limits<double>::max();
  double left = most, top = most, right = -most, bottom = -most;
  // The pointers are used without a test, so m_cameras must not hold null entries.
  for (const Camera *camera : m_cameras) {
    const ViewTransform view = viewOfCamera(*camera);
    left = std::min(left, view.getLeft());
    top = std::min(top, view.getTop());
    right = std::max(right, view.getRight());
    bottom = std::max(bottom, view.getBottom());
  }
  return pushRectangle(state, left, top, right, bottom);
}

// Takes the maximum because y grows downwards here: the lowest visible edge is the largest bottom.
// With no cameras the result is the most negative double.
int GameWindow::luaGetViewBottomExtentAllCameras(lua_State *state) {
  double bottom = -std::numeric_limits<double>::max();
  for (const Camera *camera : m_cameras)
    bottom = std::max(bottom, viewOfCamera(*camera).getBottom());
  return pushNumber(state, bottom);
}

// Needs a level as well as both names, since the path in argument 2 is searched for among the
// current level's paths.
int GameWindow::luaCreateTutArrow(lua_State *state) {
  if (!m_currentLevel || !hasName(state, 1) || !hasName(state, 2))
    return 0;
  createTutorialArrow(m_tutorialArrows, scriptText(state, 1),
                      findNamedElement(m_currentLevel->getPaths(), scriptText(state, 2)));
  return 0;
}

// The arrow is addressed by the name in argument 1, and the point comes from arguments 2 and 3. No
// level is needed, as nothing is looked up in one.
int GameWindow::luaAddTutArrowPoint(lua_State *state) {
  if (hasName(state, 1))
    addTutorialArrowPoint(m_tutorialArrows, scriptText(state, 1),
                          Point2D(scriptNumber(state, 2), scriptNumber(state, 3)));
  return 0;
}

int GameWindow::luaRemoveTutArrow(lua_State *state) {
  if (hasName(state, 1))
    removeTutorialArrow(m_tutorialArrows, scriptText(state, 1));
  return 0;
}

namespace {

// The image set of the pool that the scripts' bursts draw with.
const int BURST_IMAGE_SET = 15;

// One row of settings for scriptParticleBurst. The rows below are filled by position, so moving or
// inserting a field means changing every row with it.
struct BurstKind {
  int count;
  // Sizes as fractions of the size given, or in level units when fixed.
  bool sizeFromArgument;
  double sizeLow, sizeHigh;
  // Two colours, the second with its chance; or a grey level drawn.
  bool grey;
  // Ignored when grey is set, which is why the grey rows leave these at 0.
  float red, green, blue;
  // A chance from 0 to 1 of the near-white 0.9 in place of the row's colour. At 0.35 about a third
  // of the particles get it; at 0 no random number is drawn for it.
  double whiteChance;
  // Low and high bounds, with a value drawn for each particle. A speedHigh of 0 means the particle
  // stands still.
  double alphaLow, alphaHigh, lifeLow, lifeHigh, speedLow, speedHigh;
  // The offset radius as a fraction of the size (or fixed); none when 0.
  bool offset, offsetFromArgument;
  double offsetHigh;
};

// Indexed directly by the ScriptBurst value, so the rows must stay in the order of that enum and
// each value needs its row.
const BurstKind BURSTS[] = {
    {40, false, 20, 40, false, 0.8f, 0.8f, 0.05f, 0.35, 0.5, 1.0, 0.2, 0.6, 150, 250, true, false, 20},
    {20, false, 15, 30, false, 0.25f, 0.25f, 0.25f, 0.0, 0.3, 0.7, 0.3, 1.5, 20, 100, false, false, 0},
    {10, true, 0.5, 1.0, true, 0, 0, 0, 0.0, 0.5, 1.0, 1.2, 1.6, 100, 150, true, true, 0.5},
    {1, true, 0.75, 1.0, true, 0, 0, 0, 0.0, 0.5, 1.0, 0.4, 0.8, 0, 0, false, false, 0},
    {50, true, 0.5, 1.0, false, 0.05f, 0.3f, 0.05f, 0.35, 0.3, 0.7, 0.3, 1.5, 50, 100, true, true, 0.5},
};

} // namespace

// Sends out one burst around a point. The size only matters for rows that take their size or
// offset from the argument. Without a particle pool nothing is made and no random numbers are
// used.
void GameWindow::scriptParticleBurst(ScriptBurst burst, const Point2D &at, double size) {
  if (!m_particlePool)
    return;
  const BurstKind &kind = BURSTS[burst];
  // With a size of 40, a row of 0.5 to 1.0 gives scales from 20 to 40. Fixed rows multiply by 1,
  // so their numbers are used as they stand.
  const double scale = kind.sizeFromArgument ? size : 1.0;
  for (int i = 0; i < kind.count; ++i) {
    // The pool may have nothing to give. That particle is then left out and the loop goes on, so a
    // burst can come out smaller than its count.
    Particle *particle = m_particlePool->takeParticle();
    if (!particle)
      continue;
    particle->setImageSet(BURST_IMAGE_SET);
    particle->scaleSpeed = 0.0f;
    particle->additive = false;
    // The draws keep the order the bursts have always made them in.
    particle->scale = (float)randomRange(kind.sizeLow * scale, kind.sizeHigh * scale);
    if (kind.grey) {
      // One draw is shared by all three channels; separate draws would tint the grey.
      const float g = randomRangeF(0.4f, 0.6f);
      particle->red = particle->green = particle->blue = g;
    } else if (kind.whiteChance > 0.0 && randomUnitF() < kind.whiteChance) {
      particle->red = particle->green = particle->blue = 0.9f;
    } else {
      particle->red = kind.red;
      particle->green = kind.green;
      particle->blue = kind.blue;
    }
    particle->alpha = (float)randomRange(kind.alphaLow, kind.alphaHigh);
    particle->lifetime = (float)randomRange(kind.lifeLow, kind.lifeHigh);
    // Without the test, a row with speed 0 would still draw a random number and shift the draws
    // that follow.
    const double speed = kind.speedHigh > 0.0 ? randomRange(kind.speedLow, kind.speedHigh) : 0.0;
    // In degrees over the full circle. The offset below uses the same direction, so a shifted
    // particle starts on the side it flies towards and the burst spreads outwards.
    const double direction = randomRange(-180.0, 180.0);
    particle->velocity.setFromAngle(speed, direction);
    particle->position = at;
    if (kind.offset) {
      Point2D offset;
      // The distance runs from 0 to offsetHigh, times the size if the row says so: 0.5 with a size
      // of 40 reaches at most 20, and a fixed 20 does so for any size.
      offset.setFromAngle(randomRange(0.0, kind.offsetHigh * (kind.offsetFromArgument ? size : 1.0)), direction);
      particle->position = Point2D(at.x + offset.x, at.y + offset.y);
    }
    // The starting turn and the spin are drawn apart from the direction of flight, and the spin
    // can go either way.
    particle->angle = (float)randomRange(0.0, 360.0);
    particle->angularSpeed = (float)randomRange(-100.0, 100.0);
    // Added only once every field is set.
    m_particlePool->addParticle(particle);
  }
}

int GameWindow::luaCreateCornParticles(lua_State *state) {
  // The size of 0 suits only a row whose size and offset are both fixed; a row that scales by the
  // argument would give particles of scale 0.
  scriptParticleBurst(CORN_BURST, Point2D(scriptNumber(state, 1), scriptNumber(state, 2)), 0.0);
  return 0;
}

// The third argument is read and changes nothing.
int GameWindow::luaCreateHockeyGoalParticles(lua_State *state) {
  scriptFlag(state, 3);
  scriptParticleBurst(HOCKEY_GOAL_BURST, Point2D(scriptNumber(state, 1), scriptNumber(state, 2)), 0.0);
  return 0;
}

// Argument 3 is the size that the row's fractions are multiplied by, as it is for the smoke and
// the tree.
int GameWindow::luaCreateSubExplodeParticles(lua_State *state) {
  scriptParticleBurst(SUB_EXPLODE_BURST, Point2D(scriptNumber(state, 1), scriptNumber(state, 2)),
                      scriptNumber(state, 3));
  return 0;
}

int GameWindow::luaCreateSubSmokeParticles(lua_State *state) {
  scriptParticleBurst(SUB_SMOKE_BURST, Point2D(scriptNumber(state, 1), scriptNumber(state, 2)), scriptNumber(state, 3));
  return 0;
}

int GameWindow::luaCreateTreeCutDownParticles(lua_State *state) {
  scriptParticleBurst(TREE_CUT_DOWN_BURST, Point2D(scriptNumber(state, 1), scriptNumber(state, 2)),
                      scriptNumber(state, 3));
  return 0;
}

int GameWindow::luaGetLevelTime(lua_State *state) { return pushNumber(state, m_levelTime); }

int GameWindow::luaGetSubLevelTime(lua_State *state) { return pushNumber(state, m_subLevelTime); }

// Counts from the last noteKeyboardUsed call, which sets the value back to 0; noteGamepadUsed does
// the same for the gamepad time.
int GameWindow::luaGetTimeSinceUsingKeyboard(lua_State *state) { return pushNumber(state, m_timeSinceKeyboard); }

int GameWindow::luaGetTimeSinceUsingGamepad(lua_State *state) { return pushNumber(state, m_timeSinceGamepad); }

// The three last-level times are fields of their own, apart from the running totals that the note
// methods add to, so input during the current level doesn't change them through those methods.
int GameWindow::luaGetLastLevelUsingMouseTime(lua_State *state) { return pushNumber(state, m_lastLevelMouseUseTime); }

int GameWindow::luaGetLastLevelUsingKeyboardTime(lua_State *state) {
  return pushNumber(state, m_lastLevelKeyboardUseTime);
}

int GameWindow::luaGetLastLevelUsingGamepadTime(lua_State *state) {
  return pushNumber(state, m_lastLevelGamepadUseTime);
}
