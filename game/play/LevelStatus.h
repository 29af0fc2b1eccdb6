#pragma once

// The growth bar or eaten counter in the play screen's top-left corner.
// Its widget joins with the head-up display.
class LevelStatus {
public:
  LevelStatus() = default;
  virtual ~LevelStatus() = default;
  LevelStatus(const LevelStatus &) = delete;
  LevelStatus &operator=(const LevelStatus &) = delete;
};
