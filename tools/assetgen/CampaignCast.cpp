/*
 * Builds a level's cast in stages, stopping once there is enough prey: variants carrying the
 * level's token, then the bases of its world, then those of world 0. Each candidate passes
 * placeable, and member fills its flags from its controllers and a trial of the eating rules;
 * reachable then filters and orders the result. Kinds come from the ElementEntityDefs registry and
 * the number of a level's parts from the LevelDefinitions catalogue, so the cast depends on what
 * both hold when choose is called.
 */
#include "CampaignCast.h"

#include <algorithm>
#include <cctype>

#include <boost/shared_ptr.hpp>

#include "CampaignWorlds.h"
#include "core/LevelDefinitions.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/EntityController.h"
#include "world/ElementGooStart.h"

namespace CampaignCast {

namespace {

// Fewer of a level's own kinds than this and its world's bases fill in.
const size_t kEnoughVariants = 4;

bool placeable(const ElementEntity &e) {
  return !e.isPlayer() && e.getEatenKindIndex() >= 0 && e.getDefinitionName().find("_disp") == std::string::npos;
}

bool hunts(const ElementEntity &e) {
  for (int i = 0; i < e.getNumControllers(); ++i)
    if (const EntityController *c = e.getController(i))
      if (c->getType() == EntityController::TYPE_ATTACK)
        return true;
  return false;
}

double reach(const ElementEntity &e) {
  double most = 0.0;
  for (int i = 0; i < e.getNumControllers(); ++i)
    if (const EntityController *c = e.getController(i))
      if (c->getType() == EntityController::TYPE_ATTACK)
        most = std::max(most, c->getAffectDist(c));
  return most;
}

bool flees(const ElementEntity &e) {
  for (int i = 0; i < e.getNumControllers(); ++i)
    if (const EntityController *c = e.getController(i))
      if (c->getType() == EntityController::TYPE_EVADE || c->getType() == EntityController::TYPE_AVOID)
        return true;
  return false;
}

// Asks the eater's two rule lists in turn; result code 3 or 7 from either one is enough.
bool eats(ElementEntity &eater, ElementEntity &meal) {
  for (int list = 0; list < 2; ++list) {
    const int code = eater.getEatRuleResult(&meal, list);
    if (code == 3 || code == 7)
      return true;
  }
  return false;
}

// The level's player, as big as when it meets its first meals.
const double kMealArea = 150.0, kEaterArea = 300.0;

// Edibility is judged for one fixed case, the player at area 300 and the meal at 150, whatever
// sizes a level later uses.
Member member(const std::string &name, const ElementEntity &e, int tier, int startType) {
  return Member{name, tier, hunts(e), playerEats(startType, kEaterArea, name, kMealArea), flees(e), reach(e)};
}

std::vector<Member> bases(const ElementEntityDefs &defs, int world, int startType) {
  std::vector<Member> out;
  for (const std::string &name : defs.getNames()) {
    const ElementEntity *e = defs.findPointer(name);
    if (e && !e->isVariant() && e->getWorldIndex() == world && placeable(*e))
      out.push_back(member(name, *e, 0, startType));
  }
  return out;
}

// The members the player can have: what it eats, those that run from it
// too, and the hunters.
std::vector<Member> reachable(const std::vector<Member> &all) {
  // Two passes put prey ahead of hunters. Hunters stay even when the player cannot eat them, while
  // inedible kinds that do not hunt are dropped.
  std::vector<Member> out;
  for (const Member &m : all)
    if (m.edible && !m.hunts)
      out.push_back(m);
  for (const Member &m : all)
    if (m.hunts)
      out.push_back(m);
  return out;
}

// A level's own variants by its token; a part of a level in several parts
// ("atlantis1part2") has none of its own and takes its share of the whole
// level's, in tier order.
std::vector<Member> ownVariants(const ElementEntityDefs &defs, const std::string &levelName, int startType) {
  std::vector<Member> out;
  const std::string token = levelToken(levelName);
  for (const std::string &name : defs.getNames()) {
    const int tier = variantTier(name, token);
    const ElementEntity *e = tier < 0 ? nullptr : defs.findPointer(name);
    if (e && placeable(*e))
      out.push_back(member(name, *e, tier, startType));
  }
  std::string whole;
  int part = 0;
  if (!out.empty() || !splitPart(levelName, whole, part))
    return out;
  // Counting starts at the part asked for, so parts is never below part and the share below starts
  // inside the tier list.
  int parts = part;
  while (LevelDefinitions::getInstance()->findLevel(whole + "part" + std::to_string(parts + 1)))
    ++parts;
  std::vector<Member> all = ownVariants(defs, whole, startType);
  std::vector<int> tiers;
  for (const Member &m : all)
    tiers.push_back(m.tier);
  std::sort(tiers.begin(), tiers.end());
  tiers.erase(std::unique(tiers.begin(), tiers.end()), tiers.end());
  if (tiers.empty())
    return out;
  // Splits the distinct tiers, not the variants: five tiers over two parts give indices 0 to 1 to
  // part 1 and 2 to 4 to part 2. The max keeps a share from being empty when tiers are fewer than
  // parts, so neighbouring parts may then share a tier.
  const size_t from = tiers.size() * (part - 1) / parts, to = std::max(from + 1, tiers.size() * part / parts);
  for (const Member &m : all)
    if (m.tier >= tiers[from] && m.tier <= tiers[to - 1])
      out.push_back(m);
  return out;
}

size_t preyCount(const std::vector<Member> &cast) {
  size_t n = 0;
  for (const Member &m : cast)
    n += m.hunts ? 0 : 1;
  return n;
}

} // namespace

bool splitPart(const std::string &levelName, std::string &whole, int &part) {
  const size_t at = levelName.rfind("part");
  if (at == std::string::npos || at == 0 || at + 4 >= levelName.size())
    return false;
  int n = 0;
  for (size_t i = at + 4; i < levelName.size(); ++i) {
    // The bound is tested before the next digit is added, so n stays at 1009 or less and cannot
    // overflow.
    if (!std::isdigit(static_cast<unsigned char>(levelName[i])) || n > 100)
      return false;
    n = n * 10 + (levelName[i] - '0');
  }
  if (n < 1)
    return false;
  whole = levelName.substr(0, at);
  part = n;
  return true;
}

std::string levelToken(const std::string &levelName) {
  const size_t underscore = levelName.find('_');
  return underscore == std::string::npos ? levelName : levelName.substr(underscore + 1);
}

// The underscores on both sides keep token "paperclip3" from matching "paperclip31". For
// "hamster_paperclip3_2" the digits after the marker give 2; text after the digits is ignored, so
// a "_disp" name still gets a tier and is left for placeable to refuse.
int variantTier(const std::string &definition, const std::string &token) {
  const std::string marker = "_" + token + "_";
  const size_t at = definition.rfind(marker);
  if (token.empty() || at == std::string::npos)
    return -1;
  size_t i = at + marker.size();
  int tier = 0;
  bool digits = false;
  while (i < definition.size() && std::isdigit(static_cast<unsigned char>(definition[i]))) {
    tier = tier * 10 + (definition[i] - '0');
    digits = true;
    ++i;
    if (tier > 1000)
      return -1;
  }
  return digits ? tier : -1;
}

bool playerEats(int startType, double playerArea, const std::string &definition, double mealArea) {
  ElementEntityDefs *defs = ElementEntityDefs::getInstance();
  boost::shared_ptr<ElementEntity> player = defs->find(playerEntityDefinitionName(startType));
  boost::shared_ptr<ElementEntity> meal = defs->find(definition);
  if (!player || !meal)
    return false;
  // The trial areas are set on clones, so the registry's definitions keep their own.
  player = player->cloneShared();
  meal = meal->cloneShared();
  player->setArea(playerArea);
  player->recalcSize();
  meal->setArea(mealArea);
  meal->recalcSize();
  return eats(*player, *meal);
}

std::vector<Member> choose(const std::string &levelName, int world) {
  const ElementEntityDefs &defs = *ElementEntityDefs::getInstance();
  const int startType = CampaignWorlds::get(world).startType;
  std::vector<Member> all = ownVariants(defs, levelName, startType);
  std::vector<Member> cast = reachable(all);
  // Only prey counts here: three prey and five hunters still bring in the world's bases.
  if (preyCount(cast) >= kEnoughVariants)
    return cast;
  for (const Member &m : bases(defs, world, startType))
    all.push_back(m);
  // Filtering all again, rather than appending to cast, keeps the prey of every source ahead of
  // the hunters.
  cast = reachable(all);
  if (preyCount(cast) < kEnoughVariants)
    for (const Member &m : bases(defs, 0, startType))
      all.push_back(m);
  return reachable(all);
}

} // namespace CampaignCast
