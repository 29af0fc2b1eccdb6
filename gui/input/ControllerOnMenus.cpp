/*
 * Turns stick, d-pad and key input into focus movement and presses on menu widgets. Two timers,
 * since the mouse and since the pad took over, decide who is in control; update advances them and
 * calls navigate only while the pad or keyboard is active. onKey merely stores a request, which
 * the next navigate takes and clears. navigate works in a fixed order: collect the reachable
 * widgets, find or drop the focus, move it, then handle accept or back. The focus and the history
 * are plain pointers to widgets owned elsewhere.
 */
#include "input/ControllerOnMenus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/DebugLog.h"
#include "input/InputEvent.h"
#include "maths/Geometry.h"
#include "maths/Point2D.h"
#include "shell/ShellAccess.h"
#include "shell/Timer.h"
#include "windows/Window.h"

namespace PGUI {

ControllerOnMenus *ControllerOnMenus::s_instance = nullptr;

namespace {

// Pushes beyond this take the control from the mouse.
const double kTakeControlStick = 0.6;
// Game time the gamepad must keep the control before navigation starts.
const double kActivationDelay = 0.1;
// Half-width of the direction sectors, in degrees.
const double kSector = 40.0;
// Focus priorities at or below this never take the focus by themselves.
const int kNoFocusPriority = -10000;

enum { DPAD_UP = 11, DPAD_DOWN = 12, DPAD_LEFT = 13, DPAD_RIGHT = 14 };
// GUI key codes.
enum { KEY_LEFT = 0, KEY_UP = 1, KEY_DOWN = 2, KEY_RIGHT = 3, KEY_RETURN = 7, KEY_TAB = 23, KEY_ESCAPE = 24 };

// D-pads and left sticks of pads 0 and 1 summed, y pointing down.
Point2D stickReading(ShellAccess *shell) {
  Point2D s;
  for (int pad = 0; pad < 2; pad++) {
    if (shell->isPadButtonDown(pad, DPAD_UP))
      s.y -= 1;
    if (shell->isPadButtonDown(pad, DPAD_DOWN))
      s.y += 1;
    if (shell->isPadButtonDown(pad, DPAD_LEFT))
      s.x -= 1;
    if (shell->isPadButtonDown(pad, DPAD_RIGHT))
      s.x += 1;
    // The sum is not clamped: d-pad right plus a full stick gives x = 2, and opposite pushes on
    // the two pads cancel. Users of the reading only compare its length with thresholds and take
    // its direction.
    s.x += shell->getPadAxisX(pad);
    s.y += shell->getPadAxisY(pad);
  }
  return s;
}

double lengthOf(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Left edge and vertical centre of the content, in screen pixels.
Point2D referencePoint(Window *w) {
  return Point2D(w->canvasToScreenXf((float)w->getContentLeft()),
                 w->canvasToScreenYf((w->getContentTop() + w->getContentBottom()) / 2.0f));
}

} // namespace

ControllerOnMenus *ControllerOnMenus::getInstance() {
  if (!s_instance)
    s_instance = new ControllerOnMenus();
  return s_instance;
}

// Lets a caller ask without creating the instance, as getInstance would.
bool ControllerOnMenus::exists() { return s_instance != nullptr; }

void ControllerOnMenus::deleteInstance() {
  DebugLog::getInstance()->write("Delete PGUI::ControllerOnMenus");
  delete s_instance;
  s_instance = nullptr;
}

ControllerOnMenus::ControllerOnMenus() {}

ControllerOnMenus::~ControllerOnMenus() { m_history.clear(); }

void ControllerOnMenus::appendHistory(Window *widget) {
  if (!widget)
    return;
  // Newest at the back, oldest dropped from the front. A widget may appear more than once.
  m_history.push_back(widget);
  while ((int)m_history.size() > HISTORY_LIMIT)
    m_history.pop_front();
}

void ControllerOnMenus::loseFocusToMouse() {
  m_active = false;
  m_backUnhandled = false;
  Window *focused = m_focused;
  // Cleared before the callback, so a widget that asks for the focus from onFocusLost already
  // finds none.
  m_focused = nullptr;
  if (focused) {
    focused->onFocusLost();
    appendHistory(focused);
  }
}

void ControllerOnMenus::onMouseUsed() {
  // Each timer restarts only when control changes sides. While the mouse already leads, its timer
  // keeps running.
  if (!(m_timeSinceMouse < m_timeSincePad))
    m_timeSinceMouse = 0.0;
  m_mouseInControl = true;
  if (m_active)
    loseFocusToMouse();
}

void ControllerOnMenus::onKey(const InputEvent &event) {
  if (event.kind != InputEvent::KEY_DOWN)
    return;
  switch (event.key) {
  case KEY_LEFT:
    m_keyMoveX = -1.0;
    break;
  case KEY_RIGHT:
    m_keyMoveX = 1.0;
    break;
  case KEY_UP:
    m_keyMoveY = -1.0;
    break;
  case KEY_DOWN:
    m_keyMoveY = 1.0;
    break;
  case KEY_TAB:
    // A later key on the same axis replaces the earlier one before the next update, while one
    // horizontal and one vertical key combine into a diagonal.
    m_keyStep = event.shift ? -1 : 1;
    break;
  case KEY_RETURN:
    m_keyAccept = true;
    break;
  case KEY_ESCAPE:
    m_keyBack = true;
    break;
  default:
    // Other keys leave before the timers are touched, so ordinary typing does not take the control
    // from the mouse.
    return;
  }
  m_timeSincePad = 0.0;
  // Keeps the pad timer clearly behind the mouse timer. If the mouse took over 0.2 s ago, its
  // timer is raised to 1.0, and a step of 0.02 later the two stand at 1.02 and 0.02.
  m_timeSinceMouse = std::max(m_timeSinceMouse, 1.0);
  m_mouseInControl = false;
  m_active = true;
}

bool ControllerOnMenus::consumeUnhandledBack() {
  if (!m_backUnhandled)
    return false;
  m_backUnhandled = false;
  return true;
}

void ControllerOnMenus::forgetFocus(Window *widget) {
  if (m_focused == widget)
    m_focused = nullptr;
}

void ControllerOnMenus::forgetWidget(Window *widget) {
  // navigate dereferences m_focused, so a widget must be forgotten here before it is destroyed.
  // remove takes out every occurrence in the history.
  forgetFocus(widget);
  m_history.remove(widget);
}

bool ControllerOnMenus::steamOverlayShown() {
  ShellAccess *shell = getShell();
  return shell->isOverlayShown() || shell->isFloatingKeyboardShown();
}

bool ControllerOnMenus::isVisibleAtCentre(Window *root, Window *widget) {
  if (!root || !widget)
    return false;
  int left = widget->getContentLeft(), right = widget->getContentRight();
  int top = widget->getContentTop(), bottom = widget->getContentBottom();
  int cx = (left + right) / 2, cy = (top + bottom) / 2;
  int sy = (int)widget->canvasToScreenYf((float)cy);
  // The hit test must return the widget itself; a window covering it, or one of its own children,
  // fails the probe. The second probe, 3 canvas units in from the left edge, still accepts a
  // widget whose middle alone is covered.
  if (root->deepestWindowAtPoint((int)widget->canvasToScreenXf((float)cx), sy) == widget)
    return true;
  return root->deepestWindowAtPoint((int)widget->canvasToScreenXf((float)(left + 3)), sy) ==
         widget;
}

void ControllerOnMenus::collectCandidates(std::list<Window *> &candidates) {
  Window *root = getShell()->getRoot();
  if (!root)
    return;
  std::list<Window *> navigable;
  root->collectNavigableWidgets(navigable);
  for (Window *w : navigable)
    if (isVisibleAtCentre(root, w))
      candidates.push_back(w);
}

bool ControllerOnMenus::isCandidate(const std::list<Window *> &candidates, Window *widget) {
  return std::find(candidates.begin(), candidates.end(), widget) != candidates.end();
}

void ControllerOnMenus::update() {
  ShellAccess *shell = getShell();
  double step = g_stepTime;

  // An unhandled back press lasts until the next update, so consumeUnhandledBack has to be called
  // in between.
  m_backUnhandled = false;
  m_timeSinceMouse += step;
  m_timeSincePad += step;

  // Restarts the pad timer only while the mouse leads. A stick held over therefore sets it to 0
  // once, and it can then grow past kActivationDelay; restarting it each frame would keep
  // navigation from ever starting.
  if (lengthOf(stickReading(shell)) > kTakeControlStick && m_timeSinceMouse <= m_timeSincePad)
    m_timeSincePad = 0.0;
  if ((shell->wasAcceptPressed() || shell->wasBackPressed()) && m_timeSinceMouse <= m_timeSincePad)
    m_timeSincePad = 0.0;

  // Has to come before the activation test: a held button puts the mouse timer at or below the pad
  // timer, which makes that test fail in the same update.
  if (shell->isLeftButtonDown()) {
    if (m_timeSincePad <= m_timeSinceMouse)
      m_timeSinceMouse = 0.0;
    m_mouseInControl = true;
    if (m_active)
      loseFocusToMouse();
  }

  if (m_timeSincePad < m_timeSinceMouse && m_timeSincePad > kActivationDelay) {
    m_active = true;
    m_mouseInControl = false;
  }

  if (m_active)
    navigate(step);
}

void ControllerOnMenus::navigate(double step) {
  ShellAccess *shell = getShell();

  // The phase moves by 2 per second and is clamped at both ends, so it takes half a second to rise
  // from 0 to 1 and as long to fall back.
  if (m_highlightRising) {
    m_highlightPhase += 2 * step;
    if (m_highlightPhase > 1.0) {
      m_highlightPhase = 1.0;
      m_highlightRising = false;
    }
  } else {
    m_highlightPhase -= 2 * step;
    if (m_highlightPhase < 0.0) {
      m_highlightPhase = 0.0;
      m_highlightRising = true;
    }
  }

  std::list<Window *> candidates;
  collectCandidates(candidates);

  // A key that brings the focus up only shows it; the next one moves it.
  bool hadFocus = m_focused != nullptr;
  double keyX = m_keyMoveX, keyY = m_keyMoveY;
  int keyStep = m_keyStep;
  bool keyAccept = m_keyAccept, keyBack = m_keyBack;
  // Requests are cleared before the overlay check below can return, so a key pressed under the
  // overlay is dropped instead of acting later.
  m_keyMoveX = m_keyMoveY = 0.0;
  m_keyStep = 0;
  m_keyAccept = m_keyBack = false;

  if (!m_focused) {
    Window *chosen = nullptr;
    // The most recently focused widget that is reachable now wins. History entries are only
    // compared with the candidates, not dereferenced. Failing that, the highest focus priority
    // wins, and the first candidate on a tie.
    for (auto it = m_history.rbegin(); it != m_history.rend() && !chosen; ++it)
      if (isCandidate(candidates, *it))
        chosen = *it;
    if (!chosen) {
      int best = kNoFocusPriority;
      for (Window *w : candidates)
        if (w->getFocusPriority() > best) {
          best = w->getFocusPriority();
          chosen = w;
        }
    }
    m_focused = chosen;
  }

  // A focus that was hidden or disabled goes into the history, so it can get the focus back once
  // it is reachable. The replacement is chosen on the next update, as the choice above has already
  // run.
  if (m_focused && (!m_focused->isNavigable() ||
                    !isVisibleAtCentre(shell->getRoot(), m_focused))) {
    appendHistory(m_focused);
    m_focused = nullptr;
  }

  bool accept = (shell->wasAcceptPressed() || keyAccept) && !m_transitionRunning;
  bool back = (shell->wasBackPressed() || keyBack) && !m_transitionRunning;

  if (steamOverlayShown())
    return;

  Point2D s = stickReading(shell);
  double length = lengthOf(s);
  bool move = false;
  // Two thresholds stop a wavering stick from triggering twice: a length of 0.3 neither starts a
  // push nor ends one. A held push moves once at once, again after just over 0.6 s, and then about
  // every 0.15 s.
  if (!m_stickHeld) {
    if (length > m_moveThreshold) {
      m_stickHeld = true;
      m_holdTime = 0.0;
      move = true;
    }
  } else if (length < m_releaseThreshold) {
    m_stickHeld = false;
  } else if (m_holdTime > m_repeatDelay && m_repeatTime > m_repeatInterval) {
    move = true;
  } else {
    m_holdTime += step;
    m_repeatTime += step;
  }
  if (move) {
    m_repeatTime = 0.0;
    m_holdTime += step;
    m_repeatTime += step;
    s.normalize();
    if (m_focused)
      moveFocus(s.x, s.y, candidates);
  }
  if (m_focused && hadFocus) {
    if (keyX != 0.0 || keyY != 0.0) {
      Point2D k(keyX, keyY);
      k.normalize();
      moveFocus(k.x, k.y, candidates);
    }
    if (keyStep != 0)
      stepFocus(keyStep, candidates);
  }

  // Runs after the moves, so the press goes to the newly focused widget. Accept wins when both are
  // pressed.
  if (m_focused && accept) {
    m_focused->onFocusPress();
  } else if (back) {
    if (m_focused && m_focused->consumesBackButton()) {
      m_focused->onFocusBack();
    } else {
      Window *chosen = nullptr;
      // Starting from -1 means a back priority of 0 or more is needed to be chosen. The back press
      // then acts as a press on that widget.
      int best = -1;
      for (Window *w : candidates)
        if (w->getBackPriority() > best) {
          best = w->getBackPriority();
          chosen = w;
        }
      if (chosen)
        chosen->onFocusPress();
      else
        m_backUnhandled = true;
    }
  }
}

void ControllerOnMenus::moveFocus(double sx, double sy, const std::list<Window *> &candidates) {
  // Screen y points down, so it is negated: a push up (0, -1) gives 90 degrees, and right gives 0.
  double direction = atan2Degrees(-sy, sx);
  if (m_focused->routesStickToSelf()) {
    auto within = [direction](double b) {
      // Sectors of 40 degrees either side leave gaps around the diagonals. A push at 45 degrees is
      // 45 from both right and up, so it triggers nothing.
      return std::fabs(wrapAngleDifference(direction, b)) < kSector;
    };
    if (within(0))
      m_focused->onStickRight();
    else if (within(180))
      m_focused->onStickLeft();
    else if (within(90))
      m_focused->onStickUp();
    else if (within(270))
      m_focused->onStickDown();
    return;
  }

  Point2D from = referencePoint(m_focused);
  Window *nearest = nullptr;
  double nearestDistance = 0.0;
  for (Window *w : candidates) {
    if (w == m_focused)
      continue;
    Point2D to = referencePoint(w);
    double dx = to.x - from.x, dy = to.y - from.y;
    // For a push to the right, a widget 100 across and 50 down lies about 27 degrees off and
    // counts; one 100 across and 100 down lies 45 off and is skipped. If none is left, the focus
    // stays put.
    if (std::fabs(wrapAngleDifference(atan2Degrees(-dy, dx), direction)) > kSector)
      continue;
    double distance = std::sqrt(dx * dx + dy * dy);
    if (!nearest || distance < nearestDistance) {
      nearest = w;
      nearestDistance = distance;
    }
  }
  if (nearest)
    m_focused = nearest;
}

void ControllerOnMenus::stepFocus(int direction, const std::list<Window *> &candidates) {
  std::vector<Window *> order(candidates.begin(), candidates.end());
  std::stable_sort(order.begin(), order.end(), [](Window *a, Window *b) {
    Point2D pa = referencePoint(a), pb = referencePoint(b);
    // Rows are compared by exact position, so widgets whose vertical centres differ even slightly
    // are in different rows.
    if (pa.y != pb.y)
      return pa.y < pb.y;
    return pa.x < pb.x;
  });
  if (order.empty())
    return;
  auto it = std::find(order.begin(), order.end(), m_focused);
  if (it == order.end()) {
    m_focused = order.front();
    return;
  }
  int n = (int)order.size();
  int index = (int)(it - order.begin());
  // Adding n keeps the index from going negative: stepping back from 0 among 5 gives (0 - 1 + 5) %
  // 5 = 4, the last widget.
  m_focused = order[(index + direction + n) % n];
}

void ControllerOnMenus::draw() {
  if (!m_active || m_transitionRunning || !m_focused || steamOverlayShown())
    return;
  m_focused->drawFocusHighlight(m_highlightPhase);
}

} // namespace PGUI
