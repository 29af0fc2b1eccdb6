#pragma once

#include <vector>

class ElementEntity;
class EatenEntry;

// The kinds eaten in the level with their counts, in the order of their
// first meal; the victory window scores them and the eaten totals add them
// up. Owns its entries.
class EatenCounts {
public:
  EatenCounts() = default;
  ~EatenCounts();
  EatenCounts(const EatenCounts &) = delete;
  EatenCounts &operator=(const EatenCounts &) = delete;

  // One more of the entity's kind. A new kind gets its own copy of the
  // kind's prototype, wearing the eaten entity's colours; a kind the
  // registry does not know is counted without a copy.
  void add(ElementEntity *eaten);
  // Deletes every entry.
  void clear();

  int getCount() const { return (int)m_entries.size(); }
  // Null for an index outside the list.
  EatenEntry *getEntry(int index) const;
  const std::vector<EatenEntry *> &getEntries() const { return m_entries; }

private:
  std::vector<EatenEntry *> m_entries;
};
