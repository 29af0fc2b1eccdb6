#pragma once

#include <cmath>
#include <string>
#include <utility>

#include "maths/Colour.h"
#include "pictures/ThreeSlice.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class Label;
} // namespace PGUI

// The timed level's bar in the top-right corner: the score on the left, the
// level time on the right. Sizes are HUD canvas units. The points pop-ups
// that do not float in the level appear over its score.
class TimerDisplay : public PGUI::Window {
public:
  explicit TimerDisplay(PGUI::CanvasScaler *scaler);
  ~TimerDisplay() override;

  // Top right for one camera; top centre below the level status over a
  // side-by-side split; right middle beside an over-and-under split.
  void placeForCameras();
  // Seconds since the level began, shown as minutes and seconds, never
  // rounded up.
  void setTime(double seconds);
  double getTime() const { return m_time; }
  // The label changes only when the score does; a negative score is dimmed.
  void setPoints(int points);
  int getShownPoints() const { return m_shownPoints; }

  // Line height of the score's font.
  double getPointsFontHeight() const;
  // Screen position for a pop-up of that amount, over the score's digits.
  std::pair<double, double> popupAnchor(int amount) const;

  void draw() override;

  PGUI::Label *getScoreLabel() const { return m_scoreLabel; }
  PGUI::Label *getTimeLabel() const { return m_timeLabel; }

  static const int WIDTH = 280;
  static const int HEIGHT = 47;
  static const int SCORE_BOX_WIDTH = 155;
  static const int TIME_BOX_WIDTH = 115;
  static const int BOX_OFFSET = 5;
  static constexpr double PICTURE_HEIGHT = 158.5;

private:
  // Split: two cameras; side by side or one above the other.
  void placeFor(bool split, bool sideBySide);
  PGUI::Window *m_scoreBox;
  PGUI::Label *m_scoreLabel;
  PGUI::Window *m_timeBox;
  PGUI::Label *m_timeLabel;
  ThreeSlice m_background;

  double m_time = 0.0;
  // The whole seconds and the text the time label was last given.
  double m_shownWhole = std::nan("");
  std::string m_shownText;
  int m_shownPoints = 0;
  Colour m_scoreColour{1.0f, 1.0f, 1.0f, 1.0f};
};
