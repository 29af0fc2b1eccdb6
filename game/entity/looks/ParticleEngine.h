#pragma once

class ViewTransform;

namespace PGUI {
class Window;
}

// A fixed pool of sprite particles drawing into one window. The pool is
// made up front; so far nothing spawns particles, so no particle is ever
// active and update and draw have nothing to do.
class ParticleEngine {
public:
  ParticleEngine(PGUI::Window *window, int count);
  ~ParticleEngine();
  ParticleEngine(const ParticleEngine &) = delete;
  ParticleEngine &operator=(const ParticleEngine &) = delete;

  // Advances every active particle and recycles finished ones.
  void update();
  // Draws every active particle, oldest first, through the view (null:
  // screen pixels).
  void draw(const ViewTransform *view);

  void setAdditive(bool additive) { m_additive = additive; }
  bool isAdditive() const { return m_additive; }
  PGUI::Window *getWindow() const { return m_window; }
  int getCount() const { return m_count; }
  int getActiveCount() const { return m_activeCount; }

private:
  PGUI::Window *m_window;
  int m_count;
  int m_activeCount = 0;
  bool m_additive = false;
};
