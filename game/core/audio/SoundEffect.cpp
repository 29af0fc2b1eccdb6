/*
 * Plays a one-shot sound on one of a fixed set of voices, each with its own sample file and
 * volume. play() turns down requests that are too quiet or nearly repeat a fresh one, then looks
 * for a silent voice, and only then replaces the quietest. Samples are added first and loaded
 * together.
 */
#include "core/audio/SoundEffect.h"

#include <cmath>

#include "core/Options.h"
#include "core/audio/SoundSample.h"
#include "data/DebugLog.h"
#include "data/RandomNumbers.h"

SoundEffect::SoundEffect(double minTimeApart) : m_minTimeApart(minTimeApart) {}

SoundEffect::~SoundEffect() = default;

SoundSample *SoundEffect::play(float volume, float pan) {
  // An entry without a usable sample has nothing to play.
  const int count = (int)m_samples.size();
  // The empty case must leave here, as the code below divides by count and reads the first voice.
  if (volume < 0.05f || count == 0)
    return nullptr;
  // With 0.1 seconds apart and a voice started 0.04 seconds ago at 0.6, a request at 0.65 is
  // dropped but one at 0.75 goes on.
  for (const std::unique_ptr<SoundSample> &voice : m_samples)
    if (voice->isPlaying() && voice->getElapsed() < m_minTimeApart &&
        std::fabs(voice->getVolume() - volume) < 0.1f)
      return nullptr;
  // A random start varies which sample is heard, and the wrap still tries every voice: with 4
  // voices and first = 3 the order is 3, 0, 1, 2.
  const int first = randomIntRange(0, count);
  for (int k = 0; k < count; ++k) {
    SoundSample *voice = m_samples[(first + k) % count].get();
    if (!voice->isPlaying()) {
      voice->play(volume, pan);
      return voice;
    }
  }
  SoundSample *quietest = m_samples[0].get();
  for (const std::unique_ptr<SoundSample> &voice : m_samples)
    if (voice->getVolume() < quietest->getVolume())
      quietest = voice.get();
  if (volume > 1.01f * quietest->getVolume()) {
    quietest->play(volume, pan);
    return quietest;
  }
  DebugLog::getInstance()->write("no quieter sample");
  return nullptr;
}

void SoundEffect::stop() {
  for (const std::unique_ptr<SoundSample> &voice : m_samples)
    voice->stop();
}

bool SoundEffect::isPlaying() const {
  for (const std::unique_ptr<SoundSample> &voice : m_samples)
    if (voice->isPlaying())
      return true;
  return false;
}

bool SoundEffect::setNeeded(bool value) {
  const bool changed = m_needed != value;
  m_needed = value;
  return changed;
}

void SoundEffect::loadIfNeeded() {
  if (m_needed && !m_loaded)
    load();
}

void SoundEffect::load() {
  for (const std::unique_ptr<SoundSample> &voice : m_samples)
    voice->load();
  m_loaded = true;
}

// Must come before load(): once m_loaded is set, loadIfNeeded() does not load a voice added later.
void SoundEffect::addSample(const std::string &fileName, float volume) {
  m_samples.emplace_back(new SoundSample(fileName, volumeCurveF(volume)));
}
