/*
 * Runs a window's frame in two passes, first update and then draw. Update copies the parent's
 * geometry and alpha, lays the window out, advances its tooltip and transition, and only then goes
 * on to the children, so they read parent values from the same frame. Draw paints the children
 * from bottom to top, then the dimmed surroundings, and the transition last.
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

double frameTime() { return Timer::getInstance()->getFrameTime(); }

} // namespace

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
  // One of the two offsets is the master and the other is derived from it, so a relative offset
  // follows the parent's size and a pixel offset stays fixed.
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
  // The serial tells whether a hook has put another transition in place. Comparing pointers would
  // not be enough, as a new object can get the address of a deleted one.
  unsigned serial = m_transitionSerial;
  // Read before the hooks run, since the transition may be gone afterwards.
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
  // Reusing the member vector keeps its capacity from frame to frame.
  walk.assign(m_children.rbegin(), m_children.rend());
  for (size_t i = 0; i < walk.size(); i++)
    m_updateWalk[i]->update();
}

void Window::update() {
  // Taken even for a hidden window, so one shown after this point is not drawn before an update
  // has laid it out.
  m_activeAtLastUpdate = m_active;
  m_visibleAtLastUpdate = m_visible;
  if (!m_visible)
    return;
  updateSelf();
  updateChildren();
  applyQueuedReorders();
}

void Window::setDimBackground(bool dim) { m_dimBackground = dim; }

// --- Tooltip -------------------------------------------------------------

void Window::startHover() { m_hovering = true; }

void Window::stopHover() {
  m_hovering = false;
  m_tooltipTimer = 0.0;
}

void Window::updateTooltipTimer() {
  if (m_hasTooltip && m_hovering) {
    m_tooltipTimer += frameTime();
    // With a delay of 0.5 and frames of 0.2 seconds, the tooltip appears on the third update, at
    // 0.6.
    if (m_tooltipTimer > m_tooltipDelay) {
      // The anchor is set once per showing, so the tooltip stays put while the mouse moves on.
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

// --- Drawing -------------------------------------------------------------

void Window::drawAfterChildren() {}
void Window::drawLast() {}

void Window::draw() {
  if (!m_visible || !m_visibleAtLastUpdate)
    return;
  // Walks the live list, not a copy, so a child's draw must not take windows out of it.
  for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
    Window *child = *it;
    if (child->isVisible() && child->wasVisibleAtLastUpdate() && child->isDrawn())
      child->draw();
  }
  drawAfterChildren();
  if (m_dimBackground) {
    ShellAccess *shell = getShell();
    int width = shell->getScreenWidth(), height = shell->getScreenHeight();
    // A window that covers the whole screen leaves nothing to dim. One of 800 by 600 on a 1024 by
    // 600 screen still does.
    if (m_pixelWidth < width || m_pixelHeight < height)
      Shapes::getInstance()->drawFrame(nullptr, 0, 0, width, height, getContentLeft(),
                                       getContentTop(), getContentRight(), getContentBottom(), 0,
                                       0, 0, m_effectiveAlpha);
  }
  drawLast();
  if (m_transition)
    m_transition->draw();
}

} // namespace PGUI
