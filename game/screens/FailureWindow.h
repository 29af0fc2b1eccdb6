#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The dialog shown when a level is lost; it tells why. The play screen
// gives it its text when it finds the level lost.
class FailureWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit FailureWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~FailureWindow() override;

  // 0 eaten, 1 out of time, 2 nothing smaller left; other kinds change
  // nothing.
  void setReason(int kind);
  // The text of that string-table key.
  void setReasonText(const std::string &key);
  std::string getReasonText() const { return m_reasonText; }

private:
  std::string m_reasonText;
};
