#include "entity/TransitionFilter.h"

#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "maths/Geometry.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

#include <algorithm>
#include <cmath>
#include <utility>

// How one rule builds a replacement.
struct TransitionFilter::Rule {
  enum Size {
    FIXED_AREA,      // area
    PREVIOUS_WIDTH,  // the old width converted from the previous sub-level
    AREA_BETWEEN     // the old area converted from fromLevel to toLevel
  };
  int type;
  const char *selected;
  const char *replacement; // null for quarks: the group draws its nucleon
  int transitionLevels;
  Size size;
  double area;
  int fromLevel, toLevel;
  double velocityFactor;
  bool copyAngle;
  bool copyFlip;
  bool resetGrowth;
  bool copyColour;
};

namespace {

typedef TransitionFilter::Rule Rule;

// The sub-levels of the area conversions are fixed indices of the chains
// these rules were made for, not the previous and the current sub-level.
const Rule kRules[] = {
    {1, "quark_base", nullptr, 1, Rule::FIXED_AREA, 5500.0, 0, 0, 2.0, false, false, true, false},
    {2, "proton_base", "proton_opaque", 0, Rule::PREVIOUS_WIDTH, 0.0, 0, 0, 2.0, false, false,
     true, false},
    {2, "neutron_base", "neutron_opaque", 0, Rule::PREVIOUS_WIDTH, 0.0, 0, 0, 2.0, false, false,
     true, false},
    {3, "hydrogen_nucleus", "hydrogen", 1, Rule::FIXED_AREA, 1944.154, 0, 0, 5.0, false, false,
     true, false},
    {3, "oxygen_nucleus", "oxygen", 1, Rule::FIXED_AREA, 5665.75, 0, 0, 5.0, false, false, true,
     false},
    {4, "h2o", "h2o_opaque", 1, Rule::FIXED_AREA, 3000.0, 0, 0, 2.0, true, false, true, false},
    {5, "balloon_balloon1_1", "balloon_balloon1_2", 0, Rule::AREA_BETWEEN, 0.0, 0, 1, 2.0, true,
     false, false, true},
    {6, "cardboardbox_grav", "cardboardbox_gravnoplay", 0, Rule::AREA_BETWEEN, 0.0, 3, 4, 2.0,
     true, false, false, true},
    {7, "biplane_biplaneshoot1_1", "biplane_biplaneshoot1_2", 0, Rule::AREA_BETWEEN, 0.0, 0, 1,
     2.0, true, true, false, true},
};

// The rule of that type selecting that definition name; null when none.
const Rule *findRule(int type, const std::string &name) {
  for (const Rule &rule : kRules)
    if (rule.type == type && name == rule.selected)
      return &rule;
  return nullptr;
}

// Quarks closer than this to the first of three make a nucleon (level units
// of the old sub-level).
const double kGroupDistance = 120.0;
// Not exactly a third: the nucleon sits where the rule always put it.
const double kGroupCentreFactor = 0.333;

double distance(const Point2D &a, const Point2D &b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

bool TransitionFilter::offer(const boost::shared_ptr<ElementEntity> &entity) {
  if (!findRule(m_type, entity->getDefinitionName()))
    return false;
  m_kept.push_back(entity);
  return true;
}

void TransitionFilter::apply(MultiLevel *multiLevel, Level *level, int layer) {
  if (m_kept.empty())
    return;
  if (m_type == MARS1_1) {
    applyNucleons(multiLevel, level, layer);
    return;
  }
  for (size_t k = 0; k < m_kept.size(); ++k) {
    const ElementEntity &old = *m_kept[k];
    const Rule *rule = findRule(m_type, old.getDefinitionName());
    if (rule)
      build(*rule, old, rule->replacement, old.getPosition(), static_cast<int>(k), multiLevel,
            level, layer);
  }
}

void TransitionFilter::applyNucleons(MultiLevel *multiLevel, Level *level, int layer) {
  // By direction of motion, y up, so that quarks flying together sit side
  // by side.
  std::vector<std::pair<double, ElementEntity *>> quarks;
  for (const boost::shared_ptr<ElementEntity> &quark : m_kept) {
    const Point2D v = quark->getBodyVelocity();
    quarks.emplace_back(atan2Degrees(-v.y, v.x), quark.get());
  }
  std::stable_sort(quarks.begin(), quarks.end(),
                   [](const std::pair<double, ElementEntity *> &a,
                      const std::pair<double, ElementEntity *> &b) { return a.first < b.first; });

  const Rule &rule = kRules[0];
  const int count = static_cast<int>(quarks.size());
  int b = 0;
  while (b < count - 2) {
    const Point2D p0 = quarks[b].second->getPosition();
    const Point2D p1 = quarks[b + 1].second->getPosition();
    const Point2D p2 = quarks[b + 2].second->getPosition();
    if (distance(p0, p1) < kGroupDistance && distance(p0, p2) < kGroupDistance) {
      const char *name = randomBool() ? "neutron_base" : "proton_base";
      const Point2D centre((p0.x + p1.x + p2.x) * kGroupCentreFactor,
                           (p0.y + p1.y + p2.y) * kGroupCentreFactor);
      build(rule, *quarks[b].second, name, centre, b, multiLevel, level, layer);
      b += 3;
    } else {
      ++b;
    }
  }
}

void TransitionFilter::build(const Rule &rule, const ElementEntity &old, const std::string &name,
                             const Point2D &oldPosition, int priority, MultiLevel *multiLevel,
                             Level *level, int layer) const {
  const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
  if (!prototype) {
    // Cloning nothing would crash the change of sub-level; the old entity
    // is simply not carried.
    DebugLog::getInstance()->write("Transition filter: no definition \"" + name +
                                   "\", the replacement of " + old.getDefinitionName() +
                                   " is skipped");
    return;
  }
  const boost::shared_ptr<ElementEntity> entity = prototype->cloneShared();
  const Colour colour = old.getColour();
  entity->refreshSkeletonPose();
  entity->setTransitionLevels(rule.transitionLevels);
  entity->setSpecial(0);
  entity->setPosition(multiLevel->convertPointFromPreviousLevel(oldPosition));

  if (rule.size == Rule::PREVIOUS_WIDTH) {
    entity->setWidth(multiLevel->convertLengthFromPreviousLevel(old.getWidth()));
    entity->setSizeFromWidth();
  } else {
    const double area =
        rule.size == Rule::FIXED_AREA
            ? rule.area
            : multiLevel->convertAreaBetweenLevels(old.getArea(), rule.fromLevel, rule.toLevel);
    entity->setDisplayArea(area);
    entity->setArea(area);
  }

  // The start in the level multiplies the initial velocity by the width.
  const Point2D oldVelocity = old.getBodyVelocity();
  const double width = entity->getWidth();
  const Point2D v = multiLevel->scaleVectorFromPreviousLevel(
      Point2D(oldVelocity.x / width, oldVelocity.y / width));
  entity->setInitialVelocity(v.x * rule.velocityFactor);
  entity->setInitialVelocityY(v.y * rule.velocityFactor);

  if (rule.copyAngle) {
    entity->setAngle(old.getAngle());
    // The body's spin in degrees with its sign reversed, as the start reads it.
    entity->setInitialAngularVelocity(old.getBodyAngleDegrees());
    if (rule.copyFlip)
      entity->setFlipY(old.getFlipY());
  }
  if (rule.resetGrowth)
    entity->resetGrowth();

  entity->setLevel(level);
  entity->setPriority(priority);
  entity->drawPreview();
  level->getElementEngine()->addElement(entity, layer, true);
  if (rule.copyColour)
    entity->setColour(colour);
  ScriptableEntities::getInstance()->addEntity(entity);
}
