/*
 * Keeps a named area made of a list of shapes, whose coordinates are relative: the area's position
 * places them and its width scales them. Random points, the centre and the debug drawing use the
 * width on both axes, so the height has no part in them. Each area holds its own shape list, which
 * copying clones and a binary read replaces as a whole.
 */
#include "world/ElementDefinedArea.h"

#include <algorithm>

#include "data/BinaryFile.h"
#include "data/XmlElement.h"
#include "maths/Colour.h"
#include "core/Cheats.h"
#include "world/MultiLevel.h"
#include "world/RecordCheck.h"
#include "world/shapes/ShapeDef.h"
#include "world/shapes/ShapeDefs.h"

ElementDefinedArea::ElementDefinedArea() : m_shapes(new ShapeDefs()) {}

ElementDefinedArea::ElementDefinedArea(const ElementDefinedArea &other)
    : ElementNamedRect(other), m_shapes(new ShapeDefs()) {
  // Cloned one by one, so that a shape changed in the copy cannot change the original.
  for (const boost::shared_ptr<ShapeDef> &shape : other.m_shapes->getShapes())
    m_shapes->addShape(shape->clone());
}

boost::shared_ptr<Element> ElementDefinedArea::clone() const {
  return boost::shared_ptr<Element>(new ElementDefinedArea(*this));
}

void ElementDefinedArea::initDefaults() {
  m_width = 50.0;
  m_height = 50.0;
  m_name.clear();
  m_shapes.reset(new ShapeDefs());
}

void ElementDefinedArea::scale(double factor) {
  m_width *= factor;
  m_height *= factor;
}

Point2D ElementDefinedArea::getRandomPoint() const {
  // Scripts may name an area that has no shapes: the shape list then answers
  // (0, 0), which puts the point on the area's own position.
  const Point2D p = m_shapes->getRandomPointInside();
  // At (100, 40) with a width of 50, the shape point (0.5, -0.2) lands on (125, 30).
  return Point2D(m_position.x + m_width * p.x, m_position.y + m_width * p.y);
}

void ElementDefinedArea::convertFromPreviousLevel(const MultiLevel &multiLevel) {
  setPosition(multiLevel.convertPointFromPreviousLevel(getPosition()));
  setWidth(multiLevel.convertLengthFromPreviousLevel(getWidth()));
}

Point2D ElementDefinedArea::getCentre() const {
  const ShapeDefs::List &shapes = m_shapes->getShapes();
  if (shapes.empty())
    return m_position;
  // Starts from the first shape and not from 0, which would pull the box towards the origin when
  // all shapes lie to one side of it.
  double minX = shapes.front()->getMinX(), maxX = shapes.front()->getMaxX();
  double minY = shapes.front()->getMinY(), maxY = shapes.front()->getMaxY();
  for (const boost::shared_ptr<ShapeDef> &shape : shapes) {
    minX = std::min(minX, shape->getMinX());
    maxX = std::max(maxX, shape->getMaxX());
    minY = std::min(minY, shape->getMinY());
    maxY = std::max(maxY, shape->getMaxY());
  }
  // The middle of the box around all shapes, not the mean of their centres: x from -1 to 3, at
  // position 100 and width 50, gives 150.
  return Point2D(m_position.x + m_width * (minX + maxX) * 0.5,
                 m_position.y + m_width * (minY + maxY) * 0.5);
}

void ElementDefinedArea::draw(const ViewTransform *view) {
  if (!Cheats::getInstance()->debugDraw)
    return;
  const Colour colour(1.0f, 0.6f, 0.6f, static_cast<float>(0.3 * opacityOf(view)));
  for (const boost::shared_ptr<ShapeDef> &shape : m_shapes->getShapes())
    shape->debugDraw(view, m_position, 0.0, m_width, false, colour, true);
}

void ElementDefinedArea::readBinary(BinaryFile &file, int) {
  if (!file.ok())
    return;
  const Head head = readHead(file);
  // The list is read into a copy and swapped in only after the whole record has passed. If the
  // byte below is not 0, the copy keeps the present shapes.
  boost::shared_ptr<ShapeDefs> shapes(new ShapeDefs(*m_shapes));
  // 0 says a shape list follows, as for walls and snow.
  if (file.readByte() == 0)
    shapes->readBinary(file, true);
  const int priority = file.readInt();
  if (!isRecordWhole(file, "defined area"))
    return;
  applyHead(head);
  m_shapes = shapes;
  setPriority(priority);
}

void ElementDefinedArea::writeBinary(BinaryFile &file) {
  writeHead(file);
  // Must stay 0: readBinary takes the shape list only after that value.
  file.writeByte(0);
  m_shapes->writeBinary(file);
  file.writeInt(getPriority());
}

void ElementDefinedArea::readXml(XmlElement &element) {
  readXmlHead(element);
  // nextChild goes on from a cursor, so it is set back first. Without a shapes child the present
  // list stays.
  element.resetChildCursor();
  XmlElement shapes = element.nextChild("shapes");
  if (shapes.isValid())
    m_shapes->readXml(shapes, true);
}

void ElementDefinedArea::writeXml(XmlElement &element) {
  writeXmlHead(element);
  XmlElement shapes("shapes");
  m_shapes->writeXml(shapes);
  element.addChild(shapes);
  element.setInt("priority", getPriority());
}
