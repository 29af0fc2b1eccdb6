#pragma once

#include <memory>
#include <string>
#include <vector>

class SoundSample;

// One named one-shot sound of the effect table: a fixed pool of voices.
class SoundEffect {
public:
  explicit SoundEffect(double minTimeApart = 0.1);
  virtual ~SoundEffect();
  SoundEffect(const SoundEffect &) = delete;
  SoundEffect &operator=(const SoundEffect &) = delete;

  // The voice started, or null when none was: too quiet, a near-duplicate
  // of a voice just started, or every voice louder.
  virtual SoundSample *play(float volume, float pan);
  // Silences every voice of the effect that is sounding.
  virtual void stop();
  // True while a voice of the effect is sounding.
  virtual bool isPlaying() const;
  // True when the flag changed.
  bool setNeeded(bool value);
  bool isNeeded() const { return m_needed; }
  void loadIfNeeded();
  void load();
  bool isLoaded() const { return m_loaded; }
  // `volume` is the table's, before the loudness curve.
  void addSample(const std::string &fileName, float volume);

  double getMinTimeApart() const { return m_minTimeApart; }
  size_t getSampleCount() const { return m_samples.size(); }
  SoundSample *getSample(size_t index) const { return m_samples[index].get(); }

private:
  std::vector<std::unique_ptr<SoundSample>> m_samples;
  double m_minTimeApart = 0.1;
  bool m_needed = false;
  bool m_loaded = false;
};
