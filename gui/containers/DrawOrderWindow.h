#pragma once

#include "windows/Window.h"

namespace PGUI {

class DrawOrderWindowCallback;

// A window whose drawing is done by its owner through a callback: its own
// children, hooks and overlays are drawn only as the callback decides. It
// never takes mouse input; updates and events pass as in any window.
class DrawOrderWindow : public Window {
public:
  explicit DrawOrderWindow(CanvasScaler *scaler = nullptr);
  // The callback is not owned.
  ~DrawOrderWindow() override;

  void draw() override;

  virtual void setDrawOrderCallback(DrawOrderWindowCallback *callback);
  DrawOrderWindowCallback *getDrawOrderCallback() const { return m_callback; }

private:
  DrawOrderWindowCallback *m_callback = nullptr;
};

} // namespace PGUI
