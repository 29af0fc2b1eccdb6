/*
 * Turns mouse, keyboard and gamepad input into one direction vector, with y growing downwards, and
 * decides whether the player boosts. Each update samples keys and mouse into members that the
 * direction getters read later, while pads are read at the moment of asking. readInput then takes
 * the longest vector among the devices the control kind allows. Boost is settled before the mouse
 * because the mouse scale depends on it.
 */
#include "entity/control/ControllerGreyGoo.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/parts/EntityTrail.h"
#include "input/Input.h"
#include "input/MultiTouchTracker.h"
#include "maths/Geometry.h"
#include "entity/PlayServices.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "world/MultiLevel.h"

namespace {

const size_t MOUSE_HISTORY = 7;
// A key counts as held from this long on, so a key tapped within one frame
// still gives no direction.
const double KEY_HELD_TIME = 0.01;
const double DEAD_ZONE = 0.1;
const double FLICK_SCALED_LENGTH = 1.6;
const double FLICK_CONE = 22.5;
const double FLICK_BREAK_ANGLE = 30.0;
const double BOOST_REFILL_PER_SECOND = 0.05;
const double BOOST_NEED_PER_SECOND = 0.25;
// Pad buttons: the face buttons, then the d-pad.
const int PAD_FACE_BUTTONS = 4;
const int PAD_UP = 11;
const int PAD_DOWN = 12;
const int PAD_LEFT = 13;
const int PAD_RIGHT = 14;

double lengthOf(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }

// Up is negative y, so the sign is turned to make (0, -1) come out as 90 degrees.
double angleOf(const Point2D &p) { return atan2Degrees(-p.y, p.x); }

// Scaled to length at most limit.
Point2D capped(Point2D p, double limit) {
  const double length = lengthOf(p);
  if (length > limit && length > 0.0) {
    p.x *= limit / length;
    p.y *= limit / length;
  }
  return p;
}

PGUI::Input *input() { return PGUI::Input::getInstance(); }

bool consoleShown() { return Manager::exists() && Manager::getInstance()->isConsoleVisible(); }

double frameTime() { return Timer::getInstance()->getClampedDeltaT(); }

// Pixels of motion per unit of input: 40 (4 while boosting), lessened or
// raised fivefold by the sensitivity.
double mouseScale(bool boosting) {
  const double d = boosting ? 4.0 : 40.0;
  // At sensitivity 0.5 the power is 1 and 40 pixels make one unit; at 1 it takes 8 pixels, at 0 it
  // takes 200.
  return std::pow(5.0, 2.0 * Options::getInstance()->getSensitivity() - 1.0) / d;
}

// The weighted sum, newest first: 0.4, 0.25, 0.15625 and so on.
Point2D smoothMotion(const std::deque<Point2D> &history) {
  Point2D sum;
  // Over a full history of seven the weights add up to about 1.03, so a steady motion of 10 pixels
  // comes out as about 10.3.
  double weight = 0.4;
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    sum.x += it->x * weight;
    sum.y += it->y * weight;
    weight *= 0.625;
  }
  return sum;
}

void pushMotion(std::deque<Point2D> &history, const Point2D &motion) {
  history.push_back(motion);
  if (history.size() > MOUSE_HISTORY)
    history.pop_front();
}

} // namespace

std::string playerControlName(int kind) {
  switch (kind) {
  case ControllerGreyGoo::KIND_MOUSE:
    return "mouse";
  case ControllerGreyGoo::KIND_ARROWS:
    return "arrows";
  case ControllerGreyGoo::KIND_ASDF:
    return "asdf";
  case ControllerGreyGoo::KIND_KEYBOARD:
    return "keyboard";
  // KIND_ALL has no case of its own and lands here with unknown values.
  default:
    return "all";
  }
}

// Relies on the letter key codes being consecutive from KEY_A, so "z" or "Z" gives KEY_A + 25.
// Empty text, longer text and anything but a letter give KEY_A. The cast keeps a negative char out
// of tolower, where it would be undefined.
int ControllerGreyGoo::keyCodeFromBinding(const std::string &text) {
  if (text.size() == 1) {
    const int c = std::tolower(static_cast<unsigned char>(text[0]));
    if (c >= 'a' && c <= 'z')
      return KEY_A + (c - 'a');
  }
  return KEY_A;
}

ControllerGreyGoo::ControllerGreyGoo() {
  // A layout that moves W, A, S and D names its own letters.
  StringTable *strings = StringTable::getInstance();
  // The two arrays are matched by position, so their order must stay the same. A key without a
  // string leaves its member at the default.
  const char *keys[4] = {"keyboardleft_w", "keyboardleft_a", "keyboardleft_s", "keyboardleft_d"};
  int *codes[4] = {&m_keyUp, &m_keyLeft, &m_keyDown, &m_keyRight};
  for (int i = 0; i < 4; ++i)
    if (strings->hasString(keys[i]))
      *codes[i] = keyCodeFromBinding(strings->getString(keys[i]));
}

// Written out by hand because a copy must not share everything: the touch target and both motion
// histories start empty, while the smoothed motions are carried over. A new field has to be added
// here, or copies will start it at its default.
ControllerGreyGoo::ControllerGreyGoo(const ControllerGreyGoo &other)
    : EntityController(other), m_timeSinceStrongInput(other.m_timeSinceStrongInput),
      m_wasBoosting(other.m_wasBoosting), m_boosting(other.m_boosting),
      m_boostEnergy(other.m_boostEnergy), m_maxBoostEnergy(other.m_maxBoostEnergy),
      m_maxInputLength(other.m_maxInputLength), m_mouseWon(other.m_mouseWon),
      m_keysWon(other.m_keysWon), m_padWon(other.m_padWon), m_keyUp(other.m_keyUp),
      m_keyLeft(other.m_keyLeft), m_keyDown(other.m_keyDown), m_keyRight(other.m_keyRight),
      m_holdLeftArrow(other.m_holdLeftArrow), m_holdRightArrow(other.m_holdRightArrow),
      m_holdUpArrow(other.m_holdUpArrow), m_holdDownArrow(other.m_holdDownArrow),
      m_holdLetterLeft(other.m_holdLetterLeft), m_holdLetterRight(other.m_holdLetterRight),
      m_holdLetterUp(other.m_holdLetterUp), m_holdLetterDown(other.m_holdLetterDown),
      m_controlKind(other.m_controlKind), m_restTime(other.m_restTime),
      m_mouseMotion(other.m_mouseMotion), m_secondMotion(other.m_secondMotion),
      m_flickCount(other.m_flickCount), m_flickDuration(other.m_flickDuration),
      m_flickActive(other.m_flickActive), m_flickTime(other.m_flickTime),
      m_flickDirection(other.m_flickDirection), m_touchMode(other.m_touchMode),
      m_goToActive(other.m_goToActive), m_hasTouchTarget(false), m_touchStart(other.m_touchStart),
      m_touchPoint(other.m_touchPoint), m_touchInWater(other.m_touchInWater),
      m_touchLeftWater(other.m_touchLeftWater), m_timeSinceTouch(other.m_timeSinceTouch) {}

ControllerGreyGoo::~ControllerGreyGoo() = default;

boost::shared_ptr<EntityController> ControllerGreyGoo::clone() const {
  return boost::shared_ptr<EntityController>(new ControllerGreyGoo(*this));
}

void ControllerGreyGoo::clearTarget() {
  m_touchTarget.reset();
  m_goToActive = false;
  m_hasTouchTarget = false;
}

// Shrinks from 0.5 for owners whose root of area is 30 or less to 0.3 from 100 up; at 65 it is
// 0.4. Without an owner it is 0.5.
double ControllerGreyGoo::sizeFactor() const {
  const ElementEntity *owner = getEntity();
  const double r = owner ? std::sqrt(owner->getArea()) : 0.0;
  const double k = std::min(std::max((r - 30.0) / 70.0, 0.0), 1.0);
  return 0.3 + 0.2 * (1.0 - k);
}

// A negative amount spends energy; the store stays between 0 and its maximum, and any excess is
// lost.
void ControllerGreyGoo::addBoostEnergy(double amount) {
  m_boostEnergy = std::min(std::max(m_boostEnergy + amount, 0.0), m_maxBoostEnergy);
}

void ControllerGreyGoo::update() {
  m_timeSinceStrongInput += g_stepTime;
  updateBoost();
  updateKeyTimes();
  updateMouseMotion();
  steer();
  emitSwimParticles();
  // Written last, so that until here it still holds the answer of the previous update and a boost
  // that has just begun or ended can be told from a steady one.
  m_wasBoosting = m_boosting;
}

// ---- Devices ----

void ControllerGreyGoo::updateKeyTime(int key, double &hold) {
  // An open console zeroes the time just as a release does, so typing there does not steer, and a
  // key still down when it closes starts again from 0.
  if (input()->isKeyDown(key) && !consoleShown())
    hold += frameTime();
  else
    hold = 0.0;
}

void ControllerGreyGoo::updateKeyTimes() {
  updateKeyTime(KEY_LEFT_ARROW, m_holdLeftArrow);
  updateKeyTime(KEY_RIGHT_ARROW, m_holdRightArrow);
  updateKeyTime(KEY_UP_ARROW, m_holdUpArrow);
  updateKeyTime(KEY_DOWN_ARROW, m_holdDownArrow);
  updateKeyTime(m_keyLeft, m_holdLetterLeft);
  updateKeyTime(m_keyRight, m_holdLetterRight);
  updateKeyTime(m_keyUp, m_holdLetterUp);
  updateKeyTime(m_keyDown, m_holdLetterDown);
}

Point2D ControllerGreyGoo::keyDirection(double left, double right, double up, double down) {
  Point2D d;
  if (left > KEY_HELD_TIME)
    d.x -= 1.0;
  if (right > KEY_HELD_TIME)
    d.x += 1.0;
  if (up > KEY_HELD_TIME)
    d.y -= 1.0;
  if (down > KEY_HELD_TIME)
    d.y += 1.0;
  // Two keys at once give a length of 1.41, which is cut to 1 so that diagonals are no stronger
  // than straight lines. Opposite keys cancel out.
  return capped(d, 1.0);
}

Point2D ControllerGreyGoo::getArrowDirection() const {
  return keyDirection(m_holdLeftArrow, m_holdRightArrow, m_holdUpArrow, m_holdDownArrow);
}

Point2D ControllerGreyGoo::getLetterDirection() const {
  return keyDirection(m_holdLetterLeft, m_holdLetterRight, m_holdLetterUp, m_holdLetterDown);
}

Point2D ControllerGreyGoo::getPadDirection(int pad) const {
  PGUI::Input *in = input();
  Point2D stick(in->getPadAxisX(pad), in->getPadAxisY(pad));
  Point2D dpad;
  if (in->isPadButtonDown(pad, PAD_LEFT))
    dpad.x -= 1.0;
  if (in->isPadButtonDown(pad, PAD_RIGHT))
    dpad.x += 1.0;
  if (in->isPadButtonDown(pad, PAD_UP))
    dpad.y -= 1.0;
  if (in->isPadButtonDown(pad, PAD_DOWN))
    dpad.y += 1.0;
  // Compared before capping: one d-pad press has length 1 and beats a half-pushed stick, while an
  // idle d-pad leaves the choice to the stick.
  if (lengthOf(dpad) > lengthOf(stick))
    return capped(dpad, 1.0);
  // A stick at 0.08 counts as centred; one at 0.5 passes unchanged, with no rescaling from the
  // edge of the dead zone.
  if (lengthOf(stick) < DEAD_ZONE)
    return Point2D();
  return capped(stick, 1.0);
}

Point2D ControllerGreyGoo::getMouseDirection() const {
  const double scale = mouseScale(m_boosting);
  // The limit is m_maxInputLength instead of the 1 used for keys and pads, so when it is larger a
  // fast mouse can outweigh a held key in readInput.
  return capped(Point2D(m_mouseMotion.x * scale, m_mouseMotion.y * scale), m_maxInputLength);
}

void ControllerGreyGoo::updateMouseMotion() {
  const Point2D motion(input()->getRelativeMotionX(), input()->getRelativeMotionY());
  pushMotion(m_mouseMotionHistory, motion);
  m_mouseMotion = smoothMotion(m_mouseMotionHistory);

  // A flick: several recent motions, each fast, all along one direction.
  Point2D sum;
  for (const Point2D &p : m_mouseMotionHistory) {
    sum.x += p.x;
    sum.y += p.y;
  }
  // Motions that nearly cancel out have no useful direction, so the angle falls back to 0.
  const double flickAngle = lengthOf(sum) > 1.0 ? angleOf(sum) : 0.0;
  const double scale = mouseScale(m_boosting);
  int matching = 0;
  for (const Point2D &p : m_mouseMotionHistory) {
    // The clamp comes before the test, so m_maxInputLength must exceed 1.6 for any motion to
    // count. At sensitivity 0.5 a motion needs more than 64 pixels, or 6.4 while boosting.
    const double scaled = std::min(std::max(lengthOf(p) * scale, 0.0), m_maxInputLength);
    if (scaled > FLICK_SCALED_LENGTH &&
        std::fabs(wrapAngleDifference(angleOf(p), flickAngle)) <= FLICK_CONE)
      ++matching;
  }
  // This holds again on each update while enough fast motions remain in the history, which
  // restarts the timer; the duration therefore runs from the last match, not the first.
  if (matching >= m_flickCount) {
    m_flickActive = true;
    m_flickTime = 0.0;
    m_flickDirection = sum;
    m_flickDirection.normalize();
  }

  if (m_flickActive) {
    // Only the newest motion can break a flick. A mouse at rest lets it run on to its full
    // duration, while a turn of more than 30 degrees ends it at once.
    if (lengthOf(motion) > 0.1 &&
        std::fabs(wrapAngleDifference(angleOf(motion), angleOf(m_flickDirection))) >
            FLICK_BREAK_ANGLE) {
      m_flickActive = false;
    } else {
      m_flickTime += g_stepTime;
      if (m_flickTime > m_flickDuration)
        m_flickActive = false;
    }
  }
}

void ControllerGreyGoo::updateSecondMotionChannel() {
  // Nothing feeds this channel; it smooths zeros.
  pushMotion(m_secondMotionHistory, Point2D());
  m_secondMotion = smoothMotion(m_secondMotionHistory);
}

void ControllerGreyGoo::updateBoost() {
  addBoostEnergy(BOOST_REFILL_PER_SECOND * g_stepTime);
  // A threshold, not a cost: nothing is taken from the store here. It is five times one step's
  // refill, so an empty store needs about five updates before a boost can start.
  const double need = BOOST_NEED_PER_SECOND * g_stepTime;

  PGUI::Input *in = input();
  const int pad = getPadIndex();
  bool faceButton = false;
  for (int b = 0; b < PAD_FACE_BUTTONS; ++b)
    faceButton = faceButton || in->isPadButtonDown(pad, b);
  const bool mouseButton =
      in->isLeftButtonDown() || in->isRightButtonDown() || in->isMiddleButtonDown();
  const bool space = in->isKeyDown(KEY_SPACE);

  bool pressed = false;
  // The control kind matters only for mouse and keyboard; the other methods ignore it.
  switch (Options::getInstance()->getEffectiveControlMethod()) {
  case CONTROL_MOUSEKEYBOARD:
    switch (m_controlKind) {
    case KIND_ALL:
      pressed = mouseButton || space || faceButton;
      break;
    case KIND_MOUSE:
      pressed = mouseButton || faceButton;
      break;
    case KIND_ARROWS:
    case KIND_ASDF:
      pressed = space;
      break;
    case KIND_KEYBOARD:
      pressed = space || faceButton;
      break;
    default:
      break;
    }
    break;
  case CONTROL_ACCELEROMETER:
    pressed = MultiTouchTracker::getInstance()->getTouchCount() > 0;
    break;
  case CONTROL_PHYSICALJOYSTICK:
    // Boost is off with the physical joystick.
    m_boosting = false;
    return;
  default:
    // No on-screen joystick exists on this platform: its button is never
    // pressed.
    break;
  }
  m_boosting = pressed && m_boostEnergy >= need;
}

Point2D ControllerGreyGoo::readInput() {
  m_mouseWon = m_keysWon = m_padWon = false;
  Point2D result;
  const Point2D arrows = getArrowDirection();
  const Point2D letters = getLetterDirection();
  const double la = lengthOf(arrows), ll = lengthOf(letters);

  switch (m_controlKind) {
  case KIND_ALL: {
    const Point2D mouse = getMouseDirection();
    const Point2D pad = getPadDirection(getPadIndex());
    const double lm = lengthOf(mouse), lp = lengthOf(pad);
    // The comparisons are strict, so a tie falls through to a later branch: arrows and letters
    // both at 1 with mouse and pad idle give the letters.
    if (lm > la && lm > ll && lm > lp) {
      result = mouse;
      m_mouseWon = true;
    } else if (la > ll && la > lp) {
      result = arrows;
      m_keysWon = la > 0.1;
    } else if (ll > lp) {
      result = letters;
      m_keysWon = ll > 0.1;
    } else {
      result = pad;
      // With every device idle this branch is still the one taken; the threshold keeps an
      // untouched pad from being reported as used.
      m_padWon = lp > 0.1;
    }
    break;
  }
  case KIND_MOUSE: {
    const Point2D mouse = getMouseDirection();
    // Pad 1 goes with the mouse and pad 0 with the keyboard kind, so the two never read the same
    // pad.
    const Point2D pad = getPadDirection(1);
    if (lengthOf(mouse) > lengthOf(pad)) {
      result = mouse;
      m_mouseWon = true;
    } else {
      result = pad;
      m_padWon = lengthOf(pad) > 0.1;
    }
    break;
  }
  // The arrows and letters kinds set none of the winner flags, so no device use is noted for them.
  case KIND_ARROWS:
    result = arrows;
    break;
  case KIND_ASDF:
    result = letters;
    break;
  case KIND_KEYBOARD: {
    const Point2D pad = getPadDirection(0);
    const double lp = lengthOf(pad);
    if (la > ll && la > lp) {
      result = arrows;
      m_keysWon = la > 0.1;
    } else if (ll > lp) {
      result = letters;
      m_keysWon = ll > 0.1;
    } else {
      result = pad;
      m_padWon = lp > 0.1;
    }
    break;
  }
  default:
    break;
  }

  if (PlayServices *screen = PlayServices::get()) {
    if (m_mouseWon)
      screen->noteMouseUsed();
    else if (m_keysWon)
      screen->noteKeyboardUsed();
    else if (m_padWon)
      screen->noteGamepadUsed();
  }
  ElementEntity *owner = getEntity();
  // The trail gets the direction before the transition scales it down, so it shows the full push.
  if (owner && owner->getTrail())
    owner->getTrail()->setSteering(result);
  if (PlayServices *screen = PlayServices::get()) {
    MultiLevel *multiLevel = screen->getMultiLevel();
    if (multiLevel && multiLevel->isInTransition()) {
      const double progress = multiLevel->getTransitionProgress();
      // During a level transition the input counts in proportion to the progress: at 0.25 a full
      // push of length 1 steers with 0.25.
      result.x *= progress;
      result.y *= progress;
    }
  }
  return result;
}
