#pragma once

#include "entity/looks/VisualRep.h"

// The clay goo's look: it draws nothing itself, but every frame copies the
// tint of the entity's colour modifier into cell colour 0, so the goo's clay
// cells take on the colour of what it has eaten.
class VisualRepClayGoo : public VisualRep {
public:
  VisualRepClayGoo() = default;

  int getType() const override { return 6; }
  VisualRep *clone() const override;
  void prepareStill(ElementEntity &entity) override { updateTint(entity, 0); }
  void update(ElementEntity &entity) override { updateTint(entity, 1); }

  virtual void reservedGooHookA() {}
  virtual void reservedGooHookB() {}
  // The pass flag (0 still, 1 frame) changes nothing.
  virtual void updateTint(ElementEntity &entity, int pass);
};
