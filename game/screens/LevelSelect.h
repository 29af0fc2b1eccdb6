#pragma once

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The level select of one world, "levelselect"; its level buttons join
// with the world's screens.
class LevelSelect : public PGUI::Window {
public:
  explicit LevelSelect(PGUI::CanvasScaler *scaler = nullptr);
  ~LevelSelect() override;

  // Fades the whole display with it.
  void draw() override;

  // Rebuilds the level buttons of the current world.
  void refresh() { ++m_refreshCount; }
  int getRefreshCount() const { return m_refreshCount; }

private:
  int m_refreshCount = 0;
};
