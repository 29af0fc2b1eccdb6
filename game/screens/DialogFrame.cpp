/*
 * Turns a plain window into a named menu dialog with a centred frame, and returns that frame for
 * the caller to fill with widgets.
 */
#include "screens/DialogFrame.h"

#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "windows/Window.h"

PGUI::FancyWindow *setUpDialogFrame(PGUI::Window &dialog, const std::string &name, const std::string &title,
                                    int width, int height) {
  // Has to come before the frame, which is built with the dialog's scaler.
  dialog.createCanvasScaler(Options::getDesignWidth(), Options::getDesignHeight());
  dialog.setOffsetRelativeFlags(false, false);
  dialog.setSizeRelativeFlags(false, false);
  dialog.setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  dialog.setAlignment(PGUI::Window::ALIGN_LEFT, PGUI::Window::ALIGN_TOP);
  PGUI::FancyWindow *frame = new PGUI::FancyWindow(dialog.getCanvasScaler(), 1, false, "");
  dialog.addChild(frame);
  dialog.setName(name);
  frame->setTitle(title);
  dialog.setAlwaysActive(false);
  dialog.setRaiseOnClick(false);
  frame->setOffsetRelativeFlags(false, false);
  frame->setSizeRelativeFlags(false, false);
  frame->setPixelSize(width, height);
  frame->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_CENTRE);
  return frame;
}
