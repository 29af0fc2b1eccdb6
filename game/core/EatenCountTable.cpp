/*
 * Files one counter under each registered kind's name and hands out plain pointers to entries the
 * table goes on owning. The constructor takes the registry as it stands at that moment, so a kind
 * installed later gets an entry only through findOrAdd, without entity or kind index.
 */
#include "core/EatenCountTable.h"

#include "core/EatenEntry.h"
#include "core/EatenKinds.h"

EatenCountTable::EatenCountTable() {
  const EatenKinds *kinds = EatenKinds::get();
  const int count = kinds ? kinds->getEatenKindCount() : 0;
  for (int i = 0; i < count; ++i) {
    EatenKind kind;
    kinds->getEatenKind(i, kind);
    std::unique_ptr<EatenEntry> entry(new EatenEntry());
    entry->entity = kind.entity;
    // With a copy, the number the copy carries wins over the loop's number.
    entry->kindIndex = entry->entity ? kind.entityKindIndex : i;
    entry->count = 0;
    // A later kind of the same name takes the earlier one's place.
    m_entries[kind.name] = std::move(entry);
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
