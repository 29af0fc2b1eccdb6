#pragma once

class ViewTransform;

// The play screen's footprints on covered snow. The prints themselves, how
// they are made and how they fade join it with the snow looks; until then
// there is nothing to draw.
class GroundPrints {
public:
  GroundPrints() = default;
  GroundPrints(const GroundPrints &) = delete;
  GroundPrints &operator=(const GroundPrints &) = delete;

  // Every active print, oldest first, through the view.
  void draw(const ViewTransform *view);
};
