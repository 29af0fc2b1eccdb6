#pragma once

// The developer aid: flags that switch debug drawings on and that unlock
// every level. All are off in normal play.
class Cheats {
public:
  static Cheats *getInstance();
  static void deleteInstance();

  // Opens every world and level (the catalogue's locks are recomputed).
  // Nothing clears it again while the program runs.
  void unlockAllLevels();

  // True when none of the developer debug flags that block recording level
  // results is set.
  bool noDebugFlagSet() const;

  bool allLevelsUnlocked = false;
  // Developer debug flags; while one is set no level result is recorded.
  bool resultBlock1 = false;
  bool resultBlock2 = false;
  bool resultBlock3 = false;
  bool resultBlock4 = false;

private:
  Cheats() = default;
  Cheats(const Cheats &) = delete;
  Cheats &operator=(const Cheats &) = delete;

  static Cheats *s_instance;
};
