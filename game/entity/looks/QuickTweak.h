#pragma once

// The range an entity's picture detail levels are clamped into whenever its
// area changes: maxLevel 4 and minLevel 0. Nothing in the game changes them.
class QuickTweak {
public:
  // Made on first use; start-up asks for it so it exists before any level.
  static QuickTweak *getInstance();
  static void deleteInstance();

  // The level brought into [minLevel, maxLevel]; the lower bound is tested
  // first, so it wins when the two cross.
  int clampLevel(int level) const;

  int maxLevel = 4;
  int minLevel = 0;

private:
  QuickTweak() = default;
  QuickTweak(const QuickTweak &) = delete;
  QuickTweak &operator=(const QuickTweak &) = delete;

  static QuickTweak *s_instance;
};
