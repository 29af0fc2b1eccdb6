/*
 * Supplies free functions that configure a notify dialog, build its text box, darken the screen
 * behind it and dispose of its widgets. They keep no state, so each dialog holds its own widgets
 * and calls drawCover before its own drawing if the cover is to lie behind it.
 */
#include "play/NotifyDialogLayout.h"

#include "containers/FancyWindow.h"
#include "graphics/Shapes.h"
#include "shell/Manager.h"
#include "widgets/TextBox.h"

namespace notifydialog {

void setUp(PGUI::FancyWindow *dialog, const std::string &name, int width, int height) {
  dialog->setName(name);
  dialog->setOffsetRelativeFlags(false, false);
  dialog->setSizeRelativeFlags(false, false);
  dialog->setPixelSize(width, height);
  dialog->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_CENTRE);
  dialog->setAlwaysActive(false);
  dialog->setAlwaysOnTop(true);
  dialog->setRaiseOnClick(false);
  // The dialog starts hidden, so its owner must show it.
  dialog->setVisible(false);
  dialog->setModal(true);
}

PGUI::TextBox *makeTextBox(PGUI::CanvasScaler *scaler, int width, int height, int y, int lineSpacing) {
  PGUI::TextBox *box = new PGUI::TextBox(scaler, PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_CENTRE);
  box->setBarColour(1, 1, 1, 0);
  // A text box starts on opaque white: the white message would not show.
  box->setBackgroundColour(1, 1, 1, 0);
  box->setOffsetRelativeFlags(false, false);
  box->setSizeRelativeFlags(false, false);
  box->setPixelSize(width, height);
  box->setPixelOffset(0, y);
  box->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  box->setLineSpacing(lineSpacing);
  // The box has no parent yet; the caller adds it to one and owns it.
  return box;
}

void drawCover(PGUI::Window *dialog) {
  // Without a Manager the cover has no size.
  int width = Manager::exists() ? Manager::getInstance()->getScreenWidth() : 0;
  int height = Manager::exists() ? Manager::getInstance()->getScreenHeight() : 0;
  // The cover fades with the dialog: an effective alpha of 0.5 gives 0.375.
  Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, width, height, 0, 0, 0, 0.75 * dialog->getEffectiveAlpha());
}

void deleteWidget(PGUI::Window *widget) {
  // Detaching first leaves the parent no pointer to a deleted child.
  if (PGUI::Window *parent = widget->getParent())
    parent->removeChild(widget);
  delete widget;
}

} // namespace notifydialog
