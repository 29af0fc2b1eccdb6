#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

class ThreeSlice;

namespace PGUI {

class GraphicButton;

// A horizontal track with a draggable knob and a value from 0 to 1, with
// optional labels at both ends. The gamepad adjusts it in steps of 0.05 once
// a focus press engages it. Its listener hears of a changed value at most
// once per frame, at the update after the change.
class Slider : public Window, public Listener {
public:
  enum { KIND_SMALL = 0, KIND_LARGE = 1 };

  // Kind 1 is large (116 by 116, a big shadowed knob); any other is small
  // (100 by 24).
  Slider(int kind, CanvasScaler *scaler = nullptr);
  ~Slider() override;

  double getValue() const { return m_value; }
  // Clamped to 0..1; the listener hears of it at the next update.
  void setValue(double value);
  void setListener(Listener *listener) { m_listener = listener; }
  Listener *getListener() const { return m_listener; }
  bool isEnabled() const { return m_enabled; }
  GraphicButton *getKnob() const { return m_knob; }
  int getKind() const { return m_kind; }
  const std::string &getStartLabel() const { return m_startLabel; }
  const std::string &getEndLabel() const { return m_endLabel; }
  // The knob's horizontal travel in canvas units.
  int getTravel();
  // The value that puts the knob's left edge at x (local canvas units),
  // unclamped.
  double valueAtKnobX(int x);

  void updateSelf() override;
  void draw() override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  bool isNavigable() override;
  bool routesStickToSelf() override;
  bool consumesBackButton() override;
  void onFocusPress() override;
  void onFocusBack() override;
  void onFocusLost() override;
  void onStickLeft() override;
  void onStickRight() override;
  bool isEngaged() override;

  virtual void setEndLabels(std::string startLabel, std::string endLabel);
  virtual void disable();
  virtual void enable();

  void onButtonPressed(Window *sender) override;
  void onButtonDragged(int x, int y, Window *sender) override;

private:
  static double clampUnit(double value);

  int m_kind;
  GraphicButton *m_knob = nullptr;
  ThreeSlice *m_track = nullptr;
  int m_grabX = 0;
  int m_grabY = 0;
  double m_pressValue = 0.0;
  int m_startMargin = -2;
  int m_endMargin = -3;
  double m_value = 0.5;
  double m_notifiedValue = 0.5;
  bool m_enabled = true;
  std::string m_startLabel;
  std::string m_endLabel;
  Listener *m_listener = nullptr;
  bool m_engaged = false;
};

} // namespace PGUI
