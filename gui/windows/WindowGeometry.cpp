/*
 * Places a window inside its parent and answers which window lies under a point. Position, size
 * and offset each exist as pixels and as a fraction of the parent, and the setters write both
 * forms at once. The parent's screen position and size are stored from outside; layout then
 * recomputes the dependent form of each pair and derives the position from offset, size and
 * alignment. The view functions map a separate coordinate range onto the resulting rectangle. Hit
 * tests take points in the parent's space, and the recursive search shifts them into local space
 * at each level.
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

// --- Conversions ----------------------------------------------------------

int Window::relXToParentPixels(double x) { return roundToInt(x * m_parentPixelWidth); }
// Fractions refer to the parent's size: 0.25 of a parent 800 high is 200 pixels.
int Window::relYToParentPixels(double y) { return roundToInt(y * m_parentPixelHeight); }
int Window::relWidthToParentPixels(double w) { return roundToInt(w * m_parentPixelWidth); }
int Window::relHeightToParentPixels(double h) { return roundToInt(h * m_parentPixelHeight); }
// The cast keeps the division from truncating: 50 in a parent of 200 gives 0.25, not 0. The
// parent's size must not be zero.
double Window::parentPixelsToRelX(int x) { return x / (double)m_parentPixelWidth; }
double Window::parentPixelsToRelY(int y) { return y / (double)m_parentPixelHeight; }
double Window::parentPixelsToRelWidth(int w) { return w / (double)m_parentPixelWidth; }
double Window::parentPixelsToRelHeight(int h) { return h / (double)m_parentPixelHeight; }
// From here to pixelsToRelHeight the fractions refer to this window's own size instead of the
// parent's.
int Window::relXToPixels(double x) { return roundToInt(x * m_pixelWidth); }
int Window::relYToPixels(double y) { return roundToInt(y * m_pixelHeight); }
int Window::relWidthToPixels(double w) { return roundToInt(w * m_pixelWidth); }
int Window::relHeightToPixels(double h) { return roundToInt(h * m_pixelHeight); }
double Window::pixelsToRelX(int x) { return x / (double)m_pixelWidth; }
double Window::pixelsToRelY(int y) { return y / (double)m_pixelHeight; }
double Window::pixelsToRelWidth(int w) { return w / (double)m_pixelWidth; }
double Window::pixelsToRelHeight(int h) { return h / (double)m_pixelHeight; }
// Parent and local space differ only by the window's position; no scaling takes place.
int Window::parentToLocalX(int x) { return x - m_pixelX; }
int Window::parentToLocalY(int y) { return y - m_pixelY; }
int Window::localToParentX(int x) { return x + m_pixelX; }
int Window::localToParentY(int y) { return y + m_pixelY; }
int Window::parentToScreenX(int x) { return x + m_parentScreenX; }
int Window::parentToScreenY(int y) { return y + m_parentScreenY; }
int Window::getScreenX() { return m_parentScreenX + m_pixelX; }
int Window::getScreenY() { return m_parentScreenY + m_pixelY; }
// In this class the children's origin is the window's own corner. getContentLeft reads getScreenX
// and not this method, so an override here moves the children without moving the content
// rectangle.
int Window::getContentScreenX() { return getScreenX(); }
int Window::getContentScreenY() { return getScreenY(); }

// The offsets stay as they are, so the next layout replaces this position for every alignment it
// handles.
void Window::setRelativePosition(double x, double y) {
  m_relX = x;
  m_relY = y;
  m_pixelX = relXToParentPixels(x);
  m_pixelY = relYToParentPixels(y);
}

void Window::setPixelX(int x) {
  m_pixelX = x;
  // Both forms are kept in step, since containsPoint reads the pixels and containsPointF the
  // fractions.
  m_relX = parentPixelsToRelX(x);
}

void Window::setPixelY(int y) {
  m_pixelY = y;
  m_relY = parentPixelsToRelY(y);
}

void Window::setParent(Window *parent) { m_parent = parent; }

void Window::insertChildOnTop(Window *child) {
  // An always-on-top child goes to the very front, ahead of others of its kind.
  if (m_children.empty() || (child && child->isAlwaysOnTop())) {
    m_children.push_front(child);
    return;
  }
  for (auto it = m_children.begin(); it != m_children.end(); ++it) {
    // An ordinary child goes in just before the first ordinary one: with T1 and T2 always on top,
    // adding B to T1, T2, A gives T1, T2, B, A. A null entry counts as ordinary.
    if (!*it || !(*it)->isAlwaysOnTop()) {
      m_children.insert(it, child);
      return;
    }
  }
  // Reached when all present children are always on top; the new one goes beneath them.
  m_children.push_back(child);
}

// The always-on-top flag is not consulted here, so sending such a child to the back does put it
// below ordinary ones.
void Window::insertChildAtBottom(Window *child) { m_children.push_back(child); }

bool Window::isInputBlocked() {
  // Only the direct parent's transition counts, not that of a more distant ancestor. containsPoint
  // relies on this, so a window that is fading or sliding takes no mouse input unless it is modal
  // and always active.
  return (m_parent && m_parent->getTransition()) || !isVisible() || m_transition;
}

bool Window::anyChildContainsPoint(int x, int y) {
  // The children's positions are relative to this window, so the point is shifted once for all of
  // them.
  int lx = parentToLocalX(x), ly = parentToLocalY(y);
  for (Window *child : m_children)
    if (child->containsPoint(lx, ly))
      return true;
  return false;
}

bool Window::anyChildActive() {
  for (Window *child : m_children)
    if (child->isActive())
      return true;
  return false;
}

void Window::onTransitionFinished(bool) {}

void Window::bringChildToFront(Window *child) {
  if (!child)
    return;
  // Taken out first so that it does not appear twice. A window that was not in the list would be
  // added, which is why removeChild also clears the queues.
  m_children.remove(child);
  insertChildOnTop(child);
}

void Window::sendChildToBack(Window *child) {
  if (!child)
    return;
  m_children.remove(child);
  insertChildAtBottom(child);
}

void Window::logLocalPoint(int x, int y) {
  Point2D p = parentPointToView(x, y);
  DebugLog::getInstance()->write(intToString((int)p.x) + ", " + intToString((int)p.y));
}

void Window::drawHorizontalArrow(double tipX, double tipY, double length, double width,
                                 bool pointsRight, double r, double g, double b, double a) {
  // The base lies behind the tip: a tip at 100 with length 20 pointing right has its base at 80.
  double baseX = pointsRight ? tipX - length : tipX + length;
  Shapes::getInstance()->drawFilledTriangle(nullptr, tipX, tipY, baseX, tipY - width / 2,
                                            baseX, tipY + width / 2, r, g, b, a);
}

void Window::drawVerticalArrow(double tipX, double tipY, double width, double length,
                               bool pointsDown, double r, double g, double b, double a) {
  // Screen y grows downwards, so the base of an arrow pointing down has the smaller y.
  double baseY = pointsDown ? tipY - length : tipY + length;
  Shapes::getInstance()->drawFilledTriangle(nullptr, tipX, tipY, tipX - width / 2, baseY,
                                            tipX + width / 2, baseY, r, g, b, a);
}

void Window::updateViewOrigin() {
  // The origin is where view coordinate 0 falls at one pixel per unit: a left edge at 100 and a
  // minimum of -50 give 150. It is a stored result that the position setters do not refresh, so it
  // has to be updated again after a move.
  m_viewOriginX = getContentLeft() - m_viewMinX;
  m_viewOriginY = getContentTop() - m_viewMinY;
}

// --- Canvas scaling ------------------------------------------------------

void Window::propagateCanvasScaler() {
  for (Window *child : m_children)
    child->inheritCanvasScaler(m_scaler);
}

void Window::inheritCanvasScaler(CanvasScaler *scaler) {
  // A window that already has a scaler keeps it, and the walk does not go on into its subtree.
  if (m_scaler)
    return;
  m_scaler = scaler;
  for (Window *child : m_children)
    child->inheritCanvasScaler(scaler);
}

CanvasScaler *Window::getCanvasScaler() { return m_scaler; }

void Window::createCanvasScaler(int width, int height) {
  // An inherited scaler belongs to another window and is only replaced here, not deleted.
  if (m_ownsScaler)
    delete m_scaler;
  m_scaler = new CanvasScaler();
  m_ownsScaler = true;
  m_scaler->setCanvasSize(width, height);
  // Runs after the canvas size is set, so the children receive a scaler that is ready for use.
  propagateCanvasScaler();
}

// Without a scaler canvas units are screen pixels, so this and the following conversions return
// the value unchanged.
float Window::canvasToScreenXf(float x) { return m_scaler ? m_scaler->toScreenX(x) : x; }
float Window::canvasToScreenYf(float y) { return m_scaler ? m_scaler->toScreenY(y) : y; }
int Window::canvasToScreenX(int x) { return m_scaler ? m_scaler->toScreenXInt(x) : x; }
int Window::canvasToScreenY(int y) { return m_scaler ? m_scaler->toScreenYInt(y) : y; }
float Window::screenToCanvasXf(float x) { return m_scaler ? m_scaler->toCanvasX(x) : x; }
float Window::screenToCanvasYf(float y) { return m_scaler ? m_scaler->toCanvasY(y) : y; }
int Window::screenToCanvasX(int x) { return m_scaler ? m_scaler->toCanvasXInt(x) : x; }
int Window::screenToCanvasY(int y) { return m_scaler ? m_scaler->toCanvasYInt(y) : y; }
float Window::canvasToScreenLengthF(float l) { return m_scaler ? m_scaler->toScreenLength(l) : l; }
int Window::canvasToScreenLength(int l) { return m_scaler ? m_scaler->toScreenLengthInt(l) : l; }
float Window::screenToCanvasLengthF(float l) { return m_scaler ? m_scaler->toCanvasLength(l) : l; }
int Window::screenToCanvasLength(int l) { return m_scaler ? m_scaler->toCanvasLengthInt(l) : l; }

// --- Geometry setters and getters ----------------------------------------

void Window::setHitCircle(int centreX, int centreY, int radius) {
  // The centre is relative to the window's top left corner, so the circle moves with the window.
  // The last call of setHitCircle or setHitRect decides the shape.
  m_hitShape = HIT_CIRCLE;
  m_hitCentreX = centreX;
  m_hitCentreY = centreY;
  m_hitRadius = radius;
}

// Corners are relative to the window; x2 and y2 lie just outside the area, and x1 must be less
// than x2 and y1 less than y2 for any point to hit.
void Window::setHitRect(int x1, int y1, int x2, int y2) {
  m_hitShape = HIT_OWN_RECT;
  m_hitX1 = x1;
  m_hitY1 = y1;
  m_hitX2 = x2;
  m_hitY2 = y2;
}

void Window::setRouteMouseToSubtree(bool route) { m_routeMouseToSubtree = route; }

void Window::setParentScreenPosition(int x, int y) {
  m_parentScreenX = x;
  m_parentScreenY = y;
}

// Only stores the numbers. Pixel values and fractions follow at the next layout.
void Window::setParentPixelSize(int width, int height) {
  m_parentPixelWidth = width;
  m_parentPixelHeight = height;
}

void Window::setRelativeSize(double width, double height) {
  setRelativeWidth(width);
  setRelativeHeight(height);
}

// Does not make the fraction the master; that takes setSizeRelativeFlags. Width 0.5 in a parent of
// 100 gives 50 pixels. If the parent grows to 200, layout makes it 100 pixels with the flag set,
// and otherwise keeps 50 and changes the fraction to 0.25.
void Window::setRelativeWidth(double width) {
  m_relWidth = width;
  m_autoSize = false;
  m_pixelWidth = relWidthToParentPixels(width);
}

void Window::setRelativeHeight(double height) {
  m_relHeight = height;
  m_autoSize = false;
  m_pixelHeight = relHeightToParentPixels(height);
}

void Window::setPixelSize(int width, int height) {
  setPixelWidth(width);
  setPixelHeight(height);
}

void Window::setPixelWidth(int width) {
  m_pixelWidth = width;
  // Any explicit size, in pixels or as a fraction, ends automatic sizing.
  m_autoSize = false;
  m_relWidth = parentPixelsToRelWidth(width);
}

void Window::setPixelHeight(int height) {
  m_pixelHeight = height;
  m_autoSize = false;
  m_relHeight = parentPixelsToRelHeight(height);
}

void Window::setRelativeOffset(double x, double y) {
  setRelativeOffsetX(x);
  setRelativeOffsetY(y);
}

// An offset moves nothing by itself; layout turns it into a position, measured from the edge the
// window is aligned to.
void Window::setRelativeOffsetX(double x) {
  m_relOffsetX = x;
  m_pixelOffsetX = relXToParentPixels(x);
}

void Window::setRelativeOffsetY(double y) {
  m_relOffsetY = y;
  m_pixelOffsetY = relYToParentPixels(y);
}

void Window::setPixelOffset(int x, int y) {
  setPixelOffsetX(x);
  setPixelOffsetY(y);
}

void Window::setPixelOffsetX(int x) {
  m_pixelOffsetX = x;
  m_relOffsetX = parentPixelsToRelX(x);
}

void Window::setPixelOffsetY(int y) {
  m_pixelOffsetY = y;
  m_relOffsetY = parentPixelsToRelY(y);
}

void Window::centreHorizontallyOnScreen() {
  // The offset counts from the parent's left edge, so this centres a left-aligned window whose
  // parent starts at the screen's left edge. Set the width first, as a later change does not
  // recentre it. A screen of 1280 and a width of 300 give 490.
  setPixelOffsetX((getShell()->getScreenWidth() - m_pixelWidth) / 2);
}

void Window::centreVerticallyOnScreen() {
  setPixelOffsetY((getShell()->getScreenHeight() - m_pixelHeight) / 2);
}

int Window::getPixelX() { return m_pixelX; }
int Window::getPixelY() { return m_pixelY; }
int Window::getPixelWidth() { return m_pixelWidth; }
int Window::getPixelHeight() { return m_pixelHeight; }
int Window::getParentScreenX() { return m_parentScreenX; }
int Window::getParentScreenY() { return m_parentScreenY; }
int Window::getParentPixelWidth() { return m_parentPixelWidth; }
int Window::getParentPixelHeight() { return m_parentPixelHeight; }
double Window::getRelativeX() { return m_relX; }
double Window::getRelativeY() { return m_relY; }
double Window::getRelativeWidth() { return m_relWidth; }
double Window::getRelativeHeight() { return m_relHeight; }
int Window::getContentLeft() { return getScreenX(); }
// The right and bottom edges lie one pixel past the content: left 100 and width 50 give 150, while
// the last column is 149.
int Window::getContentRight() { return getScreenX() + m_pixelWidth; }
int Window::getContentTop() { return getScreenY(); }
int Window::getContentBottom() { return getScreenY() + m_pixelHeight; }

// --- View range ----------------------------------------------------------

void Window::setViewMinX(double x) {
  m_viewMinX = x;
  updateViewOrigin();
}

// The origin depends only on the minima, so changing a maximum needs no update.
void Window::setViewMaxX(double x) { m_viewMaxX = x; }

void Window::setViewMinY(double y) {
  m_viewMinY = y;
  updateViewOrigin();
}

void Window::setViewMaxY(double y) { m_viewMaxY = y; }
double Window::getViewMinX() { return m_viewMinX; }
double Window::getViewMaxX() { return m_viewMaxX; }
double Window::getViewMinY() { return m_viewMinY; }
double Window::getViewMaxY() { return m_viewMaxY; }

double Window::viewToScreenXd(double x) {
  // Stretches the view range over the window's width: with a range of -50 to 50, a width of 200
  // and a left edge at 10, x = 0 lands at 110. Minimum and maximum must differ.
  return (x - m_viewMinX) / (m_viewMaxX - m_viewMinX) * m_pixelWidth + getContentLeft();
}

double Window::viewToScreenYd(double y) {
  return (y - m_viewMinY) / (m_viewMaxY - m_viewMinY) * m_pixelHeight + getContentTop();
}

int Window::viewToScreenX(double x) { return roundToInt(viewToScreenXd(x)); }
int Window::viewToScreenXInt(int x) { return roundToInt(viewToScreenXd(x)); }
int Window::viewToScreenY(double y) { return roundToInt(viewToScreenYd(y)); }
int Window::viewToScreenYInt(int y) { return roundToInt(viewToScreenYd(y)); }
float Window::viewToScreenXf(double x) { return (float)viewToScreenXd(x); }
float Window::viewToScreenYf(double y) { return (float)viewToScreenYd(y); }

double Window::viewLengthToPixelsX(double length) {
  // A length has no origin, so only the ratio applies: 25 units of a range of 100 in a window 200
  // wide are 50 pixels.
  return m_pixelWidth * (length / (m_viewMaxX - m_viewMinX));
}

double Window::viewLengthToPixelsY(double length) {
  return m_pixelHeight * (length / (m_viewMaxY - m_viewMinY));
}

// Shifts without stretching, one view unit per pixel. It therefore reverses viewToScreenX only
// while the range is as wide as the window in pixels.
int Window::screenToViewX(double x) { return roundToInt(x + m_viewMinX - getContentLeft()); }
int Window::screenToViewY(double y) { return roundToInt(y + m_viewMinY - getContentTop()); }
// Takes pixels counted from the window's own edge, so no content position is subtracted.
int Window::pixelToViewX(double x) { return roundToInt(x + m_viewMinX); }
int Window::pixelToViewY(double y) { return roundToInt(y + m_viewMinY); }

Point2D Window::getMouseViewPosition() {
  ShellAccess *shell = getShell();
  return Point2D(screenToViewX(shell->getMouseX()), screenToViewY(shell->getMouseY()));
}

Point2D Window::parentPointToView(int x, int y) {
  // The content edge is added because screenToViewX subtracts it again. With the window at 100 and
  // a view minimum of -50, a parent x of 130 becomes -20.
  return Point2D(screenToViewX(parentToLocalX(x) + getContentLeft()),
                 screenToViewY(parentToLocalY(y) + getContentTop()));
}

// --- Hit testing ---------------------------------------------------------

bool Window::containsPoint(int x, int y) {
  // Tested first, so a mouse-transparent window is never hit, not even a modal one.
  if (m_mouseTransparent)
    return false;
  // A modal window claims every point, also outside its rectangle, which keeps the mouse from what
  // lies beneath. If it is always active, it does so even while hidden or in a transition.
  if (m_modal)
    return m_alwaysActive || !isInputBlocked();
  if (isInputBlocked())
    return false;
  switch (m_hitShape) {
  case HIT_RECT:
    // Right and bottom edges are excluded, so windows side by side never both claim a pixel:
    // position 100 and width 50 cover 100 to 149.
    return m_pixelX <= x && x < m_pixelX + m_pixelWidth && m_pixelY <= y &&
           y < m_pixelY + m_pixelHeight;
  case HIT_CIRCLE: {
    double dx = x - (double)(m_pixelX + m_hitCentreX);
    double dy = y - (double)(m_pixelY + m_hitCentreY);
    // Unlike the rectangles, the circle includes its rim.
    return std::sqrt(dx * dx + dy * dy) <= m_hitRadius;
  }
  case HIT_OWN_RECT:
    return m_pixelX + m_hitX1 <= x && x < m_pixelX + m_hitX2 && m_pixelY + m_hitY1 <= y &&
           y < m_pixelY + m_hitY2;
  default:
    return false;
  }
}

bool Window::containsPointF(double x, double y) {
  if (m_mouseTransparent)
    return false;
  if (m_modal)
    return m_alwaysActive || !isInputBlocked();
  if (isInputBlocked())
    return false;
  // The point is a fraction of the parent's size, and the hit shape is ignored: the whole
  // rectangle counts.
  return m_relX <= x && x < m_relX + m_relWidth && m_relY <= y && y < m_relY + m_relHeight;
}

bool Window::containsScreenPoint(int x, int y) {
  // The scaler's owner is where screen pixels turn into canvas units. Windows below it receive
  // points already converted and must not convert them again.
  if (m_ownsScaler) {
    x = screenToCanvasX(x);
    y = screenToCanvasY(y);
  }
  return containsPoint(x, y);
}

double Window::distanceToCentre(int x, int y) {
  double cx = 0.0, cy = 0.0;
  switch (m_hitShape) {
  case HIT_RECT:
    // Dividing by 2.0 keeps the half pixel: a width of 25 puts the centre 12.5 from the left edge.
    cx = m_pixelX + m_pixelWidth / 2.0;
    cy = m_pixelY + m_pixelHeight / 2.0;
    break;
  case HIT_CIRCLE:
    cx = m_pixelX + m_hitCentreX;
    cy = m_pixelY + m_hitCentreY;
    break;
  case HIT_OWN_RECT:
    cx = m_pixelX + (m_hitX1 + m_hitX2) / 2.0;
    cy = m_pixelY + (m_hitY1 + m_hitY2) / 2.0;
    break;
  default:
    break;
  }
  double dx = x - cx, dy = y - cy;
  return std::sqrt(dx * dx + dy * dy);
}

// --- Point queries -------------------------------------------------------

Window *Window::childAtPoint(int x, int y) {
  Window *best = nullptr;
  double bestDistance = 0.0;
  for (Window *child : m_children) {
    if (!child->containsScreenPoint(x, y))
      continue;
    double d = child->distanceToCentre(x, y);
    // The nearest centre wins, not the stacking order, which suits overlapping children. The
    // strict comparison leaves a tie to the one nearer the top.
    if (!best || d < bestDistance) {
      best = child;
      bestDistance = d;
    }
  }
  return best;
}

void Window::collectWindowsAtPoint(int x, int y, std::list<Window *> &windows) {
  std::vector<std::pair<double, Window *>> sorted;
  // There is no hit test here: every child is listed, nearest centre first, including those that
  // do not contain the point.
  for (Window *child : m_children)
    sorted.emplace_back(child->distanceToCentre(x, y), child);
  // A stable sort keeps the stacking order among children at equal distance.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::pair<double, Window *> &a, const std::pair<double, Window *> &b) {
                     return a.first < b.first;
                   });
  for (auto &entry : sorted)
    windows.push_back(entry.second);
}

Window *Window::deepestWindowAtPoint(int x, int y) {
  // Changes x and y in place to this window's local space, which is the parent space its children
  // expect.
  toLocalFromParent(x, y);
  // While a drag scrolls this window no child may be found, so the caller settles on this window
  // itself.
  if (isDragScrolling())
    return nullptr;
  Window *hit = nullptr;
  if (m_routeMouseToSubtree) {
    // With subtree routing the nearest centre decides; otherwise the topmost child under the point
    // is taken.
    hit = childAtPoint(x, y);
  } else {
    for (Window *child : m_children)
      if (child->containsScreenPoint(x, y)) {
        hit = child;
        break;
      }
  }
  if (!hit)
    return nullptr;
  Window *deeper = hit->deepestWindowAtPoint(x, y);
  // Null from the recursive call means that nothing below was hit, so the direct child is the
  // deepest window.
  return deeper ? deeper : hit;
}

// --- Layout --------------------------------------------------------------

void Window::layout() {
  // In each pair the flag names the master, and the other form is recomputed from the parent's
  // current size. This has to precede the alignment below, which uses the resulting sizes and
  // offsets.
  if (m_offsetXRelative)
    m_pixelOffsetX = relXToParentPixels(m_relOffsetX);
  else
    m_relOffsetX = parentPixelsToRelX(m_pixelOffsetX);
  if (m_offsetYRelative)
    m_pixelOffsetY = relYToParentPixels(m_relOffsetY);
  else
    m_relOffsetY = parentPixelsToRelY(m_pixelOffsetY);
  if (m_widthRelative)
    m_pixelWidth = relWidthToParentPixels(m_relWidth);
  else
    m_relWidth = parentPixelsToRelWidth(m_pixelWidth);
  if (m_heightRelative)
    m_pixelHeight = relHeightToParentPixels(m_relHeight);
  else
    m_relHeight = parentPixelsToRelHeight(m_pixelHeight);

  switch (m_horizontalAlignment) {
  case ALIGN_LEFT:
    m_relX = m_relOffsetX;
    m_pixelX = m_pixelOffsetX;
    break;
  case ALIGN_RIGHT:
    m_relX = 1 - m_relWidth - m_relOffsetX;
    // The offset counts inwards from the right edge: a parent of 800, a width of 200 and an offset
    // of 10 give 590.
    m_pixelX = m_parentPixelWidth - m_pixelWidth - m_pixelOffsetX;
    break;
  case ALIGN_CENTRE:
    // Centring ignores the offsets: a width of 200 in a parent of 800 starts at 300, or 0.375 as a
    // fraction.
    m_relX = (1 - m_relWidth) * 0.5;
    m_pixelX = roundToInt((m_parentPixelWidth - m_pixelWidth) * 0.5);
    break;
  // A value meant for the other axis, such as ALIGN_TOP, ends up here and leaves the position as
  // it was.
  default:
    break;
  }
  switch (m_verticalAlignment) {
  case ALIGN_TOP:
    m_relY = m_relOffsetY;
    m_pixelY = m_pixelOffsetY;
    break;
  case ALIGN_BOTTOM:
    m_relY = 1 - m_relHeight - m_relOffsetY;
    // Mirrors the right alignment: a positive offset lifts the window from the parent's bottom
    // edge.
    m_pixelY = m_parentPixelHeight - m_pixelHeight - m_pixelOffsetY;
    break;
  case ALIGN_CENTRE:
    m_relY = (1 - m_relHeight) * 0.5;
    m_pixelY = roundToInt((m_parentPixelHeight - m_pixelHeight) * 0.5);
    break;
  default:
    break;
  }
}

void Window::onExtraHook() {}

} // namespace PGUI
