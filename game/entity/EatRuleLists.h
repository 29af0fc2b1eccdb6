#pragma once

#include <memory>
#include <vector>

class EatRule;
class ElementEntity;

// An entity's two ordered rule lists: list 0 for its body, list 1 for its
// mouth. A copy holds copies of the rules in the same order.
class EatRuleLists {
public:
  typedef std::vector<std::unique_ptr<EatRule>> List;

  EatRuleLists();
  // In very hard play the rules marked for it turn damage (4) into eating
  // (3) and hit-and-vanish (6) into destroy-both (7).
  EatRuleLists(const EatRuleLists &other);
  EatRuleLists &operator=(const EatRuleLists &) = delete;
  ~EatRuleLists();

  // List 0 or 1; any other number gives list 0.
  List &getList(int list) { return m_lists[list == 1 ? 1 : 0]; }
  const List &getList(int list) const { return m_lists[list == 1 ? 1 : 0]; }

  // Takes the rule into list 0 or 1 at the place it is tried in: rules for
  // a named category before rules for any entity, conditional rules before
  // the unconditional ones of their category.
  void insert(EatRule *rule, int list);
  // The interaction code 0..7 of self towards other: 2 when no rule matches.
  int evaluate(const ElementEntity &self, const ElementEntity &other, int list) const;
  // Some rule names "player" and damages (4 or 6).
  bool hasPlayerDamageRule() const;
  void resolveTypeIndexes();

private:
  List m_lists[2];
};
