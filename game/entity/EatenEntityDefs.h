#pragma once

#include <boost/shared_ptr.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "core/EatenKinds.h"

class EatenEntityDef;
class ElementEntity;

// The eatable kinds: every base definition the catalogue builders register
// is one kind, and its per-level variants count as the same kind. The kinds
// are numbered once at start-up and each definition carries its kind's
// number, so an eaten entity is counted under its kind at once.
class EatenEntityDefs : public EatenKinds {
public:
  static EatenEntityDefs *getInstance();
  static void deleteInstance();

  // Every catalogue builder calls it first with its world number.
  void setCurrentWorld(int world) { m_currentWorld = world; }
  // Registers a base definition under its definition name; it gets the
  // current world.
  void addBase(const std::string &name, boost::shared_ptr<ElementEntity> prototype);
  // Registers a variant of the named base; it gets the current world.
  void addVariant(const std::string &baseName, boost::shared_ptr<ElementEntity> prototype);
  // Numbers the kinds in the order of the addBase calls and writes each
  // kind's number into its base and its variants. Called once.
  void build();

  // The kind at that index; empty when the index is out of range.
  boost::shared_ptr<EatenEntityDef> get(int index) const;
  int getCount() const { return (int)m_kinds.size(); }
  // Index of the first kind of that exact name, or -1.
  int findBaseIndex(const std::string &name) const;

  // The kinds as the eaten-count tables read them.
  int getEatenKindCount() const override { return getCount(); }
  bool getEatenKind(int index, EatenKind &kind) const override;
  int findEatenKind(const std::string &name) const override { return findBaseIndex(name); }

private:
  EatenEntityDefs();
  ~EatenEntityDefs() override;
  EatenEntityDefs(const EatenEntityDefs &) = delete;
  EatenEntityDefs &operator=(const EatenEntityDefs &) = delete;

  struct Registered {
    std::string name;
    boost::shared_ptr<ElementEntity> prototype;
  };

  static EatenEntityDefs *s_instance;

  std::vector<Registered> m_bases;
  std::vector<Registered> m_variants;
  int m_currentWorld = -1;
  std::vector<boost::shared_ptr<EatenEntityDef>> m_kinds;
  // Kind index by name, the first kind of each name.
  std::unordered_map<std::string, int> m_indexByName;
};
