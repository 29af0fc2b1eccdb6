#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Type names as small integers: a definition's type index is the position
// of its type name here. Rules name types; once every definition exists the
// names are resolved, and play compares only the integers.
class EntityAICategories {
public:
  static EntityAICategories *getInstance();
  static void deleteInstance();

  // Appends the name even when it is listed already; its new index.
  int add(const std::string &name);
  // The first index of the name, appending it when missing.
  int findOrAdd(const std::string &name);
  // The first index of the name (exact, case matters), or -1.
  int find(const std::string &name) const;

  int getCount() const { return static_cast<int>(m_names.size()); }
  // Empty outside the list.
  std::string getName(int index) const;

private:
  EntityAICategories() = default;
  EntityAICategories(const EntityAICategories &) = delete;
  EntityAICategories &operator=(const EntityAICategories &) = delete;

  static EntityAICategories *s_instance;
  std::vector<std::string> m_names;
  // The first index of each name.
  std::unordered_map<std::string, int> m_firstIndex;
};
