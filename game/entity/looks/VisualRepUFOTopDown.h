#pragma once

#include "entity/looks/VisualRep.h"

#include <vector>

// The saucer seen from above: eight lamps round its rim chase each other,
// dim at cell colours 0..7 and lit at 8..15; the second player's marker is
// at 16.
class VisualRepUFOTopDown : public VisualRep {
public:
  VisualRepUFOTopDown();

  // Appends the ring again: only the constructor and clone start empty.
  void initialise() override;
  bool isUFOTopDown() const override { return true; }
  int getType() const override { return 5; }
  VisualRep *clone() const override;
  void prepareStill(ElementEntity &entity) override { animateLights(entity, 0); }
  void update(ElementEntity &entity) override { animateLights(entity, 1); }

  virtual void reservedUfoHookA() {}
  virtual void reservedUfoHookB() {}
  virtual void setPlayerTwo(bool on) { m_playerTwo = on; }
  // The pass flag (0 still, 1 frame) changes nothing.
  virtual void animateLights(ElementEntity &entity, int pass);

  double getTime() const { return m_time; }
  bool isPlayerTwo() const { return m_playerTwo; }
  int getRingLength() const { return static_cast<int>(m_ring.size()); }

private:
  std::vector<int> m_ring;
  double m_time = 0.0;
  bool m_playerTwo = false;
};
