#pragma once

class ElementEntity;

// Raises the mass of an entity stuck in a can-get-stuck area while it
// presses against something, so it can push its way out.
class StuckMassBooster {
public:
  StuckMassBooster();

  // The per-frame step over the entity's body; dt in seconds. Nothing
  // without a body.
  void update(ElementEntity &entity, double dt);

  bool inside = false;
  bool contact = false;
  double timeInArea = 0.0;
  ElementEntity *partner = nullptr;
  double baseMass = 0.0;
  double multiplier = 1.0;
  int areaIndex = -1;
  double stuckTime = 0.0;

private:
  // Whether the entity has stayed in one can-get-stuck area for as long as
  // that area allows.
  bool isAreaStuck(const ElementEntity &entity, double dt);
};
