/*
 * Builds a result from its key, leaving score and completion at their defaults, and compares keys,
 * cheapest fields first.
 */
#include "core/LevelResult.h"

#include <utility>

LevelResult::LevelResult(std::string name, int difficulty, int playerCount)
    : m_name(std::move(name)), m_difficulty(difficulty), m_playerCount(playerCount) {}

bool LevelResult::matches(int difficulty, const std::string &name, int playerCount) const {
  return m_difficulty == difficulty && m_playerCount == playerCount && m_name == name;
}
