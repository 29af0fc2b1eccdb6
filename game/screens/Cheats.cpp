/*
 * Keeps one Cheats object, created on first use, whose flags are plain public members read
 * directly by callers.
 */
#include "screens/Cheats.h"

#include "core/LevelDefinitions.h"

Cheats *Cheats::s_instance = nullptr;

Cheats *Cheats::getInstance() {
  if (!s_instance)
    s_instance = new Cheats();
  return s_instance;
}

void Cheats::deleteInstance() {
  delete s_instance;
  // Cleared so that the next getInstance builds a new object, with its flags off, instead of
  // returning the freed one.
  s_instance = nullptr;
}

void Cheats::unlockAllLevels() {
  allLevelsUnlocked = true;
  LevelDefinitions::getInstance()->refreshLevelStates();
}

bool Cheats::noDebugFlagSet() const { return !resultBlock1 && !resultBlock2 && !resultBlock3 && !resultBlock4; }
