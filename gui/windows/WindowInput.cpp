/*
 * Routes mouse, key and gamepad events from a window down to its children. Mouse positions arrive
 * in the parent's coordinates; most handlers convert them to local ones first and pass those on,
 * so each child does its own conversion in turn. Hover and pressed flags decide which children
 * hear of moves, drags and releases, and a drag-scroll cuts the routing short by releasing the
 * pressed children. The rest holds the gamepad navigation hooks with their do-nothing defaults,
 * the arrow highlight for the focused widget and the firing of pending clicks.
 */
#include "windows/Window.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/CanvasScaler.h"
#include "input/ControllerOnMenus.h"
#include "data/DebugLog.h"
#include "text/Fonts.h"
#include "input/InputEvent.h"
#include "shell/SettingsAccess.h"
#include "graphics/Shapes.h"
#include "shell/ShellAccess.h"
#include "shell/Timer.h"
#include "windows/Transition.h"
#include "data/Utilities.h"

namespace PGUI {

namespace {

// Handlers walk a copy of the children so that a handler which takes a
// window out of the tree does not break the walk.
std::vector<Window *> topDown(const std::list<Window *> &children) {
  return std::vector<Window *>(children.begin(), children.end());
}

} // namespace

// --- Mouse routing -------------------------------------------------------

void Window::toLocalFromParent(int &x, int &y) {
  // A window with its own scaler gets the position turned into its canvas units first, because the
  // parent offset is then taken off in those units.
  if (m_ownsScaler) {
    x = roundToIntF(screenToCanvasXf((float)x));
    y = roundToIntF(screenToCanvasYf((float)y));
  }
  x = parentToLocalX(x);
  y = parentToLocalY(y);
}

// The front of m_children is the topmost window, so the first child containing the point hides the
// ones beneath it. Returns null when the point is over no child.
Window *Window::mouseTarget(int x, int y) {
  if (m_routeMouseToSubtree)
    return childAtPoint(x, y);
  for (Window *child : m_children)
    if (child->containsScreenPoint(x, y))
      return child;
  return nullptr;
}

// Kept as a fraction of the window size, so x = 50 in a window 200 wide gives 0.25. The tooltip
// anchor is taken from these values and turned back into pixels on each update, which keeps its
// place when the window is resized.
void Window::storeMousePosition(int x, int y) {
  m_mouseRelX = x / (double)m_pixelWidth;
  m_mouseRelY = y / (double)m_pixelHeight;
}

// Returns true when this window has turned the mouse gesture into scrolling; callers then stop
// before their children see the event.
bool Window::dragScrollCheck(int button) {
  if (!isDragScrolling())
    return false;
  // The position lies far outside the children, so a pressed child gets onMouseUpOutside and a
  // scroll does not end as a click. Later calls in the same scroll find it no longer pressed.
  onMouseUp(-10000, -10000, button);
  return true;
}

// The new target is entered before the old ones are left. A target that is already hovered gets no
// second enter, and a null target just makes every hovered child leave.
void Window::updateChildHover(Window *target, int x, int y, bool buttonHeld) {
  if (target && !target->isHovered())
    target->onMouseEnter(x, y, buttonHeld);
  for (Window *child : topDown(m_children))
    if (child != target && child->isHovered())
      child->onMouseLeave(x, y, buttonHeld);
}

void Window::onMouseMove(int x, int y, int button, bool moved) {
  toLocalFromParent(x, y);
  storeMousePosition(x, y);
  if (dragScrollCheck(button))
    return;
  Window *target = mouseTarget(x, y);
  if (target)
    target->onMouseMove(x, y, button, moved);
  updateChildHover(target, x, y, button != 0);
}

// A drag follows the pressed children even when the mouse has left them, unlike a plain move,
// which goes to the child under the mouse.
void Window::onMouseDrag(int x, int y, int button, bool moved) {
  toLocalFromParent(x, y);
  storeMousePosition(x, y);
  if (dragScrollCheck(button))
    return;
  for (Window *child : topDown(m_children))
    if (child->isPressed())
      child->onMouseDrag(x, y, button, moved);
  updateChildHover(mouseTarget(x, y), x, y, true);
}

void Window::onMouseEnter(int, int, bool buttonHeld) {
  m_hovered = true;
  // Coming in with a button held marks the window as hovered but does not start the tooltip delay.
  if (!buttonHeld)
    startHover();
}

void Window::onMouseLeave(int x, int y, bool buttonHeld) {
  toLocalFromParent(x, y);
  m_hovered = false;
  stopHover();
  if (dragScrollCheck(0))
    return;
  for (Window *child : topDown(m_children))
    if (child->isHovered())
      child->onMouseLeave(x, y, buttonHeld);
}

// Presses and activates the child under the mouse and deactivates the other children. A click that
// hits no child deactivates them all.
void Window::onMouseDown(int x, int y, int button) {
  m_pressed = true;
  m_pressedTime = 0.0;
  stopHover();
  toLocalFromParent(x, y);
  if (dragScrollCheck(button))
    return;
  Window *target = nullptr;
  std::vector<Window *> children = topDown(m_children);
  if (m_routeMouseToSubtree) {
    target = childAtPoint(x, y);
    if (target) {
      target->onMouseDown(x, y, button);
      target->setActive(true);
    }
    for (Window *child : children)
      if (child != target)
        child->setActive(false);
  } else {
    for (Window *child : children) {
      if (!target && child->containsScreenPoint(x, y)) {
        target = child;
        child->onMouseDown(x, y, button);
        child->setActive(true);
      } else {
        child->setActive(false);
      }
    }
  }
  // Raising waits until the press is delivered and the active flags are settled, since it changes
  // the order of m_children.
  if (target && target->isRaiseOnClick())
    bringChildToFront(target);
}

void Window::onMouseUpInside(int x, int y, int button) {
  m_pressed = false;
  m_pressedTime = 0.0;
  toLocalFromParent(x, y);
  if (dragScrollCheck(button))
    return;
  onMouseUp(x, y, button);
}

// Passes the release on just as onMouseUpInside does, because children pressed along with this
// window still have to be let go.
void Window::onMouseUpOutside(int x, int y, int button) {
  m_pressed = false;
  m_pressedTime = 0.0;
  toLocalFromParent(x, y);
  if (dragScrollCheck(button))
    return;
  onMouseUp(x, y, button);
}

// Hands out one release, topmost window first. The first window under the mouse takes it; pressed
// windows below that one, or away from the mouse, get onMouseUpOutside. For example, if an
// unpressed window now covers the pressed one, the upper gets onMouseReleasedOver and the lower
// counts as released outside.
void Window::routeMouseUp(int x, int y, int button, std::list<Window *> &windows) {
  bool taken = false;
  for (Window *window : windows) {
    if (window->containsScreenPoint(x, y)) {
      if (window->isPressed()) {
        if (taken) {
          window->onMouseUpOutside(x, y, button);
        } else {
          window->onMouseUpInside(x, y, button);
          taken = true;
        }
      } else if (!taken) {
        window->onMouseReleasedOver(x, y, button);
        // With subtree routing an unpressed window does not use up the release, so a pressed
        // window later in the list can still get onMouseUpInside.
        if (!m_routeMouseToSubtree)
          taken = true;
      }
    }
    // Catches pressed windows the mouse is not over. Those handled above have already cleared
    // their pressed flag in the base handlers.
    if (window->isPressed())
      window->onMouseUpOutside(x, y, button);
  }
}

// Expects local coordinates, as the callers have converted them already. The list is a local copy,
// so handlers may change m_children during the walk.
void Window::onMouseUp(int x, int y, int button) {
  std::list<Window *> windows;
  if (m_routeMouseToSubtree)
    collectWindowsAtPoint(x, y, windows);
  else
    windows = m_children;
  routeMouseUp(x, y, button, windows);
}

void Window::onMouseReleasedOver(int x, int y, int button) {
  x = parentToLocalX(x);
  y = parentToLocalY(y);
  startHover();
  Window *target = mouseTarget(x, y);
  if (target)
    target->onMouseReleasedOver(x, y, button);
}

void Window::onActivated() {}
void Window::onDeactivated() {}
void Window::onShown() {}
void Window::onHidden() {}

void Window::onKey(InputEvent &event) {
  for (Window *child : topDown(m_children)) {
    // The active state comes from the last update, so a child activated since then gets no keys
    // until it has been updated. Children in a transition get none either.
    if (!child->wasActiveAtLastUpdate() || !child->isVisible() || child->getTransition())
      continue;
    if (child->ownsCanvasScaler() && event.isMouseKind()) {
      // The position is converted in a copy, since the siblings after this child still need the
      // original event.
      InputEvent converted = event;
      converted.x = child->screenToCanvasX(event.x);
      converted.y = child->screenToCanvasY(event.y);
      child->onKey(converted);
    } else {
      child->onKey(event);
    }
  }
}

bool Window::isDragScrolling() { return false; }

// --- Gamepad navigation hooks --------------------------------------------

bool Window::isNavigable() { return false; }
void Window::setFocusPriority(int priority) { m_focusPriority = priority; }
int Window::getFocusPriority() { return m_focusPriority; }
int Window::getBackPriority() { return -1; }

// Goes down only through widgets that are not navigable themselves: a navigable one is added and
// its own children are not searched. Hidden children are left out with everything inside them.
void Window::collectNavigableWidgets(std::list<Window *> &widgets) {
  for (Window *child : m_children) {
    if (!child->isVisible())
      continue;
    if (child->isNavigable())
      widgets.push_back(child);
    else
      child->collectNavigableWidgets(widgets);
  }
}

bool Window::routesStickToSelf() { return false; }
bool Window::consumesBackButton() { return false; }
void Window::onFocusPress() {}
void Window::onFocusBack() {}
void Window::onStickUp() {}
void Window::onStickDown() {}
void Window::onStickLeft() {}
void Window::onStickRight() {}

void Window::drawFocusHighlight(double phase) {
  bool engaged = isEngaged();
  double p = phase;
  // While engaged, the phase runs up and back down within one cycle: 0.25 and 0.75 both give p =
  // 0.5.
  if (engaged) {
    p = 2 * p;
    if (p > 1)
      p = 2 - p;
  }
  // Eases in and out with two parabolas that meet at 0.5: p = 0.25 gives 0.125 and p = 0.75 gives
  // 0.875. The arrows therefore move between 0 and 5 canvas units away from the content.
  double e;
  if (p <= 0.5)
    e = (2 * p) * (2 * p) / 2;
  else
    e = 1 - (1 - 2 * (p - 0.5)) * (1 - 2 * (p - 0.5)) / 2;
  float m = (float)(5 * e);

  int contentLeft = getContentLeft(), contentRight = getContentRight();
  int contentTop = getContentTop(), contentBottom = getContentBottom();
  double left = canvasToScreenXf(contentLeft - m);
  double right = canvasToScreenXf(contentRight + m);
  double top = canvasToScreenYf(contentTop - m);
  double bottom = canvasToScreenYf(contentBottom + m);
  double midX = canvasToScreenXf((contentLeft + contentRight) / 2.0f);
  double midY = canvasToScreenYf((contentTop + contentBottom) / 2.0f);

  double t = canvasToScreenLengthF(4);
  double sideLength = canvasToScreenLengthF(20), sideWidth = canvasToScreenLengthF(40);
  double capWidth = canvasToScreenLengthF(24), capLength = canvasToScreenLengthF(6);
  double outlineSideLength = sideLength + 2 * t, outlineSideWidth = sideWidth + 4 * t;
  double outlineCapLength = capLength + 2 * t;
  // Widens the outline in step with its length, so both triangles keep the same slope. At a scale
  // of 1, 24 by 6 becomes 56 by 14, a ratio of 4 in both. The check avoids dividing by a zero
  // length.
  double outlineCapWidth = capLength > 0 ? capWidth + capWidth * 2 * t / capLength : capWidth;

  double outlineAlpha = engaged ? 0.8 : 0.5;
  double innerAlpha = engaged ? 0.9 : 0.6;

  // Each white outline is drawn before its orange arrow, which would otherwise be covered.
  drawHorizontalArrow(left + t, midY, outlineSideLength, outlineSideWidth, true, 1, 1, 1,
                      outlineAlpha);
  drawHorizontalArrow(left, midY, sideLength, sideWidth, true, 1, 0.5, 0, innerAlpha);
  drawHorizontalArrow(right - t, midY, outlineSideLength, outlineSideWidth, false, 1, 1, 1,
                      outlineAlpha);
  drawHorizontalArrow(right, midY, sideLength, sideWidth, false, 1, 0.5, 0, innerAlpha);
  drawVerticalArrow(midX, top + t, outlineCapWidth, outlineCapLength, true, 1, 1, 1,
                    outlineAlpha);
  drawVerticalArrow(midX, top, capWidth, capLength, true, 1, 0.5, 0, innerAlpha);
  drawVerticalArrow(midX, bottom - t, outlineCapWidth, outlineCapLength, false, 1, 1, 1,
                    outlineAlpha);
  drawVerticalArrow(midX, bottom, capWidth, capLength, false, 1, 0.5, 0, innerAlpha);
}

bool Window::isEngaged() { return false; }
void Window::onFocusLost() {}

// Starts over from the top after each click, because a click may change the tree. An override of
// firePendingClick must clear its pending state before it returns true, or this loop would not
// end.
void Window::firePendingClicks() {
  while (firePendingClickInChildren()) {
  }
}

bool Window::firePendingClickInChildren() {
  for (Window *child : topDown(m_children)) {
    if (!child->isVisible())
      continue;
    if (child->firePendingClick() || child->firePendingClickInChildren())
      return true;
  }
  return false;
}

bool Window::firePendingClick() { return false; }

} // namespace PGUI
