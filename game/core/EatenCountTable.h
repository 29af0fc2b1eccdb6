#pragma once

#include <map>
#include <memory>
#include <string>

class EatenEntry;

// One count per eatable kind, filed under the kind's name and walked in
// byte order of the names. Names that are no kind (yet) may be filed too:
// their entries have no entity and kind index -1.
class EatenCountTable {
public:
  using Entries = std::map<std::string, std::unique_ptr<EatenEntry>>;

  // An entry with count 0 for every kind of EatenEntityDefs.
  EatenCountTable();
  ~EatenCountTable();
  EatenCountTable(const EatenCountTable &) = delete;
  EatenCountTable &operator=(const EatenCountTable &) = delete;

  // The entry of that exact name, or null.
  EatenEntry *find(const std::string &name) const;
  // The entry of that name, made with count 0 and no kind when there is none.
  EatenEntry *findOrAdd(const std::string &name);
  const Entries &getEntries() const { return m_entries; }

private:
  Entries m_entries;
};
