#pragma once

namespace PGUI {

// The game's connection to the Steam client. This platform has no Steam
// client library, so the wrapper behaves as when Steam is not running: every
// query answers false and nothing is sent anywhere. The manager owns it,
// pumps it first in every update and deletes it first.
class PellamSteamworks {
public:
  PellamSteamworks();
  ~PellamSteamworks();

  // Reads the achievements back when user statistics are available.
  void initUserStats();
  // Lets Steam deliver its callbacks.
  void runCallbacks();

  bool isOverlayShown() const { return m_overlayActive; }
  bool isFloatingKeyboardShown() const { return m_floatingKeyboardShown; }
  // False without Steam's utilities interface.
  bool canShowFloatingKeyboard() const;
  // Shows Steam's floating gamepad keyboard over the rectangle (screen
  // pixels); logs "FAILED!!!" when it cannot.
  void showFloatingKeyboard(int x, int y, int width, int height);
  // True once after Steam closed its floating keyboard; never without Steam.
  bool consumeKeyboardDismissed();

  // The "beaverbite" achievement, unlocked at most once per run. Without a
  // Steam client nothing is sent; the calls are only counted.
  static void unlockBeaverBite();
  // How often it was asked for and whether the one unlock happened.
  static int getBeaverBiteRequests() { return s_beaverBiteRequests; }
  static bool isBeaverBiteUnlocked() { return s_beaverBiteUnlocked; }
  // A fresh run, for tests.
  static void resetBeaverBite();

private:
  PellamSteamworks(const PellamSteamworks &) = delete;
  PellamSteamworks &operator=(const PellamSteamworks &) = delete;

  bool m_overlayActive = false;
  bool m_floatingKeyboardShown = false;

  static int s_beaverBiteRequests;
  static bool s_beaverBiteUnlocked;
};

} // namespace PGUI
