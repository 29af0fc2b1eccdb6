#pragma once

#include <string>

namespace PGUI {
class FancyWindow;
class Window;
} // namespace PGUI

// A menu dialog on the design canvas: placed in pixels from the top left,
// named, inactive until shown and not raised by a click, with its frame
// (style 1, this title, this size) centred on it as its child.
PGUI::FancyWindow *setUpDialogFrame(PGUI::Window &dialog, const std::string &name, const std::string &title,
                                    int width, int height);
