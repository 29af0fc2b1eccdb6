/*
 * Keeps a piece of scenery as either a sprite or a plain atlas cell, and draws, measures, saves
 * and loads it through whichever is set; the sprite is asked first. Margins must be in place
 * before a picture is set, because they decide which of the two forms it takes. Binary records
 * hold differences against the running values in ContentRecordState, so a list has to be read in
 * the order it was written, with reader and writer moving those values alike.
 */
#include "world/ElementDecoration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "KGraphicSDL.h"
#include "animation/AnimationDefs.h"
#include "animation/Sprite.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/BinaryFile.h"
#include "data/Utilities.h"
#include "data/XmlElement.h"
#include "graphics/ViewTransform.h"
#include "world/ContentRecordState.h"
#include "world/RecordCheck.h"

namespace {

const double kNewSide = 50.0;

// Picture modes of the binary record.
enum PictureMode { SAME_PICTURE = 0, PICTURE_INDEX = 1, ANIMATION = 2, NO_PICTURE = 3 };

// The running sums of a damaged file may leave the int range; they wrap
// instead of overflowing, which would be undefined.
int32_t addWrapped(int32_t a, int32_t b) {
  // Unsigned sums are taken modulo 2^32: 2147483647 plus 1 becomes -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The writer's counterpart of addWrapped: adding a wrapped difference back gives the original
// value. 2000000000 minus -2000000000 is stored as -294967296, and -2000000000 plus that wraps
// round to 2000000000 again.
int32_t subtractWrapped(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

float clampUnit(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

} // namespace

// The radius has no initial value in the class, so it is worked out here: 50 by 50 gives 0.5 *
// sqrt(5000), about 35.36.
ElementDecoration::ElementDecoration() : ElementRect(kNewSide, kNewSide) { updateRadius(); }

ElementDecoration::ElementDecoration(const ElementDecoration &other)
    : ElementRect(other), m_sprite(other.m_sprite), m_spriteShared(other.m_spriteShared),
      m_picture(other.m_picture), m_angle(other.m_angle), m_flipX(other.m_flipX),
      m_flipY(other.m_flipY), m_clipLeft(other.m_clipLeft), m_clipRight(other.m_clipRight),
      m_clipTop(other.m_clipTop), m_clipBottom(other.m_clipBottom), m_colour(other.m_colour),
      m_explicitSize(other.m_explicitSize), m_radius(other.m_radius) {
  // So far the pointer is only copied. A sprite of its own must be duplicated, or both destructors
  // would delete the same one; a shared sprite stays shared, and the copied flag keeps both from
  // deleting it.
  if (m_sprite && !m_spriteShared)
    m_sprite = new Sprite(*other.m_sprite);
}

ElementDecoration::~ElementDecoration() { dropSprite(); }

// The copy constructor is private, so boost::make_shared could not reach it; a member has to call
// new.
boost::shared_ptr<Element> ElementDecoration::clone() const {
  return boost::shared_ptr<Element>(new ElementDecoration(*this));
}

std::string ElementDecoration::getDebugName() const {
  const VisualSource source = getVisualSource();
  if (source.kind == VisualSource::KIND_IMAGE)
    return "Decoration " + source.getImageName();
  if (source.kind == VisualSource::KIND_ANIMATION)
    return "Decoration " + source.getAnimationName();
  return "Decoration ";
}

void ElementDecoration::markImagesUsed() {
  if (m_sprite)
    m_sprite->markNeeded();
  else if (m_picture)
    m_picture->markNeeded();
}

void ElementDecoration::collectImageUseCounts(std::map<NamedCell *, int> &cellUses,
                                              std::map<MipSet *, int> &) {
  if (m_sprite)
    m_sprite->countUse(cellUses);
  else if (m_picture)
    ++cellUses[m_picture];
}

void ElementDecoration::collectImageSizes(std::map<NamedCell *, double> &cellSizes,
                                          std::map<MipSet *, double> &) {
  if (m_sprite) {
    m_sprite->collectMaxSize(cellSizes);
    return;
  }
  if (!m_picture)
    return;
  // The result does not depend on the order of the calls: two decorations of one cell, 40 and 120
  // wide, leave 120 either way.
  auto found = cellSizes.find(m_picture);
  if (found == cellSizes.end())
    cellSizes[m_picture] = getWidth();
  else
    found->second = std::max(found->second, getWidth());
}

// May be called without a sprite, since deleting null does nothing. The shared flag falls as well:
// left set, it would keep the next sprite, made by this decoration, from being deleted.
void ElementDecoration::dropSprite() {
  if (!m_spriteShared)
    delete m_sprite;
  m_sprite = nullptr;
  m_spriteShared = false;
}

bool ElementDecoration::anyClip() const {
  return m_clipLeft != 0 || m_clipRight != 0 || m_clipTop != 0 || m_clipBottom != 0;
}

void ElementDecoration::pictureSize(double &width, double &height) const {
  width = height = 0.0;
  if (m_sprite) {
    width = m_sprite->getWidth();
    height = m_sprite->getHeight();
  } else if (m_picture && m_picture->map) {
    const ImageMapCell &cell = m_picture->map->getCell(m_picture->index);
    width = cell.origWidth;
    height = cell.origHeight;
  }
}

// Half the diagonal, which is how far a corner reaches from the centre at any angle: 30 by 40
// gives 25.
void ElementDecoration::updateRadius() {
  m_radius = 0.5 * std::sqrt(m_width * m_width + m_height * m_height);
}

// One factor for both sides keeps the aspect ratio, so the size need not become explicit. The
// radius keeps its old value until recalcSize runs.
void ElementDecoration::scale(double factor) {
  m_width *= factor;
  m_height *= factor;
}

void ElementDecoration::scaleWidth(double factor) {
  if (anyClip())
    return;
  // From here on recalcSize leaves the height alone; otherwise it would undo the stretch by
  // deriving the height from the picture again.
  m_explicitSize = true;
  m_width *= factor;
}

void ElementDecoration::scaleHeight(double factor) {
  if (anyClip())
    return;
  m_explicitSize = true;
  m_height *= factor;
}

// A picture of 200 by 100 on a width of 50 gets a height of 25. The radius comes last because it
// needs that height: here about 27.95.
void ElementDecoration::recalcSize() {
  if (!m_explicitSize) {
    double w, h;
    pictureSize(w, h);
    // A picture without width has no aspect ratio; the height stays.
    if (w > 0.0)
      m_height = m_width * h / w;
  }
  updateRadius();
}

void ElementDecoration::useNaturalHeight() {
  // The flag has to fall first, since recalcSize does not touch the height of an explicit size.
  m_explicitSize = false;
  recalcSize();
}

// Becomes 0 without a sprite or picture. Height and radius are left as they are and follow with
// recalcSize.
void ElementDecoration::setNaturalWidth() {
  double w, h;
  pictureSize(w, h);
  m_width = w;
}

void ElementDecoration::setVisualSource(const VisualSource &source) {
  if (source.kind == VisualSource::KIND_IMAGE)
    setPictureByName(source.getImageName());
  else if (source.kind == VisualSource::KIND_ANIMATION)
    setAnimationByName(source.getAnimationName());
}

void ElementDecoration::setPictureByName(const std::string &name) {
  setPicture(ImageMaps::getInstance()->getNamedCell(name));
}

// The old sprite and picture go before the cell is looked at, so a null cell leaves the decoration
// with nothing to show.
void ElementDecoration::setPicture(NamedCell *cell) {
  dropSprite();
  m_picture = nullptr;
  if (!cell)
    return;
  if (anyClip()) {
    // Only the sprite can cut margins off a picture.
    m_sprite = new Sprite();
    m_sprite->setImageMap(cell->map);
    m_sprite->setCell(cell->index);
  } else {
    m_picture = cell;
  }
}

// The sprite made here belongs to this decoration, because dropSprite has just cleared the shared
// flag.
void ElementDecoration::setAnimationByName(const std::string &name) {
  dropSprite();
  m_picture = nullptr;
  m_sprite = new Sprite();
  m_sprite->setAnimation(AnimationDefs::getAnimation(name), 1.0, nullptr);
}

void ElementDecoration::setClip(int left, int top, int right, int bottom) {
  m_clipLeft = left;
  m_clipTop = top;
  m_clipRight = right;
  m_clipBottom = bottom;
  if (m_explicitSize)
    m_clipLeft = m_clipTop = m_clipRight = m_clipBottom = 0;
  int width = 0, height = 0;
  if (m_sprite) {
    width = m_sprite->getUnscaledWidth();
    height = m_sprite->getUnscaledHeight();
  } else if (m_picture && m_picture->map) {
    // The size calls below take no cell index, so the cell is selected first.
    m_picture->select();
    width = roundToInt(m_picture->map->getUnscaledWidth());
    height = roundToInt(m_picture->map->getUnscaledHeight());
  }
  // Each axis is judged by itself. In a picture 100 wide, margins of 60 and 50 add up to 110 and
  // both are cleared, while 60 and 40 stay. Without sprite or picture the size is 0, so any
  // positive sum is cleared.
  if (width < m_clipLeft + m_clipRight)
    m_clipLeft = m_clipRight = 0;
  if (height < m_clipTop + m_clipBottom)
    m_clipTop = m_clipBottom = 0;
}

// A cropped picture lives in a sprite and is named by it, so the writers save it like a plain one,
// with its margins beside it.
VisualSource ElementDecoration::getVisualSource() const {
  if (m_sprite)
    return m_sprite->getPictureName();
  VisualSource source;
  if (m_picture)
    source.setImageName(ImageMaps::getInstance()->getCellName(m_picture));
  return source;
}

void ElementDecoration::draw(const ViewTransform *view) {
  if (!view)
    return;
  if (m_sprite)
    drawSprite(view);
  else if (m_picture)
    drawPicture(view);
}

void ElementDecoration::drawSprite(const ViewTransform *view) {
  if (!m_sprite || !view)
    return;
  // Everything is set anew before each draw: a shared sprite still carries the place, crop, flips
  // and tint of the decoration drawn before.
  m_sprite->setPosition(m_position);
  m_sprite->angle = m_angle;
  m_sprite->setCrop(true, m_clipLeft, m_clipTop, m_clipRight, m_clipBottom);
  m_sprite->setFlip(m_flipX, m_flipY);
  m_sprite->setSize(m_width);
  m_sprite->setColour(m_colour.r, m_colour.g, m_colour.b,
                      static_cast<float>(m_colour.a * view->visibility));
  m_sprite->draw(*view);
}

void ElementDecoration::drawPicture(const ViewTransform *view) {
  ImageMap *map = m_picture->map;
  KGraphicSDL *graphic = map ? map->getGraphic() : nullptr;
  if (!graphic)
    return;
  const ImageMapCell &cell = map->getCell(m_picture->index);
  // A cell without size would scale by infinity.
  if (cell.origWidth <= 0 || cell.origHeight <= 0)
    return;
  const int rw = cell.x2 - cell.x1;
  const int rh = cell.y2 - cell.y1;
  // A cell trimmed unevenly must move when mirrored, as its left and right gaps change places. In
  // a frame 100 wide, a visible part 60 wide at offset 10 leaves 30 on the right; fx is 100 - 20 -
  // 60 = 20 and moves the left edge from 10 to 30.
  const int fx = m_flipX ? cell.origWidth - 2 * cell.cropOffsetX - rw : 0;
  const int fy = m_flipY ? cell.origHeight - 2 * cell.cropOffsetY - rh : 0;
  // Where the visible rectangle lies in the untrimmed frame centred on the
  // position, and the frame's centre seen from the rectangle's centre.
  const int drawOffsetX = cell.cropOffsetX - cell.origWidth / 2;
  const int drawOffsetY = cell.cropOffsetY - cell.origHeight / 2;
  // For the same cell drawOffsetX is 10 - 50 = -40 and pivotOffsetX is -30 - 10 + 50 = 10: the
  // frame's centre lies 10 to the right of the rectangle's.
  const int pivotOffsetX = (cell.x1 - cell.x2) / 2 - cell.cropOffsetX + cell.origWidth / 2;
  const int pivotOffsetY = (cell.y1 - cell.y2) / 2 - cell.cropOffsetY + cell.origHeight / 2;

  // Opaque here, because the tint's alpha goes into the blit call, already multiplied by the
  // view's visibility.
  graphic->setBlitColor(m_colour.r, m_colour.g, m_colour.b, 1.0f);
  const float dx = static_cast<float>(view->worldToScreenX(m_position.x) + drawOffsetX + fx);
  const float dy = static_cast<float>(view->worldToScreenY(m_position.y) + drawOffsetY + fy);
  // Screen length per picture pixel: a width covering 200 on the screen, from a cell 100 wide,
  // gives 2.
  const float zoomX = static_cast<float>(view->scaleLengthX(m_width) / cell.origWidth);
  const float alpha = static_cast<float>(m_colour.a * view->visibility);
  const float angle = static_cast<float>(m_angle);
  // Mirroring moves the rectangle but not the frame's centre, so the pivot goes back by the same
  // amount: 10 - 20 = -10 in the example above.
  const float pivotX = static_cast<float>(pivotOffsetX - fx);
  const float pivotY = static_cast<float>(pivotOffsetY - fy);
  // Without an explicit size one zoom serves both axes and m_height plays no part in the drawing.
  if (!m_explicitSize) {
    graphic->blitAlphaRectFxF(cell.x1, cell.y1, cell.x2, cell.y2, dx, dy, angle, zoomX, alpha,
                              m_flipX, m_flipY, pivotX, pivotY);
  } else {
    const float zoomY = static_cast<float>(view->scaleLengthY(m_height) / cell.origHeight);
    graphic->blitAlphaRectFxFScaled(cell.x1, cell.y1, cell.x2, cell.y2, dx, dy, angle, zoomX,
                                    zoomY, alpha, m_flipX, m_flipY, pivotX, pivotY);
  }
}

void ElementDecoration::readBinary(BinaryFile &file, int) {
  if (!file.ok())
    return;
  // The mode decides what follows: an index, a string or nothing. All fields are read into locals
  // and stored only once the record is known to be whole, so a cut-off one changes neither this
  // decoration nor the running values.
  const int mode = file.readByte();
  int index = -1;
  std::string animation;
  if (mode == PICTURE_INDEX)
    index = file.readInt();
  else if (mode == ANIMATION)
    animation = file.readString();
  const int32_t dx = file.readInt();
  const int32_t dy = file.readInt();
  const int32_t angle = file.readInt();
  bool flipX = false, flipY = false;
  int clipLeft = 0, clipRight = 0, clipTop = 0, clipBottom = 0;
  // Without a 1 here the record has no flips or margins, and the defaults above replace whatever
  // the decoration had.
  if (file.readByte() == 1) {
    flipX = file.readBool();
    flipY = file.readBool();
    clipLeft = file.readInt();
    clipRight = file.readInt();
    clipTop = file.readInt();
    clipBottom = file.readInt();
  }
  Colour colour;
  colour.readBytes(file);
  const bool explicitSize = file.readBool();
  const int32_t width = file.readInt();
  const int32_t height = file.readInt();
  const int32_t priority = file.readInt();
  if (!isRecordWhole(file, "decoration"))
    return;

  // The running index must move just as in writeBinary: a picture sets it, an animation resets it
  // to -1, and no picture leaves it alone. Out of step, a later repeat would show the wrong
  // picture.
  if (mode == SAME_PICTURE) {
    index = ContentRecordState::previousPictureIndex;
  } else if (mode == PICTURE_INDEX) {
    ContentRecordState::previousPictureIndex = index;
  } else if (mode == ANIMATION) {
    ContentRecordState::previousPictureIndex = -1;
    setAnimationByName(animation);
  }
  // The sums run in whole hundredths, so no rounding error builds up along the list: 1250 before
  // and a dx of -300 give 950, which is 9.5.
  ContentRecordState::previousX = addWrapped(ContentRecordState::previousX, dx);
  ContentRecordState::previousY = addWrapped(ContentRecordState::previousY, dy);
  m_position.set(ContentRecordState::previousX * 0.01, ContentRecordState::previousY * 0.01);
  m_angle = angle * 0.01;
  m_flipX = flipX;
  m_flipY = flipY;
  m_clipLeft = clipLeft;
  m_clipRight = clipRight;
  m_clipTop = clipTop;
  m_clipBottom = clipBottom;
  // The margins are in place: a cropped picture becomes a sprite. An index
  // outside the file's picture table is no picture.
  if (mode == SAME_PICTURE || mode == PICTURE_INDEX)
    setPicture(ContentRecordState::pictureAt(index));
  m_colour = colour;
  m_explicitSize = explicitSize;
  m_width = width * 0.01;
  m_height = height * 0.01;
  updateRadius();
  ContentRecordState::previousPriority =
      addWrapped(ContentRecordState::previousPriority, priority);
  setPriority(ContentRecordState::previousPriority);
}

void ElementDecoration::writeBinary(BinaryFile &file) {
  const VisualSource source = getVisualSource();
  if (source.kind == VisualSource::KIND_ANIMATION) {
    file.writeByte(ANIMATION);
    file.writeString(source.getAnimationName());
    ContentRecordState::previousPictureIndex = -1;
  } else if (source.kind == VisualSource::KIND_IMAGE) {
    const int index = ContentRecordState::indexForWrittenPicture(source.getImageName());
    if (index == ContentRecordState::previousPictureIndex) {
      file.writeByte(SAME_PICTURE);
    } else {
      file.writeByte(PICTURE_INDEX);
      file.writeInt(index);
    }
    ContentRecordState::previousPictureIndex = index;
  } else {
    // Without a mode byte the reader would take the position for one and
    // every later record of the list would be read out of step.
    file.writeByte(NO_PICTURE);
  }
  // The rounded values become the next base, because they are what the reader will have summed.
  // Starting from 0, x positions of 1.25 and 3.5 are written as 125 and 225.
  const int32_t x = roundToInt(m_position.x * 100.0);
  const int32_t y = roundToInt(m_position.y * 100.0);
  file.writeInt(subtractWrapped(x, ContentRecordState::previousX));
  file.writeInt(subtractWrapped(y, ContentRecordState::previousY));
  ContentRecordState::previousX = x;
  ContentRecordState::previousY = y;
  file.writeInt(roundToInt(m_angle * 100.0));
  if (m_flipX || m_flipY || anyClip()) {
    file.writeByte(1);
    file.writeBool(m_flipX);
    file.writeBool(m_flipY);
    // Left, right, top, bottom, as readBinary takes them; setClip has its parameters in another
    // order.
    file.writeInt(m_clipLeft);
    file.writeInt(m_clipRight);
    file.writeInt(m_clipTop);
    file.writeInt(m_clipBottom);
  } else {
    file.writeByte(0);
  }
  m_colour.writeBytes(file);
  file.writeBool(m_explicitSize);
  file.writeInt(roundToInt(m_width * 100.0));
  file.writeInt(roundToInt(m_height * 100.0));
  // The difference is taken before the base moves on; the other way round it would be 0 each time.
  file.writeInt(subtractWrapped(getPriority(), ContentRecordState::previousPriority));
  ContentRecordState::previousPriority = getPriority();
}

void ElementDecoration::readXml(XmlElement &element) {
  VisualSource source;
  std::string name;
  if (element.getString("cell", name) == 0)
    source.setImageName(name);
  if (element.getString("anim", name) == 0)
    source.setAnimationName(name);
  // Applied before the margins are read: a picture from XML stays plain.
  setVisualSource(source);
  double x = 0.0, y = 0.0;
  element.getDouble("posx", x);
  element.getDouble("posy", y);
  m_position.set(x, y);
  element.getDouble("angle", m_angle);
  element.getBool("flipx", m_flipX);
  element.getBool("flipy", m_flipY);
  element.getInt("clipleft", m_clipLeft);
  element.getInt("clipright", m_clipRight);
  element.getInt("cliptop", m_clipTop);
  element.getInt("clipbottom", m_clipBottom);
  // Read through locals so that each channel can be clamped: 1.7 is stored as 1 and -0.2 as 0.
  float r = m_colour.r, g = m_colour.g, b = m_colour.b, a = m_colour.a;
  element.getFloat("r", r);
  element.getFloat("g", g);
  element.getFloat("b", b);
  element.getFloat("a", a);
  m_colour.set(clampUnit(r), clampUnit(g), clampUnit(b), clampUnit(a));
  element.getDouble("width", m_width);
  element.getDouble("height", m_height);
  int priority = getPriority();
  if (element.getInt("priority", priority) == 0)
    setPriority(priority);
}

// Writes full values, not differences, and leaves ContentRecordState alone, so the order of the
// elements does not matter to the numbers.
void ElementDecoration::writeXml(XmlElement &element) {
  const VisualSource source = getVisualSource();
  if (source.kind == VisualSource::KIND_IMAGE)
    element.setString("cell", source.getImageName());
  else if (source.kind == VisualSource::KIND_ANIMATION)
    element.setString("anim", source.getAnimationName());
  element.setDouble("posx", m_position.x);
  element.setDouble("posy", m_position.y);
  element.setDouble("angle", m_angle);
  element.setBool("flipx", m_flipX);
  element.setBool("flipy", m_flipY);
  element.setInt("clipleft", m_clipLeft);
  element.setInt("clipright", m_clipRight);
  element.setInt("cliptop", m_clipTop);
  element.setInt("clipbottom", m_clipBottom);
  element.setFloat("r", m_colour.r);
  element.setFloat("g", m_colour.g);
  element.setFloat("b", m_colour.b);
  element.setFloat("a", m_colour.a);
  element.setDouble("width", m_width);
  element.setDouble("height", m_height);
  element.setInt("priority", getPriority());
}
