/*
 * Plays the level music one song at a time from a fixed table, with fade-outs and automatic choice
 * of the next song. update() drives it: it first advances a fade, then, with auto-play on, lets
 * startNextSong() act once nothing sounds. A null m_sound means stopped, while one that no longer
 * plays means the song ended or failed to load. Failed ids are remembered and left out of later
 * picks.
 */
#include "core/audio/MusicSystem.h"

#include <algorithm>

#include "core/Options.h"
#include "core/audio/EngineSound.h"
#include "core/audio/MusicSong.h"
#include "data/DebugLog.h"
#include "data/RandomNumbers.h"

MusicSystem *MusicSystem::s_instance = nullptr;

namespace {

struct SongEntry {
  const char *name;
  const char *file;
  double rawVolume;
};

const SongEntry kSongs[MusicSystem::SONG_COUNT] = {
    {"song_a", "a.ogg", 0.7 * 0.93}, {"song_b", "o.ogg", 0.7 * 0.75}, {"song_c", "p.ogg", 0.7 * 1.2},
    {"song_d", "l.ogg", 0.7 * 0.75}, {"song_e", "q.ogg", 0.7 * 0.9},  {"song_f", "r.ogg", 0.7 * 0.9},
    {"song_g", "s.ogg", 0.7 * 0.75}, {"song_h", "b.ogg", 0.7 * 0.85},
};

bool inTable(int id) { return id >= 0 && id < MusicSystem::SONG_COUNT; }

} // namespace

std::string songName(int id) { return inTable(id) ? kSongs[id].name : "none"; }

int songIdFromName(const std::string &name) {
  for (int id = 0; id < MusicSystem::SONG_COUNT; ++id)
    if (name == kSongs[id].name)
      return id;
  return -1;
}

MusicSystem *MusicSystem::getInstance() {
  if (!s_instance)
    s_instance = new MusicSystem();
  return s_instance;
}

void MusicSystem::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

MusicSystem::MusicSystem() : m_musicVolume(musicSettingCurved()) {
  for (int id = 0; id < SONG_COUNT; ++id) {
    m_songs.emplace_back(new MusicSong(kSongs[id].file, kSongs[id].rawVolume));
    m_songIds.push_back(id);
  }
}

MusicSystem::~MusicSystem() = default;

void MusicSystem::applyVolume(double level) {
  if (!m_sound)
    return;
  // Before the first song the id is -1, and the factor 1.0 keeps the table from being read out of
  // range.
  const double song = inTable(m_currentId) ? m_songs[m_currentId]->getVolume() : 1.0;
  const double volume = volumeCurve(level) * m_musicVolume * song;
  m_sound->setVolume((float)std::min(1.0, std::max(0.0, volume)));
}

void MusicSystem::playSong(int id, bool loop) {
  // A script can name any id; only the table's songs exist.
  if (!inTable(id))
    return;
  // The return leaves the loop flag and a running fade as they are.
  if (m_sound && m_sound->isPlaying() && m_currentId == id)
    return;
  // The id must be set before applyVolume(), which reads the song's own volume through it.
  m_currentId = id;
  m_currentIndex = id; // a song's position in the ids is its id
  m_loop = loop;
  // Replacing the pointer destroys the previous sound.
  m_sound = EngineSoundFactory::get()->create();
  applyVolume(1.0);
  const std::string &path = m_songs[id]->getPath();
  if (m_sound->loadMusic(path))
    m_sound->playMusic(loop);
  else if (m_failedIds.insert(id).second)
    DebugLog::getInstance()->write("Song cannot play " + path);
  m_fadeOutLength = 0.0;
  m_fadeElapsed = 0.0;
  m_queuedId = -1;
}

void MusicSystem::fadeOut(double seconds) {
  if (seconds <= 0.0) {
    if (m_sound)
      m_sound->stopMusic();
    m_sound.reset();
    m_fadeOutLength = 0.0;
  } else {
    // A plain fade forgets the queued song, so update() has none to start when the fade ends.
    m_queuedId = -1;
    m_fadeOutLength = seconds;
  }
  m_fadeElapsed = 0.0;
}

void MusicSystem::stop() {
  if (m_sound) {
    m_sound->stopMusic();
    m_sound.reset();
  }
  m_fadeOutLength = 0.0;
  m_fadeElapsed = 0.0;
}

void MusicSystem::setVolume(double value) {
  m_musicVolume = value;
  // During a fade this full level lasts only until the next update().
  applyVolume(1.0);
}

void MusicSystem::updateVolume() { setVolume(musicSettingCurved()); }

void MusicSystem::update(double step) {
  if (m_fadeOutLength > 0.0) {
    m_fadeElapsed += step;
    applyVolume(std::min(1.0, std::max(0.0, 1.0 - m_fadeElapsed / m_fadeOutLength)));
    if (m_fadeElapsed >= m_fadeOutLength) {
      // stop() zeroes the fade length, so this block does not run again next frame, and drops the
      // sound, so the queued song starts on a new one.
      stop();
      if (m_queuedId != -1)
        playSong(m_queuedId, m_queuedLoop);
      m_queuedId = -1;
      m_queuedLoop = false;
    }
  }
  if (m_autoPlay)
    startNextSong();
}

bool MusicSystem::isPlayable(int id) const { return inTable(id) && !m_failedIds.count(id); }

// Finds the k-th playable id of the allowed list, counting from 0. Because of the short-circuit, k
// drops only at playable ids: with 2, 5, 7 allowed and 5 failed, k = 1 skips 5 and gives 7.
int MusicSystem::playableAllowed(int k) const {
  for (int id : m_allowedIds)
    if (isPlayable(id) && k-- == 0)
      return id;
  return -1;
}

// Picks a random allowed song other than the one at the given position, unless it is the only one.
// Gives -1 when no allowed song is playable.
int MusicSystem::pickSong(int position) {
  int n = 0;
  for (int id : m_allowedIds)
    n += isPlayable(id) ? 1 : 0;
  if (n == 0)
    return -1;
  if (n == 1)
    return playableAllowed(0);
  int last = -1;
  if (position >= 0 && position < (int)m_songIds.size()) {
    const int id = m_songIds[position];
    for (int i = 0; i < n; ++i)
      if (playableAllowed(i) == id)
        last = i;
  }
  // The last song is not among the playable ones, so any entry will do. Otherwise the offset runs
  // from 1 to n - 1: with n = 3 and last = 2 it leads to entry 0 or 1, never back to 2.
  if (last < 0)
    return playableAllowed(randomIntRange(0, n));
  // A uniformly chosen other entry of the list.
  return playableAllowed((last + randomIntRange(1, n)) % n);
}

void MusicSystem::playChosen(int position) {
  // With nothing to play, a request for a new song stays pending.
  if (position < 0)
    return;
  m_currentId = m_songIds[position];
  playSong(m_currentId, false);
  m_newSongRequested = false;
}

void MusicSystem::startNextSong() {
  if (m_currentIndex != -1)
    m_lastIndex = m_currentIndex;
  // After stop() or a finished fade there is no sound, so a new pick is made even when the same
  // song is set to repeat.
  if (!m_sound) {
    playChosen(pickSong(m_currentIndex));
    return;
  }
  // A playing song is never cut, even when the level does not allow it.
  if (m_sound->isPlaying())
    return;
  // The playable test keeps a song that failed to load from being tried again every frame.
  if (m_repeatSameSong && !m_newSongRequested && isPlayable(m_currentId)) {
    playSong(m_currentId, false);
    return;
  }
  playChosen(pickSong(m_currentIndex));
}
