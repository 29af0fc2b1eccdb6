#pragma once

#include <map>

#include "maths/Colour.h"
#include "maths/Point2D.h"
#include "animation/VisualSource.h"

class Animation;
class AnimationListener;
class AnimationPlayer;
class ImageMap;
class NamedCell;
class ViewTransform;

// The drawable picture of a level element or entity: one atlas cell, or a
// keyframe animation playing on its own player, placed in the world with a
// size, angle, flips, tint, optional drop shadow and cropping, and drawn
// through a camera view.
class Sprite {
public:
  Sprite();
  // The copy plays on its own copy of the player.
  Sprite(const Sprite &other);
  Sprite &operator=(const Sprite &other);
  ~Sprite();

  void setPosition(const Point2D &newPosition) { position = newPosition; }
  void setSize(double newSize) { size = newSize; }
  void setSizeRelativeToCell(double relative);
  void setImageMap(ImageMap *map) { imageMap = map; }
  void setCell(int newCell) { cell = newCell; }
  void setFlip(bool x, bool y);
  void setColour(float r, float g, float b, float a);
  void setShadow(bool on, int offsetX, int offsetY);
  void setCrop(bool on, int left, int top, int right, int bottom);
  // Replaces any player with a new one of the animation.
  void setAnimation(Animation *animation, double speed, AnimationListener *listener);
  AnimationPlayer *getAnimationPlayer() const { return player; }
  void updateAnimation();

  // Where and how the picture lands on the screen in one draw.
  struct Placement {
    ImageMap *map = nullptr;
    int cell = 0;
    // Screen position of the pivot, and the pivot in picture pixels.
    float x = 0.0f, y = 0.0f;
    float pivotX = 0.0f, pivotY = 0.0f;
    float angle = 0.0f;
    float scale = 0.0f;
    bool flipX = false, flipY = false;
    // The current frame's opacity (1 for a still picture).
    float opacity = 1.0f;
  };
  // False when nothing would be drawn: no picture, or a cell without size.
  // Selects the cell on the map.
  bool getPlacement(const ViewTransform &view, Placement &out) const;

  void draw(const ViewTransform &view);
  void drawWithColour(const ViewTransform &view, const Colour &newColour);

  void markNeeded() const;
  void getFrameState(ImageMap *&map, int &frameCell, bool &frameFlipX, bool &frameFlipY) const;
  VisualSource getPictureName() const;
  void collectMaxSize(std::map<NamedCell *, double> &sizes) const;
  void countUse(std::map<NamedCell *, int> &uses) const;

  // Extents in picture pixels: of the animation when there is one, else of
  // the still picture; 0 without either.
  int getWidth() const;
  int getHeight() const;
  int getUnscaledWidth() const;
  int getUnscaledHeight() const;
  int getLeft() const;
  int getRight() const;
  int getTop() const;
  int getBottom() const;

  Point2D position;
  double size;
  bool sizeRelativeToCell;
  double relativeSize;
  bool nativeSize;
  int cell;
  double angle;
  bool flipX, flipY;
  AnimationPlayer *player;
  ImageMap *imageMap;
  bool shadow;
  int shadowOffsetX, shadowOffsetY;
  Colour colour;
  bool additive;
  bool crop;
  int cropLeft, cropTop, cropRight, cropBottom;

private:
  // The animation being played, or null.
  const Animation *animation() const;
  // The still picture's map with the sprite's cell selected, or null.
  ImageMap *selectStill() const;
};
