#pragma once

class Camera;

// What a view carries through the draw passes while a sub-level transition
// blends two cameras; every pass outside a transition uses the defaults.
struct ViewParams {
  bool active = false;
  double progress = 0.0;
  // The other view comes from transitionCamera instead of playCamera.
  bool reverse = false;
  // Factor between the scales of the two views.
  double ratio = 1.0;
  Camera *playCamera = nullptr;
  Camera *transitionCamera = nullptr;
};
