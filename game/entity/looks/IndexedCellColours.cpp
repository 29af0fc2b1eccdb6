/*
 * Keeps a table of colours by index and reads and writes it as XML or binary. Both readers store
 * through setColour, so the index limit and the change stamp hold for loaded data too. Reading
 * overwrites entries from 0 up without clearing the table first, so entries past those read stay.
 */
#include "entity/looks/IndexedCellColours.h"

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/XmlElement.h"

uint64_t IndexedCellColours::nextStamp() {
  // One counter serves all tables and starts at 1, so a remembered stamp matches only the same
  // table with its colours unchanged.
  static uint64_t s_last = 0;
  return ++s_last;
}

IndexedCellColours::IndexedCellColours() : m_stamp(nextStamp()) {}

IndexedCellColours::IndexedCellColours(const IndexedCellColours &other)
    : m_colours(other.m_colours), m_stamp(nextStamp()) {}

IndexedCellColours &IndexedCellColours::operator=(const IndexedCellColours &other) {
  m_colours = other.m_colours;
  // A new stamp, not the other's: this table's colours have been replaced, and each table keeps a
  // stamp of its own.
  m_stamp = nextStamp();
  return *this;
}

void IndexedCellColours::setColour(int index, const Colour &colour) {
  // A damaged index must not grow the table without bound.
  if (index < 0 || index >= MAX_COUNT)
    return;
  // Setting index 5 in an empty table also makes entries 0 to 4, with Colour's default value.
  if (index >= getCount())
    m_colours.resize(index + 1);
  m_colours[index] = colour;
  m_stamp = nextStamp();
}

void IndexedCellColours::readXML(XmlElement &element) {
  if (!element.isValid())
    return;
  element.resetChildCursor();
  int index = 0;
  for (XmlElement child = element.nextChild("colour"); child.isValid();
       child = element.nextChild("colour")) {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    child.getFloat("r", r);
    child.getFloat("g", g);
    child.getFloat("b", b);
    child.getFloat("a", a);
    setColour(index++, Colour(r, g, b, a));
  }
}

void IndexedCellColours::writeXML(XmlElement &element) const {
  if (!element.isValid())
    return;
  // No index is written: the order of the children is the index, as readXML counts them.
  for (const Colour &colour : m_colours) {
    XmlElement child("colour");
    child.setFloat("r", colour.r);
    child.setFloat("g", colour.g);
    child.setFloat("b", colour.b);
    child.setFloat("a", colour.a);
    element.addChild(child);
  }
}

void IndexedCellColours::readBinary(BinaryFile &file, int) {
  // A damaged count must not grow the table past what the file can hold.
  const int count = file.readCount(16);
  if (!file.ok()) {
    DebugLog::getInstance()->write("cell colours: damaged count");
    return;
  }
  // No table of ours holds more; such a count is damage. The entries are
  // passed over so whatever follows is read from its place.
  if (count > MAX_COUNT) {
    DebugLog::getInstance()->write("cell colours: damaged count");
    for (int i = 0; i < count * 4; ++i)
      file.readFloat();
    return;
  }
  for (int i = 0; i < count; ++i) {
    float r = file.readFloat();
    float g = file.readFloat();
    float b = file.readFloat();
    float a = file.readFloat();
    // Checked before storing, so an entry cut off midway is dropped whole while those before it
    // stay.
    if (!file.ok())
      return;
    setColour(i, Colour(r, g, b, a));
  }
}

void IndexedCellColours::writeBinary(BinaryFile &file) const {
  file.writeInt(getCount());
  for (const Colour &colour : m_colours) {
    file.writeFloat(colour.r);
    file.writeFloat(colour.g);
    file.writeFloat(colour.b);
    file.writeFloat(colour.a);
  }
}
