#pragma once

namespace PGUI {

// Implemented by screens that draw their layers in an order of their own; a
// DrawOrderWindow hands its whole drawing to it.
class DrawOrderWindowCallback {
public:
  virtual ~DrawOrderWindowCallback();
  virtual void drawWindows() = 0;
};

} // namespace PGUI
