/*
 * Handles an area made of a list of shapes that can have a Box2D body in the world. keepWorld has
 * to run before createBody, which uses the world and self pointer it stores. A change of size
 * reaches an existing body only through recalcSize, which rebuilds it. The destructor removes the
 * body.
 */
#include "world/ElementShapeArea.h"

#include <box2d/box2d.h>

#include "data/BinaryFile.h"
#include "data/XmlElement.h"
#include "graphics/ViewTransform.h"
#include "world/BodyOwner.h"
#include "world/shapes/ShapeDef.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const double kNewSide = 50.0;
// A record without a size reads as 10 by 10, not as a new element's 50.
const double kRecordSide = 10.0;
const double kDamping = 4.0;

} // namespace

ElementShapeArea::ElementShapeArea(int kind)
    : ElementRect(kNewSide, kNewSide), m_kind(kind), m_shapes(new ShapeDefs()) {}

// Each shape is cloned, so editing the copy's list leaves the source alone. The world, self
// pointer and body are not carried over; a clone needs its own keepWorld before createBody.
ElementShapeArea::ElementShapeArea(const ElementShapeArea &other)
    : ElementRect(other), m_kind(other.m_kind), m_shapes(new ShapeDefs()) {
  for (const boost::shared_ptr<ShapeDef> &shape : other.m_shapes->getShapes())
    m_shapes->addShape(shape->clone());
}

// The Box2D world owns the body, which would otherwise stay in it after the element is gone.
ElementShapeArea::~ElementShapeArea() { destroyBody(); }

void ElementShapeArea::keepWorld(const boost::shared_ptr<b2World> &world,
                                 const boost::shared_ptr<Element> &self) {
  m_world = world;
  // Held weakly, as a strong pointer from the element to itself would keep it alive forever.
  m_self = self;
}

void ElementShapeArea::scale(double factor) {
  setWidth(getWidth() * factor);
  setHeight(getHeight() * factor);
}

void ElementShapeArea::recalcSize() {
  if (!m_body)
    return;
  // The width goes into the fixtures when they are made, so a new size needs a new body. An area
  // without a body is not given one here.
  destroyBody();
  createBody();
}

void ElementShapeArea::createBody() {
  if (!m_shapes)
    return;
  // The size passed is the width alone; the height is not used for the body. lock() gives an empty
  // pointer if keepWorld was not called.
  m_body = m_shapes->createBodyWithFixtures(m_world, m_position, 0.0, false, kDamping, kDamping,
                                            m_self.lock(), m_width, false, false, true, 1.0f,
                                            1.0f, 0.0f);
}

void ElementShapeArea::destroyBody() {
  if (m_world && m_body)
    BodyOwner::destroyBody(*m_world, m_body);
  // Cleared so that a second call, or the destructor after it, does not destroy the same body
  // again.
  m_body = nullptr;
}

void ElementShapeArea::readXml(XmlElement &element) {
  double x = 0.0, y = 0.0, width = kRecordSide, height = kRecordSide;
  element.getDouble("posx", x);
  element.getDouble("posy", y);
  element.getDouble("width", width);
  element.getDouble("height", height);
  m_position.set(x, y);
  m_width = width;
  m_height = height;
  std::string name;
  element.getString(kindKey(), name);
  // Without a kind name in the record the current kind stays.
  if (!name.empty())
    m_kind = kindFromName(name);
  element.resetChildCursor();
  XmlElement shapes = element.nextChild("shapes");
  if (shapes.isValid())
    m_shapes->readXml(shapes, true);
  int priority = getPriority();
  if (element.getInt("priority", priority) == 0)
    setPriority(priority);
}

void ElementShapeArea::writeXml(XmlElement &element) {
  element.setDouble("posx", m_position.x);
  element.setDouble("posy", m_position.y);
  element.setDouble("width", m_width);
  element.setDouble("height", m_height);
  element.setString(kindKey(), kindToName(m_kind));
  XmlElement shapes("shapes");
  m_shapes->writeXml(shapes);
  element.addChild(shapes);
  element.setInt("priority", getPriority());
}

// The order of reads must match writeBinary: position, size, kind name, flag byte, shapes,
// priority.
void ElementShapeArea::readBinary(BinaryFile &file, int) {
  double x = file.readDouble();
  double y = file.readDouble();
  m_position.set(x, y);
  m_width = file.readDouble();
  m_height = file.readDouble();
  std::string name = file.readString();
  if (!name.empty())
    m_kind = kindFromName(name);
  // 0 says a shape list follows.
  if (file.readByte() == 0)
    m_shapes->readBinary(file, true);
  setPriority(file.readInt());
}

void ElementShapeArea::writeBinary(BinaryFile &file) {
  file.writeDouble(m_position.x);
  file.writeDouble(m_position.y);
  file.writeDouble(m_width);
  file.writeDouble(m_height);
  // The kind is stored by name, so the files do not depend on its number.
  file.writeString(kindToName(m_kind));
  // Written without a condition, because the shape list follows in every record made here.
  file.writeByte(0);
  m_shapes->writeBinary(file);
  file.writeInt(getPriority());
}

void ElementShapeArea::draw(const ViewTransform *view) {
  if (!isDebugDrawn())
    return;
  Colour colour = debugColour();
  double opacity = view ? view->visibility : 1.0;
  // Replaces the alpha that debugColour gave: a visibility of 0.5 ends as 0.15.
  colour.a = static_cast<float>(0.3 * opacity);
  // Uses the same centre, zero angle and width as createBody, so the overlay follows the values a
  // new body would get.
  for (const boost::shared_ptr<ShapeDef> &shape : m_shapes->getShapes())
    shape->debugDraw(view, m_position, 0.0, m_width, false, colour, true);
}
