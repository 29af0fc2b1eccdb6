/*
 * Ties a window to its parent, its children, its transition and the shell, and keeps the flags and
 * opacity that go with that. Adding a child shares the canvas scaler first, then puts the child
 * into the list and sets its parent link. Reorders go into two queues and take effect only in
 * applyQueuedReorders. State changes call their hooks before the flag is written. Deleting a
 * transition can reach back into the shell, so the destructor and setTransition depend on the
 * order of their steps.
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

// The view range starts centred on zero: a configured width of 1280 gives -640 to 640. Without
// settings both ends are 0.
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
  // Children share the scaler by plain pointer, so only the window that created it may delete it.
  if (m_ownsScaler)
    delete m_scaler;
  m_scaler = nullptr;
  if (ControllerOnMenus::exists())
    ControllerOnMenus::getInstance()->forgetFocus(this);
  // These lists hold plain pointers; clearing them deletes no child.
  m_children.clear();
  m_raiseQueue.clear();
  m_lowerQueue.clear();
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

// Fading multiplies down the tree: an alpha of 0.5 under a parent at 0.5 gives 0.25.
void Window::updateEffectiveAlpha() { setEffectiveAlpha(m_alpha * m_parentEffectiveAlpha); }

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
    // From here on the child borrows the scaler, and its destructor leaves it alone.
    child->m_ownsScaler = false;
    child->m_scaler = m_scaler;
    // Children given to this child before it joined a scaled tree may have no scaler yet.
    child->propagateCanvasScaler();
  }
  // A former parent's list is not touched here, so a child that moves has to be removed from there
  // first.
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
  // The qualified call skips overrides of removeChild, so the plain list removal runs even when
  // the parent's class redirects its children.
  if (m_parent)
    m_parent->Window::removeChild(this);
  getShell()->deleteWindowLater(this);
}

void Window::queueBringToFrontByName(std::string name) {
  // An unknown name queues null, which bringChildToFront later ignores.
  queueBringToFront(findChildByName(name));
}

void Window::queueBringToFront(Window *child) { m_raiseQueue.push_back(child); }

void Window::queueSendToBackByName(std::string name) { queueSendToBack(findChildByName(name)); }

void Window::queueSendToBack(Window *child) { m_lowerQueue.push_back(child); }

void Window::applyQueuedReorders() {
  // Raises run before lowers, so a child in both queues ends at the back. Among several ordinary
  // raised children the last one queued ends highest.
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

// --- Transition ----------------------------------------------------------

void Window::setTransition(Transition *transition) {
  if (transition != m_transition) {
    Transition *old = m_transition;
    // The new pointer is stored before the old transition is deleted, so code run by that
    // destructor already finds the new one here.
    m_transition = transition;
    m_transitionSerial++;
    // Deleting a transition may hand its chained successor to the manager.
    delete old;
    if (transition)
      transition->attach(this);
    // A window on its way out drops the fades still coming to it: a fade-in
    // chained to another window's fade-out would show it again afterwards.
    if (transition && transition->endsHidden())
      getShell()->dropTransitionsTo(this);
  }
  if (ControllerOnMenus::exists())
    ControllerOnMenus::getInstance()->clearTransitionRunning();
}

Transition *Window::getTransition() { return m_transition; }

// --- State flags ---------------------------------------------------------

bool Window::isPressed() { return m_pressed; }

void Window::activateWithAncestors() {
  // Ancestors go first, so onActivated runs from the root down to this window.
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
    // The walk uses a copy, bottom child first, because a hook may change the list meanwhile.
    std::vector<Window *> children(m_children.rbegin(), m_children.rend());
    for (Window *child : children)
      child->setActive(false);
  }
  // An always-active window ignores a request to deactivate, though its children have been
  // deactivated by then.
  m_active = active || m_alwaysActive;
}

bool Window::isActive() { return m_active; }

void Window::setVisible(bool visible) {
  if (!m_visible && visible)
    onShown();
  else if (m_visible && !visible)
    onHidden();
  // The hooks above still see the old value through isVisible, and they run only on a real change.
  m_visible = visible;
}

bool Window::isVisible() { return m_visible; }
void Window::setDrawn(bool drawn) { m_drawn = drawn; }
void Window::setAlwaysOnTop(bool onTop) { m_alwaysOnTop = onTop; }
bool Window::isAlwaysOnTop() { return m_alwaysOnTop; }

void Window::setAlwaysActive(bool alwaysActive) {
  // Set before setActive, so that switching it off really deactivates the window and calls
  // onDeactivated.
  m_alwaysActive = alwaysActive;
  setActive(alwaysActive);
}

bool Window::isAlwaysActive() { return m_alwaysActive; }

// --- Names ---------------------------------------------------------------

void Window::setName(std::string name) { m_name = name; }
std::string Window::getName() { return m_name; }

Window *Window::findChildByName(std::string name) {
  // The list runs from the top of the stack down, so of two children with the same name the upper
  // one is found.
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

} // namespace PGUI
