/*
 * Reads, writes and draws what the named box elements have in common. The binary head is read into
 * a separate Head and applied in a second step, so a derived reader can check the rest of its
 * record before it changes the element. The XML head goes straight into the members.
 */
#include "world/ElementNamedRect.h"

#include "data/BinaryFile.h"
#include "data/XmlElement.h"
#include "graphics/Shapes.h"
#include "graphics/ViewTransform.h"

namespace {

const double kNewSide = 50.0;
// An XML record without a size reads as 10 by 10, not as a new element's 50.
const double kRecordSide = 10.0;

} // namespace

ElementNamedRect::ElementNamedRect() : ElementRect(kNewSide, kNewSide) {}

ElementNamedRect::Head ElementNamedRect::readHead(BinaryFile &file) {
  Head head;
  head.name = file.readString();
  // Read into locals to fix the order, x before y; as two arguments of one call they could be read
  // in either order.
  const double x = file.readDouble();
  const double y = file.readDouble();
  head.position.set(x, y);
  head.width = file.readDouble();
  head.height = file.readDouble();
  return head;
}

void ElementNamedRect::applyHead(const Head &head) {
  m_name = head.name;
  m_position = head.position;
  m_width = head.width;
  m_height = head.height;
}

void ElementNamedRect::writeHead(BinaryFile &file) const {
  file.writeString(m_name);
  file.writeDouble(m_position.x);
  file.writeDouble(m_position.y);
  file.writeDouble(m_width);
  file.writeDouble(m_height);
}

void ElementNamedRect::readXmlHead(XmlElement &element) {
  element.getString("name", m_name);
  double x = 0.0, y = 0.0, width = kRecordSide, height = kRecordSide;
  element.getDouble("posx", x);
  element.getDouble("posy", y);
  element.getDouble("width", width);
  element.getDouble("height", height);
  // Position and size are replaced even when the record has none, so an element that was already
  // placed goes back to the defaults above.
  m_position.set(x, y);
  m_width = width;
  m_height = height;
  int priority = getPriority();
  if (element.getInt("priority", priority) == 0)
    setPriority(priority);
}

// The priority is not written here; the path and the point list add it after their own children.
void ElementNamedRect::writeXmlHead(XmlElement &element) const {
  element.setString("name", m_name);
  element.setDouble("posx", m_position.x);
  element.setDouble("posy", m_position.y);
  element.setDouble("width", m_width);
  element.setDouble("height", m_height);
}

void ElementNamedRect::drawBox(const ViewTransform *view) const {
  // The box has a quarter of the view's opacity: a visibility of 0.5 gives an alpha of 0.125.
  Shapes::getInstance()->drawFilledRect(view, getLeft(), getTop(), getRight(), getBottom(), 0.5,
                                        0.5, 0.5, 0.25 * opacityOf(view));
}

double ElementNamedRect::opacityOf(const ViewTransform *view) {
  return view ? view->visibility : 1.0;
}
