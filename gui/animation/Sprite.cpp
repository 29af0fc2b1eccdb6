/*
 * Turns a sprite's state into draw calls on an ImageMap. getPlacement takes the picture from the
 * player when there is one, else from the still cell, and works out position, pivot, scale, angle
 * and flips; draw passes that result to the map, first for the shadow, then for the picture. The
 * selected cell, blend mode and colour live on the map, which copies of a sprite share, so they
 * are set right before use. The extent getters also prefer the animation, whereas getPictureName
 * looks at the still map first.
 */
#include "animation/Sprite.h"

#include "animation/Animation.h"
#include "animation/AnimationDefs.h"
#include "animation/AnimationPlayer.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/Utilities.h"
#include "graphics/ViewTransform.h"

Sprite::Sprite()
    : position(0.0, 0.0), size(10.0), sizeRelativeToCell(false), relativeSize(1.0),
      nativeSize(false), cell(0), angle(0.0), flipX(false), flipY(false), player(nullptr),
      imageMap(nullptr), shadow(false), shadowOffsetX(0), shadowOffsetY(0),
      colour(1.0f, 1.0f, 1.0f, 1.0f), additive(false), crop(false), cropLeft(0), cropTop(0),
      cropRight(0), cropBottom(0) {}

Sprite::Sprite(const Sprite &other)
    : position(other.position), size(other.size), sizeRelativeToCell(other.sizeRelativeToCell),
      relativeSize(other.relativeSize), nativeSize(other.nativeSize), cell(other.cell),
      angle(other.angle), flipX(other.flipX), flipY(other.flipY),
      player(other.player ? new AnimationPlayer(*other.player) : nullptr),
      imageMap(other.imageMap), shadow(other.shadow), shadowOffsetX(other.shadowOffsetX),
      shadowOffsetY(other.shadowOffsetY), colour(other.colour), additive(other.additive),
      crop(other.crop), cropLeft(other.cropLeft), cropTop(other.cropTop),
      cropRight(other.cropRight), cropBottom(other.cropBottom) {}

Sprite &Sprite::operator=(const Sprite &other) {
  if (this == &other)
    return *this;
  // The new player is built before the old one goes, so an allocation that throws leaves this
  // sprite as it was.
  AnimationPlayer *copy = other.player ? new AnimationPlayer(*other.player) : nullptr;
  delete player;
  player = copy;
  position = other.position;
  size = other.size;
  sizeRelativeToCell = other.sizeRelativeToCell;
  relativeSize = other.relativeSize;
  nativeSize = other.nativeSize;
  cell = other.cell;
  angle = other.angle;
  flipX = other.flipX;
  flipY = other.flipY;
  imageMap = other.imageMap;
  shadow = other.shadow;
  shadowOffsetX = other.shadowOffsetX;
  shadowOffsetY = other.shadowOffsetY;
  colour = other.colour;
  additive = other.additive;
  crop = other.crop;
  cropLeft = other.cropLeft;
  cropTop = other.cropTop;
  cropRight = other.cropRight;
  cropBottom = other.cropBottom;
  return *this;
}

// The sprite owns its player but not its imageMap.
Sprite::~Sprite() { delete player; }

// Has no effect on drawing while nativeSize is set, and a later setSize does not switch it off
// again.
void Sprite::setSizeRelativeToCell(double relative) {
  relativeSize = relative;
  sizeRelativeToCell = true;
}

void Sprite::setFlip(bool x, bool y) {
  flipX = x;
  flipY = y;
}

void Sprite::setColour(float r, float g, float b, float a) { colour.set(r, g, b, a); }

void Sprite::setShadow(bool on, int offsetX, int offsetY) {
  shadow = on;
  shadowOffsetX = offsetX;
  shadowOffsetY = offsetY;
}

void Sprite::setCrop(bool on, int left, int top, int right, int bottom) {
  crop = on;
  cropLeft = left;
  cropTop = top;
  cropRight = right;
  cropBottom = bottom;
}

// Pointers handed out earlier by getAnimationPlayer dangle after this call.
void Sprite::setAnimation(Animation *newAnimation, double speed, AnimationListener *listener) {
  delete player;
  player = new AnimationPlayer(listener, newAnimation, speed);
}

void Sprite::updateAnimation() {
  if (player)
    player->update();
}

const Animation *Sprite::animation() const { return player ? player->getAnimation() : nullptr; }

// Although const, this changes the map's selected cell, which the size getters of the map depend
// on.
ImageMap *Sprite::selectStill() const {
  if (imageMap)
    imageMap->setCell(cell);
  return imageMap;
}

bool Sprite::getPlacement(const ViewTransform &view, Placement &out) const {
  ImageMap *map = imageMap;
  int c = cell;
  bool frameFlipX = false, frameFlipY = false;
  float frameScale = 1.0f, frameAngle = 0.0f, frameOpacity = 1.0f;
  Point2D frameOffset(0.0, 0.0);
  double px = 0.5, py = 0.5;
  if (player) {
    map = player->getImageMap();
    c = player->getCell();
    player->getFrameState(frameFlipX, frameFlipY, frameScale, frameAngle, frameOpacity,
                          frameOffset);
    if (const Animation *a = animation()) {
      px = a->getCenterX();
      py = a->getCenterY();
    }
    // A frame flip mirrors the pivot fraction, 0.3 becoming 0.7, and turns the frame's rotation
    // the other way. Flipped on both axes, the angle is negated twice and comes back.
    if (frameFlipX) {
      px = 1.0 - px;
      frameAngle = -frameAngle;
    }
    if (frameFlipY) {
      py = 1.0 - py;
      frameAngle = -frameAngle;
    }
  }
  if (!map)
    return false;
  // The size calls below read the selected cell, so the selection has to come first.
  map->setCell(c);
  int width = map->getWidth();
  int height = map->getHeight();
  // A missing cell or one without size has nothing to show, and a size
  // taken from it would divide by zero.
  if (width <= 0 || height <= 0)
    return false;

  double scale;
  if (nativeSize) {
    scale = 1.0;
  } else if (sizeRelativeToCell) {
    // The negated test also rejects a NaN. With a scaled relative size of 60 and a cell scale of
    // 0.5, the result is 60 / (2 * 0.5) = 60.
    double fromRaw = map->getCellScale();
    if (!(fromRaw > 0.0))
      return false;
    scale = view.scaleLengthX(relativeSize) / (2.0 * fromRaw);
  } else {
    // Here size is the picture's width in world units: if the view makes it 80 pixels and the
    // picture is 40 wide, the scale is 2. The height follows the same factor.
    scale = view.scaleLengthX(size) / width;
  }

  // The sprite's flip and the frame's flip cancel when both are set. The sprite's flip mirrors the
  // pivot once more, so a pivot of 0.3 flipped by both ends at 0.3 again.
  frameFlipX = frameFlipX != flipX;
  frameFlipY = frameFlipY != flipY;
  float drawAngle = (float)(angle + frameAngle);
  if (flipX)
    px = 1.0 - px;
  if (flipY)
    py = 1.0 - py;

  // The frame's offset turns with the sprite, not with the frame's own angle.
  Point2D offset(frameOffset.x * scale, frameOffset.y * scale);
  offset.rotate(angle);
  // Applied after the offset is taken, so a frame's own scale enlarges the picture without
  // stretching its offset.
  scale *= frameScale;

  out.map = map;
  out.cell = c;
  out.x = (float)(view.worldToScreenX(position.x) + (flipX ? -offset.x : offset.x));
  out.y = (float)(view.worldToScreenY(position.y) + (flipY ? -offset.y : offset.y));
  out.pivotX = (float)(width * px);
  out.pivotY = (float)(height * py);
  out.angle = drawAngle;
  out.scale = (float)scale;
  out.flipX = frameFlipX;
  out.flipY = frameFlipY;
  out.opacity = frameOpacity;
  return true;
}

void Sprite::draw(const ViewTransform &view) {
  Placement p;
  if (!getPlacement(view, p))
    return;
  ImageMap *map = p.map;
  // The pivoted draws below do not read the clip, but a later drawAt on the same map would.
  map->setClipRect(false, 0, 0, 0, 0);
  if (additive)
    map->setAdditiveBlend();
  else
    map->setAlphaBlend();
  // Drawn first so that the picture covers it. Its offset is in screen pixels and does not grow
  // with the view's zoom. With frame opacity 1 and colour.a 0.5 its alpha is 0.175.
  if (shadow) {
    // Centred on the full picture, not on the pivot.
    map->setColour(0.0f, 0.0f, 0.0f, p.opacity * colour.a * 0.35f);
    map->drawCentred(p.x + shadowOffsetX, p.y + shadowOffsetY, p.angle, p.scale, 1.0f, p.flipX,
                     p.flipY);
  }
  // Must be set after the shadow, which leaves the map's colour black.
  map->setColour(colour.r, colour.g, colour.b, p.opacity * colour.a);
  if (crop)
    map->drawPivotedCropped(p.x, p.y, p.pivotX, p.pivotY, p.angle, p.scale, 1.0f, p.flipX,
                            p.flipY, cropLeft, cropTop, cropRight, cropBottom);
  else
    map->drawPivoted(p.x, p.y, p.pivotX, p.pivotY, p.angle, p.scale, p.scale, 1.0f, p.flipX,
                     p.flipY);
  // Puts the map back to normal blending for whoever draws with it next.
  if (additive)
    map->setAlphaBlend();
}

// The new colour stays on the sprite, so later plain draw calls use it too.
void Sprite::drawWithColour(const ViewTransform &view, const Colour &newColour) {
  colour = newColour;
  draw(view);
}

// The still map is marked even while a player supplies the drawn picture.
void Sprite::markNeeded() const {
  if (imageMap)
    imageMap->setNeeded(true);
  if (const Animation *a = animation())
    a->markNeeded();
}

// Reports the picture without selecting the cell on the map. The map given back can be null.
void Sprite::getFrameState(ImageMap *&map, int &frameCell, bool &frameFlipX,
                           bool &frameFlipY) const {
  if (player) {
    map = player->getImageMap();
    frameCell = player->getCell();
    frameFlipX = flipX != player->getFlipX();
    frameFlipY = flipY != player->getFlipY();
    return;
  }
  map = imageMap;
  frameCell = cell;
  frameFlipX = flipX;
  frameFlipY = flipY;
}

// With neither a still map nor a player the result keeps KIND_NONE.
VisualSource Sprite::getPictureName() const {
  VisualSource source;
  if (imageMap) {
    ImageMaps *maps = ImageMaps::getInstance();
    source.setImageName(maps->getCellName(maps->findNamedCell(imageMap, cell)));
  } else if (player) {
    source.setAnimationName(AnimationDefs::getAnimationName(player->getAnimation()));
  }
  return source;
}

// Sizes of 10, 25 and 12 for the same cell leave 25. The plain size is recorded even when
// nativeSize or sizeRelativeToCell decides the drawn one.
void Sprite::collectMaxSize(std::map<NamedCell *, double> &sizes) const {
  if (!imageMap)
    return;
  NamedCell *named = ImageMaps::getInstance()->findNamedCell(imageMap, cell);
  auto it = sizes.find(named);
  if (it == sizes.end())
    sizes[named] = size;
  else
    it->second = maxDouble(it->second, size);
}

void Sprite::countUse(std::map<NamedCell *, int> &uses) const {
  if (!imageMap)
    return;
  NamedCell *named = ImageMaps::getInstance()->findNamedCell(imageMap, cell);
  if (named)
    uses[named]++;
}

// A player without an animation falls through to the still picture.
int Sprite::getWidth() const {
  if (const Animation *a = animation())
    return a->getMaxWidth();
  ImageMap *map = selectStill();
  return map ? map->getWidth() : 0;
}

int Sprite::getHeight() const {
  if (const Animation *a = animation())
    return a->getMaxHeight();
  ImageMap *map = selectStill();
  return map ? map->getHeight() : 0;
}

// For an animation this is the same value as getWidth; just the still picture has a separate
// unscaled size.
int Sprite::getUnscaledWidth() const {
  if (const Animation *a = animation())
    return a->getMaxWidth();
  ImageMap *map = selectStill();
  return map ? roundToInt(map->getUnscaledWidth()) : 0;
}

int Sprite::getUnscaledHeight() const {
  if (const Animation *a = animation())
    return a->getMaxHeight();
  ImageMap *map = selectStill();
  return map ? roundToInt(map->getUnscaledHeight()) : 0;
}

// The division comes before the negation, so left and right stay symmetric: a width of 5 gives -2
// and 2.
int Sprite::getLeft() const {
  if (const Animation *a = animation())
    return a->getExtentX1();
  ImageMap *map = selectStill();
  return map ? -(map->getWidth() / 2) : 0;
}

int Sprite::getRight() const {
  if (const Animation *a = animation())
    return a->getExtentX2();
  ImageMap *map = selectStill();
  return map ? map->getWidth() / 2 : 0;
}

int Sprite::getTop() const {
  if (const Animation *a = animation())
    return a->getExtentY1();
  ImageMap *map = selectStill();
  return map ? -(map->getHeight() / 2) : 0;
}

int Sprite::getBottom() const {
  if (const Animation *a = animation())
    return a->getExtentY2();
  ImageMap *map = selectStill();
  return map ? map->getHeight() / 2 : 0;
}
