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
  EatRuleLists(const EatRuleLists &other);
  EatRuleLists &operator=(const EatRuleLists &) = delete;
  ~EatRuleLists();

  // List 0 or 1; any other number gives list 0.
  List &getList(int list) { return m_lists[list == 1 ? 1 : 0]; }
  const List &getList(int list) const { return m_lists[list == 1 ? 1 : 0]; }

private:
  List m_lists[2];
};
