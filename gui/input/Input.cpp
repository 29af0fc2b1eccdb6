/*
 * Keeps the GUI's view of mouse, keyboard and gamepads on top of the engine's input calls. update
 * is meant to run once a frame: it samples the pad buttons, keeping the previous sample so that
 * presses can be told from holds, and releases one queued left-button event. Key codes pass
 * through one table, read forwards by isKeyDown and searched backwards by translateKey. On early
 * runs update also watches for pointer jumps, which switchToTouchControls later relies on.
 */
#include "input/Input.h"

#include <cmath>

#include "input/ControllerOnMenus.h"
#include "data/DebugLog.h"
#include "shell/GameServices.h"
#include "KEngine.h"
#include "KInput.h"
#include "shell/Manager.h"
#include "input/MouseCursor.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"

namespace PGUI {

Input *Input::s_instance = nullptr;

namespace {
// The unsigned comparison also rejects negative numbers: -1 wraps to a huge value.
bool validPad(unsigned int pad) { return pad < (unsigned int)Input::PAD_COUNT; }
// The name getters return references, so their fallback has to outlive the call.
const std::string kNoName;
} // namespace

Input *Input::getInstance() {
  if (!s_instance)
    s_instance = new Input();
  return s_instance;
}

void Input::deleteInstance() {
  if (!s_instance)
    return;
  DebugLog::getInstance()->write("Delete PGUI::Input");
  delete s_instance;
  s_instance = nullptr;
}

Input::Input() {
  for (int k = 0; k < KEY_COUNT; k++)
    m_keyTable[k] = k;
  // The GUI's codes 100 and 101 stand for the engine's "other key" and grave.
  m_keyTable[88] = -1;
  m_keyTable[100] = KInput::OTHER_KEY;
  // Engine key 88 belongs to GUI code 101, and entry 88 is blanked above. Left as 88, it would be
  // found first by translateKey, which returns the lowest match.
  m_keyTable[101] = 88;

  SettingsAccess *settings = getSettings();
  m_trackFirstRun = settings && settings->getRunCount() < 2;
  if (settings && settings->getJoystickOnNew2()) {
    enableJoystick(0);
    enableJoystick(1);
  }
}

void Input::update() {
  if (KInput::isRelativeMouseMode())
    KInput::updateRelativeMouse();

  if (m_trackFirstRun) {
    int x = KInput::getMouseX(), y = KInput::getMouseY();
    // The first updates only record the position, so early pointer placement is not taken for a
    // jump.
    if (m_trackedFrames > 10) {
      double dx = x - m_trackedX, dy = y - m_trackedY;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d < 1.0) {
        m_restTime += g_stepTime;
      } else {
        // A touch screen moves the pointer in jumps, each after a rest.
        if (m_restTime > 0.5 && d > 200.0)
          m_jumpCount++;
        // Movement of a pixel or more ends the rest. A leap of 300 pixels after 0.8 s of stillness
        // counts as a jump; a mouse covering 300 pixels in ten steps of 30 does not.
        m_restTime = 0.0;
      }
    }
    m_trackedX = x;
    m_trackedY = y;
    m_trackedFrames++;
  }

  for (int pad = 0; pad < PAD_COUNT; pad++) {
    for (int b = 0; b < PAD_BUTTONS; b++) {
      // The old sample must be saved before the new read, or padButtonWentDown would never see a
      // change.
      m_previousPadButtons[pad][b] = m_padButtons[pad][b];
      m_padButtons[pad][b] = KInput::getJoystickButton((uint8_t)pad, (uint8_t)b);
    }
  }

  // A queue that has fallen this far behind (a long stall) is stale: drop it
  // rather than replay old clicks, but end where its last event left the
  // button, or a release lost in it would leave the button held.
  if (m_leftQueue.size() > (size_t)MAX_QUEUED_BUTTONS) {
    m_leftButton = m_leftQueue.back();
    m_leftQueue.clear();
  } else if (!m_leftQueue.empty()) {
    // One event per update, so a press and release that arrive within one frame are each visible
    // for an update.
    m_leftButton = m_leftQueue.front();
    m_leftQueue.pop_front();
  }
}

// The low 16 bits are read as a signed number: 65533 from the engine comes out as -3.
int Input::getMouseX() const { return (int16_t)KInput::getMouseX(); }
int Input::getMouseY() const { return (int16_t)KInput::getMouseY(); }
int Input::getRelativeMotionX() const { return KInput::getRelativeMouseX(); }
int Input::getRelativeMotionY() const { return KInput::getRelativeMouseY(); }

void Input::setRelativeMouseMode(bool on) {
  // Acts only on a real change, so repeated calls do not hide, show or warp the pointer again.
  bool isOn = KInput::isRelativeMouseMode();
  Manager *manager = Manager::exists() ? Manager::getInstance() : nullptr;
  MouseCursor *cursor = manager ? manager->getMouseCursor() : nullptr;
  if (on && !isOn) {
    KInput::setRelativeMouseMode(true);
    if (cursor)
      cursor->hide();
  } else if (!on && isOn) {
    KInput::setRelativeMouseMode(false);
    if (cursor)
      cursor->show();
    // While the gamepad has the control, the pointer is left where it is.
    if (ControllerOnMenus::getInstance()->isMouseInControl())
      KInput::warpMouseToCentre();
  }
}

void Input::showSystemCursor() { KInput::showPointer(); }
void Input::hideSystemCursor() { KInput::hidePointer(); }

bool Input::isKeyDown(int key) const {
  if (key < 0 || key >= KEY_COUNT)
    return false;
  if (!Manager::isWindowFocused())
    return false;
  return KInput::isKeyDown(m_keyTable[key]);
}

int Input::translateKey(int engineKey) const {
  for (int k = 0; k < KEY_COUNT; k++)
    if (m_keyTable[k] == engineKey)
      return k;
  return -1;
}

bool Input::isPrintableCharacter(char ch) {
  unsigned char c = (unsigned char)ch;
  // The unsigned copy keeps bytes above 127 from comparing as negative. The backslash is refused
  // although it is printable.
  return c >= 32 && c <= 126 && c != '\\';
}

bool Input::isPadButtonDown(unsigned int pad, unsigned int button) const {
  if (!validPad(pad) || button >= (unsigned int)PAD_BUTTONS)
    return false;
  return m_padButtons[pad][button];
}

bool Input::padButtonWentDown(int pad, int button) const {
  // True for a single update per press. The indices are not checked here, so callers must pass
  // valid ones, as wasStartPressed does by testing the pad first.
  return m_padButtons[pad][button] && !m_previousPadButtons[pad][button];
}

bool Input::wasAcceptPressed() const { return padButtonWentDown(0, 0) || padButtonWentDown(1, 0); }

bool Input::wasBackPressed() const { return padButtonWentDown(0, 1) || padButtonWentDown(1, 1); }

bool Input::wasStartPressed(unsigned int pad) const {
  return validPad(pad) && padButtonWentDown((int)pad, 6);
}

double Input::getPadAxisX(int pad) const {
  if (!validPad((unsigned int)pad))
    return 0.0;
  // Shifts the centre to 0 and scales: a raw 0 gives -1, 32768 gives 0 and 65535 just under 1.
  return (KInput::getJoystickAxisX((uint8_t)pad, 0) - 32768) * (1.0 / 32768.0);
}

double Input::getPadAxisY(int pad) const {
  if (!validPad((unsigned int)pad))
    return 0.0;
  return (KInput::getJoystickAxisY((uint8_t)pad, 0) - 32768) * (1.0 / 32768.0);
}

void Input::rumble(int pad, float strength, float duration) {
  if (validPad((unsigned int)pad))
    KInput::rumbleJoystick((uint8_t)pad, strength, duration);
}

bool Input::enableJoystick(int pad) {
  DebugLog *log = DebugLog::getInstance();
  log->write("Enabling Joystick " + std::to_string(pad));
  if (!validPad((unsigned int)pad))
    return false;
  // The engine opens every attached controller itself; there is nothing to
  // switch on.
  log->write("KInput Enable Fail");
  const char *name = KInput::getJoystickName((uint8_t)pad);
  const char *company = KInput::getJoystickCompanyName((uint8_t)pad);
  // A null name is replaced, since a std::string must not be built from a null pointer. The result
  // is true for either valid pad, whether or not it has a name.
  m_joystickNames[pad] = name ? name : "";
  m_joystickCompanyNames[pad] = company ? company : "";
  // The name is passed as an argument, not as the format, so a percent sign in it is printed as it
  // is.
  logMessage("%s", ("joyName: " + m_joystickNames[pad]).c_str());
  logMessage("%s", ("companyName: " + m_joystickCompanyNames[pad]).c_str());
  return true;
}

void Input::enableJoysticks() {
  enableJoystick(0);
  enableJoystick(1);
}

const std::string &Input::getJoystickName(int pad) const {
  return validPad((unsigned int)pad) ? m_joystickNames[pad] : kNoName;
}

const std::string &Input::getJoystickCompanyName(int pad) const {
  return validPad((unsigned int)pad) ? m_joystickCompanyNames[pad] : kNoName;
}

void Input::switchToTouchControls() {
  // Needs three jumps counted by update, which counts them only when the constructor found a run
  // count below 2.
  if (!m_trackFirstRun || m_jumpCount < 3)
    return;
  SettingsAccess *settings = getSettings();
  if (settings) {
    settings->setControlMethod(2);
    settings->setProbablyTablet(true);
    settings->setCustomCursor(false);
    // Written out at once, so the switch does not depend on a later save.
    settings->writeXML();
  }
  if (GameServices *services = getGameServices())
    services->showGameTip();
}

} // namespace PGUI
