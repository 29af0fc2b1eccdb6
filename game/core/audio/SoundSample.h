#pragma once

#include <string>

// One voice of a sound effect: a sample file loaded for playing. The mixer
// side joins with the sound system; a voice is known by its file so far.
class SoundSample {
public:
  explicit SoundSample(const std::string &fileName);
  virtual ~SoundSample() = default;
  SoundSample(const SoundSample &) = delete;
  SoundSample &operator=(const SoundSample &) = delete;

  // The sample's file name without folder or extension, as the effect table
  // names it.
  const std::string &getFileName() const { return m_fileName; }

private:
  std::string m_fileName;
};
