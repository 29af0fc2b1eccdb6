#pragma once

#include "animation/VisualSource.h"
#include "maths/Colour.h"
#include "world/ElementRect.h"

class NamedCell;
class Sprite;

// The level's scenery: an atlas picture or a keyframe animation placed with
// an angle, a size, flips, cropped edges and a tint. A plain picture is drawn
// straight from its cell; an animation, or a picture with cropped edges,
// through a sprite. Decorations are never updated: the engine gives all
// decorations of one animation a shared sprite and advances it once a frame.
class ElementDecoration : public ElementRect {
public:
  // At (0, 0), nothing to show, no flips or clipping, opaque white, 50 by 50.
  ElementDecoration();
  // Deletes the sprite unless it is shared.
  ~ElementDecoration() override;

  std::string getDebugName() const override;
  int getElementType() const override { return TYPE_DECORATION; }
  int getUpdateClass() const override { return UPDATE_NEVER; }
  void markImagesUsed() override;
  // The sprite counts its own cells; a plain picture counts once.
  void collectImageUseCounts(std::map<NamedCell *, int> &cellUses,
                             std::map<MipSet *, int> &mipSetUses) override;
  // The sprite records its own; a plain picture keeps the larger of its
  // entry and this decoration's width.
  void collectImageSizes(std::map<NamedCell *, double> &cellSizes,
                         std::map<MipSet *, double> &mipSetSizes) override;

  double getAngle() const override { return m_angle; }
  void setAngle(double degrees) override { m_angle = degrees; }
  void rotate(double degrees) override { m_angle += degrees; }
  // The bounds are the square of the radius around the centre, so that any
  // angle stays inside them.
  double getLeft() const override { return getX() - m_radius; }
  double getRight() const override { return getX() + m_radius; }
  double getTop() const override { return getY() - m_radius; }
  double getBottom() const override { return getY() + m_radius; }
  double getDiagonal() const override { return 2.0 * m_radius; }
  double getRadius() const override { return m_radius; }
  void scale(double factor) override;
  // Clipping and a free aspect ratio exclude each other: with a margin set
  // these do nothing, otherwise the size becomes explicit.
  void scaleWidth(double factor) override;
  void scaleHeight(double factor) override;
  // Without an explicit size the height follows the picture; then the radius.
  void recalcSize() override;

  void draw(const ViewTransform *view) override;
  boost::shared_ptr<Element> clone() const override;

  // The content file's record, coded against the previous decoration of the
  // list (ContentRecordState).
  void readBinary(BinaryFile &file, int version) override;
  void writeBinary(BinaryFile &file) override;
  void readXml(XmlElement &element) override;
  void writeXml(XmlElement &element) override;

  bool hasVisual() const { return m_sprite || m_picture; }
  Sprite *getSprite() const { return m_sprite; }
  // Takes the sprite as it is; the caller settles who deletes the old one.
  void setSprite(Sprite *sprite) { m_sprite = sprite; }
  // A shared sprite belongs to the engine.
  void setSpriteShared(bool shared) { m_spriteShared = shared; }
  bool isSpriteShared() const { return m_spriteShared; }

  // Kind 1 a picture name, kind 2 an animation name; others do nothing.
  void setVisualSource(const VisualSource &source);
  // No picture for an unknown name.
  void setPictureByName(const std::string &name);
  // Drops the sprite; with a margin set the cell goes into a new sprite,
  // otherwise it is kept as the plain picture.
  void setPicture(NamedCell *cell);
  NamedCell *getPicture() const { return m_picture; }
  // A new sprite playing the animation; the picture goes.
  void setAnimationByName(const std::string &name);
  // Margins in the picture's unscaled pixels. All clear with an explicit
  // size; a pair that would cut the whole picture away is cleared. A plain
  // picture stays plain until the next setPicture.
  void setClip(int left, int top, int right, int bottom);
  void setFlipX(bool flip) { m_flipX = flip; }
  void setFlipY(bool flip) { m_flipY = flip; }
  // The height follows the picture again.
  void useNaturalHeight();
  // The picture's own width.
  void setNaturalWidth();
  void setColour(const Colour &colour) { m_colour = colour; }
  int getClipLeft() const { return m_clipLeft; }
  int getClipTop() const { return m_clipTop; }
  int getClipRight() const { return m_clipRight; }
  int getClipBottom() const { return m_clipBottom; }
  bool getFlipX() const { return m_flipX; }
  bool getFlipY() const { return m_flipY; }
  const Colour &getColour() const { return m_colour; }
  bool isExplicitSize() const { return m_explicitSize; }
  // From the sprite, else from the picture, else empty.
  VisualSource getVisualSource() const;
  void drawSprite(const ViewTransform *view);

private:
  ElementDecoration(const ElementDecoration &other);

  void dropSprite();
  bool anyClip() const;
  // The picture's width and height in pixels: of the sprite, else of the
  // picture's untrimmed cell; 0 without either.
  void pictureSize(double &width, double &height) const;
  void updateRadius();
  void drawPicture(const ViewTransform *view);

  Sprite *m_sprite = nullptr;
  bool m_spriteShared = false;
  NamedCell *m_picture = nullptr;
  double m_angle = 0.0;
  bool m_flipX = false;
  bool m_flipY = false;
  int m_clipLeft = 0;
  int m_clipRight = 0;
  int m_clipTop = 0;
  int m_clipBottom = 0;
  Colour m_colour;
  bool m_explicitSize = false;
  double m_radius;
};
