#include "core/audio/MusicSystem.h"

MusicSystem *MusicSystem::s_instance = nullptr;

namespace {

const char *const kSongNames[] = {"redcat",      "medieval",   "backseatboogie",   "groovybossa",
                                  "hesgotstuff", "jacksstomp", "sheikhandshimmer", "meditation"};
const int kSongCount = 8;

} // namespace

std::string songName(int id) { return id >= 0 && id < kSongCount ? kSongNames[id] : "none"; }

int songIdFromName(const std::string &name) {
  for (int id = 0; id < kSongCount; ++id)
    if (name == kSongNames[id])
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

void MusicSystem::update(double) {}

void MusicSystem::playSong(int id, bool loop) {
  // A script can name any id; only the table's songs exist.
  if (id < 0 || id >= kSongCount || id == m_currentId)
    return;
  m_currentId = id;
  m_loop = loop;
}
