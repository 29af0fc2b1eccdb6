#include "screens/FailureWindow.h"

#include "core/Options.h"
#include "text/StringTable.h"

FailureWindow::FailureWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("failurewindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setAlwaysActive(false);
  setRaiseOnClick(false);
}

FailureWindow::~FailureWindow() = default;

void FailureWindow::setReason(int kind) {
  static const char *const KEYS[] = {"failureeaten", "failuretimeout", "failurenothingsmaller"};
  if (kind >= 0 && kind < 3)
    setReasonText(KEYS[kind]);
}

void FailureWindow::setReasonText(const std::string &key) {
  m_reasonText = StringTable::getInstance()->getString(key);
}
