#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace PGUI {

// The GUI's per-frame view of the input devices over the engine's KInput:
// mouse position and buttons, keys held (GUI key codes), the sixteen buttons
// of game controllers 0 and 1 with "went down since the last update" tests,
// their left sticks and the relative mouse mode. Mouse buttons arrive as
// events; everything else is polled in update. On a first run it also
// watches for mouse movement that looks like taps on a touch screen.
class Input {
public:
  static const int KEY_COUNT = 102;
  static const int PAD_COUNT = 2;
  static const int PAD_BUTTONS = 16;
  // Left-button events pending beyond this many are dropped as a whole; the
  // button takes the state of the last one.
  static const int MAX_QUEUED_BUTTONS = 6;

  static Input *getInstance();
  static void deleteInstance();
  static bool exists() { return s_instance != nullptr; }

  void update();

  int getMouseX() const;
  int getMouseY() const;
  int getRelativeMotionX() const;
  int getRelativeMotionY() const;
  void setRelativeMouseMode(bool on);
  void showSystemCursor();
  void hideSystemCursor();

  bool isLeftButtonDown() const { return m_leftButton; }
  bool isRightButtonDown() const { return m_rightButton; }
  bool isMiddleButtonDown() const { return m_middleButton; }
  // The left button is queued so that a click within one frame is still
  // seen held for one update.
  void onLeftButtonDown() { m_leftQueue.push_back(true); }
  void onLeftButtonUp() { m_leftQueue.push_back(false); }
  void onRightButtonDown() { m_rightButton = true; }
  void onRightButtonUp() { m_rightButton = false; }
  void onMiddleButtonDown() { m_middleButton = true; }
  void onMiddleButtonUp() { m_middleButton = false; }
  size_t getQueuedButtonCount() const { return m_leftQueue.size(); }

  // False for every key while the game window lacks input focus, and for
  // codes outside 0..101.
  bool isKeyDown(int key) const;
  // GUI key code of an engine key code; -1 for keys the GUI does not know.
  int translateKey(int engineKey) const;
  static bool isPrintableCharacter(char ch);

  bool isPadButtonDown(unsigned int pad, unsigned int button) const;
  bool wasAcceptPressed() const;
  bool wasBackPressed() const;
  bool wasStartPressed(unsigned int pad) const;
  static int getDpadLeftButton() { return 13; }
  static int getDpadRightButton() { return 14; }
  // Left stick, -1 .. 0.99997; 0 at rest or without a controller.
  double getPadAxisX(int pad) const;
  double getPadAxisY(int pad) const;
  void rumble(int pad, float strength, float duration);
  bool enableJoystick(int pad);
  void enableJoysticks();
  void releaseJoysticks() {}
  const std::string &getJoystickName(int pad) const;
  const std::string &getJoystickCompanyName(int pad) const;

  // On a first run whose mouse moved like taps on a touch screen, switches
  // the game to touch controls and saves the settings.
  void switchToTouchControls();
  // No touches reach this program: always false.
  bool isTouchActive() const { return m_touchFinger >= 0 && m_timeSinceTouch < 6.0; }

  bool isTrackingFirstRun() const { return m_trackFirstRun; }
  int getJumpCount() const { return m_jumpCount; }

private:
  Input();
  ~Input() = default;
  Input(const Input &) = delete;
  Input &operator=(const Input &) = delete;

  bool padButtonWentDown(int pad, int button) const;

  static Input *s_instance;

  bool m_trackFirstRun = false;
  int m_trackedX = 0, m_trackedY = 0;
  int m_trackedFrames = 0;
  int m_jumpCount = 0;
  double m_restTime = 0.0;
  bool m_leftButton = false, m_rightButton = false, m_middleButton = false;
  int m_touchFinger = -1;
  double m_timeSinceTouch = 1000.0;
  bool m_padButtons[PAD_COUNT][PAD_BUTTONS] = {};
  bool m_previousPadButtons[PAD_COUNT][PAD_BUTTONS] = {};
  std::string m_joystickNames[PAD_COUNT];
  std::string m_joystickCompanyNames[PAD_COUNT];
  std::deque<bool> m_leftQueue;
  int m_keyTable[KEY_COUNT];
};

} // namespace PGUI
