#include "online/WinHttpHelperManager.h"

WinHttpHelperManager *WinHttpHelperManager::s_instance = nullptr;

WinHttpHelperManager *WinHttpHelperManager::getInstance() {
  if (!s_instance)
    s_instance = new WinHttpHelperManager();
  return s_instance;
}

void WinHttpHelperManager::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void WinHttpHelperManager::update() {}
