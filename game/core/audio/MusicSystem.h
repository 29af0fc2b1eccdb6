#pragma once

// The level music. Levels and their songs join later; until then no song
// is queued and the per-frame step has nothing to advance.
class MusicSystem {
public:
  static MusicSystem *getInstance();
  static void deleteInstance();

  // Advances a fade-out, then plays the queued song, and starts the next
  // song when auto-play is on.
  void update(double seconds);

private:
  MusicSystem() = default;
  MusicSystem(const MusicSystem &) = delete;
  MusicSystem &operator=(const MusicSystem &) = delete;

  static MusicSystem *s_instance;
};
