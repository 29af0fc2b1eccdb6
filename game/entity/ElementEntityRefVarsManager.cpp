/*
 * Runs one lazily created pool of parameter blocks: both add methods allocate a block and pass it
 * to append, which stores it and hands back the plain pointer.
 */
#include "entity/ElementEntityRefVarsManager.h"

#include "data/DebugLog.h"
#include "entity/ElementEntityRefVars.h"

ElementEntityRefVarsManager *ElementEntityRefVarsManager::s_instance = nullptr;

ElementEntityRefVarsManager *ElementEntityRefVarsManager::getInstance() {
  if (!s_instance)
    s_instance = new ElementEntityRefVarsManager();
  return s_instance;
}

void ElementEntityRefVarsManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

ElementEntityRefVarsManager::~ElementEntityRefVarsManager() {
  // Popping from the back fixes the newest-first order, which the vector's own destructor does not
  // promise.
  while (!m_blocks.empty())
    m_blocks.pop_back();
}

ElementEntityRefVars *ElementEntityRefVarsManager::addDefault() {
  return append(new ElementEntityRefVars());
}

ElementEntityRefVars *ElementEntityRefVarsManager::addCopy(const ElementEntityRefVars &source) {
  return append(new ElementEntityRefVars(source));
}

ElementEntityRefVars *ElementEntityRefVarsManager::append(ElementEntityRefVars *block) {
  // The lock refuses nothing: a locked pool logs the event and still stores the block.
  if (m_locked)
    DebugLog::getInstance()->write("definition block made during play");
  m_blocks.emplace_back(block);
  return block;
}
