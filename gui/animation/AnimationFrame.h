#pragma once

class ImageMap;
class NamedCell;

// One keyframe of an animation: an atlas cell shown for a share of the
// animation's time, with the offset, angle, scale and opacity it is drawn at.
class AnimationFrame {
public:
  AnimationFrame();

  // Set when the frame was given by cell name; not owned.
  NamedCell *namedCell;
  // Not owned; null when the frame names no known atlas.
  ImageMap *imageMap;
  int cell;
  // Share of the animation's total time, after normalisation.
  double timeFraction;
  // The time as given: a weight relative to the other frames.
  double time;
  bool flipX, flipY;
  // In picture pixels, before the sprite's scale.
  double offsetX, offsetY;
  float angle;
  float scale;
  float opacity;
  // Offset, angle, scale and opacity move towards the next frame.
  bool interpolate;
  bool smoothIn, smoothOut;
  int priority;
};
