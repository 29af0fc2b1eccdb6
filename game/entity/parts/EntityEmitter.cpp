/*
 * Spawns varied copies of an owner entity at random intervals, up to a limit on how many may exist
 * at once. The settings arrive whole, from a binary file or from XML, and update then runs once
 * per frame: it counts down to the next copy, asks emit to build it, and from time to time forgets
 * copies that have left play. The list of emitted copies ties these steps together, since its size
 * is what the limit is tested against.
 */
#include "entity/parts/EntityEmitter.h"

#include <algorithm>

#include "entity/ScriptableEntities.h"
#include "data/BinaryFile.h"
#include "data/RandomNumbers.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "maths/Colour.h"
#include "maths/Geometry.h"
#include "entity/PlayServices.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

// Far enough that a disabled emitter never runs out.
const double DISABLED_WAIT = 10000000.0;
// A deadly copy is never placed closer than this to a player's edge.
const double PLAYER_SAFE_DISTANCE = 300.0;

// A random shift can push a channel out of range: 0.9 + 0.3 becomes 1.
float clampChannel(double value) { return (float)std::min(1.0, std::max(0.0, value)); }

} // namespace

EntityEmitter::EntityEmitter(ElementEntity *owner) : m_owner(owner) {}

// The list of emitted copies is not taken over, so the new emitter counts its own from zero. The
// timers are, so an emitter that had already started passes on its remaining wait.
EntityEmitter::EntityEmitter(const EntityEmitter &other, ElementEntity *owner)
    : m_owner(owner), m_disabled(other.m_disabled), m_started(other.m_started),
      m_emitTimer(other.m_emitTimer), m_pruneTimer(other.m_pruneTimer),
      m_priorityOffset(other.m_priorityOffset),
      m_hasScriptableSource(other.m_hasScriptableSource), m_settings(other.m_settings) {}

EntityEmitter::~EntityEmitter() = default;

void EntityEmitter::setSettings(const Settings &settings) {
  m_settings = settings;
  if (!m_settings.emittingFromScriptable.empty())
    m_hasScriptableSource = true;
}

// The fields have no names in the file, so the order and types here must match writeBinary
// exactly. The version-like second argument is not used.
void EntityEmitter::readBinary(BinaryFile &file, int) {
  Settings &s = m_settings;
  s.minSizeMult = file.readDouble();
  s.maxSizeMult = file.readDouble();
  s.emitWidth = file.readDouble();
  s.emitHeight = file.readDouble();
  s.redRange = file.readDouble();
  s.greenRange = file.readDouble();
  s.blueRange = file.readDouble();
  s.opacityRange = file.readDouble();
  s.initialAngularVelRange = file.readDouble();
  s.initialAngleRange = file.readDouble();
  s.emitMinPeriod = file.readDouble();
  s.emitMaxPeriod = file.readDouble();
  s.priorityRange = file.readInt();
  s.maxEntities = file.readInt();
  s.autoLink = file.readBool();
  s.emittingFromScriptable = file.readString();
  // The flag is not stored in the file; it follows from the name being present.
  if (!s.emittingFromScriptable.empty())
    m_hasScriptableSource = true;
  s.onlyEmitUnderPlayerArea = file.readDouble();
  s.hasMinPlayerAreaToEmit = file.readBool();
  // The minimum area is in the file only when its flag is true. Reading it regardless would shift
  // everything that follows.
  if (s.hasMinPlayerAreaToEmit)
    s.minPlayerAreaToEmit = file.readDouble();
}

void EntityEmitter::writeBinary(BinaryFile &file) const {
  const Settings &s = m_settings;
  file.writeDouble(s.minSizeMult);
  file.writeDouble(s.maxSizeMult);
  file.writeDouble(s.emitWidth);
  file.writeDouble(s.emitHeight);
  file.writeDouble(s.redRange);
  file.writeDouble(s.greenRange);
  file.writeDouble(s.blueRange);
  file.writeDouble(s.opacityRange);
  file.writeDouble(s.initialAngularVelRange);
  file.writeDouble(s.initialAngleRange);
  file.writeDouble(s.emitMinPeriod);
  file.writeDouble(s.emitMaxPeriod);
  file.writeInt(s.priorityRange);
  file.writeInt(s.maxEntities);
  file.writeBool(s.autoLink);
  file.writeString(s.emittingFromScriptable);
  file.writeDouble(s.onlyEmitUnderPlayerArea);
  file.writeBool(s.hasMinPlayerAreaToEmit);
  if (s.hasMinPlayerAreaToEmit)
    file.writeDouble(s.minPlayerAreaToEmit);
}

// Unlike the binary form, the minimum area is handled here whatever its flag says, because
// attributes are found by name and not by position.
void EntityEmitter::readXML(const XmlElement &element) {
  Settings &s = m_settings;
  element.getDouble("minsizemult", s.minSizeMult);
  element.getDouble("maxsizemult", s.maxSizeMult);
  element.getDouble("emitwidth", s.emitWidth);
  element.getDouble("emitheight", s.emitHeight);
  element.getDouble("redrange", s.redRange);
  element.getDouble("greenrange", s.greenRange);
  element.getDouble("bluerange", s.blueRange);
  element.getDouble("opacityrange", s.opacityRange);
  element.getDouble("initialangularvelrange", s.initialAngularVelRange);
  element.getDouble("initialanglerange", s.initialAngleRange);
  element.getDouble("emitminperiod", s.emitMinPeriod);
  element.getDouble("emitmaxperiod", s.emitMaxPeriod);
  element.getInt("priorityrange", s.priorityRange);
  element.getInt("maxentities", s.maxEntities);
  element.getBool("autolink", s.autoLink);
  element.getString("emittingfromscriptable", s.emittingFromScriptable);
  if (!s.emittingFromScriptable.empty())
    m_hasScriptableSource = true;
  element.getDouble("onlyemitunderplayerarea", s.onlyEmitUnderPlayerArea);
  element.getBool("hasminplayerareatoemit", s.hasMinPlayerAreaToEmit);
  element.getDouble("minplayerareatoemit", s.minPlayerAreaToEmit);
}

void EntityEmitter::writeXML(XmlElement &element) const {
  const Settings &s = m_settings;
  element.setDouble("minsizemult", s.minSizeMult);
  element.setDouble("maxsizemult", s.maxSizeMult);
  element.setDouble("emitwidth", s.emitWidth);
  element.setDouble("emitheight", s.emitHeight);
  element.setDouble("redrange", s.redRange);
  element.setDouble("greenrange", s.greenRange);
  element.setDouble("bluerange", s.blueRange);
  element.setDouble("opacityrange", s.opacityRange);
  element.setDouble("initialangularvelrange", s.initialAngularVelRange);
  element.setDouble("initialanglerange", s.initialAngleRange);
  element.setDouble("emitminperiod", s.emitMinPeriod);
  element.setDouble("emitmaxperiod", s.emitMaxPeriod);
  element.setInt("priorityrange", s.priorityRange);
  element.setInt("maxentities", s.maxEntities);
  element.setBool("autolink", s.autoLink);
  element.setString("emittingfromscriptable", s.emittingFromScriptable);
  element.setDouble("onlyemitunderplayerarea", s.onlyEmitUnderPlayerArea);
  element.setBool("hasminplayerareatoemit", s.hasMinPlayerAreaToEmit);
  element.setDouble("minplayerareatoemit", s.minPlayerAreaToEmit);
}

// Enabling draws a whole new period, so the emitter does not fire at once. update tests the flag
// apart from the timer, so a disabled emitter stays quiet whatever the timer holds.
void EntityEmitter::setDisabled(bool disabled) {
  m_disabled = disabled;
  m_emitTimer = disabled ? DISABLED_WAIT : randomRange(m_settings.emitMinPeriod, m_settings.emitMaxPeriod);
}

// An adopted entity takes up a place under the limit just like an emitted one. The limit itself is
// not tested here, so adopting can take the list past it.
void EntityEmitter::adoptEntity(const boost::shared_ptr<ElementEntity> &entity) {
  // An empty entry would be dereferenced by every later count and prune.
  if (entity)
    m_emitted.push_back(entity);
}

// The order matters: the first wait is drawn before the countdown, and the source is checked
// before emitting, so an emitter whose source has gone does not fire in that same frame.
void EntityEmitter::update() {
  const Settings &s = m_settings;
  const double dt = g_stepTime;
  if (!m_started) {
    // A random share of a period, so emitters placed together do not fire
    // in step.
    m_emitTimer = randomRange(0.0, randomRange(s.emitMinPeriod, s.emitMaxPeriod));
    m_started = true;
  }

  if (m_hasScriptableSource) {
    // Looked up again each frame, so enabling the emitter by hand lasts only until the next update
    // while the source is missing.
    boost::shared_ptr<ElementEntity> source =
        ScriptableEntities::getInstance()->findEntity(s.emittingFromScriptable);
    if (!source || source->hasLeftPlay()) {
      m_disabled = true;
      m_emitTimer = DISABLED_WAIT;
    }
  }

  m_emitTimer -= dt;
  // While something blocks emission the timer keeps falling below zero, so a copy is tried on the
  // first frame that allows it.
  if (m_emitTimer <= 0.0 && (int)m_emitted.size() < s.maxEntities && !m_disabled) {
    const PlayServices *screen = PlayServices::get();
    // Both area limits are strict: with an upper limit of 500, a biggest player of exactly 500
    // blocks emission. emit stands last because it has effects, and a new period is drawn only
    // when it succeeds; otherwise the next update tries again.
    if (screen && s.onlyEmitUnderPlayerArea > screen->getBiggestPlayerArea() &&
        (!s.hasMinPlayerAreaToEmit || screen->getSmallestPlayerArea() > s.minPlayerAreaToEmit) &&
        emit())
      m_emitTimer = randomRange(s.emitMinPeriod, s.emitMaxPeriod);
  }

  m_pruneTimer -= dt;
  if (m_pruneTimer <= 0.0) {
    // Copies that left play still count against the limit until this runs, so a freed place can go
    // unnoticed for up to about 3 s.
    m_emitted.erase(std::remove_if(m_emitted.begin(), m_emitted.end(),
                                   [](const boost::shared_ptr<ElementEntity> &entity) {
                                     return entity->hasLeftPlay();
                                   }),
                    m_emitted.end());
    m_pruneTimer = randomRange(2.0, 3.0);
  }
}

// Builds the copy completely before handing it over. False means that nothing was added to the
// list or the engine.
bool EntityEmitter::emit() {
  const Settings &s = m_settings;
  ElementEntity &owner = *m_owner;
  // A copy with nowhere to go would count against maxentities for ever.
  Level *level = owner.getLevel();
  ElementEngine *engine = level ? level->getElementEngine() : nullptr;
  const int layer = engine ? engine->findLayerOfElement(&owner) : -1;
  if (layer < 0)
    return false;

  boost::shared_ptr<ElementEntity> copy = owner.cloneShared();
  // Without an emitter of its own, a copy cannot emit further copies.
  copy->clearEmitter();
  // Scripts must still find the template, not its copies, by the name.
  copy->setInstanceName("");
  copy->refreshSkeletonPose();
  copy->restartBlink();
  copy->setTimerFlag(true);
  copy->setLevel(level);

  // The multiplier applies to the cloned width: 0.5 to 1.5 on a width of 40 gives 20 to 60.
  copy->setWidth(randomRange(s.minSizeMult, s.maxSizeMult) * copy->getWidth());
  // The emit sizes are full extents centred on the cloned position: a height of 200 shifts by at
  // most 100 either way.
  const double dy = randomRange(-0.5, 0.5) * s.emitHeight;
  const double dx = randomRange(-0.5, 0.5) * s.emitWidth;
  const Point2D position = copy->getPosition();
  copy->setPosition(Point2D(position.x + dx, position.y + dy));
  // The angle range is a full spread, so 90 means up to 45 to either side.
  copy->setAngle(copy->getAngle() +
                 randomRange(-s.initialAngleRange / 2.0, s.initialAngleRange / 2.0));

  const Colour colour = copy->getColour();
  // Colour ranges are half spreads, unlike the angle: 0.2 means up to 0.2 up or down.
  const double red = colour.r + randomRange(-s.redRange, s.redRange);
  const double green = colour.g + randomRange(-s.greenRange, s.greenRange);
  const double blue = colour.b + randomRange(-s.blueRange, s.blueRange);
  const double alpha = colour.a + randomRange(-s.opacityRange, s.opacityRange);
  copy->setColour(
      Colour(clampChannel(red), clampChannel(green), clampChannel(blue), clampChannel(alpha)));
  copy->setInitialAngularVelocity(
      copy->getInitialAngularVelocity() +
      randomRange(-s.initialAngularVelRange / 2.0, s.initialAngularVelRange / 2.0));

  // The offset steps through the range and wraps: a range of 2 gives 0, 1, 2, 0 and a range of -2
  // gives 0, -1, -2, 0. It also advances when the copy is refused further down.
  copy->setPriority(owner.getPriority() + m_priorityOffset);
  if (s.priorityRange > 0) {
    if (++m_priorityOffset > s.priorityRange)
      m_priorityOffset = 0;
  } else if (s.priorityRange < 0) {
    if (--m_priorityOffset < s.priorityRange)
      m_priorityOffset = 0;
  }
  copy->setSizeFromWidth();

  if (copy->canEatPlayer(-1)) {
    if (const PlayServices *screen = PlayServices::get()) {
      for (int i = 0; i < screen->getPlayerEntityCount(); ++i) {
        const boost::shared_ptr<ElementEntity> player = screen->getPlayer(i);
        if (!player)
          continue;
        // Measured from rim to rim between player and owner: centres 500 apart with radii 60 and
        // 150 leave 290, which is under 300, so the copy is dropped.
        const double gap = pointDistance(player->getPosition(), owner.getPosition()) -
                           player->getRadius() - owner.getRadius();
        if (gap < PLAYER_SAFE_DISTANCE)
          return false;
      }
    }
  }

  // Every refusal lies above this point, so a copy that is dropped never takes up a place under
  // the limit.
  m_emitted.push_back(copy);
  engine->addElement(copy, layer, false);
  copy->joinLinkGroup();
  return true;
}
