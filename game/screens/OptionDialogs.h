#pragma once

#include <string>

namespace PGUI {
class FancyWindow;
class Listener;
class Transition;
class Window;
} // namespace PGUI

// What the options screen's four dialogs share: their frame on the design
// canvas, their slide-in and slide-away, and the covered mark they set on
// the options screen below them.
namespace optiondialog {

// The string table's text for a key.
std::string text(const std::string &key);
// A transition of one or two kinds; a second kind slides along 90 degrees.
PGUI::Transition *makeTransition(int kind, int secondKind, double seconds);
// The dialog on the design canvas with its centred frame (style 1, the
// title of the key, a back button for the listener); inactive and not
// raised on click. The frame is the dialog's child.
PGUI::FancyWindow *setUp(PGUI::Window *dialog, const std::string &name, const std::string &titleKey, int width,
                         int height, PGUI::Listener *listener);
// Slides the dialog away and hands the input back to the options screen,
// which is drawn again.
void close(PGUI::Window *dialog);
// The options screen stops drawing while a dialog lies fully over it.
void setOptionsCovered(bool covered);
// Takes the widget out of its parent and deletes it.
void deleteWidget(PGUI::Window *widget);

} // namespace optiondialog
