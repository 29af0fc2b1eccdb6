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

double frameTime() { return Timer::getInstance()->getFrameTime(); }

// Handlers walk a copy of the children so that a handler which takes a
// window out of the tree does not break the walk.
std::vector<Window *> topDown(const std::list<Window *> &children) {
  return std::vector<Window *>(children.begin(), children.end());
}

} // namespace

Window::Window(CanvasScaler *scaler) : m_scaler(scaler) {
  SettingsAccess *settings = getSettings();
  int halfWidth = settings ? settings->getWidth() / 2 : 0;
  int halfHeight = settings ? settings->getHeight() / 2 : 0;
  m_viewMinX = -halfWidth;
  m_viewMaxX = halfWidth;
  m_viewMinY = -halfHeight;
  m_viewMaxY = halfHeight;
  updateViewOrigin();
  m_font = Fonts::getInstance()->getFont(1);
}

Window::~Window() {
  // First the transition: deleting it may queue its successor for this window.
  delete m_transition;
  m_transition = nullptr;
  getShell()->forgetWindow(this);
  if (m_ownsScaler)
    delete m_scaler;
  m_scaler = nullptr;
  if (ControllerOnMenus::exists())
    ControllerOnMenus::getInstance()->forgetFocus(this);
  m_children.clear();
  m_raiseQueue.clear();
  m_lowerQueue.clear();
}

// --- Conversions ----------------------------------------------------------

int Window::relXToParentPixels(double x) { return roundToInt(x * m_parentPixelWidth); }
int Window::relYToParentPixels(double y) { return roundToInt(y * m_parentPixelHeight); }
int Window::relWidthToParentPixels(double w) { return roundToInt(w * m_parentPixelWidth); }
int Window::relHeightToParentPixels(double h) { return roundToInt(h * m_parentPixelHeight); }
double Window::parentPixelsToRelX(int x) { return x / (double)m_parentPixelWidth; }
double Window::parentPixelsToRelY(int y) { return y / (double)m_parentPixelHeight; }
double Window::parentPixelsToRelWidth(int w) { return w / (double)m_parentPixelWidth; }
double Window::parentPixelsToRelHeight(int h) { return h / (double)m_parentPixelHeight; }
int Window::relXToPixels(double x) { return roundToInt(x * m_pixelWidth); }
int Window::relYToPixels(double y) { return roundToInt(y * m_pixelHeight); }
int Window::relWidthToPixels(double w) { return roundToInt(w * m_pixelWidth); }
int Window::relHeightToPixels(double h) { return roundToInt(h * m_pixelHeight); }
double Window::pixelsToRelX(int x) { return x / (double)m_pixelWidth; }
double Window::pixelsToRelY(int y) { return y / (double)m_pixelHeight; }
double Window::pixelsToRelWidth(int w) { return w / (double)m_pixelWidth; }
double Window::pixelsToRelHeight(int h) { return h / (double)m_pixelHeight; }
int Window::parentToLocalX(int x) { return x - m_pixelX; }
int Window::parentToLocalY(int y) { return y - m_pixelY; }
int Window::localToParentX(int x) { return x + m_pixelX; }
int Window::localToParentY(int y) { return y + m_pixelY; }
int Window::parentToScreenX(int x) { return x + m_parentScreenX; }
int Window::parentToScreenY(int y) { return y + m_parentScreenY; }
int Window::getScreenX() { return m_parentScreenX + m_pixelX; }
int Window::getScreenY() { return m_parentScreenY + m_pixelY; }
int Window::getContentScreenX() { return getScreenX(); }
int Window::getContentScreenY() { return getScreenY(); }

void Window::setRelativePosition(double x, double y) {
  m_relX = x;
  m_relY = y;
  m_pixelX = relXToParentPixels(x);
  m_pixelY = relYToParentPixels(y);
}

void Window::setPixelX(int x) {
  m_pixelX = x;
  m_relX = parentPixelsToRelX(x);
}

void Window::setPixelY(int y) {
  m_pixelY = y;
  m_relY = parentPixelsToRelY(y);
}

void Window::setParent(Window *parent) { m_parent = parent; }

void Window::insertChildOnTop(Window *child) {
  if (m_children.empty() || (child && child->isAlwaysOnTop())) {
    m_children.push_front(child);
    return;
  }
  for (auto it = m_children.begin(); it != m_children.end(); ++it) {
    if (!*it || !(*it)->isAlwaysOnTop()) {
      m_children.insert(it, child);
      return;
    }
  }
  m_children.push_back(child);
}

void Window::insertChildAtBottom(Window *child) { m_children.push_back(child); }

bool Window::isInputBlocked() {
  return (m_parent && m_parent->getTransition()) || !isVisible() || m_transition;
}

bool Window::anyChildContainsPoint(int x, int y) {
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
  double baseX = pointsRight ? tipX - length : tipX + length;
  Shapes::getInstance()->drawFilledTriangle(nullptr, tipX, tipY, baseX, tipY - width / 2,
                                            baseX, tipY + width / 2, r, g, b, a);
}

void Window::drawVerticalArrow(double tipX, double tipY, double width, double length,
                               bool pointsDown, double r, double g, double b, double a) {
  double baseY = pointsDown ? tipY - length : tipY + length;
  Shapes::getInstance()->drawFilledTriangle(nullptr, tipX, tipY, tipX - width / 2, baseY,
                                            tipX + width / 2, baseY, r, g, b, a);
}

void Window::updateViewOrigin() {
  m_viewOriginX = getContentLeft() - m_viewMinX;
  m_viewOriginY = getContentTop() - m_viewMinY;
}

// --- Per-frame update ----------------------------------------------------

void Window::updateSelf() {
  if (m_pressed)
    m_pressedTime += frameTime();
  if (m_parent) {
    m_parentScreenX = m_parent->getContentScreenX();
    m_parentScreenY = m_parent->getContentScreenY();
    m_parentPixelWidth = m_parent->getPixelWidth();
    m_parentPixelHeight = m_parent->getPixelHeight();
    m_parentEffectiveAlpha = m_parent->getEffectiveAlpha();
  }
  layout();
  updateEffectiveAlpha();
  if (m_offsetXRelative)
    m_pixelX = relXToParentPixels(m_relX);
  else
    m_relX = parentPixelsToRelX(m_pixelX);
  if (m_offsetYRelative)
    m_pixelY = relYToParentPixels(m_relY);
  else
    m_relY = parentPixelsToRelY(m_pixelY);
  updateViewOrigin();
  updateTooltipTimer();
  showTooltip();

  if (!m_transition)
    return;
  if (!m_transition->isFinished()) {
    m_transition->update();
    return;
  }
  // Seen finished one update after the step that finished it. The hooks may
  // replace the transition, which deletes this one.
  Transition *finished = m_transition;
  unsigned serial = m_transitionSerial;
  bool endsVisible = finished->endsVisible();
  finished->applyEndVisibility();
  if (serial == m_transitionSerial)
    onTransitionFinished(endsVisible);
  if (serial == m_transitionSerial) {
    m_transition = nullptr;
    delete finished;
  }
}

void Window::updateChildren() {
  // Bottom to top, over a copy: a child may add or take out windows. Windows
  // closed meanwhile stay alive until the manager's update is over
  // (deleteLater).
  std::vector<Window *> &walk = m_updateWalk;
  walk.assign(m_children.rbegin(), m_children.rend());
  for (size_t i = 0; i < walk.size(); i++)
    m_updateWalk[i]->update();
}

void Window::update() {
  m_activeAtLastUpdate = m_active;
  m_visibleAtLastUpdate = m_visible;
  if (!m_visible)
    return;
  updateSelf();
  updateChildren();
  applyQueuedReorders();
}

void Window::setDimBackground(bool dim) { m_dimBackground = dim; }

// --- Canvas scaling ------------------------------------------------------

void Window::propagateCanvasScaler() {
  for (Window *child : m_children)
    child->inheritCanvasScaler(m_scaler);
}

void Window::inheritCanvasScaler(CanvasScaler *scaler) {
  if (m_scaler)
    return;
  m_scaler = scaler;
  for (Window *child : m_children)
    child->inheritCanvasScaler(scaler);
}

CanvasScaler *Window::getCanvasScaler() { return m_scaler; }

void Window::createCanvasScaler(int width, int height) {
  if (m_ownsScaler)
    delete m_scaler;
  m_scaler = new CanvasScaler();
  m_ownsScaler = true;
  m_scaler->setCanvasSize(width, height);
  propagateCanvasScaler();
}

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
  m_hitShape = HIT_CIRCLE;
  m_hitCentreX = centreX;
  m_hitCentreY = centreY;
  m_hitRadius = radius;
}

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

void Window::setParentPixelSize(int width, int height) {
  m_parentPixelWidth = width;
  m_parentPixelHeight = height;
}

void Window::setRelativeSize(double width, double height) {
  setRelativeWidth(width);
  setRelativeHeight(height);
}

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
int Window::getContentRight() { return getScreenX() + m_pixelWidth; }
int Window::getContentTop() { return getScreenY(); }
int Window::getContentBottom() { return getScreenY() + m_pixelHeight; }

// --- View range ----------------------------------------------------------

void Window::setViewMinX(double x) {
  m_viewMinX = x;
  updateViewOrigin();
}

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
  return m_pixelWidth * (length / (m_viewMaxX - m_viewMinX));
}

double Window::viewLengthToPixelsY(double length) {
  return m_pixelHeight * (length / (m_viewMaxY - m_viewMinY));
}

int Window::screenToViewX(double x) { return roundToInt(x + m_viewMinX - getContentLeft()); }
int Window::screenToViewY(double y) { return roundToInt(y + m_viewMinY - getContentTop()); }
int Window::pixelToViewX(double x) { return roundToInt(x + m_viewMinX); }
int Window::pixelToViewY(double y) { return roundToInt(y + m_viewMinY); }

Point2D Window::getMouseViewPosition() {
  ShellAccess *shell = getShell();
  return Point2D(screenToViewX(shell->getMouseX()), screenToViewY(shell->getMouseY()));
}

Point2D Window::parentPointToView(int x, int y) {
  return Point2D(screenToViewX(parentToLocalX(x) + getContentLeft()),
                 screenToViewY(parentToLocalY(y) + getContentTop()));
}

// --- Opacity -------------------------------------------------------------

void Window::setAlpha(double alpha) {
  clampDouble(alpha, 0.0, 1.0);
  m_alpha = alpha;
}

double Window::getAlpha() { return m_alpha; }

void Window::setEffectiveAlpha(double alpha) {
  clampDouble(alpha, 0.0, 1.0);
  m_effectiveAlpha = alpha;
}

double Window::getEffectiveAlpha() { return m_effectiveAlpha; }

void Window::updateEffectiveAlpha() { setEffectiveAlpha(m_alpha * m_parentEffectiveAlpha); }

// --- Tooltip -------------------------------------------------------------

void Window::startHover() { m_hovering = true; }

void Window::stopHover() {
  m_hovering = false;
  m_tooltipTimer = 0.0;
}

void Window::updateTooltipTimer() {
  if (m_hasTooltip && m_hovering) {
    m_tooltipTimer += frameTime();
    if (m_tooltipTimer > m_tooltipDelay) {
      if (!m_tooltipShowing) {
        m_tooltipAnchorX = m_mouseRelX;
        m_tooltipAnchorY = m_mouseRelY;
        m_tooltipShowing = true;
      }
      return;
    }
  }
  m_tooltipShowing = false;
}

void Window::showTooltip() {
  if (!m_tooltipShowing)
    return;
  int x = canvasToScreenX(parentToScreenX(localToParentX(relXToPixels(m_tooltipAnchorX))));
  int y = canvasToScreenY(parentToScreenY(localToParentY(relYToPixels(m_tooltipAnchorY))));
  getShell()->showTooltip(x, y, m_tooltipText);
}

void Window::setTooltip(bool hasTooltip, std::string text) {
  m_hasTooltip = hasTooltip;
  m_tooltipText = text;
}

void Window::setTooltipDelay(double seconds) { m_tooltipDelay = seconds; }

// --- Font and flags ------------------------------------------------------

Font *Window::getFont() { return m_font; }
void Window::setFontByIndex(int index) { m_font = Fonts::getInstance()->getFont(index); }
void Window::setFont(Font *font) { m_font = font; }

void Window::setOffsetRelativeFlags(bool x, bool y) {
  m_offsetXRelative = x;
  m_offsetYRelative = y;
}

void Window::setSizeRelativeFlags(bool width, bool height) {
  m_widthRelative = width;
  m_heightRelative = height;
}

void Window::setAlignment(int horizontal, int vertical) {
  m_horizontalAlignment = horizontal;
  m_verticalAlignment = vertical;
}

int Window::getHorizontalAlignment() { return m_horizontalAlignment; }
int Window::getVerticalAlignment() { return m_verticalAlignment; }
void Window::setRaiseOnClick(bool raise) { m_raiseOnClick = raise; }
void Window::setMouseTransparent(bool transparent) { m_mouseTransparent = transparent; }
void Window::setModal(bool modal) { m_modal = modal; }
Window *Window::getParent() { return m_parent; }

// --- The tree ------------------------------------------------------------

void Window::addChild(Window *child) {
  if (!child)
    return;
  if (m_scaler) {
    // A child that made its own scaler would otherwise delete ours later.
    if (child->m_ownsScaler && child->m_scaler != m_scaler)
      delete child->m_scaler;
    child->m_ownsScaler = false;
    child->m_scaler = m_scaler;
    child->propagateCanvasScaler();
  }
  insertChildOnTop(child);
  child->setParent(this);
}

void Window::removeChild(Window *child) {
  m_children.remove(child);
  // A reorder still queued would put the window back into the list.
  m_raiseQueue.remove(child);
  m_lowerQueue.remove(child);
  if (child)
    child->setParent(nullptr);
}

void Window::addChildAtBottom(Window *child) { insertChildAtBottom(child); }

void Window::deleteLater() {
  if (m_parent)
    m_parent->Window::removeChild(this);
  getShell()->deleteWindowLater(this);
}

void Window::queueBringToFrontByName(std::string name) {
  queueBringToFront(findChildByName(name));
}

void Window::queueBringToFront(Window *child) { m_raiseQueue.push_back(child); }

void Window::queueSendToBackByName(std::string name) { queueSendToBack(findChildByName(name)); }

void Window::queueSendToBack(Window *child) { m_lowerQueue.push_back(child); }

void Window::applyQueuedReorders() {
  while (!m_raiseQueue.empty()) {
    Window *child = m_raiseQueue.front();
    m_raiseQueue.pop_front();
    bringChildToFront(child);
  }
  while (!m_lowerQueue.empty()) {
    Window *child = m_lowerQueue.front();
    m_lowerQueue.pop_front();
    sendChildToBack(child);
  }
}

// --- Hit testing ---------------------------------------------------------

bool Window::containsPoint(int x, int y) {
  if (m_mouseTransparent)
    return false;
  if (m_modal)
    return m_alwaysActive || !isInputBlocked();
  if (isInputBlocked())
    return false;
  switch (m_hitShape) {
  case HIT_RECT:
    return m_pixelX <= x && x < m_pixelX + m_pixelWidth && m_pixelY <= y &&
           y < m_pixelY + m_pixelHeight;
  case HIT_CIRCLE: {
    double dx = x - (double)(m_pixelX + m_hitCentreX);
    double dy = y - (double)(m_pixelY + m_hitCentreY);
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
  return m_relX <= x && x < m_relX + m_relWidth && m_relY <= y && y < m_relY + m_relHeight;
}

bool Window::containsScreenPoint(int x, int y) {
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

// --- Transition ----------------------------------------------------------

void Window::setTransition(Transition *transition) {
  if (transition != m_transition) {
    Transition *old = m_transition;
    m_transition = transition;
    m_transitionSerial++;
    // Deleting a transition may hand its chained successor to the manager.
    delete old;
    if (transition)
      transition->attach(this);
  }
  if (ControllerOnMenus::exists())
    ControllerOnMenus::getInstance()->clearTransitionRunning();
}

Transition *Window::getTransition() { return m_transition; }

// --- Drawing -------------------------------------------------------------

void Window::drawAfterChildren() {}
void Window::drawLast() {}

void Window::draw() {
  if (!m_visible || !m_visibleAtLastUpdate)
    return;
  for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
    Window *child = *it;
    if (child->isVisible() && child->wasVisibleAtLastUpdate() && child->isDrawn())
      child->draw();
  }
  drawAfterChildren();
  if (m_dimBackground) {
    ShellAccess *shell = getShell();
    int width = shell->getScreenWidth(), height = shell->getScreenHeight();
    if (m_pixelWidth < width || m_pixelHeight < height)
      Shapes::getInstance()->drawFrame(nullptr, 0, 0, width, height, getContentLeft(),
                                       getContentTop(), getContentRight(), getContentBottom(), 0,
                                       0, 0, m_effectiveAlpha);
  }
  drawLast();
  if (m_transition)
    m_transition->draw();
}

// --- Point queries -------------------------------------------------------

Window *Window::childAtPoint(int x, int y) {
  Window *best = nullptr;
  double bestDistance = 0.0;
  for (Window *child : m_children) {
    if (!child->containsScreenPoint(x, y))
      continue;
    double d = child->distanceToCentre(x, y);
    if (!best || d < bestDistance) {
      best = child;
      bestDistance = d;
    }
  }
  return best;
}

void Window::collectWindowsAtPoint(int x, int y, std::list<Window *> &windows) {
  std::vector<std::pair<double, Window *>> sorted;
  for (Window *child : m_children)
    sorted.emplace_back(child->distanceToCentre(x, y), child);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::pair<double, Window *> &a, const std::pair<double, Window *> &b) {
                     return a.first < b.first;
                   });
  for (auto &entry : sorted)
    windows.push_back(entry.second);
}

Window *Window::deepestWindowAtPoint(int x, int y) {
  toLocalFromParent(x, y);
  if (isDragScrolling())
    return nullptr;
  Window *hit = nullptr;
  if (m_routeMouseToSubtree) {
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
  return deeper ? deeper : hit;
}

// --- Mouse routing -------------------------------------------------------

void Window::toLocalFromParent(int &x, int &y) {
  if (m_ownsScaler) {
    x = roundToIntF(screenToCanvasXf((float)x));
    y = roundToIntF(screenToCanvasYf((float)y));
  }
  x = parentToLocalX(x);
  y = parentToLocalY(y);
}

Window *Window::mouseTarget(int x, int y) {
  if (m_routeMouseToSubtree)
    return childAtPoint(x, y);
  for (Window *child : m_children)
    if (child->containsScreenPoint(x, y))
      return child;
  return nullptr;
}

void Window::storeMousePosition(int x, int y) {
  m_mouseRelX = x / (double)m_pixelWidth;
  m_mouseRelY = y / (double)m_pixelHeight;
}

bool Window::dragScrollCheck(int button) {
  if (!isDragScrolling())
    return false;
  onMouseUp(-10000, -10000, button);
  return true;
}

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

void Window::onMouseUpOutside(int x, int y, int button) {
  m_pressed = false;
  m_pressedTime = 0.0;
  toLocalFromParent(x, y);
  if (dragScrollCheck(button))
    return;
  onMouseUp(x, y, button);
}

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
        if (!m_routeMouseToSubtree)
          taken = true;
      }
    }
    if (window->isPressed())
      window->onMouseUpOutside(x, y, button);
  }
}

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
    if (!child->wasActiveAtLastUpdate() || !child->isVisible() || child->getTransition())
      continue;
    if (child->ownsCanvasScaler() && event.isMouseKind()) {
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

// --- State flags ---------------------------------------------------------

bool Window::isPressed() { return m_pressed; }

void Window::activateWithAncestors() {
  if (m_parent)
    m_parent->activateWithAncestors();
  setActive(true);
}

void Window::setActive(bool active) {
  if (!m_active && active) {
    onActivated();
  } else if (m_active && !active) {
    if (!m_alwaysActive)
      onDeactivated();
    std::vector<Window *> children(m_children.rbegin(), m_children.rend());
    for (Window *child : children)
      child->setActive(false);
  }
  m_active = active || m_alwaysActive;
}

bool Window::isActive() { return m_active; }

void Window::setVisible(bool visible) {
  if (!m_visible && visible)
    onShown();
  else if (m_visible && !visible)
    onHidden();
  m_visible = visible;
}

bool Window::isVisible() { return m_visible; }
void Window::setDrawn(bool drawn) { m_drawn = drawn; }
void Window::setAlwaysOnTop(bool onTop) { m_alwaysOnTop = onTop; }
bool Window::isAlwaysOnTop() { return m_alwaysOnTop; }

void Window::setAlwaysActive(bool alwaysActive) {
  m_alwaysActive = alwaysActive;
  setActive(alwaysActive);
}

bool Window::isAlwaysActive() { return m_alwaysActive; }

// --- Names ---------------------------------------------------------------

void Window::setName(std::string name) { m_name = name; }
std::string Window::getName() { return m_name; }

Window *Window::findChildByName(std::string name) {
  for (Window *child : m_children)
    if (child->m_name == name)
      return child;
  return nullptr;
}

bool Window::setChildVisibleByName(std::string name, bool visible) {
  Window *child = findChildByName(name);
  if (!child)
    return false;
  child->setVisible(visible);
  return true;
}

// --- Gamepad navigation hooks --------------------------------------------

bool Window::isNavigable() { return false; }
void Window::setFocusPriority(int priority) { m_focusPriority = priority; }
int Window::getFocusPriority() { return m_focusPriority; }
int Window::getBackPriority() { return -1; }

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
  if (engaged) {
    p = 2 * p;
    if (p > 1)
      p = 2 - p;
  }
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
  double outlineCapWidth = capLength > 0 ? capWidth + capWidth * 2 * t / capLength : capWidth;

  double outlineAlpha = engaged ? 0.8 : 0.5;
  double innerAlpha = engaged ? 0.9 : 0.6;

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

// --- Layout --------------------------------------------------------------

void Window::layout() {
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
    m_pixelX = m_parentPixelWidth - m_pixelWidth - m_pixelOffsetX;
    break;
  case ALIGN_CENTRE:
    m_relX = (1 - m_relWidth) * 0.5;
    m_pixelX = roundToInt((m_parentPixelWidth - m_pixelWidth) * 0.5);
    break;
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
