#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

class EngineSound;
class MusicSong;

// The song of an id of the song table; "none" for any other id.
std::string songName(int id);
// The id 0..7 whose name equals the text exactly, else -1.
int songIdFromName(const std::string &name);

// The level music: eight songs on the engine's music stream. While a level
// plays, auto-play starts them one after another, never the same twice in a
// row unless repetition is asked for.
class MusicSystem {
public:
  static const int SONG_COUNT = 8;

  static MusicSystem *getInstance();
  static void deleteInstance();

  void clearAllowedSongs() { m_allowedIds.clear(); }
  // Ids outside the table are kept but never chosen.
  void addAllowedSong(int id) { m_allowedIds.push_back(id); }
  void requestNewSong(bool value) { m_newSongRequested = value; }
  void setRepeatSameSong(bool value) { m_repeatSameSong = value; }
  void setAutoPlay(bool value) { m_autoPlay = value; }

  // Starts a song of the table now; an id outside the table plays nothing,
  // and the song already playing only goes on.
  void playSong(int id, bool loop);
  // Fades the song out and frees it; at 0 or less it stops at once.
  void fadeOut(double seconds);
  void stop();
  void setVolume(double value);
  void updateVolume();
  void applyVolume(double level);
  // Advances a fade-out, then plays the queued song, and starts the next
  // song when auto-play is on.
  void update(double step);
  void startNextSong();
  // A position in the song ids, or -1 when no allowed song can play.
  int pickSong(int position);

  // The id of the song last started; -1 before the first.
  int getCurrentSongId() const { return m_currentId; }
  bool isCurrentSongLooping() const { return m_loop; }
  double getVolume() const { return m_musicVolume; }
  bool isAutoPlay() const { return m_autoPlay; }
  bool hasSound() const { return m_sound != nullptr; }
  bool isFadingOut() const { return m_fadeOutLength > 0.0; }
  const std::vector<int> &getAllowedSongs() const { return m_allowedIds; }

private:
  MusicSystem();
  ~MusicSystem();
  MusicSystem(const MusicSystem &) = delete;
  MusicSystem &operator=(const MusicSystem &) = delete;

  // Auto-play chooses songs of the table that have not failed to load.
  bool isPlayable(int id) const;
  // The id of the k-th playable allowed entry, or -1.
  int playableAllowed(int k) const;
  void playChosen(int position);

  std::unique_ptr<EngineSound> m_sound;
  int m_currentId = -1;
  int m_currentIndex = -1;
  int m_lastIndex = -1;
  std::vector<std::unique_ptr<MusicSong>> m_songs;
  std::vector<int> m_songIds;
  double m_musicVolume = 1.0;
  double m_fadeOutLength = 0.0;
  double m_fadeElapsed = 0.0;
  int m_queuedId = -1;
  bool m_queuedLoop = false;
  std::vector<int> m_allowedIds;
  bool m_autoPlay = false;
  bool m_newSongRequested = false;
  bool m_repeatSameSong = false;
  bool m_loop = false;
  // Songs whose stream failed, each logged once.
  std::set<int> m_failedIds;

  static MusicSystem *s_instance;
};
