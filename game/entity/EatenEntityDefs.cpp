/*
 * Collects entity prototypes and numbers them as eatable kinds. addBase and addVariant only store
 * them; build then makes one kind per base and stamps the kind's index on prototypes and variants.
 * The lookups work on what build produced, so they find nothing before it.
 */
#include "entity/EatenEntityDefs.h"

#include <set>

#include "entity/EatenEntityDef.h"
#include "data/DebugLog.h"
#include "entity/ElementEntity.h"

EatenEntityDefs *EatenEntityDefs::s_instance = nullptr;

// The object is installed in EatenKinds for exactly its own lifetime, so deleteInstance also takes
// it out there.
EatenEntityDefs::EatenEntityDefs() { EatenKinds::install(this); }

EatenEntityDefs::~EatenEntityDefs() { EatenKinds::remove(this); }

EatenEntityDefs *EatenEntityDefs::getInstance() {
  if (!s_instance)
    s_instance = new EatenEntityDefs();
  return s_instance;
}

void EatenEntityDefs::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void EatenEntityDefs::addBase(const std::string &name,
                              boost::shared_ptr<ElementEntity> prototype) {
  // The world is stamped at registration, so m_currentWorld must be right before each add. The
  // prototype must not be null.
  prototype->setWorldIndex(m_currentWorld);
  m_bases.push_back({name, prototype});
}

void EatenEntityDefs::addVariant(const std::string &baseName,
                                 boost::shared_ptr<ElementEntity> prototype) {
  prototype->setWorldIndex(m_currentWorld);
  m_variants.push_back({baseName, prototype});
}

// Call it once, after all additions: a second run would append every base again under new indexes.
// Bases go first because variants look up their index by base name.
void EatenEntityDefs::build() {
  for (const Registered &base : m_bases) {
    // The kind keeps a copy of its own, independent of the prototype.
    boost::shared_ptr<ElementEntity> copy(new ElementEntity(*base.prototype));
    m_kinds.push_back(boost::shared_ptr<EatenEntityDef>(new EatenEntityDef(copy, base.name)));
    // The index is the kind's place in m_kinds, so the third base gets 2.
    int index = (int)m_kinds.size() - 1;
    // emplace keeps the first entry of a repeated name. If bases 0 and 3 share a name, lookups
    // give 0, while the second prototype is still stamped 3.
    m_indexByName.emplace(base.name, index);
    base.prototype->setEatenKindIndex(index);
    copy->setEatenKindIndex(index);
    if (copy->isMoveModePaperclipBall())
      copy->callSkeletonSlot();
    // The gallery shows each kind in a palette of its own.
    if (copy->getColourizeKind() != 0)
      copy->randomizeColours(copy->getColourizeKind(), false);
  }
  // Remembers names already logged, so several variants of one missing base produce a single line.
  std::set<std::string> unknown;
  for (const Registered &variant : m_variants) {
    const int index = findBaseIndex(variant.name);
    variant.prototype->setEatenKindIndex(index);
    // Such a variant counts as no kind; a typo would otherwise go unseen.
    if (index < 0 && unknown.insert(variant.name).second)
      DebugLog::getInstance()->write("EatenEntityDefs: no kind named " + variant.name + " for " +
                                     variant.prototype->getDefinitionName());
  }
}

// Any index out of range gives an empty pointer, including the -1 of a variant without a base.
boost::shared_ptr<EatenEntityDef> EatenEntityDefs::get(int index) const {
  if (index < 0 || index >= (int)m_kinds.size())
    return boost::shared_ptr<EatenEntityDef>();
  return m_kinds[(size_t)index];
}

int EatenEntityDefs::findBaseIndex(const std::string &name) const {
  auto found = m_indexByName.find(name);
  return found == m_indexByName.end() ? -1 : found->second;
}

// On false, kind is left unchanged. A kind without an entity still succeeds, with -1 for index and
// world.
bool EatenEntityDefs::getEatenKind(int index, EatenKind &kind) const {
  boost::shared_ptr<EatenEntityDef> def = get(index);
  if (!def)
    return false;
  kind.name = def->getName();
  kind.entity = def->getEntity();
  kind.entityKindIndex = kind.entity ? kind.entity->getEatenKindIndex() : -1;
  kind.world = kind.entity ? kind.entity->getWorldIndex() : -1;
  return true;
}
