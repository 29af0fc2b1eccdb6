#pragma once

class SoundSample;

// One named one-shot sound of the effect table. Its voices and files join
// with the sound system; until then a play starts nothing.
class SoundEffect {
public:
  SoundEffect() = default;
  virtual ~SoundEffect() = default;
  SoundEffect(const SoundEffect &) = delete;
  SoundEffect &operator=(const SoundEffect &) = delete;

  // The voice started, or null when none was.
  virtual SoundSample *play(float volume, float pan);
  // Silences every voice of the effect that is sounding.
  virtual void stop();
  // True while a voice of the effect is sounding.
  virtual bool isPlaying() const;
  // True when the flag changed.
  bool setNeeded(bool value);
  bool isNeeded() const { return m_needed; }

private:
  bool m_needed = false;
};
