/*
 * Runs the part that movement controllers share: a timer that decides when to think, an ordered
 * list of affect rules, and the numbers for speed, priority and search distance. think records the
 * phase, which getPriority and getAffectDist read later, and passes the driver to considerEntity
 * when the period is over. The add methods go through insertAffectRule, and canAffect walks the
 * resulting list until one rule matches.
 */
#include "entity/control/EntityController.h"

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/EntityTouchRules.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/SizeCondition.h"
#include "shell/Timer.h"
#include "world/Element.h"
#include "world/ElementWall.h"

EntityController::EntityController() = default;
EntityController::~EntityController() = default;

void EntityController::initialise(bool) {
  if (!m_speedVariationOn)
    return;
  // The range is even in ratio: 10 percent gives x = 1.1 and factors from about 0.91 to 1.1, drawn
  // separately for speed and acceleration. They multiply the stored values, so a second call would
  // vary them again.
  const double x = 1.0 + m_speedVariationPercent / 100.0;
  m_speed *= randomRange(1.0 / x, x);
  m_accel *= randomRange(1.0 / x, x);
}

void EntityController::setUpdatePeriod(double minPeriod, double maxPeriod) {
  m_minUpdatePeriod = minPeriod;
  m_maxUpdatePeriod = maxPeriod;
  pickUpdatePeriod();
  m_updateTimer = m_updatePeriod;
}

void EntityController::pickUpdatePeriod() {
  m_updatePeriod = randomRange(m_minUpdatePeriod, m_maxUpdatePeriod);
}

void EntityController::think(bool firstPhase, EntityController *driver) {
  // Stored before the early return, so a controller that sleeps through the first phase still
  // answers with the first-phase priority and distance.
  m_inFirstPhase = firstPhase;
  if (firstPhase && !m_first && m_firstPriority <= 0.0)
    return;
  m_updateTimer += g_stepTime;
  if (m_updateTimer >= m_updatePeriod) {
    // Time beyond the period is dropped. The new period is drawn afresh, so controllers with the
    // same bounds do not keep thinking in step.
    m_updateTimer = 0.0;
    pickUpdatePeriod();
    considerEntity(driver);
  }
}

namespace {

boost::shared_ptr<AffectEntity> makeRule(bool any, const std::string &typeName, int relation,
                                         bool affect) {
  boost::shared_ptr<AffectEntity> rule(new AffectEntity());
  rule->any = any;
  rule->typeName = typeName;
  rule->relation = relation;
  rule->affect = affect ? 1 : 0;
  return rule;
}

bool sameEntities(const AffectEntity &a, const AffectEntity &b) {
  if (a.any || b.any)
    return a.any && b.any;
  return a.typeName == b.typeName;
}

} // namespace

void EntityController::addAffect(const std::string &typeName, int relation) {
  insertAffectRule(makeRule(false, typeName, relation, true));
}

// Relation 1 is the condition that holds for any sizes.
void EntityController::addAffectName(const std::string &typeName) {
  insertAffectRule(makeRule(false, typeName, 1, true));
}

void EntityController::addDontAffect(const std::string &typeName, int relation) {
  insertAffectRule(makeRule(false, typeName, relation, false));
}

void EntityController::addDontAffectName(const std::string &typeName) {
  insertAffectRule(makeRule(false, typeName, 1, false));
}

void EntityController::addAffectAll(int relation) {
  insertAffectRule(makeRule(true, std::string(), relation, true));
}

void EntityController::addDontAffectAll(int relation) {
  insertAffectRule(makeRule(true, std::string(), relation, false));
}

// Conditioned and named rules go in front of broad ones, since the first
// matching rule decides.
void EntityController::insertAffectRule(const boost::shared_ptr<AffectEntity> &rule) {
  if (!rule)
    return;
  auto it = m_rules.begin();
  while (it != m_rules.end()) {
    const AffectEntity &existing = **it;
    // A rule for everything passes named ones, and a rule with relation 1 passes those on the same
    // entities. With only rat 2 in the list, adding rat 1 puts it behind, while adding rat 4 puts
    // it in front.
    const bool skip = (rule->any && !existing.any) ||
                      (sameEntities(*rule, existing) && rule->relation == 1);
    if (!skip)
      break;
    ++it;
  }
  m_rules.insert(it, rule);
}

bool EntityController::canAffect(const ElementEntity &other) const {
  const ElementEntity *owner = m_entity;
  if (!owner)
    return false;
  // Between two non-players, a moving owner ignores a static entity that is too small for it: with
  // an eat ratio of 2 and an area of 3, an owner above 6 does not react. This comes before the
  // rules, so no rule can override it.
  if (!owner->isPlayer() && !other.isPlayer() && !owner->isStatic() && other.isStatic() &&
      owner->getArea() > owner->getEatRatio() * other.getArea())
    return false;
  // A match on a forbidding rule ends the search too, so the rules behind it are not asked.
  for (const boost::shared_ptr<AffectEntity> &rule : m_rules)
    if (rule->matches(*owner, other))
      return rule->affect != 0;
  return false;
}

bool EntityController::canAffectElement(const Element &element) const {
  switch (element.getElementType()) {
  case Element::TYPE_ENTITY:
    // The type code is what makes this downcast valid.
    return canAffect(static_cast<const ElementEntity &>(element));
  case Element::TYPE_WALL:
    return m_affectAllWalls ||
           (m_entity && wallStopsEntity(static_cast<const ElementWall &>(element), *m_entity));
  default:
    return false;
  }
}

void EntityController::setSpeedVariation(double percent) {
  m_speedVariationPercent = percent;
  m_speedVariationOn = true;
}

void EntityController::setPriority(double priority) {
  if (priority >= 0.0)
    m_priority = priority;
}

void EntityController::setFirstPriority(double priority) {
  if (priority >= 0.0)
    m_firstPriority = priority;
}

void EntityController::setAffectDist(double distance) {
  if (distance >= 0.0)
    m_affectDist = distance;
}

void EntityController::setAltAffectDist(bool on, double distance) {
  m_altAffectDistOn = on;
  m_altAffectDist = distance;
}

void EntityController::setFirstAffectDist(double distance) {
  if (distance >= 0.0)
    m_firstAffectDist = distance;
}

double EntityController::getPriority() const {
  return m_inFirstPhase ? m_firstPriority : m_priority;
}

double EntityController::getAffectDist(const EntityController *asking) const {
  if (m_inFirstPhase)
    return m_firstAffectDist;
  if (m_altAffectDistOn && asking == this)
    return m_altAffectDist;
  return m_affectDist;
}

void EntityController::resolveAffectRules() {
  for (const boost::shared_ptr<AffectEntity> &rule : m_rules)
    rule->resolveTypeIndex();
}
