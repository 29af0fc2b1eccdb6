#include "CampaignCast.h"

#include <cctype>

#include <boost/shared_ptr.hpp>

#include "CampaignWorlds.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/control/EntityController.h"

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

std::vector<Member> bases(const ElementEntityDefs &defs, int world) {
  std::vector<Member> out;
  for (const std::string &name : defs.getNames()) {
    const ElementEntity *e = defs.findPointer(name);
    if (e && !e->isVariant() && e->getWorldIndex() == world && placeable(*e))
      out.push_back(Member{name, 0, hunts(*e)});
  }
  return out;
}

} // namespace

std::string levelToken(const std::string &levelName) {
  const size_t underscore = levelName.find('_');
  return underscore == std::string::npos ? levelName : levelName.substr(underscore + 1);
}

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

std::vector<Member> choose(const std::string &levelName, int world) {
  const ElementEntityDefs &defs = *ElementEntityDefs::getInstance();
  const std::string token = levelToken(levelName);
  std::vector<Member> cast;
  for (const std::string &name : defs.getNames()) {
    const int tier = variantTier(name, token);
    const ElementEntity *e = tier < 0 ? nullptr : defs.findPointer(name);
    if (e && placeable(*e))
      cast.push_back(Member{name, tier, hunts(*e)});
  }
  if (cast.size() >= kEnoughVariants)
    return cast;
  for (const Member &m : bases(defs, world))
    cast.push_back(m);
  if (cast.size() < kEnoughVariants)
    for (const Member &m : bases(defs, 0))
      cast.push_back(m);
  return cast;
}

} // namespace CampaignCast
