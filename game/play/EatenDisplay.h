#pragma once

#include <boost/shared_ptr.hpp>

#include "input/Listener.h"
#include "maths/Colour.h"
#include "pictures/ThreeSlice.h"
#include "windows/Window.h"

class ElementEntity;
class GameWindow;

namespace PGUI {
class CanvasScaler;
class Label;
} // namespace PGUI

// The HUD bar that shows, for four seconds after each meal, a small turning
// copy of the kind just eaten and its name. It slides in on a meal and out
// once nothing has been eaten for four seconds. Sizes are HUD canvas units.
class EatenDisplay : public PGUI::Window, public PGUI::Listener {
public:
  // The play screen is not owned.
  EatenDisplay(GameWindow *playScreen, PGUI::CanvasScaler *scaler);
  ~EatenDisplay() override;

  // Shows the eaten entity's kind; a new kind replaces the copy and sizes
  // the bar to the kind's name.
  void addEaten(ElementEntity *eaten);
  // Specials levels have a narrower status bar to the left of this one.
  void setSpecialMode(bool specials);
  bool isSpecialMode() const { return m_specialsMode; }

  // Beside the level status bar in the top-left corner.
  void layout() override;
  void updateSelf() override;
  void draw() override;

  const boost::shared_ptr<ElementEntity> &getShownCopy() const { return m_shownCopy; }
  double getTimeSinceMeal() const { return m_timeSinceMeal; }
  double getWobbleAngle() const { return m_wobbleAngle; }
  PGUI::Window *getLabelBox() const { return m_labelBox; }
  PGUI::Label *getLabel() const { return m_label; }

  static constexpr int WIDTH = 209;
  static constexpr int HEIGHT = 47;
  static constexpr int LABEL_BOX_WIDTH = 170;
  static constexpr int LABEL_BOX_HEIGHT = 37;
  static constexpr int ICON_SIZE = 36;
  // Seconds after the last meal before the bar slides out.
  static constexpr double SHOW_TIME = 4.0;
  static constexpr double PICTURE_HEIGHT = 158.5;

private:
  // Slides the bar in, or after the slide out that is running.
  void show();

  ThreeSlice m_bar;
  PGUI::Window *m_labelBox; // owned
  PGUI::Label *m_label;     // owned; drawn last by the display itself
  GameWindow *m_playScreen;
  Colour m_copyColour{1.0f, 1.0f, 1.0f, 1.0f};
  double m_timeSinceMeal = 0.0;
  double m_wobbleAngle;
  double m_wobbleSpeed = 0.0;
  double m_wobbleAccel = 0.0;
  bool m_specialsMode = false;
  boost::shared_ptr<ElementEntity> m_shownCopy;
};
