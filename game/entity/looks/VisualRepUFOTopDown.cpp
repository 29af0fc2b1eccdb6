#include "entity/looks/VisualRepUFOTopDown.h"

#include "entity/ElementEntity.h"
#include "entity/looks/UFOLights.h"
#include "shell/Timer.h"

VisualRepUFOTopDown::VisualRepUFOTopDown() { VisualRepUFOTopDown::initialise(); }

void VisualRepUFOTopDown::initialise() {
  VisualRep::initialise();
  m_time = 0.0;
  m_playerTwo = false;
  for (int i = 0; i < 8; ++i)
    m_ring.push_back(i);
}

VisualRep *VisualRepUFOTopDown::clone() const {
  VisualRepUFOTopDown *copy = new VisualRepUFOTopDown();
  copy->copyBaseFields(*this);
  copy->m_playerTwo = m_playerTwo;
  return copy;
}

void VisualRepUFOTopDown::animateLights(ElementEntity &entity, int) {
  // Every lamp steps along the ring, so its length sets the timing; the
  // colour indices stay those of the eight-lamp skeleton.
  const int n = 8;
  m_time += g_stepTime;
  const Colour off = ufolights::off(), lit = ufolights::lit(), dim = ufolights::dim(entity);
  for (int i = 0; i < n; ++i) {
    entity.setCellColours(i, off);
    entity.setCellColours(i + 8, off);
  }
  const double step = 1.0 / n;
  bool on = false;
  for (int j = 0; j < n && !on; ++j)
    if (m_time < (j + 1) * step) {
      entity.setCellColours(j, dim);
      entity.setCellColours(j + 8, lit);
      on = true;
    }
  if (!on)
    m_time = 0.0;
  entity.setCellColours(16, m_playerTwo ? lit : off);
}
