#pragma once

#include "animation/AnimationListener.h"

namespace PGUI {

class Window;

// The callbacks that widgets send to whoever listens to them. Windows that
// react to widgets inherit it beside Window and compare the sender with their
// own widgets. Every callback does nothing unless overridden.
class Listener : public AnimationListener {
public:
  ~Listener() override;
  virtual void onButtonPressed(Window *sender);
  virtual void onButtonClicked(Window *sender);
  virtual void onButtonRepeat(Window *sender);
  virtual void onButtonDragged(int x, int y, Window *sender);
  virtual void onTextChanged(Window *sender);
  virtual void onTextSubmitted(Window *sender);
  virtual void onSliderChanged(Window *sender);
  virtual void onSelectionChanged(Window *sender, int index);
};

} // namespace PGUI
