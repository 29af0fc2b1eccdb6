#pragma once

#include <string>

namespace PGUI {
struct InputEvent;
}

// The developer aid: watches every GUI event, turns developer mode on and
// off when its code word is typed, unlocks every level on a second word,
// and in developer mode lets Tab + digit keys switch debug drawings and a
// screen-size preview. All flags are off in normal play and none is saved.
class Cheats {
public:
  static Cheats *getInstance();
  static void deleteInstance();

  // Sees every GUI event; acts on key presses and typed characters only.
  void onKey(const PGUI::InputEvent &event);

  // Opens every world and level (the catalogue's locks are recomputed) and
  // rebuilds a level select that has been shown.
  // Nothing clears it again while the program runs.
  void unlockAllLevels();

  // True when none of the developer debug flags that block recording level
  // results is set.
  bool noDebugFlagSet() const;

  // The last eight typed characters in 0..z.
  const std::string &getTypedKeys() const { return typedKeys; }

  bool developerMode = false;
  bool allLevelsUnlocked = false;
  bool debugDraw = false;
  bool debugDrawWater = false;
  bool debugDrawPaths = false;
  bool debugDrawSnow = false;
  bool debugDrawQuadTrees = false;
  // Entities draw their rolling circles.
  bool debugDrawRoll = false;
  // 0 off; 1..8 preview 800 x 600, 1024 x 768, 1136 x 640 and 960 x 640,
  // odd values with translucent bars.
  int screenPreview = 0;
  bool eatenSoundOff1 = false;
  bool eatenSoundOff2 = false;
  // Developer debug flags; while one is set no level result is recorded.
  bool resultBlock1 = false;
  bool resultBlock2 = false;
  bool resultBlock3 = false;
  bool resultBlock4 = false;

  static const char *developerCode() { return "quirmab"; }
  static const char *levelWord() { return "gobble"; }

private:
  Cheats();
  Cheats(const Cheats &) = delete;
  Cheats &operator=(const Cheats &) = delete;

  std::string typedKeys;
  std::string typedKeysReset;

  static Cheats *s_instance;
};
