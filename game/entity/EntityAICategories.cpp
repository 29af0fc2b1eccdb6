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
  return getCount() - 1;
}

int EntityAICategories::findOrAdd(const std::string &name) {
  int index = find(name);
  return index >= 0 ? index : add(name);
}

int EntityAICategories::find(const std::string &name) const {
  for (int i = 0; i < getCount(); ++i)
    if (m_names[i] == name)
      return i;
  return -1;
}

std::string EntityAICategories::getName(int index) const {
  if (index < 0 || index >= getCount())
    return std::string();
  return m_names[index];
}
