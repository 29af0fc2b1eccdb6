#pragma once

#include <string>

#include "widgets/Button.h"
#include "input/Listener.h"

class NamedCell;

namespace PGUI {

// A box picture, a tick over it while checked, and a caption to its right.
// The check box listens to its own button part: every click flips the checked
// state before the outer listener hears of it, so the listener reads the new
// state. Its size follows the picture and the caption every frame.
class CheckBox : public Button, public Listener {
public:
  enum { KIND_NORMAL = 0, KIND_SMALL = 1 };

  // Kind 1 is small (box and tick at a third, font 3); any other is normal.
  CheckBox(int kind, CanvasScaler *scaler = nullptr);
  ~CheckBox() override;

  void setText(std::string text);
  const std::string &getText() const { return m_caption; }
  void setTextColour(float r, float g, float b, float a);
  int getKind() const { return m_kind; }
  int getGap() const { return m_gap; }

  void updateSelf() override;
  void draw() override;
  // The checked state, independent of the button's toggle mode.
  bool isToggledOn() override;
  // Sets the checked state; nobody is told.
  void setToggledOn(int value) override;
  // The listener the check box forwards to; the button part keeps reporting
  // to the check box itself.
  void setListener(Listener *listener) override;
  Listener *getOuterListener() const { return m_outerListener; }

  void onButtonPressed(Window *sender) override;
  void onButtonClicked(Window *sender) override;
  void onButtonRepeat(Window *sender) override;

private:
  bool isSmall() const { return m_kind == KIND_SMALL; }
  NamedCell *boxForState(int state) const;
  // Box size in canvas units for the picture of a state; 0 without one.
  void boxSize(NamedCell *cell, int &width, int &height) const;

  int m_kind;
  NamedCell *m_boxNormal = nullptr;
  NamedCell *m_boxDown = nullptr;
  NamedCell *m_boxHighlightedDisabled = nullptr;
  NamedCell *m_tick = nullptr;
  float m_textColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  int m_gap = 4;
  bool m_checked = false;
  Listener *m_outerListener = nullptr;
  std::string m_caption;
};

} // namespace PGUI
