#include "entity/looks/VisualRepUFOSide.h"

#include "entity/ElementEntity.h"
#include "entity/looks/UFOLights.h"
#include "shell/Timer.h"

VisualRepUFOSide::VisualRepUFOSide() { VisualRepUFOSide::initialise(); }

void VisualRepUFOSide::initialise() {
  VisualRep::initialise();
  m_timeA = 0.0;
  m_timeB = 0.0;
  for (int i = 0; i < 4; ++i)
    m_ringA.push_back(i);
  for (int i = 4; i < 12; ++i)
    m_ringB.push_back(i);
  m_domeColour = Colour(1.0f, 1.0f, 0.5f, 1.0f);
  m_playerTwo = false;
}

VisualRep *VisualRepUFOSide::clone() const {
  VisualRepUFOSide *copy = new VisualRepUFOSide();
  copy->copyBaseFields(*this);
  copy->m_domeColour = m_domeColour;
  copy->m_playerTwo = m_playerTwo;
  return copy;
}

void VisualRepUFOSide::animateLights(ElementEntity &entity, int) {
  const int nA = static_cast<int>(m_ringA.size());
  const int nB = static_cast<int>(m_ringB.size());
  m_timeA += g_stepTime;
  m_timeB += g_stepTime;
  const Colour off = ufolights::off(), lit = ufolights::lit(), dim = ufolights::dim(entity);
  for (int i = 0; i < nA; ++i) {
    entity.setCellColours(i, off);
    entity.setCellColours(i + 12, off);
  }
  for (int i = 4; i < 4 + nB; ++i) {
    entity.setCellColours(i, off);
    entity.setCellColours(i + 12, off);
  }

  const double stepA = 0.5 / nA;
  bool litA = false;
  for (int i = 0; i < nA && !litA; ++i)
    if (m_timeA < (i + 1) * stepA) {
      entity.setCellColours(i, dim);
      entity.setCellColours(i + 12, lit);
      litA = true;
    }
  if (!litA)
    m_timeA = 0.0;

  const double stepB = 0.7 / nB;
  bool litB = false;
  for (int j = 0; j < nB && !litB; ++j)
    if (m_timeB < (j + 1) * stepB) {
      entity.setCellColours(nB - j + 3, dim);
      entity.setCellColours(nB - j + 15, lit);
      litB = true;
    }
  if (!litB)
    m_timeB = 0.0;

  entity.setCellColours(24, m_domeColour);
  entity.setCellColours(25, m_playerTwo ? lit : off);
}
