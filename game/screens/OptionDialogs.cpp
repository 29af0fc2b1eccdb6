/*
 * Holds the steps shared by the dialogs above the options screen. setUp builds the frame and wires
 * its back button, close hands activity back to the options window, and that window is looked up
 * by name on each call, so no pointer to it is kept here.
 */
#include "screens/OptionDialogs.h"

#include "containers/FancyWindow.h"
#include "input/Listener.h"
#include "screens/DialogFrame.h"
#include "screens/OptionsWindow.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/GraphicButton.h"
#include "windows/Transition.h"

namespace optiondialog {

namespace {

OptionsWindow *optionsWindow() {
  if (!Manager::exists())
    return nullptr;
  // The cast gives null for a missing window or one of another type, so callers test the result.
  return dynamic_cast<OptionsWindow *>(Manager::getInstance()->findWindow("optionswindow"));
}

} // namespace

std::string text(const std::string &key) { return StringTable::getInstance()->getString(key); }

PGUI::Transition *makeTransition(int kind, int secondKind, double seconds) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  // A negative second kind means a single effect: with -1 the second type and the angle stay
  // unset.
  if (secondKind >= 0) {
    t->setSecondType(secondKind);
    t->setAngle(90.0);
  }
  t->setDuration(seconds);
  return t;
}

PGUI::FancyWindow *setUp(PGUI::Window *dialog, const std::string &name, const std::string &titleKey, int width,
                         int height, PGUI::Listener *listener) {
  PGUI::FancyWindow *frame = setUpDialogFrame(*dialog, name, text(titleKey), width, height);
  frame->createBackButton();
  frame->getBackButton()->setListener(listener);
  return frame;
}

void close(PGUI::Window *dialog) {
  dialog->setTransition(makeTransition(PGUI::Transition::SLIDE_OUT, PGUI::Transition::FADE_OUT, 0.25));
  dialog->setAlwaysActive(false);
  if (OptionsWindow *options = optionsWindow()) {
    options->setAlwaysActive(true);
    // OptionsWindow::draw returns early while covered, so without this the screen would take input
    // but stay undrawn.
    options->setCovered(false);
  }
}

void setOptionsCovered(bool covered) {
  if (OptionsWindow *options = optionsWindow())
    options->setCovered(covered);
}

void deleteWidget(PGUI::Window *widget) {
  if (!widget)
    return;
  // Detached first so that the parent keeps no pointer to the deleted widget.
  if (PGUI::Window *parent = widget->getParent())
    parent->removeChild(widget);
  delete widget;
}

} // namespace optiondialog
