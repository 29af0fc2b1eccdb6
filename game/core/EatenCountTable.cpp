#include "core/EatenCountTable.h"

#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "core/EatenEntry.h"

EatenCountTable::EatenCountTable() {
  EatenEntityDefs *defs = EatenEntityDefs::getInstance();
  for (int i = 0; i < defs->getCount(); ++i) {
    boost::shared_ptr<EatenEntityDef> kind = defs->get(i);
    std::unique_ptr<EatenEntry> entry(new EatenEntry());
    entry->entity = kind->getEntity();
    entry->kindIndex = entry->entity ? entry->entity->getEatenKindIndex() : i;
    entry->count = 0;
    // A later kind of the same name takes the earlier one's place.
    m_entries[kind->getName()] = std::move(entry);
  }
}

EatenCountTable::~EatenCountTable() = default;

EatenEntry *EatenCountTable::find(const std::string &name) const {
  auto it = m_entries.find(name);
  return it == m_entries.end() ? nullptr : it->second.get();
}

EatenEntry *EatenCountTable::findOrAdd(const std::string &name) {
  std::unique_ptr<EatenEntry> &entry = m_entries[name];
  if (!entry)
    entry.reset(new EatenEntry());
  return entry.get();
}
