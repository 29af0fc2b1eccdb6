/*
 * Turns mouse events from the window tree into visual states and listener calls, with optional
 * toggling and auto-repeat. A press shows the down look, and a release inside the button or within
 * its margin becomes a click. Gamepad focus takes a second path: a press is only recorded, and
 * firePendingClick delivers it later. The mouse handlers skip the button's own reaction while it
 * is disabled but still pass the event on to Window.
 */
#include "widgets/Button.h"

#include "input/Listener.h"
#include "shell/Manager.h"
#include "input/MouseCursor.h"
#include "shell/Timer.h"

namespace PGUI {

namespace {

// Auto-repeat starts after the button has been held this long, then fires at
// most once per interval while the pointer stays over it.
const double kRepeatDelay = 0.5;
const double kRepeatInterval = 0.07;

} // namespace

Button::Button(CanvasScaler *scaler) : Window(scaler) {}

Button::~Button() { m_listener = nullptr; }

void Button::setToggleMode(bool toggleMode) { m_toggleMode = toggleMode; }
bool Button::isToggledOn() { return m_toggled == 1; }

// The value serves as both toggle value and visual state. It is written directly, so
// onVisualStateChanged is not called as it would be through setVisualState.
void Button::setToggledOn(int value) {
  m_toggled = value;
  m_visualState = value;
}

void Button::setStickyPress(bool sticky) { m_stickyPress = sticky; }
void Button::showDisabled() { setVisualState(STATE_DISABLED); }
void Button::showNormal() { setVisualState(STATE_NORMAL); }
bool Button::isEnabled() { return m_visualState != STATE_DISABLED; }
int Button::getVisualState() { return m_visualState; }

void Button::setVisualState(int state) {
  // Thanks to this test the hook runs only on a real change, and handlers may set the same state
  // repeatedly.
  if (state == m_visualState)
    return;
  m_visualState = state;
  onVisualStateChanged(state);
}

void Button::onVisualStateChanged(int) {}

void Button::setDisabled(bool disabled) {
  if (disabled)
    setVisualState(STATE_DISABLED);
  else if (m_visualState == STATE_DISABLED)
    setVisualState(STATE_NORMAL);
}

void Button::setReleaseMargin(int pixels) { m_releaseMargin = pixels; }
void Button::setListener(Listener *listener) { m_listener = listener; }
void Button::setBackPriority(int priority) { m_backPriority = priority; }
void Button::setNavigable(bool navigable) { m_navigable = navigable; }

void Button::showToggledLook() {
  // Any toggle value other than 0 and 1 leaves the look as it is.
  if (m_toggled == 0 || m_toggled == 1)
    setVisualState(m_toggled);
}

void Button::showHandCursor() {
  if (!Manager::exists())
    return;
  MouseCursor *cursor = Manager::getInstance()->getMouseCursor();
  if (cursor)
    cursor->setShape(MouseCursor::HAND);
}

// The listener is called before the toggle flips: on the click that turns a button on,
// isToggledOn() still answers false inside the callback. Members are used after the callback
// returns, so the listener must not delete the button directly but leave that for later.
void Button::clickFromRelease() {
  if (m_listener)
    m_listener->onButtonClicked(this);
  if (!m_toggleMode) {
    setVisualState(STATE_HIGHLIGHTED);
  } else if (m_toggled == 0) {
    m_toggled = 1;
    setVisualState(STATE_DOWN);
  } else if (m_toggled == 1) {
    m_toggled = 0;
    setVisualState(STATE_NORMAL);
  }
}

void Button::updateSelf() {
  Window::updateSelf();
  // Held time is gathered here from the clamped frame time, and onMouseDrag spends it on repeats.
  if (!isDisabledState() && m_pressed)
    m_repeatTimer += Timer::getInstance()->getFrameTime();
}

void Button::onMouseMove(int x, int y, int button, bool moved) {
  if (!isDisabledState())
    showHandCursor();
  Window::onMouseMove(x, y, button, moved);
}

void Button::onMouseDrag(int x, int y, int button, bool moved) {
  if (!isDisabledState()) {
    bool inside = containsPoint(x, y);
    // A sticky press keeps the hand cursor even when dragged off the button; repeats below still
    // need the pointer inside.
    if (m_stickyPress || inside)
      showHandCursor();
    if (m_listener)
      m_listener->onButtonDragged(x, y, this);
    // The timer is not reset by a press, so the first repeat comes as soon as
    // the press is old enough.
    if (m_pressedTime > kRepeatDelay && m_repeatTimer > kRepeatInterval && inside) {
      // The surplus is dropped, not carried over. With a drag event in every 0.03 s frame the
      // timer reads 0.03, 0.06, 0.09 and fires at 0.09, so repeats come every 0.09 s, not every
      // 0.07 s.
      m_repeatTimer = 0.0;
      if (m_listener)
        m_listener->onButtonRepeat(this);
    }
  }
  Window::onMouseDrag(x, y, button, moved);
}

void Button::onMouseEnter(int x, int y, bool buttonHeld) {
  if (!isDisabledState()) {
    // A press that began elsewhere gives no highlight.
    if (m_pressed)
      setVisualState(STATE_DOWN);
    else if (!buttonHeld && m_toggleMode)
      showToggledLook();
    else if (!buttonHeld)
      setVisualState(STATE_HIGHLIGHTED);
  }
  Window::onMouseEnter(x, y, buttonHeld);
}

void Button::onMouseLeave(int x, int y, bool buttonHeld) {
  if (!isDisabledState()) {
    // A plain button left while pressed shows the highlight instead of the normal look, and
    // onMouseEnter brings the down look back if the pointer returns.
    if (m_pressed) {
      // A sticky press keeps the down look.
      if (!m_stickyPress && m_toggleMode)
        showToggledLook();
      else if (!m_stickyPress)
        setVisualState(STATE_HIGHLIGHTED);
    } else if (m_toggleMode) {
      showToggledLook();
    } else {
      setVisualState(STATE_NORMAL);
    }
  }
  Window::onMouseLeave(x, y, buttonHeld);
}

void Button::onMouseDown(int x, int y, int button) {
  if (!isDisabledState()) {
    // The listener hears of the press before the look changes, and the button must still exist
    // when it returns.
    if (m_listener)
      m_listener->onButtonPressed(this);
    setVisualState(STATE_DOWN);
  }
  Window::onMouseDown(x, y, button);
}

void Button::onMouseUpInside(int x, int y, int button) {
  if (!isDisabledState())
    clickFromRelease();
  Window::onMouseUpInside(x, y, button);
}

void Button::onMouseUpOutside(int x, int y, int button) {
  if (!isDisabledState()) {
    int m = m_releaseMargin;
    // The margin widens the rectangle on all four sides, with the far edges exclusive: at x 100,
    // width 50 and margin 10, x from 90 to 159 counts. A negative margin turns this off, so every
    // release outside cancels the click.
    bool withinMargin = m >= 0 && m_pixelX - m <= x && x < m_pixelX + m_pixelWidth + m &&
                        m_pixelY - m <= y && y < m_pixelY + m_pixelHeight + m;
    if (withinMargin)
      clickFromRelease();
    else if (m_toggleMode)
      showToggledLook();
    else
      setVisualState(STATE_NORMAL);
  }
  Window::onMouseUpOutside(x, y, button);
}

// No click is made here; only the look is brought up to date for a pointer resting on the button,
// and a toggle button shows its toggle value instead of a highlight.
void Button::onMouseReleasedOver(int x, int y, int button) {
  if (!isDisabledState()) {
    if (m_toggleMode)
      showToggledLook();
    else
      setVisualState(STATE_HIGHLIGHTED);
  }
  Window::onMouseReleasedOver(x, y, button);
}

// Being disabled overrides the flag, which keeps its value for when the button is enabled again.
bool Button::isNavigable() { return !isDisabledState() && m_navigable; }
int Button::getBackPriority() { return m_backPriority; }
// Losing the focus before firePendingClick runs cancels the click.
void Button::onFocusPress() { m_pendingClick = true; }
void Button::onFocusLost() { m_pendingClick = false; }

// Unlike a mouse release, this changes neither the toggle value nor the look. The result tells
// whether a click was pending, even if no listener was there to receive it.
bool Button::firePendingClick() {
  if (!m_pendingClick)
    return false;
  // Cleared first: the listener may close the dialog that holds the button.
  m_pendingClick = false;
  if (m_listener)
    m_listener->onButtonClicked(this);
  // Nothing of the object is used after the callback, unlike in clickFromRelease.
  return true;
}

} // namespace PGUI
