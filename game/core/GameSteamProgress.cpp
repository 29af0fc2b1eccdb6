/*
 * Answers the store wrapper's questions by passing them on to the level catalogue and the progress
 * records, keeping no state of its own. Level names are copied out as strings, so callers hold no
 * pointers into the catalogue.
 */
#include "core/GameSteamProgress.h"

#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/LevelResult.h"

// An unknown world, or one without main levels, gives an empty name.
std::string GameSteamProgress::lastMainLevel(int world) const {
  HubLevels *hub = LevelDefinitions::getInstance()->getHub(world);
  const int count = hub ? hub->getMainLevelCount() : 0;
  return count > 0 ? hub->getMainLevel(count - 1)->getName() : std::string();
}

// Main levels come first, then side levels; an unknown world gives an empty list.
std::vector<std::string> GameSteamProgress::worldLevels(int world) const {
  std::vector<std::string> names;
  HubLevels *hub = LevelDefinitions::getInstance()->getHub(world);
  if (!hub)
    return names;
  for (int i = 0; i < hub->getMainLevelCount(); ++i)
    names.push_back(hub->getMainLevel(i)->getName());
  for (int i = 0; i < hub->getSideLevelCount(); ++i)
    names.push_back(hub->getSideLevel(i)->getName());
  return names;
}

int GameSteamProgress::countLevels() const {
  LevelDefinitions *definitions = LevelDefinitions::getInstance();
  return definitions->countMainLevels() + definitions->countExtraLevels();
}

bool GameSteamProgress::isAnyLevelCompleted(const std::string &level) const {
  return LevelProgress::getInstance()->isAnyLevelCompleted(level);
}

int GameSteamProgress::getStarTotal(int difficulty, int players) const {
  return LevelProgress::getInstance()->getStarTotal(difficulty, players);
}

// Looks at the one-player result only; score is left untouched when the answer is false.
bool GameSteamProgress::completedScore(int difficulty, const std::string &level, int &score) const {
  const LevelResult *result = LevelProgress::getInstance()->findLevelResult(difficulty, level, 1);
  if (!result || !result->isCompleted())
    return false;
  score = result->getScore();
  return true;
}
