#pragma once

#include <memory>
#include <string>

#include "shell/EggTimer.h"

class EngineSound;

// One voice of a sound effect: its file decoded into one engine sound. The
// voice's timer runs for the sample's length and stands for "still playing".
class SoundSample : public PGUI::EggTimer {
public:
  // `ownVolume` is the table's volume, already through the loudness curve.
  explicit SoundSample(const std::string &fileName, float ownVolume = 1.0f);
  ~SoundSample() override;
  SoundSample(const SoundSample &) = delete;
  SoundSample &operator=(const SoundSample &) = delete;

  // Restarts the voice when it sounds.
  void play(float volume, float pan);
  // Halts the channel; the voice is free.
  void stop();
  // The sounds folder's file of that name, ".wav" before ".ogg", else the
  // folder's silence.
  void load();
  void onTimer() override { onTimerExpired(); }
  void onTimerExpired();

  // The sample's file name without folder or extension, as the effect table
  // names it.
  const std::string &getFileName() const { return m_fileName; }
  bool isPlaying() const { return m_playing; }
  bool isLoaded() const { return m_loaded; }
  float getVolume() const { return m_volume; }
  float getPan() const { return m_pan; }
  float getOwnVolume() const { return m_ownVolume; }

private:
  std::unique_ptr<EngineSound> m_sound;
  bool m_playing = false;
  float m_volume = 1.0f;
  float m_pan = 0.0f;
  float m_ownVolume = 1.0f;
  bool m_loaded = false;
  std::string m_fileName;
};
