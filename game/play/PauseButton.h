#pragma once

#include "widgets/GraphicButton.h"

namespace PGUI {
class CanvasScaler;
}

// The small round pause button of the play screen's head-up display. The
// play screen listens to it and asks it to place itself at every level
// start, since its place depends on the split of the views. Sizes are HUD
// canvas units.
class PauseButton : public PGUI::GraphicButton {
public:
  explicit PauseButton(PGUI::CanvasScaler *scaler);
  ~PauseButton() override;

  // Top right beside the timer with one view; top centre below the HUD bars
  // over a side-by-side split; the screen's centre between views one above
  // the other.
  void updateLayout();

  static const int SIZE = 47;
  static const int GAP = 6;
  static const int RIGHT_INSET = 280;

  int getHomeX() const { return m_homeX; }
  int getHomeY() const { return m_homeY; }

private:
  int m_rightMargin;
  int m_homeX;
  int m_homeY;
  int m_height = SIZE;
  int m_width = SIZE;
};
