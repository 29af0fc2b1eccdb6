#pragma once

namespace PGUI {
class Window;
} // namespace PGUI

// The draw of the full-screen menus: black over the whole configured display
// at the window's effective alpha, so that their fades darken everything,
// then the window itself.
void drawScreenBackdrop(PGUI::Window *window);
