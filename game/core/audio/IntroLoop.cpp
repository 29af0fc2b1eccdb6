#include "core/audio/IntroLoop.h"

IntroLoop *IntroLoop::s_instance = nullptr;

IntroLoop *IntroLoop::getInstance() {
  if (!s_instance)
    s_instance = new IntroLoop();
  return s_instance;
}

void IntroLoop::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void IntroLoop::play() { m_playing = true; }

void IntroLoop::update(double) {}
