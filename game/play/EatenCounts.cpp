/*
 * Keeps one entry per eaten kind index, in first-meal order: a repeat raises the count, a new kind
 * appends an entry. Entries are raw pointers that clear and the destructor delete, so a pointer
 * from getEntry must not outlive them.
 */
#include "play/EatenCounts.h"

#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "core/EatenEntry.h"

EatenCounts::~EatenCounts() { clear(); }

void EatenCounts::add(ElementEntity *eaten) {
  if (!eaten)
    return;
  const int kind = eaten->getEatenKindIndex();
  // Entries are matched by kind index alone: meals of kinds 3, 5, 3 leave two entries with counts
  // 2 and 1.
  for (EatenEntry *entry : m_entries)
    if (entry->kindIndex == kind) {
      ++entry->count;
      return;
    }
  EatenEntry *entry = new EatenEntry();
  entry->kindIndex = kind;
  entry->count = 1;
  boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(eaten->getDefinitionName());
  if (prototype) {
    boost::shared_ptr<ElementEntity> copy = prototype->cloneShared();
    copy->refreshSkeletonPose();
    if (copy->getSkeleton())
      copy->callSkeletonSlot();
    // The eaten entity may have no shared owner; lend it one that owns nothing.
    copy->takeCellColours(boost::shared_ptr<ElementEntity>(boost::shared_ptr<ElementEntity>(), eaten));
    copy->setColour(eaten->getColour());
    entry->entity = copy;
  }
  m_entries.push_back(entry);
}

void EatenCounts::clear() {
  for (EatenEntry *entry : m_entries)
    delete entry;
  m_entries.clear();
}

EatenEntry *EatenCounts::getEntry(int index) const {
  if (index < 0 || index >= (int)m_entries.size())
    return nullptr;
  return m_entries[(size_t)index];
}
