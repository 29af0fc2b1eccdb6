#pragma once

#include "entity/looks/VisualRep.h"
#include "maths/Colour.h"

#include <vector>

// The side-view saucer's look: chasing lights over its skeleton, written
// into the entity's cell colours. Ring A's four lamps are dim at 0..3 and
// lit at 12..15, ring B's eight dim at 4..11 and lit at 16..23 (running the
// other way), the dome at 24 and the second player's marker at 25.
class VisualRepUFOSide : public VisualRep {
public:
  VisualRepUFOSide();

  void initialise() override;
  bool isUFOSide() const override { return true; }
  int getType() const override { return 4; }
  VisualRep *clone() const override;
  void prepareStill(ElementEntity &entity) override { animateLights(entity, 0); }
  void update(ElementEntity &entity) override { animateLights(entity, 1); }

  virtual void reservedUfoHookA() {}
  virtual void reservedUfoHookB() {}
  virtual void setDomeColour(const Colour &colour) { m_domeColour = colour; }
  virtual void setPlayerTwo(bool on) { m_playerTwo = on; }
  // The pass flag (0 still, 1 frame) changes nothing.
  virtual void animateLights(ElementEntity &entity, int pass);

  double getTimeA() const { return m_timeA; }
  double getTimeB() const { return m_timeB; }
  bool isPlayerTwo() const { return m_playerTwo; }
  const Colour &getDomeColour() const { return m_domeColour; }

private:
  std::vector<int> m_ringA;
  std::vector<int> m_ringB;
  double m_timeA = 0.0;
  double m_timeB = 0.0;
  Colour m_domeColour;
  bool m_playerTwo = false;
};
