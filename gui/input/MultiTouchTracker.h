#pragma once

#include <cstddef>
#include <list>
#include <map>

// The active touches by finger id. The engine delivers no touch events, so
// in this program the set stays empty; the player's controller walks it
// every frame and finds nothing.
class MultiTouchTracker {
public:
  struct Touch {
    int fingerId = -1;
    int x = 0, y = 0;
    int startX = 0, startY = 0;
  };

  static MultiTouchTracker *getInstance();
  static void deleteInstance();

  // Puts the walk on the first touch.
  void rewind();
  // The touch at the walk position, advancing it; null at the end.
  Touch *nextTouch();

  size_t getTouchCount() const { return m_touches.size(); }

private:
  MultiTouchTracker() : m_walk(m_touches.end()) {}
  ~MultiTouchTracker();
  MultiTouchTracker(const MultiTouchTracker &) = delete;
  MultiTouchTracker &operator=(const MultiTouchTracker &) = delete;

  static MultiTouchTracker *s_instance;

  std::map<int, Touch *> m_touches; // owned
  std::map<int, Touch *>::iterator m_walk;
  std::list<Touch *> m_ended; // owned
};
