#pragma once

#include <string>

#include "pictures/AlphaThreeSlice.h"
#include "pictures/ThreeSlice.h"
#include "windows/Window.h"

class MultiLevel;

namespace PGUI {
class CanvasScaler;
class Label;
} // namespace PGUI

// The head-up display's top-left widget. In growth mode a bar fills as the
// player grows toward the target across all sub-levels, with the player's
// size written above it; in count mode a box shows how many of the required
// special entities have been eaten. Sizes are HUD canvas units.
class LevelStatus : public PGUI::Window {
public:
  explicit LevelStatus(PGUI::CanvasScaler *scaler);
  ~LevelStatus() override;

  // Every field back to its start; no mode; the count shows 0 of 0, hidden.
  void reset();
  void showGrowthBar();
  void showEatenCounter(int targetCount);

  void setFudgeFactor(double factor) { m_fudgeFactor = factor; }
  // Metres per level unit of the current sub-level.
  void setLevelScale(double scale) { m_levelScale = scale; }
  // Not owned.
  void setMultiLevel(MultiLevel *multiLevel) { m_multiLevel = multiLevel; }
  // The player's area when the current sub-level began.
  void setStartArea(double area) { m_startArea = area; }
  // The fill is drawn full from now until the next reset.
  void setLevelComplete() { m_complete = true; }
  // A sub-level that needs special entities keeps the fill below 0.98.
  void setHoldBelowFull(bool hold) { m_holdBelowFull = hold; }

  // The largest player area of this frame; the int is not used.
  void updateGrowth(double area, int unused);
  // Clamped to 0..target; the text is rebuilt only when it would change.
  void setEatenCount(int count);
  // Top left for one camera; top centre over a side-by-side split; left
  // middle beside an over-and-under split.
  void placeForCameras();

  void draw() override;

  bool isGrowthMode() const { return m_growthMode; }
  bool isCountMode() const { return m_countMode; }
  double getFill() const { return m_fill; }
  int getEatenCount() const { return m_eatenCount; }
  int getTargetCount() const { return m_targetCount; }
  const std::string &getSizeText() const { return m_sizeText; }
  PGUI::Label *getSizeLabel() const { return m_sizeLabel; }
  PGUI::Label *getCountLabel() const { return m_countLabel; }
  PGUI::Window *getSizeBox() const { return m_sizeBox; }
  PGUI::Window *getCountBox() const { return m_countBox; }

  // Canvas layout.
  static const int GROWTH_WIDTH = 280;
  static const int COUNT_WIDTH = 180;
  static const int HEIGHT = 47;
  static const int SIZE_BOX_HEIGHT = 37;
  // Bar pictures, in picture units: the height the widget's height maps
  // onto, and where the fill lies inside the frame.
  static constexpr double PICTURE_HEIGHT = 158.5;
  static constexpr double FILL_INSET_X = 55.0;
  static constexpr double FILL_INSET_Y = 119.0;

private:
  // Split: two cameras; side by side or one above the other.
  void placeFor(bool split, bool sideBySide);
  void updateSizeText();

  PGUI::Window *m_sizeBox;
  PGUI::Label *m_sizeLabel;
  PGUI::Window *m_countBox;
  PGUI::Label *m_countLabel;
  ThreeSlice m_frame;
  ThreeSlice m_countBackground;
  AlphaThreeSlice m_fillBar;

  bool m_growthMode = false;
  bool m_countMode = false;
  int m_targetCount = 0;
  int m_shownTargetCount = -1;
  double m_fudgeFactor = 1.0;
  double m_levelScale = 0.0;
  std::string m_sizeText;
  double m_currentArea = 0.0;
  double m_startArea = 0.0;
  int m_eatenCount = 0;
  bool m_complete = false;
  bool m_holdBelowFull = false;
  double m_fill = 0.0;
  MultiLevel *m_multiLevel = nullptr;
  double m_shownSize = -1.0;
};
