#pragma once

// Told when every level has been opened at once, so a screen that shows the
// locks can rebuild them. The level select implements it and installs itself
// while it exists; core never sees that screen.
class LevelLocksListener {
public:
  virtual ~LevelLocksListener() {}

  virtual void levelLocksOpened() = 0;

  // Null when none is installed. Not owned.
  static LevelLocksListener *get();
  static void install(LevelLocksListener *listener);
  // Clears the listener only when it is the installed one.
  static void remove(LevelLocksListener *listener);

private:
  static LevelLocksListener *s_listener;
};
