#pragma once

#include <string>

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class TextBox;
class Window;
} // namespace PGUI

// What the three small notify dialogs share: their frame set-up, their
// centred text box and the 75 % black cover behind them.
namespace notifydialog {

// Named, sized and centred; hidden, modal, always on top, not raised on click.
void setUp(PGUI::FancyWindow *dialog, const std::string &name, int width, int height);
// Centred text with no visible scroll bar, top-aligned at offset y.
PGUI::TextBox *makeTextBox(PGUI::CanvasScaler *scaler, int width, int height, int y, int lineSpacing);
void drawCover(PGUI::Window *dialog);
// Takes the widget out of its parent and deletes it.
void deleteWidget(PGUI::Window *widget);

} // namespace notifydialog
