#pragma once

#include <string>

// The song of an id of the song table; "none" for any other id.
std::string songName(int id);
// The id 0..7 whose name equals the text exactly, else -1.
int songIdFromName(const std::string &name);

// The level music. Levels and their songs join later; until then no song
// is queued and the per-frame step has nothing to advance.
class MusicSystem {
public:
  static MusicSystem *getInstance();
  static void deleteInstance();

  // Advances a fade-out, then plays the queued song, and starts the next
  // song when auto-play is on.
  void update(double seconds);

  // Starts a song of the table now; an id outside the table plays nothing,
  // and the song already playing only goes on. The files join with the
  // song table, so the song is only noted as started.
  void playSong(int id, bool loop);
  // The id of the song last started; -1 before the first.
  int getCurrentSongId() const { return m_currentId; }
  bool isCurrentSongLooping() const { return m_loop; }
  // While set and no new song is asked for, a level song that ends plays
  // again instead of the next one of its list.
  void setRepeatSameSong(bool repeat) { m_repeatSameSong = repeat; }
  bool getRepeatSameSong() const { return m_repeatSameSong; }
  void setVolume(double value) { m_musicVolume = value; }
  // Fades the level song out over that many seconds.
  void fadeOut(double seconds) { m_fadeOutTime = seconds; }
  double getFadeOutTime() const { return m_fadeOutTime; }
  // Whether the next allowed level song starts by itself.
  void setAutoPlay(bool on) { m_autoPlay = on; }
  bool isAutoPlay() const { return m_autoPlay; }
  double getVolume() const { return m_musicVolume; }

private:
  MusicSystem() = default;
  MusicSystem(const MusicSystem &) = delete;
  MusicSystem &operator=(const MusicSystem &) = delete;

  int m_currentId = -1;
  bool m_loop = false;
  bool m_repeatSameSong = false;
  double m_musicVolume = 1.0;
  double m_fadeOutTime = 0.0;
  bool m_autoPlay = false;

  static MusicSystem *s_instance;
};
