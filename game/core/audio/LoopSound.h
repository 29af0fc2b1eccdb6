#pragma once

#include <memory>
#include <string>
#include <vector>

class LoopVoiceHolder;
class LoopVoice;

// One named looping sound that entities keep running while they live; its
// voices are shared by every entity that uses it.
class LoopSound {
public:
  // `volume` is the table's, before the loudness curve.
  LoopSound(const std::string &fileName = std::string(), int voices = 0, float volume = 1.0f);
  virtual ~LoopSound();
  LoopSound(const LoopSound &) = delete;
  LoopSound &operator=(const LoopSound &) = delete;

  // Called every frame with the voice the entity got last time (-1 for
  // none); the voice it holds now, or -1.
  virtual int play(float volume, float pan, int voiceIndex, LoopVoiceHolder *entity);
  // Stops that voice, whoever holds it.
  virtual void stopVoice(int voiceIndex);
  virtual void stopAll();
  // Stops the voices that entity holds; a stolen voice is its new holder's.
  void releaseEntity(const LoopVoiceHolder *entity);
  // True when the flag changed.
  bool setNeeded(bool value);
  bool isNeeded() const { return m_needed; }
  void loadIfNeeded();
  void load();
  bool isLoaded() const { return m_loaded; }

  size_t getVoiceCount() const { return m_voices.size(); }
  LoopVoice *getVoice(size_t index) const { return m_voices[index].get(); }

private:
  std::vector<std::unique_ptr<LoopVoice>> m_voices;
  bool m_needed = false;
  bool m_loaded = false;
};
