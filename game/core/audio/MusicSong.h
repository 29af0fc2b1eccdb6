#pragma once

#include <string>

// One song of the level music: its stream, preloaded when the song is made,
// and its volume through the loudness curve.
class MusicSong {
public:
  MusicSong(const std::string &fileName, double rawVolume);

  const std::string &getPath() const { return m_path; }
  double getVolume() const { return m_volume; }

private:
  std::string m_path;
  double m_volume;
};
