#pragma once

#include "input/Listener.h"
#include "pictures/ThreeSlice.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class Graphic;
class Label;
} // namespace PGUI

// The star-total bar in the top-right corner of the level-select, hub,
// play-level and victory windows: a small star and a number on a bar.
class StarDisplay : public PGUI::Window, public PGUI::Listener {
public:
  explicit StarDisplay(PGUI::CanvasScaler *scaler);
  ~StarDisplay() override;

  // The number changes in one step; the same number again changes nothing.
  void setShownStars(int stars);
  // The player's star total at the current difficulty and player count.
  void refresh();
  void draw() override;

  int getShownStars() const { return m_shownStars; }
  PGUI::Label *getNumberLabel() const { return m_numberLabel; }
  PGUI::Graphic *getStar() const { return m_star; }
  PGUI::Window *getNumberArea() const { return m_numberArea; }
  const ThreeSlice &getBar() const { return m_bar; }

  static constexpr int WIDTH = 168;
  static constexpr int HEIGHT = 58;

private:
  PGUI::Graphic *m_star = nullptr;
  PGUI::Window *m_numberArea = nullptr;
  PGUI::Label *m_numberLabel = nullptr;
  int m_shownStars = 0;
  ThreeSlice m_bar;
  int m_barWidth = WIDTH;
  int m_barInnerOffset = 0;
  int m_starInnerOffset = 0;
};
