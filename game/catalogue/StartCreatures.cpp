/*
 * Builds the eight creature kinds in the table below as player definitions and adds them to the
 * registry. Each row supplies a name, a behaviour class and a coverage; density, friction and the
 * mouth-eating rule are the same for all.
 */
#include <boost/shared_ptr.hpp>

#include "catalogue/CatalogueSupport.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

using namespace catalogue;

namespace {

// The creatures a player start of the older entity types names besides the
// seven world creatures; they belong to no world.
struct StartCreature {
  const char *name;
  int behaviourClass;
  double coverage;
};

const StartCreature kCreatures[] = {{"goo", 1, 0.7},           {"bee", 0, 0.45},
                                    {"cat", 0, 0.55},          {"octopusplayer", 1, 0.5},
                                    {"rat", 0, 0.5},           {"baskingshark", 1, 0.45},
                                    {"pellam", 0, 0.6},        {"penguin", 0, 0.6}};

} // namespace

void ElementEntityDefs::buildStartCreatures(ElementEntityDefs &registry) {
  EatenEntityDefs::getInstance()->setCurrentWorld(-1);
  // Each pass makes its own definition, so no settings carry over between creatures. The
  // definition is named and configured, then given its player rules, and is added to the registry
  // last, when it is complete.
  for (const StartCreature &kind : kCreatures) {
    boost::shared_ptr<ElementEntity> def(new ElementEntity());
    def->setNameAndCategory(kind.name, "player");
    def->setWorldIndex(-1);
    def->setBehaviourClass(kind.behaviourClass);
    def->setCoverage(kind.coverage);
    def->setDensity(1.0f);
    def->setFriction(0.2f);
    setUpPlayerCommon(*def);
    addPlayerRules(*def, EATS_WITH_MOUTH, {});
    registry.add(def);
  }
}
