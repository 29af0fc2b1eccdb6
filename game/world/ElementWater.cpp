/*
 * Holds one water element's settings and moves them between memory and the two file forms. Width
 * and height describe the element box, while the two corners form a second rectangle, stored as
 * offsets from the same position, so both follow when the element moves. The binary form carries
 * every setting in one fixed sequence that readBinary and writeBinary share; the XML form covers
 * only part of them and leaves the rest as they are.
 */
#include "world/ElementWater.h"

#include <utility>

#include "data/BinaryFile.h"
#include "data/XmlElement.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "core/Cheats.h"
#include "world/RecordCheck.h"

namespace {

const double kNewSide = 50.0;
// An XML record without a size reads as 10 by 10.
const double kRecordSide = 10.0;

} // namespace

// setDefaults has to run here, because the flags, numbers and style have no initialisers of their
// own.
ElementWater::ElementWater() : ElementRect(kNewSide, kNewSide) { setDefaults(); }

boost::shared_ptr<Element> ElementWater::clone() const {
  return boost::shared_ptr<Element>(new ElementWater(*this));
}

// Name, position, corners and priority are not touched, so on an element already in use this is no
// full reset: a 300 by 200 water becomes 50 by 50 while its corners stay.
void ElementWater::setDefaults() {
  m_width = kNewSide;
  m_height = kNewSide;
  m_skyGradient = false;
  m_skyGradientDelayed = false;
  m_skyGradientOffset = 0.0;
  m_skyGradientHeight = 2000.0;
  m_depthGradient = false;
  m_depthGradientHeight = 1500.0;
  m_surface = false;
  m_perspectiveSurface = false;
  m_softEdges = false;
  m_waveStrength = 1.0;
  m_driftSize = 1.0;
  m_foamLineScale = 1.0f;
  m_backLightRays = true;
  m_frontLightRays = true;
  m_style = 0;
  m_poolBits.set();
}

// The position stays, so the corners move towards or away from it: with factor 2 a corner at (-10,
// 5) goes to (-20, 10). The order of the corners survives for factors above 0; nothing here sorts
// them again.
void ElementWater::scale(double factor) {
  m_width *= factor;
  m_height *= factor;
  m_corner1.set(m_corner1.x * factor, m_corner1.y * factor);
  m_corner2.set(m_corner2.x * factor, m_corner2.y * factor);
}

// The range is checked first because the index operator of std::bitset does no checking of its
// own.
void ElementWater::setPoolBit(int index, bool value) {
  if (index >= 0 && index < NUM_POOL_BITS)
    m_poolBits[index] = value;
}

bool ElementWater::getPoolBit(int index) const {
  return index >= 0 && index < NUM_POOL_BITS && m_poolBits[index];
}

// Each axis is sorted alone, so values can trade places between corners: (5, 1) and (2, 8) become
// (2, 1) and (5, 8), the same rectangle.
void ElementWater::orderCorners() {
  if (m_corner1.x > m_corner2.x)
    std::swap(m_corner1.x, m_corner2.x);
  if (m_corner1.y > m_corner2.y)
    std::swap(m_corner1.y, m_corner2.y);
}

// The point may not end up in corner1. With corner2 at x 20, setting x 30 leaves 20 in corner1 and
// 30 in corner2, so a caller should read both corners back after a set.
void ElementWater::setCorner1(const Point2D &corner) {
  m_corner1 = corner;
  orderCorners();
}

void ElementWater::setCorner2(const Point2D &corner) {
  m_corner2 = corner;
  orderCorners();
}

// With the position at (100, 50), the level point (120, 40) is stored as (20, -10). Set the
// position first: a later move carries the corner along.
void ElementWater::setCorner1At(const Point2D &point) {
  setCorner1(Point2D(point.x - m_position.x, point.y - m_position.y));
}

void ElementWater::setCorner2At(const Point2D &point) {
  setCorner2(Point2D(point.x - m_position.x, point.y - m_position.y));
}

Point2D ElementWater::getCorner1At() const {
  return Point2D(m_position.x + m_corner1.x, m_position.y + m_corner1.y);
}

Point2D ElementWater::getCorner2At() const {
  return Point2D(m_position.x + m_corner2.x, m_position.y + m_corner2.y);
}

// The grey box goes first so that the water blends over it. Without a view the opacity is 1; at
// visibility 0.5 the box is drawn with alpha 0.125 and the water with 0.25.
void ElementWater::draw(const ViewTransform *view) {
  if (!Cheats::getInstance()->debugDrawWater)
    return;
  const double opacity = view ? view->visibility : 1.0;
  Shapes *shapes = Shapes::getInstance();
  shapes->drawFilledRect(view, getLeft(), getTop(), getRight(), getBottom(), 0.5, 0.5, 0.5,
                         0.25 * opacity);
  const Point2D a = getCorner1At();
  const Point2D b = getCorner2At();
  shapes->drawFilledRect(view, a.x, a.y, b.x, b.y, 0.0, 0.0, 1.0, 0.5 * opacity);
}

// Fills a separate element and copies it over only after the record check, so a refused record
// leaves this one unchanged. The data holds no field names: a field added here but not at the same
// place in writeBinary shifts every value after it.
void ElementWater::readBinary(BinaryFile &file, int) {
  if (!file.ok())
    return;
  ElementWater read;
  read.m_name = file.readString();
  read.m_skyGradient = file.readBool();
  read.m_skyGradientDelayed = file.readBool();
  read.m_skyGradientOffset = file.readDouble();
  read.m_skyGradientHeight = file.readDouble();
  read.m_depthGradient = file.readBool();
  read.m_depthGradientHeight = file.readDouble();
  read.m_surface = file.readBool();
  read.m_perspectiveSurface = file.readBool();
  read.m_softEdges = file.readBool();
  read.m_waveStrength = file.readDouble();
  read.m_driftSize = file.readDouble();
  read.m_foamLineScale = file.readFloat();
  read.m_backLightRays = file.readBool();
  read.m_frontLightRays = file.readBool();
  read.m_style = file.readInt();
  for (int i = 0; i < NUM_POOL_BITS; ++i)
    read.m_poolBits[i] = file.readBool();
  // Read into locals because C++ leaves the evaluation order of function arguments open, and x has
  // to come off the file before y.
  const double x = file.readDouble();
  const double y = file.readDouble();
  read.m_position.set(x, y);
  read.setWidth(file.readDouble());
  read.setHeight(file.readDouble());
  // Stored as read: the file's corners are not put in order.
  const double x1 = file.readDouble();
  const double y1 = file.readDouble();
  const double x2 = file.readDouble();
  const double y2 = file.readDouble();
  read.m_corner1.set(x1, y1);
  read.m_corner2.set(x2, y2);
  read.setPriority(file.readInt());
  if (!isRecordWhole(file, "water"))
    return;
  // A new setting needs a line in this list too; without it the value is read and then dropped
  // with the temporary.
  m_name = read.m_name;
  m_skyGradient = read.m_skyGradient;
  m_skyGradientDelayed = read.m_skyGradientDelayed;
  m_skyGradientOffset = read.m_skyGradientOffset;
  m_skyGradientHeight = read.m_skyGradientHeight;
  m_depthGradient = read.m_depthGradient;
  m_depthGradientHeight = read.m_depthGradientHeight;
  m_surface = read.m_surface;
  m_perspectiveSurface = read.m_perspectiveSurface;
  m_softEdges = read.m_softEdges;
  m_waveStrength = read.m_waveStrength;
  m_driftSize = read.m_driftSize;
  m_foamLineScale = read.m_foamLineScale;
  m_backLightRays = read.m_backLightRays;
  m_frontLightRays = read.m_frontLightRays;
  m_style = read.m_style;
  m_poolBits = read.m_poolBits;
  m_position = read.m_position;
  m_width = read.m_width;
  m_height = read.m_height;
  m_corner1 = read.m_corner1;
  m_corner2 = read.m_corner2;
  setPriority(read.getPriority());
}

void ElementWater::writeBinary(BinaryFile &file) {
  file.writeString(m_name);
  file.writeBool(m_skyGradient);
  file.writeBool(m_skyGradientDelayed);
  file.writeDouble(m_skyGradientOffset);
  file.writeDouble(m_skyGradientHeight);
  file.writeBool(m_depthGradient);
  file.writeDouble(m_depthGradientHeight);
  file.writeBool(m_surface);
  file.writeBool(m_perspectiveSurface);
  file.writeBool(m_softEdges);
  file.writeDouble(m_waveStrength);
  file.writeDouble(m_driftSize);
  file.writeFloat(m_foamLineScale);
  file.writeBool(m_backLightRays);
  file.writeBool(m_frontLightRays);
  file.writeInt(m_style);
  // One bool for each bit, index 0 first, as the reading loop expects.
  for (int i = 0; i < NUM_POOL_BITS; ++i)
    file.writeBool(m_poolBits[i]);
  file.writeDouble(m_position.x);
  file.writeDouble(m_position.y);
  file.writeDouble(m_width);
  file.writeDouble(m_height);
  file.writeDouble(m_corner1.x);
  file.writeDouble(m_corner1.y);
  file.writeDouble(m_corner2.x);
  file.writeDouble(m_corner2.y);
  file.writeInt(getPriority());
}

// Works on the element directly, without a temporary. Position, size and corners are replaced even
// when their attributes are absent, by the starting values of the locals.
void ElementWater::readXml(XmlElement &element) {
  element.getString("name", m_name);
  double x = 0.0, y = 0.0, width = kRecordSide, height = kRecordSide;
  element.getDouble("posx", x);
  element.getDouble("posy", y);
  element.getDouble("width", width);
  element.getDouble("height", height);
  m_position.set(x, y);
  setWidth(width);
  setHeight(height);
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  element.getDouble("x1", x1);
  element.getDouble("y1", y1);
  element.getDouble("x2", x2);
  element.getDouble("y2", y2);
  // Stored as given, without passing through orderCorners, as in the binary form.
  m_corner1.set(x1, y1);
  m_corner2.set(x2, y2);
  int priority = getPriority();
  // Set only on a return of 0; any other result leaves the current priority in place.
  if (element.getInt("priority", priority) == 0)
    setPriority(priority);
}

void ElementWater::writeXml(XmlElement &element) {
  element.setString("name", m_name);
  element.setDouble("posx", m_position.x);
  element.setDouble("posy", m_position.y);
  element.setDouble("width", m_width);
  element.setDouble("height", m_height);
  element.setDouble("x1", m_corner1.x);
  element.setDouble("y1", m_corner1.y);
  element.setDouble("x2", m_corner2.x);
  element.setDouble("y2", m_corner2.y);
  element.setInt("priority", getPriority());
}
