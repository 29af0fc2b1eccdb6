/*
 * Keeps a list of names that only grows, plus a map from each name to its first position, so an
 * index stays valid until deleteInstance.
 */
#include "entity/EntityAICategories.h"

EntityAICategories *EntityAICategories::s_instance = nullptr;

EntityAICategories *EntityAICategories::getInstance() {
  if (!s_instance)
    s_instance = new EntityAICategories();
  return s_instance;
}

void EntityAICategories::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

int EntityAICategories::add(const std::string &name) {
  m_names.push_back(name);
  // emplace leaves an existing entry alone: adding a, b, a returns 0, 1, 2, yet find of a still
  // gives 0.
  m_firstIndex.emplace(name, getCount() - 1);
  return getCount() - 1;
}

int EntityAICategories::findOrAdd(const std::string &name) {
  int index = find(name);
  return index >= 0 ? index : add(name);
}

int EntityAICategories::find(const std::string &name) const {
  auto found = m_firstIndex.find(name);
  return found == m_firstIndex.end() ? -1 : found->second;
}

std::string EntityAICategories::getName(int index) const {
  if (index < 0 || index >= getCount())
    return std::string();
  return m_names[index];
}
