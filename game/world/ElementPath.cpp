/*
 * Keeps a spline in absolute coordinates in step with its element's centre, and loads, saves and
 * draws it. Each transform copies a point out, changes it, puts it back with setPoint, and calls
 * refresh once after the last point. The path may be null; moving and scaling then change only the
 * element's own box, and turning does nothing.
 */
#include "world/ElementPath.h"

#include "animation/Path.h"
#include "data/BinaryFile.h"
#include "data/XmlElement.h"
#include "graphics/ViewTransform.h"
#include "maths/Colour.h"
#include "core/Cheats.h"
#include "world/RecordCheck.h"

ElementPath::ElementPath() = default;

// Written out because a unique_ptr can't be copied; the clone gets a Path object of its own.
ElementPath::ElementPath(const ElementPath &other)
    : ElementNamedRect(other), m_path(other.m_path ? new PGUI::Path(*other.m_path) : nullptr) {}

// Defined here because the header only declares PGUI::Path, and deleting it through the unique_ptr
// needs the full type.
ElementPath::~ElementPath() = default;

boost::shared_ptr<Element> ElementPath::clone() const {
  return boost::shared_ptr<Element>(new ElementPath(*this));
}

void ElementPath::initDefaults() {
  m_width = 50.0;
  m_height = 50.0;
  m_path.reset();
}

void ElementPath::setPosition(const Point2D &position) {
  if (m_path) {
    // Must be worked out before m_position changes. Going from (10, 10) to (15, 8) shifts each
    // point by (5, -2); the handles are relative to their point and stay as they are.
    const double dx = position.x - m_position.x;
    const double dy = position.y - m_position.y;
    for (int i = 0; i < m_path->getPointCount(); ++i) {
      PGUI::SplinePoint p = m_path->getPoint(i);
      p.pos.set(p.pos.x + dx, p.pos.y + dy);
      m_path->setPoint(i, p);
    }
    m_path->refresh();
  }
  m_position = position;
}

void ElementPath::scale(double factor) {
  m_width *= factor;
  m_height *= factor;
  if (!m_path)
    return;
  for (int i = 0; i < m_path->getPointCount(); ++i) {
    PGUI::SplinePoint p = m_path->getPoint(i);
    p.pos.set(m_position.x + (p.pos.x - m_position.x) * factor,
              m_position.y + (p.pos.y - m_position.y) * factor);
    // Handles scale without the centre because they are offsets. With factor 2 and a centre at x
    // 100, a point at 110 goes to 120 and a handle of 5 becomes 10.
    p.coefIn.set(p.coefIn.x * factor, p.coefIn.y * factor);
    p.coefOut.set(p.coefOut.x * factor, p.coefOut.y * factor);
    m_path->setPoint(i, p);
  }
  m_path->refresh();
}

// Positions turn as offsets from the centre and handles as free vectors; the box keeps its width
// and height.
void ElementPath::rotate(double degrees) {
  if (!m_path)
    return;
  for (int i = 0; i < m_path->getPointCount(); ++i) {
    PGUI::SplinePoint p = m_path->getPoint(i);
    Point2D offset(p.pos.x - m_position.x, p.pos.y - m_position.y);
    offset.rotate(degrees);
    p.pos.set(m_position.x + offset.x, m_position.y + offset.y);
    p.coefIn.rotate(degrees);
    p.coefOut.rotate(degrees);
    m_path->setPoint(i, p);
  }
  m_path->refresh();
}

std::string ElementPath::writeCode() const { return m_path ? m_path->writeCode() : std::string(); }

void ElementPath::draw(const ViewTransform *view) {
  if (!Cheats::getInstance()->debugDrawPaths)
    return;
  drawBox(view);
  if (m_path && view)
    m_path->drawDebug(*view, Colour(1.0f, 1.0f, 1.0f, static_cast<float>(opacityOf(view))));
}

// Draws in green without asking for the debug flag, so it shows whenever it is called.
void ElementPath::reservedHook(const ViewTransform *view) {
  if (m_path && view)
    m_path->drawDebug(*view, Colour(0.0f, 1.0f, 0.0f, static_cast<float>(0.3 * opacityOf(view))));
}

void ElementPath::readBinary(BinaryFile &file, int) {
  if (!file.ok())
    return;
  // Head, path and priority are gathered in locals, the path as a copy of the one held. A record
  // that fails isRecordWhole thus leaves the element as it was.
  const Head head = readHead(file);
  std::unique_ptr<PGUI::Path> path;
  // 1 says a path follows: the opposite of the areas' flag.
  if (file.readByte() == 1) {
    // Appends to a path already held, as the XML form does.
    path.reset(m_path ? new PGUI::Path(*m_path) : new PGUI::Path());
    path->readBinary(file);
  }
  const int priority = file.readInt();
  if (!isRecordWhole(file, "path"))
    return;
  // From here on the element changes. A record without a path keeps the path already held.
  applyHead(head);
  if (path)
    m_path = std::move(path);
  setPriority(priority);
}

void ElementPath::writeBinary(BinaryFile &file) {
  writeHead(file);
  if (m_path) {
    file.writeByte(1);
    m_path->writeBinary(file);
  } else {
    file.writeByte(0);
  }
  file.writeInt(getPriority());
}

void ElementPath::readXml(XmlElement &element) {
  readXmlHead(element);
  // Rewinds the cursor so that the search begins at the first child even if the element was walked
  // before.
  element.resetChildCursor();
  XmlElement path = element.nextChild("path");
  if (path.isValid()) {
    if (!m_path)
      m_path.reset(new PGUI::Path());
    m_path->readXml(path);
  }
}

void ElementPath::writeXml(XmlElement &element) {
  writeXmlHead(element);
  if (m_path) {
    XmlElement path("path");
    m_path->writeXml(path);
    element.addChild(path);
  }
  element.setInt("priority", getPriority());
}
