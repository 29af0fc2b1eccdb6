#pragma once

#include <list>

namespace PGUI {

class Window;
struct InputEvent;

// Drives the menus with a game controller: decides from recent activity
// whether the mouse or the gamepad is in control, keeps one focused widget,
// moves the focus with the d-pad or left stick (hold to repeat), presses the
// focused widget with accept, routes back through the widgets' back
// priorities, and draws a pulsing highlight. All times are game time.
class ControllerOnMenus {
public:
  static ControllerOnMenus *getInstance();
  static bool exists();
  static void deleteInstance();

  void update();
  void draw();

  bool isActive() const { return m_active; }
  bool isMouseInControl() const { return m_mouseInControl; }
  // Mouse movement and buttons hand the control back to the mouse.
  void onMouseUsed();
  // The keyboard drives the menus as the gamepad does: the arrows move the
  // focus, Tab (Shift+Tab) steps to the next (previous) widget in reading
  // order, Return presses the focused widget and Escape is the back button.
  // A key takes the control at once; the next update acts on it.
  void onKey(const InputEvent &event);
  // A window that acts on Return itself keeps it from the focused widget.
  void dropKeyAccept() { m_keyAccept = false; }

  void markTransitionRunning() { m_transitionRunning = true; }
  void clearTransitionRunning() { m_transitionRunning = false; }
  bool isTransitionRunning() const { return m_transitionRunning; }

  // True once per back press that no widget took.
  bool consumeUnhandledBack();

  // Clears the focus when it is that widget.
  void forgetFocus(Window *widget);
  // Also drops the widget from the history.
  void forgetWidget(Window *widget);

  Window *getFocused() const { return m_focused; }
  const std::list<Window *> &getHistory() const { return m_history; }
  double getHighlightPhase() const { return m_highlightPhase; }

  static const int HISTORY_LIMIT = 10;

private:
  ControllerOnMenus();
  ~ControllerOnMenus();
  ControllerOnMenus(const ControllerOnMenus &) = delete;
  ControllerOnMenus &operator=(const ControllerOnMenus &) = delete;

  void navigate(double step);
  void moveFocus(double sx, double sy, const std::list<Window *> &candidates);
  void loseFocusToMouse();
  // Tab order: top to bottom, then left to right.
  void stepFocus(int direction, const std::list<Window *> &candidates);
  void appendHistory(Window *widget);
  bool steamOverlayShown();
  void collectCandidates(std::list<Window *> &candidates);
  static bool isVisibleAtCentre(Window *root, Window *widget);
  static bool isCandidate(const std::list<Window *> &candidates, Window *widget);

  Window *m_focused = nullptr;
  std::list<Window *> m_history;
  double m_moveThreshold = 0.35;
  double m_releaseThreshold = 0.25;
  double m_repeatDelay = 0.6;
  double m_repeatInterval = 0.15;
  bool m_stickHeld = false;
  double m_holdTime = 0.0;
  double m_repeatTime = 0.0;
  bool m_highlightRising = true;
  double m_highlightPhase = 0.0;
  bool m_backUnhandled = false;
  bool m_active = false;
  bool m_mouseInControl = true;
  double m_timeSinceMouse = 10.0;
  double m_timeSincePad = 100000.0;
  bool m_transitionRunning = false;
  // Keys pressed since the last update.
  double m_keyMoveX = 0.0, m_keyMoveY = 0.0;
  int m_keyStep = 0;
  bool m_keyAccept = false;
  bool m_keyBack = false;

  static ControllerOnMenus *s_instance;
};

} // namespace PGUI
