/*
 * Moves, fades or covers one window over a set time and can hand over to a following transition.
 * Attaching prepares the window, each update advances the progress and applies slides and fades,
 * and draw adds the coloured overlay. A following transition is owned here until it goes to the
 * shell's queue, either when the time is up or when this one is destroyed early. The two colour
 * conversions at the end stand apart from all this and work on values from 0 to 1.
 */
#include "windows/Transition.h"

#include <cfloat>
#include <cmath>

#include "input/ControllerOnMenus.h"
#include "graphics/Shapes.h"
#include "shell/ShellAccess.h"
#include "shell/Timer.h"
#include "data/Utilities.h"
#include "windows/Window.h"

namespace PGUI {

namespace {

const double kDegToRad = 0.017453292519944444;
const double kMinimumDuration = 0.05;
// Where a slide-in waits before its first step, so that it never shows at
// its final place first.
const int kOffScreenY = -2000;

// The angle difference taken into -180..180.
double angleDifference(double a, double b) {
  // The remainder can be as large as almost 360 either way, so one turn is enough to correct it:
  // 350 against 0 gives -10, and 10 against 350 gives 20.
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0)
    d -= 360.0;
  else if (d < -180.0)
    d += 360.0;
  return d;
}

} // namespace

Transition::Transition() {}

Transition::~Transition() {
  // A transition destroyed before its end still starts its successor. After a normal end both
  // pointers are null, so nothing is queued twice.
  if (m_next && m_nextWindow) {
    Transition *next = m_next;
    m_next = nullptr;
    getShell()->queueTransition(next, m_nextWindow);
  } else {
    delete m_next;
    m_next = nullptr;
  }
}

bool Transition::endsVisibleFor(int kind) {
  return !(kind == STILL_HIDE || kind == HIDE || kind == OVERLAY_IN || kind == SLIDE_OUT ||
           kind == FADE_OUT);
}

void Transition::setType(int kind) {
  m_kind = kind;
  // Only the first kind decides whether the window stays visible; setSecondType leaves this alone.
  m_endsVisible = endsVisibleFor(kind);
}

void Transition::setSecondType(int kind) { m_secondKind = kind; }
void Transition::setAngle(double degrees) { m_angle = degrees; }

void Transition::setColour(double r, double g, double b) {
  m_r = r;
  m_g = g;
  m_b = b;
}

void Transition::setDuration(double seconds) {
  // Also keeps a NaN from reaching the division in update.
  m_duration = seconds > kMinimumDuration ? seconds : kMinimumDuration;
}

void Transition::setNext(Transition *next) {
  // Setting the same successor again must return early, or the delete below would destroy the
  // object about to be kept.
  if (next == m_next)
    return;
  delete m_next;
  m_next = next;
}

void Transition::setNextWindow(Window *window) { m_nextWindow = window; }

bool Transition::dropSuccessorFor(Window *window) {
  for (Transition *t = this; t; t = t->m_next) {
    if (t->m_next && t->m_nextWindow == window) {
      Transition *dropped = t->m_next;
      t->m_next = nullptr;
      t->m_nextWindow = nullptr;
      // The destructor queues a successor that still has a window. Clearing the windows first
      // makes it delete the rest of the chain instead, so everything after the dropped transition
      // goes too.
      dropped->forgetChainWindows();
      delete dropped;
      return true;
    }
  }
  return false;
}

void Transition::forgetChainWindows() {
  for (Transition *t = this; t; t = t->m_next)
    t->m_nextWindow = nullptr;
}

void Transition::attach(Window *window) {
  m_window = window;
  if (!window)
    return;
  // Hiding kinds need this as well, since the window must be seen while it leaves.
  window->setVisible(true);
  if (has(FADE_IN))
    window->setEffectiveAlpha(0.0);
  if (has(SLIDE_IN))
    window->setPixelY(kOffScreenY);
}

double Transition::ease(double x) const {
  clampDouble(x, 0.0, 1.0);
  // A slide-out starts slowly and speeds up, the others start fast and slow down: at 0.25 the
  // results are 0.0625 and 0.5.
  return has(SLIDE_OUT) ? x * x : std::sqrt(x);
}

// Finds how far the window must travel along the angle to leave the root, divided by the duration.
// At angle 0, a window at x 800 in a root 1920 wide travels 1120; over 0.5 seconds that is 2240
// per second.
double Transition::slideSpeed() const {
  Window *root = getShell()->getRoot();
  if (!root || !m_window)
    return 0.0;
  double a;
  if (std::fabs(angleDifference(m_angle, 0.0)) < 90.0)
    a = root->getPixelX() + root->getPixelWidth() - m_startX;
  else
    a = root->getPixelX() - (m_startX + m_window->getPixelWidth());
  double c;
  // Angles count anticlockwise, so those around 90 lead up: the window's bottom has to pass the
  // root's top edge.
  if (std::fabs(angleDifference(m_angle, 90.0)) < 90.0)
    c = root->getPixelY() - (m_startY + m_window->getPixelHeight());
  else
    c = root->getPixelY() + root->getPixelHeight() - m_startY;
  double theta = m_angle * kDegToRad;
  double cosTheta = std::cos(theta), sinTheta = std::sin(theta);
  // The window is out as soon as it clears one edge, so the shorter path wins. An axis without
  // movement gets DBL_MAX and cannot win.
  double lx = cosTheta == 0.0 ? DBL_MAX : std::fabs(a / cosTheta);
  double ly = sinTheta == 0.0 ? DBL_MAX : std::fabs(c / -sinTheta);
  double distance = lx < ly ? std::fabs(a / cosTheta) : std::fabs(c / sinTheta);
  return std::fabs(distance / m_duration);
}

void Transition::slideTo(double distance) {
  double theta = m_angle * kDegToRad;
  m_window->setPixelX(roundToInt(m_startX + std::cos(theta) * distance));
  // Subtracted because screen y grows downwards while the angle's sine points up.
  m_window->setPixelY(roundToInt(m_startY - std::sin(theta) * distance));
}

void Transition::update() {
  if (!m_window)
    return;
  double step = Timer::getInstance()->getFrameTime();
  // A long frame counts for at most 0.04 seconds, so a transition of 0.5 seconds takes at least 13
  // updates and cannot jump to its end after a stall.
  clampDouble(step, 0.001, 0.04);
  m_elapsed += step;
  m_progress = m_elapsed / m_duration;
  clampDouble(m_progress, 0.0, 1.0);

  if (m_progress >= 1.0 && !m_finished) {
    m_finished = true;
    if (m_nextWindow && m_next) {
      Transition *next = m_next;
      Window *nextWindow = m_nextWindow;
      // Cleared before queueing, since ownership passes on and the destructor would otherwise
      // queue it again.
      m_next = nullptr;
      m_nextWindow = nullptr;
      getShell()->queueTransition(next, nextWindow);
    }
  }

  // Read at an update rather than in attach, which parks a slide-in off screen. The position the
  // window has by now is the place it slides from or to.
  if (m_captureStart) {
    m_startX = m_window->getPixelX();
    m_startY = m_window->getPixelY();
    m_captureStart = false;
  }

  if (!has(STILL_SHOW) && !has(STILL_HIDE)) {
    // Speed times duration is the full distance again. Of 1120, a slide-out at progress 0.25 has
    // covered 70, and a slide-in has 560 left.
    if (has(SLIDE_OUT))
      slideTo(slideSpeed() * ease(m_progress) * m_duration);
    if (has(SLIDE_IN))
      slideTo(slideSpeed() * (1.0 - ease(m_progress)) * m_duration);
    // Scales the window's own alpha rather than 1: a window of 0.8 stands at 0.4 halfway through a
    // fade either way.
    if (has(FADE_IN))
      m_window->setEffectiveAlpha(m_window->getAlpha() * m_progress);
    if (has(FADE_OUT))
      m_window->setEffectiveAlpha(m_window->getAlpha() - m_window->getAlpha() * m_progress);
  }

  ControllerOnMenus::getInstance()->markTransitionRunning();
}

void Transition::draw() {
  if (!m_window)
    return;
  double a;
  if (has(OVERLAY_IN))
    a = m_progress;
  else if (has(OVERLAY_OUT))
    a = 1.0 - m_progress;
  else
    return;
  // The overlay covers the parent's whole area, not just the window.
  double x = m_window->getParentScreenX(), y = m_window->getParentScreenY();
  Shapes::getInstance()->drawFilledRect(nullptr, x, y, x + m_window->getParentPixelWidth(),
                                        y + m_window->getParentPixelHeight(), m_r, m_g, m_b, a);
}

void Transition::applyEndVisibility() {
  if (m_window)
    m_window->setVisible(endsVisibleFor(m_kind));
}

void hsvToRgb(double h, double s, double v, double &r, double &g, double &b) {
  if (std::fabs(s) < 0.001) {
    r = g = b = v;
    return;
  }
  h = h * 6.0;
  // Hue 1 is the same red as hue 0. Without the wrap it would reach the last branch with f at 0
  // and come out magenta.
  if (std::fabs(h - 6.0) < 0.001)
    h = 0.0;
  double i = std::trunc(h);
  // Hue 0.25 with full saturation and value gives 1.5, so sector 1 and f 0.5, which yields (0.5,
  // 1, 0).
  double f = h - i;
  double p = (1.0 - s) * v;
  double q = (1.0 - f * s) * v;
  double t = (1.0 - (1.0 - f) * s) * v;
  auto sector = [i](int n) { return std::fabs(i - n) < 0.001; };
  if (sector(0)) {
    r = v, g = t, b = p;
  } else if (sector(1)) {
    r = q, g = v, b = p;
  } else if (sector(2)) {
    r = p, g = v, b = t;
  } else if (sector(3)) {
    r = p, g = q, b = v;
  } else if (sector(4)) {
    r = t, g = p, b = v;
  } else {
    r = v, g = p, b = q;
  }
}

void rgbToHsv(double r, double g, double b, double &h, double &s, double &v) {
  v = std::fmax(r, std::fmax(g, b));
  double delta = v - std::fmin(r, std::fmin(g, b));
  // Greys have no hue, and leaving here also avoids dividing by zero for black.
  if (std::fabs(delta) < 0.001) {
    h = 0.0;
    s = 0.0;
    return;
  }
  s = delta / v;
  double dR = ((v - r) / 6.0 + delta / 2.0) / delta;
  double dG = ((v - g) / 6.0 + delta / 2.0) / delta;
  double dB = ((v - b) / 6.0 + delta / 2.0) / delta;
  if (std::fabs(r - v) < 0.001)
    h = dB - dG;
  else if (std::fabs(g - v) < 0.001)
    h = 1.0 / 3.0 + dR - dB;
  else
    h = 2.0 / 3.0 + dG - dR;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives about -0.083, which wraps to 0.917.
  if (h < 0.0)
    h += 1.0;
  else if (h > 1.0)
    h -= 1.0;
}

} // namespace PGUI
