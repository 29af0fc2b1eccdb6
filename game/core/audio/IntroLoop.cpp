/*
 * Plays one looping sample whose volume combines a fade level with the music setting. Starting a
 * fade sets its direction, length and elapsed time; update() must then be called with the time
 * step to move it on. Both directions share one length and one elapsed time, so a new fade
 * restarts the count.
 */
#include "core/audio/IntroLoop.h"

#include <algorithm>

#include "core/Options.h"
#include "core/audio/EngineSound.h"
#include "data/Paths.h"

IntroLoop *IntroLoop::s_instance = nullptr;

IntroLoop *IntroLoop::getInstance() {
  if (!s_instance)
    s_instance = new IntroLoop();
  return s_instance;
}

void IntroLoop::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
  // A start-up stopped before the loop was made leaves its decoding behind.
  EngineSoundFactory::get()->dropReadAheads();
}

namespace {
std::string loopPath() { return Paths::getInstance()->getSoundsFolder() + "loop.ogg"; }
} // namespace

void IntroLoop::readAhead() {
  // An existing instance loaded the loop in its constructor, so nothing would take over a second
  // decoding.
  if (!s_instance)
    EngineSoundFactory::get()->readAheadSample(loopPath());
}

IntroLoop::IntroLoop()
    : m_sound(EngineSoundFactory::get()->create()),
      m_musicVolume(musicSettingCurved()) {
  m_sound->loadSample(loopPath(), true);
}

IntroLoop::~IntroLoop() = default;

void IntroLoop::setFadeLevel(double level) {
  // The level is scaled by 0.7 before the curve; the setting is already curved and multiplies the
  // result.
  const double volume = volumeCurve(level * 0.7) * m_musicVolume;
  m_sound->setVolume((float)std::min(1.0, std::max(0.0, volume)));
}

void IntroLoop::play() {
  m_fadeOutRunning = false;
  m_fadeInRunning = false;
  setFadeLevel(1.0);
  if (!m_sound->isPlaying())
    m_sound->playSample();
}

void IntroLoop::playFadeIn(double seconds) {
  m_fadeLength = seconds;
  m_fadeOutRunning = false;
  if (seconds > 0.0) {
    m_fadeInRunning = true;
    m_fadeElapsed = 0.0;
    // Silence is set before the start, so a fresh loop is not heard at its old volume first.
    setFadeLevel(0.0);
    // A loop that sounds already goes on at the new volume.
    m_sound->playSample();
  } else {
    m_fadeInRunning = false;
    setFadeLevel(1.0);
    if (!m_sound->isPlaying())
      m_sound->playSample();
  }
}

void IntroLoop::fadeOut(double seconds) {
  m_fadeLength = seconds;
  if (seconds > 0.0) {
    m_fadeOutRunning = true;
    m_fadeInRunning = false;
    m_fadeElapsed = 0.0;
  } else {
    m_fadeOutRunning = false;
    m_sound->stopSample();
  }
}

void IntroLoop::updateVolume() {
  m_musicVolume = musicSettingCurved();
  // A running fade replaces this full level at its next update().
  setFadeLevel(1.0);
}

void IntroLoop::update(double step) {
  if (m_fadeOutRunning) {
    m_fadeElapsed += step;
    // After fadeOut(2.0), steps adding up to 0.5 give a level of 1 - 0.5 / 2 = 0.75. The clamp
    // catches a last step that overshoots the length.
    setFadeLevel(std::min(1.0, std::max(0.0, 1.0 - m_fadeElapsed / m_fadeLength)));
    if (m_fadeElapsed >= m_fadeLength) {
      m_fadeOutRunning = false;
      m_sound->stopSample();
    }
  } else if (m_fadeInRunning) {
    m_fadeElapsed += step;
    setFadeLevel(std::min(1.0, std::max(0.0, m_fadeElapsed / m_fadeLength)));
    if (m_fadeElapsed >= m_fadeLength)
      m_fadeInRunning = false;
  }
}

bool IntroLoop::isPlaying() const { return m_sound->isPlaying(); }
