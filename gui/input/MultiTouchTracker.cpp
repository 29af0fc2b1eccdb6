/*
 * Holds a lazily created singleton whose touches are walked through one shared iterator: call
 * rewind, then nextTouch until it returns null.
 */
#include "input/MultiTouchTracker.h"

MultiTouchTracker *MultiTouchTracker::s_instance = nullptr;

MultiTouchTracker *MultiTouchTracker::getInstance() {
  if (!s_instance)
    s_instance = new MultiTouchTracker();
  return s_instance;
}

void MultiTouchTracker::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

MultiTouchTracker::~MultiTouchTracker() {
  for (auto &entry : m_touches)
    delete entry.second;
  for (Touch *touch : m_ended)
    delete touch;
}

void MultiTouchTracker::rewind() { m_walk = m_touches.begin(); }

MultiTouchTracker::Touch *MultiTouchTracker::nextTouch() {
  // The constructor also sets the walk to the end, so calling this before rewind gives null.
  if (m_walk == m_touches.end())
    return nullptr;
  Touch *touch = m_walk->second;
  ++m_walk;
  return touch;
}
