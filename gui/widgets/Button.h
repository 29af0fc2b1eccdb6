#pragma once

#include "windows/Window.h"

namespace PGUI {

class Listener;

// The clickable widget behind every button. It keeps a visual state that its
// subclasses draw by, reports presses, clicks, auto-repeats and drags to one
// listener (not owned), shows the hand cursor while hovered, and turns a
// gamepad accept on the focused button into a click at the next frame. The
// button itself draws nothing.
class Button : public Window {
public:
  enum { STATE_NORMAL = 0, STATE_DOWN = 1, STATE_HIGHLIGHTED = 2, STATE_DISABLED = 3 };

  explicit Button(CanvasScaler *scaler = nullptr);
  ~Button() override;

  virtual void setToggleMode(bool toggleMode);
  virtual bool isToggledOn();
  // Sets the toggled value and the visual state at once, without the hook.
  virtual void setToggledOn(int value);
  // A drag anywhere keeps the hand cursor; leaving while pressed keeps the
  // down look.
  virtual void setStickyPress(bool sticky);
  virtual void showDisabled();
  virtual void showNormal();
  virtual bool isEnabled();
  virtual int getVisualState();
  // Calls the hook only when the state really changes.
  virtual void setVisualState(int state);
  virtual void onVisualStateChanged(int state);
  // Enabling only leaves the disabled state; another state is kept.
  virtual void setDisabled(bool disabled);
  // A release outside the button but within this many pixels still counts as
  // a click; negative: no margin.
  virtual void setReleaseMargin(int pixels);
  virtual void setListener(Listener *listener);
  virtual void setBackPriority(int priority);
  virtual void setNavigable(bool navigable);

  void updateSelf() override;
  void onMouseMove(int x, int y, int button, bool moved) override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  void onMouseEnter(int x, int y, bool buttonHeld) override;
  void onMouseLeave(int x, int y, bool buttonHeld) override;
  void onMouseDown(int x, int y, int button) override;
  void onMouseUpInside(int x, int y, int button) override;
  void onMouseUpOutside(int x, int y, int button) override;
  void onMouseReleasedOver(int x, int y, int button) override;
  bool isNavigable() override;
  int getBackPriority() override;
  void onFocusPress() override;
  void onFocusLost() override;
  bool firePendingClick() override;

  // Plain accessors.
  Listener *getListener() const { return m_listener; }
  bool isToggleMode() const { return m_toggleMode; }
  int getToggled() const { return m_toggled; }
  bool isStickyPress() const { return m_stickyPress; }
  int getReleaseMargin() const { return m_releaseMargin; }
  bool isNavigableFlag() const { return m_navigable; }
  bool isClickPending() const { return m_pendingClick; }
  double getRepeatTimer() const { return m_repeatTimer; }

protected:
  bool isDisabledState() const { return m_visualState == STATE_DISABLED; }
  // The look of the toggled value; other values leave the state alone.
  void showToggledLook();
  // The click of a release over the button (or within its margin).
  void clickFromRelease();
  void showHandCursor();

  int m_visualState = STATE_NORMAL;
  Listener *m_listener = nullptr;
  double m_repeatTimer = 0.0;
  bool m_stickyPress = false;
  int m_releaseMargin = -1;
  bool m_toggleMode = false;
  int m_toggled = 0;
  bool m_navigable = true;
  bool m_pendingClick = false;
  int m_backPriority = -1;
};

} // namespace PGUI
