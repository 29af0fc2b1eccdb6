/*
 * Decides what an entity may eat and keeps link groups joined up. Rules are added to numbered
 * lists, get their type names turned into indexes, and are then evaluated against another entity.
 * updateEatRuleFlag condenses lists 0 and 1 into harmlessToPlayer, which canEatPlayer uses as an
 * early exit, so the flag has to be refreshed after rules change. Link groups hold pointers both
 * ways, from owner to members and from member to owner, and joining and leaving must keep the two
 * in step.
 */
#include "entity/ElementEntity.h"

#include "entity/ScriptableEntities.h"
#include "entity/EatRule.h"
#include "entity/EatRuleLists.h"
#include "entity/ElementEntityDefs.h"
#include "entity/EntityLink.h"
#include "entity/control/AffectEntity.h"
#include "entity/control/EntityController.h"
#include "entity/control/SizeCondition.h"
#include "entity/PlayServices.h"

namespace {

// The caller must pass the returned rule to the rule lists, which hold their rules through
// unique_ptr.
EatRule *newRule(bool any, const std::string &typeName, int condition, int code,
                 bool deadlyOnVeryHard) {
  EatRule *rule = new EatRule();
  rule->any = any;
  rule->typeName = typeName;
  rule->condition = condition;
  rule->code = code;
  rule->deadlyOnVeryHard = deadlyOnVeryHard;
  return rule;
}

} // namespace

// The type name is stored without an index; resolveRuleNames has to run before updateEatRuleFlag
// can match the rule by type.
void ElementEntity::addEatRule(const std::string &typeName, int condition, int code,
                               bool deadlyOnVeryHard, int list) {
  m_eatRules->insert(newRule(false, typeName, condition, code, deadlyOnVeryHard), list);
}

// Resolves the type at once, before the rule goes into its list, so this rule need not wait for
// resolveRuleNames.
void ElementEntity::addEatRuleForKind(const std::string &typeName, int condition, int code,
                                      bool deadlyOnVeryHard, int list) {
  EatRule *rule = newRule(false, typeName, condition, code, deadlyOnVeryHard);
  AffectEntity::resolveTypeIndex(rule->any, rule->typeName, rule->typeIndex);
  m_eatRules->insert(rule, list);
}

void ElementEntity::addEatRuleSimple(int condition, int code, int list) {
  m_eatRules->insert(newRule(true, std::string(), condition, code, false), list);
}

void ElementEntity::resetEatRules() { m_eatRules.reset(new EatRuleLists()); }

int ElementEntity::getEatRuleResult(ElementEntity *other, int list) {
  return m_eatRules->evaluate(*this, *other, list);
}

// A playerIndex of -1 tests every player, and one dangerous match is enough. The order of the
// early exits matters: alwaysDeadly wins over harmlessToPlayer and over being static.
bool ElementEntity::canEatPlayer(int playerIndex) {
  if (m_eat.alwaysDeadly)
    return true;
  if (m_eat.harmlessToPlayer || isStatic())
    return false;
  PlayServices *screen = PlayServices::get();
  if (!screen)
    return false;
  for (int i = 0; i < screen->getPlayerEntityCount(); ++i) {
    if (playerIndex != -1 && i != playerIndex)
      continue;
    boost::shared_ptr<ElementEntity> player = screen->getPlayer(i);
    if (!player)
      continue;
    for (int list = 0; list < 2; ++list) {
      int code = getEatRuleResult(player.get(), list);
      if (code == 3 || code == 7)
        return true;
    }
  }
  return false;
}

bool ElementEntity::updateEatRuleFlag() {
  // Harmless unless some rule would let it eat a smaller player ball.
  int ballType = ElementEntityDefs::getPaperclipBallTypeIndex();
  bool harmless = true;
  // The break below leaves only the inner loop; testing harmless here stops the outer one too.
  for (int list = 0; list < 2 && harmless; ++list)
    for (const std::unique_ptr<EatRule> &rule : m_eatRules->getList(list)) {
      // An index below zero is rejected first, so an unresolved rule cannot match merely because
      // the ball type is also negative.
      bool kindMatches = rule->any || (rule->typeIndex >= 0 && rule->typeIndex == ballType);
      // The sizes 10 and 1 are fixed, so the answer does not depend on the entity's present width.
      if (kindMatches && rule->code == 3 && sizeConditionHolds(rule->condition, 10.0, 1.0)) {
        harmless = false;
        break;
      }
    }
  m_eat.harmlessToPlayer = harmless;
  return harmless;
}

void ElementEntity::resolveRuleNames() {
  m_eatRules->resolveTypeIndexes();
  for (const boost::shared_ptr<EntityController> &controller : m_controllers)
    controller->resolveAffectRules();
}

// The group's name is that of the owning entity. An owner without a group of its own is given one
// here, so it can hold members.
void ElementEntity::joinLinkGroup() {
  if (!m_linkGroup)
    return;
  // Only an entity placed in a layer can be held as a member.
  boost::shared_ptr<ElementEntity> self = getSelf();
  if (!self)
    return;
  boost::shared_ptr<ElementEntity> owner =
      ScriptableEntities::getInstance()->findEntity(m_linkGroup->getName());
  if (!owner)
    return;
  if (!owner->m_linkGroup)
    owner->m_linkGroup.reset(new EntityLink());
  owner->m_linkGroup->addMember(self);
  m_linkGroup->setOwner(owner);
}

void ElementEntity::leaveLinkGroup() {
  if (!m_linkGroup)
    return;
  const boost::shared_ptr<ElementEntity> &owner = m_linkGroup->getOwner();
  // The owner must drop this entity before clearOwner, because the group is the only way here to
  // reach the owner.
  if (owner && owner->m_linkGroup)
    owner->m_linkGroup->removeMember(this);
  m_linkGroup->clearOwner();
  for (const boost::shared_ptr<ElementEntity> &member : m_linkGroup->getMembers())
    if (member->m_linkGroup)
      member->m_linkGroup->clearOwner();
  m_linkGroup.reset();
}

void ElementEntity::notifyLinkGroup() {
  if (!m_linkGroup)
    return;
  // A copy of the list: eating a member may change this group.
  for (const boost::shared_ptr<ElementEntity> &member : m_linkGroup->getMembers()) {
    // Members on the same level without an emitter are eaten along with this one, their own groups
    // first; the others merely lose their owner.
    if (!member->m_emitter && member->getLevel() == getLevel()) {
      member->notifyLinkGroup();
      member->onEaten();
    }
    // Tested after the calls above, since notifyLinkGroup resets the member's own group.
    if (member->m_linkGroup)
      member->m_linkGroup->clearOwner();
  }
  m_linkGroup.reset();
}
