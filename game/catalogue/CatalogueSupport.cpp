#include "catalogue/CatalogueSupport.h"

#include <boost/shared_ptr.hpp>

#include "data/DebugLog.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"

namespace catalogue {

int behaviourClassOfWorld(int world) {
  switch (world) {
  case 0:
  case 2:
  case 4:
    return 2;
  case 1:
  case 5:
    return 1;
  default:
    return 0;
  }
}

void addBase(ElementEntityDefs &registry, const std::string &name, int world,
             const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setName(name, true);
  def->setBehaviourClass(behaviourClassOfWorld(world));
  settings(*def);
  EatenEntityDefs::getInstance()->addBase(name, def);
  registry.add(def);
}

void addSubKind(ElementEntityDefs &registry, const std::string &name, const std::string &baseName,
                int world, const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setNameAndCategory(name, baseName);
  def->setBehaviourClass(behaviourClassOfWorld(world));
  settings(*def);
  EatenEntityDefs::getInstance()->addVariant(baseName, def);
  registry.add(def);
}

void addVariant(ElementEntityDefs &registry, const std::string &name,
                const std::string &baseName, const Settings &settings) {
  ElementEntity *base = registry.findPointer(baseName);
  if (!base) {
    DebugLog::getInstance()->write("Catalogue: no base " + baseName + " for the variant " + name);
    return;
  }
  boost::shared_ptr<ElementEntity> def(new ElementEntity(*base));
  def->setName(name, false);
  def->setVariant(true);
  settings(*def);
  EatenEntityDefs::getInstance()->addVariant(baseName, def);
  registry.add(def);
}

void addPlayer(ElementEntityDefs &registry, const std::string &name, int world,
               int behaviourClass, const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setNameAndCategory(name, "player");
  def->setPlayerFlag(true);
  def->setWorldIndex(world);
  def->setBehaviourClass(behaviourClass);
  settings(*def);
  registry.add(def);
}

void addProjectile(ElementEntityDefs &registry, const std::string &name, int world,
                   int behaviourClass, const Settings &settings) {
  boost::shared_ptr<ElementEntity> def(new ElementEntity());
  def->setName(name, true);
  if (world >= 0)
    def->setWorldIndex(world);
  def->setBehaviourClass(behaviourClass);
  settings(*def);
  registry.add(def);
}

} // namespace catalogue
