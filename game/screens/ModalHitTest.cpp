/*
 * Both overloads run the same ordered tests and differ only in the base test they pass in, which
 * is called last.
 */
#include "screens/ModalHitTest.h"

#include "windows/Window.h"

namespace {

template <typename BaseTest> bool decide(PGUI::Window *window, BaseTest base) {
  if (window->isAlwaysActive())
    return true;
  if (window->isInputBlocked())
    return false;
  if (window->isVisible())
    return true;
  return base();
}

} // namespace

bool modalHitTest(PGUI::Window *window, int x, int y) {
  // The qualified name bypasses an override, so a dialog whose own containsPoint() calls this does
  // not recurse.
  return decide(window, [&] { return window->PGUI::Window::containsPoint(x, y); });
}

bool modalHitTest(PGUI::Window *window, double x, double y) {
  return decide(window, [&] { return window->PGUI::Window::containsPointF(x, y); });
}
