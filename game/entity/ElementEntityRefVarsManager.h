#pragma once

#include <memory>
#include <vector>

class ElementEntityRefVars;

// Owns every definition parameter block ever made, in order of creation.
// Blocks are never freed one by one, so every entity's block pointer stays
// valid until the pool is deleted at shutdown, after the registry.
class ElementEntityRefVarsManager {
public:
  static ElementEntityRefVarsManager *getInstance();
  // Frees every block, newest first; a later getInstance starts a new pool.
  static void deleteInstance();

  ElementEntityRefVars *addDefault();
  ElementEntityRefVars *addCopy(const ElementEntityRefVars &source);
  int getCount() const { return static_cast<int>(m_blocks.size()); }

  // Set while a level plays: a new block then is a definition being named
  // in play, which the log reports.
  void setLocked(bool locked) { m_locked = locked; }
  void clearLocked() { m_locked = false; }
  bool isLocked() const { return m_locked; }

private:
  ElementEntityRefVarsManager() = default;
  ~ElementEntityRefVarsManager();
  ElementEntityRefVarsManager(const ElementEntityRefVarsManager &) = delete;
  ElementEntityRefVarsManager &operator=(const ElementEntityRefVarsManager &) = delete;

  ElementEntityRefVars *append(ElementEntityRefVars *block);

  static ElementEntityRefVarsManager *s_instance;
  std::vector<std::unique_ptr<ElementEntityRefVars>> m_blocks;
  bool m_locked = false;
};
