#pragma once

class ElementEntity;

// One named looping sound that entities keep running while they live. Its
// shared voices join with the sound system; until then no voice is held.
class LoopSound {
public:
  LoopSound() = default;
  virtual ~LoopSound() = default;
  LoopSound(const LoopSound &) = delete;
  LoopSound &operator=(const LoopSound &) = delete;

  // Called every frame with the voice the entity got last time (-1 for
  // none); the voice it holds now, or -1.
  virtual int play(float volume, float pan, int voiceIndex, ElementEntity *entity);
  // Stops that voice, whoever holds it.
  virtual void stopVoice(int voiceIndex);
  // True when the flag changed.
  bool setNeeded(bool value);
  bool isNeeded() const { return m_needed; }

private:
  bool m_needed = false;
};
