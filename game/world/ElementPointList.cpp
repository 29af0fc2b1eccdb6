/*
 * Moves, stores and draws an ordered list of points held in absolute coordinates. The transforms
 * carry the points along relative to the centre. Their order gives the overlay its numbers and is
 * kept in both file forms. Both readers add to the points already held, so call initDefaults first
 * when only the record's points are wanted.
 */
#include "world/ElementPointList.h"

#include "data/BinaryFile.h"
#include "data/Utilities.h"
#include "data/XmlElement.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"
#include "core/Cheats.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "world/RecordCheck.h"

namespace {

// Two doubles per stored point.
const int kPointBytes = 16;
const int kLabelFont = 2;

} // namespace

boost::shared_ptr<Element> ElementPointList::clone() const {
  return boost::shared_ptr<Element>(new ElementPointList(*this));
}

void ElementPointList::initDefaults() {
  m_width = 50.0;
  m_height = 50.0;
  m_points.clear();
}

void ElementPointList::setPosition(const Point2D &position) {
  // Taken from the old centre, so it has to come before m_position is replaced.
  const double dx = position.x - m_position.x;
  const double dy = position.y - m_position.y;
  for (Point2D &p : m_points)
    p.set(p.x + dx, p.y + dy);
  m_position = position;
}

void ElementPointList::scale(double factor) {
  m_width *= factor;
  m_height *= factor;
  // Only the distance from the centre scales: with factor 0.5 and a centre at x 100, a point at
  // 140 goes to 120.
  for (Point2D &p : m_points)
    p.set(m_position.x + (p.x - m_position.x) * factor,
          m_position.y + (p.y - m_position.y) * factor);
}

void ElementPointList::rotate(double degrees) {
  for (Point2D &p : m_points) {
    // Rotation works about the origin, so the point is made relative to the centre, turned and
    // shifted back. The box itself does not turn.
    Point2D offset(p.x - m_position.x, p.y - m_position.y);
    offset.rotate(degrees);
    p.set(m_position.x + offset.x, m_position.y + offset.y);
  }
}

void ElementPointList::draw(const ViewTransform *view) {
  if (!Cheats::getInstance()->debugDrawPaths)
    return;
  drawBox(view);
  drawPoints(view, 1.0, 1.0, 1.0, opacityOf(view));
}

// Shows the points without the box, and does not depend on the debug flag.
void ElementPointList::reservedHook(const ViewTransform *view) {
  drawPoints(view, 0.0, 1.0, 0.0, 0.35 * opacityOf(view));
}

void ElementPointList::drawPoints(const ViewTransform *view, double r, double g, double b,
                                  double a) const {
  Shapes *shapes = Shapes::getInstance();
  Font *font = Fonts::getInstance()->getFont(kLabelFont);
  for (size_t i = 0; i < m_points.size(); ++i) {
    const Point2D &p = m_points[i];
    shapes->drawFilledRect(view, p.x - 2.0, p.y - 2.0, p.x + 2.0, p.y + 2.0, r, g, b, a);
    // The square is drawn first because it needs no font; the label needs the font and also a view
    // to find its screen position.
    if (!font || !view)
      continue;
    const int sx = static_cast<int>(view->worldToScreenX(p.x));
    const int sy = static_cast<int>(view->worldToScreenY(p.y));
    const std::string label = intToString(static_cast<int>(i));
    // A black copy one pixel right and down, drawn first so that the white text lies on top and
    // stays readable on light ground. Labels are fully opaque whatever the value of a.
    font->setColour(0.0f, 0.0f, 0.0f, 1.0f);
    font->drawText(label, sx + 1, sy + 1);
    font->setColour(1.0f, 1.0f, 1.0f, 1.0f);
    font->drawText(label, sx, sy);
  }
}

void ElementPointList::readBinary(BinaryFile &file, int) {
  if (!file.ok())
    return;
  // Nothing reaches the element until the whole record has passed the check, so a record cut short
  // changes neither the box nor the points.
  const Head head = readHead(file);
  // Bounded by what the rest of the file can hold.
  const int count = file.readCount(kPointBytes);
  std::vector<Point2D> points;
  // Stops at the first failed read instead of running on to the stored count.
  for (int i = 0; i < count && file.ok(); ++i) {
    const double x = file.readDouble();
    const double y = file.readDouble();
    points.push_back(Point2D(x, y));
  }
  const int priority = file.readInt();
  if (!isRecordWhole(file, "point list"))
    return;
  applyHead(head);
  // Added behind the points already held: a list of 3 that reads 2 more ends with 5, the new ones
  // at indexes 3 and 4.
  m_points.insert(m_points.end(), points.begin(), points.end());
  setPriority(priority);
}

void ElementPointList::writeBinary(BinaryFile &file) {
  writeHead(file);
  file.writeInt(static_cast<int>(m_points.size()));
  for (const Point2D &p : m_points) {
    file.writeDouble(p.x);
    file.writeDouble(p.y);
  }
  file.writeInt(getPriority());
}

void ElementPointList::readXml(XmlElement &element) {
  readXmlHead(element);
  element.resetChildCursor();
  for (XmlElement point = element.nextChild("point"); point.isValid();
       point = element.nextChild("point")) {
    // A missing coordinate counts as 0; the point is still added, so later points keep their
    // index.
    double x = 0.0, y = 0.0;
    point.getDouble("x", x);
    point.getDouble("y", y);
    m_points.push_back(Point2D(x, y));
  }
}

void ElementPointList::writeXml(XmlElement &element) {
  writeXmlHead(element);
  // No count is stored, unlike in the binary form; readXml takes points until there are no more,
  // in child order.
  for (const Point2D &p : m_points) {
    XmlElement point("point");
    point.setDouble("x", p.x);
    point.setDouble("y", p.y);
    element.addChild(point);
  }
  element.setInt("priority", getPriority());
}
