#pragma once

namespace PGUI {
class Window;
} // namespace PGUI

// The hit test of the dialogs that take every mouse event while they show,
// so that nothing below them reacts: inside when always active, outside
// while input is blocked, inside anywhere while visible, else the base test.
bool modalHitTest(PGUI::Window *window, int x, int y);
bool modalHitTest(PGUI::Window *window, double x, double y);
