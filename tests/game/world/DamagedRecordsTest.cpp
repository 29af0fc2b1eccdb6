/*
 * Feeds damaged and extreme records to the elements' binary readers and checks what the elements,
 * the running sums and the log hold afterwards. The bytes come from recordOf, which writes a whole
 * element, or are put together by hand; they go into a file, readBinary takes them from it, and
 * close() reports whether the file stayed whole. A marker priority set before the read shows
 * whether the record was applied. ContentRecordState carries position and priority from one record
 * to the next, so tests that depend on these sums reset them before reading.
 */
#include "game/world/ShapeTestSupport.h"

#include <climits>
#include <functional>

#include "animation/Path.h"
#include "data/XmlElement.h"
#include "world/ContentRecordState.h"
#include "world/ElementDecoration.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/ElementWater.h"
#include "world/shapes/ShapeDefs.h"

namespace {

// Whole elements are written with priority 1, so finding this value after a read means that the
// record did not reach the element.
const int kMarker = 4242;

// One whole record of each kind, as its writer makes it.
struct Kind {
  const char *name;
  // A function instead of a finished element, because the cut test needs an untouched element for
  // each length it tries.
  std::function<boost::shared_ptr<Element>()> make;
};

boost::shared_ptr<Element> wholeWater() {
  boost::shared_ptr<ElementWater> w(new ElementWater());
  w->setName("sea");
  w->setCorner2(Point2D(30, 40));
  w->setStyle(3);
  w->setPriority(1);
  return w;
}

boost::shared_ptr<Element> wholeArea() {
  boost::shared_ptr<ElementDefinedArea> a(new ElementDefinedArea());
  a->setName("area");
  a->getShapes()->addShape(makeCircle(0, 0, 0.5));
  a->getShapes()->addShape(makePoly({{0, 0}, {1, 0}, {1, 1}}));
  a->setPriority(1);
  return a;
}

boost::shared_ptr<Element> wholePath() {
  boost::shared_ptr<ElementPath> p(new ElementPath());
  p->setName("path");
  XmlElement record("path");
  XmlElement path("path");
  PGUI::Path spline;
  spline.addPoint(PGUI::SplinePoint(Point2D(0, 0), Point2D(), Point2D(1, 1)));
  spline.addPoint(PGUI::SplinePoint(Point2D(50, 0), Point2D(-1, 1), Point2D()));
  spline.writeXml(path);
  record.addChild(path);
  p->readXml(record);
  // Set after readXml(), so the priority is 1 whatever the XML reader does with it.
  p->setPriority(1);
  return p;
}

boost::shared_ptr<Element> wholePointList() {
  boost::shared_ptr<ElementPointList> l(new ElementPointList());
  l->setName("points");
  l->addPoint(Point2D(1, 2));
  l->addPoint(Point2D(3, 4));
  l->setPriority(1);
  return l;
}

boost::shared_ptr<Element> wholeDecoration() {
  boost::shared_ptr<ElementDecoration> d(new ElementDecoration());
  d->setFlipX(true);
  d->setPosition(Point2D(5, 6));
  d->setPriority(1);
  return d;
}

// The names are more than labels: joined with " record cut short" they form the text searched for
// in the log, so they have to match the reader's wording.
const Kind kKinds[] = {{"water", wholeWater},
                       {"defined area", wholeArea},
                       {"path", wholePath},
                       {"point list", wholePointList},
                       {"decoration", wholeDecoration}};

class DamagedRecordsTest : public ShapeFileTest {
protected:
  void TearDown() override {
    ContentRecordState::resetRunning();
    ShapeFileTest::TearDown();
  }

  std::vector<unsigned char> recordOf(Element &element) {
    // Starts the writer from zero running values, the state in which the record is read back; a
    // leftover sum would end up in the stored differences.
    ContentRecordState::resetRunning();
    BinaryFile out;
    EXPECT_TRUE(out.openForWrite(path("whole.bin")));
    element.writeBinary(out);
    EXPECT_TRUE(out.close());
    std::ifstream in(path("whole.bin"), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
  }

  // Reads the bytes into the element; true when the file stayed whole.
  bool readInto(Element &element, const std::vector<unsigned char> &bytes) {
    Bytes b;
    b.data = bytes;
    writeBytes("cut.bin", b);
    BinaryFile in;
    EXPECT_TRUE(in.openForRead(path("cut.bin")));
    element.readBinary(in, 0);
    return in.close();
  }

  int countLog(const std::string &part) const {
    std::string text = logText();
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++n;
    return n;
  }
};

// A record cut anywhere leaves the element as it was, logs the damage once
// and never reads past the end; the whole record reads cleanly.
TEST_F(DamagedRecordsTest, ACutRecordLeavesTheElementAsItWas) {
  for (const Kind &kind : kKinds) {
    boost::shared_ptr<Element> whole = kind.make();
    std::vector<unsigned char> bytes = recordOf(*whole);
    // An empty record would let the loop below pass without trying a single cut.
    ASSERT_GT(bytes.size(), 8u) << kind.name;
    int cuts = 0;
    // Runs from an empty file to one byte short of the record: 40 bytes would give 40 cuts and 40
    // log entries.
    for (size_t length = 0; length < bytes.size(); ++length) {
      boost::shared_ptr<Element> fresh = kind.make();
      fresh->setPriority(kMarker);
      ContentRecordState::resetRunning();
      std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + length);
      EXPECT_FALSE(readInto(*fresh, cut)) << kind.name << " cut at " << length;
      EXPECT_EQ(fresh->getPriority(), kMarker) << kind.name << " cut at " << length;
      // The running values of the list are not moved by a broken record.
      EXPECT_EQ(ContentRecordState::previousX, 0) << kind.name << " cut at " << length;
      EXPECT_EQ(ContentRecordState::previousPriority, 0) << kind.name << " cut at " << length;
      ++cuts;
    }
    EXPECT_EQ(countLog(std::string(kind.name) + " record cut short"), cuts) << kind.name;

    boost::shared_ptr<Element> fresh = kind.make();
    fresh->setPriority(kMarker);
    ContentRecordState::resetRunning();
    EXPECT_TRUE(readInto(*fresh, bytes)) << kind.name;
    EXPECT_EQ(fresh->getPriority(), 1) << kind.name;
  }
}

// After the file has failed, later records read nothing and log nothing more.
TEST_F(DamagedRecordsTest, RecordsAfterTheDamageAreLeftAlone) {
  boost::shared_ptr<Element> water = wholeWater();
  std::vector<unsigned char> bytes = recordOf(*water);
  // One missing byte breaks the first read; the second and third then meet a file that has already
  // failed.
  bytes.resize(bytes.size() - 1);
  Bytes b;
  b.data = bytes;
  writeBytes("cut.bin", b);
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("cut.bin")));
  for (int i = 0; i < 3; ++i) {
    ElementWater w;
    w.setPriority(kMarker);
    w.readBinary(in, 0);
    EXPECT_EQ(w.getPriority(), kMarker);
  }
  EXPECT_FALSE(in.close());
  EXPECT_EQ(countLog("water record cut short"), 1);
}

// Counts larger than the rest of the file can hold end the record before
// anything is allocated for them.
TEST_F(DamagedRecordsTest, CountsAreBoundedByTheFile) {
  // Each body puts its count where the reader expects one: INT_MAX, far more than the few bytes
  // behind it can hold, or -1, which is no count at all.
  struct Case {
    const char *what;
    std::function<void(Bytes &)> body; // after the head
    std::function<boost::shared_ptr<Element>()> make;
  } cases[] = {
      {"point list", [](Bytes &b) { b.i32(INT_MAX).f64(1).f64(2).i32(7); },
       [] { return boost::shared_ptr<Element>(new ElementPointList()); }},
      {"point list", [](Bytes &b) { b.i32(-1).i32(7); },
       [] { return boost::shared_ptr<Element>(new ElementPointList()); }},
      {"path", [](Bytes &b) { b.byte(1).i32(INT_MAX).i32(7); },
       [] { return boost::shared_ptr<Element>(new ElementPath()); }},
      {"defined area", [](Bytes &b) { b.byte(0).i32(INT_MAX).i32(0).i32(7); },
       [] { return boost::shared_ptr<Element>(new ElementDefinedArea()); }},
  };
  for (const Case &c : cases) {
    Bytes b;
    b.str("n").f64(1).f64(2).f64(3).f64(4);
    c.body(b);
    boost::shared_ptr<Element> e = c.make();
    e->setPriority(kMarker);
    EXPECT_FALSE(readInto(*e, b.data)) << c.what;
    EXPECT_EQ(e->getPriority(), kMarker) << c.what;
    // The head itself is complete, yet its values 1 to 4 do not show in the width: a broken record
    // is not applied in part either.
    EXPECT_EQ(e->getWidth(), 50) << c.what;
  }
  EXPECT_EQ(countLog("point list record cut short"), 2);
  EXPECT_EQ(countLog("path record cut short"), 1);
  EXPECT_EQ(countLog("defined area record cut short"), 1);
}

// Position and priority differences that carry the running sums out of the
// int range wrap around instead of overflowing.
TEST_F(DamagedRecordsTest, HugeDifferencesWrapAround) {
  Bytes b;
  for (int i = 0; i < 2; ++i) {
    // x adds INT_MAX twice: 2^32 - 2 wraps to -2, read as -0.02 because positions are stored in
    // hundredths. y adds INT_MIN twice and wraps to 0; the priority ends at -2 like x.
    b.byte(3).i32(INT_MAX).i32(INT_MIN).i32(0).byte(0);
    b.i32(-1).i32(0).i32(100).i32(100).i32(INT_MAX);
  }
  writeBytes("huge.bin", b);
  ContentRecordState::resetRunning();
  BinaryFile in;
  ASSERT_TRUE(in.openForRead(path("huge.bin")));
  // Both come from one open file with no reset in between, since the second record builds on the
  // sums the first one left.
  ElementDecoration first, second;
  first.readBinary(in, 0);
  second.readBinary(in, 0);
  EXPECT_TRUE(in.close());
  EXPECT_EQ(first.getX(), INT_MAX * 0.01);
  EXPECT_EQ(second.getX(), -2 * 0.01);
  EXPECT_EQ(second.getY(), 0);
  EXPECT_EQ(second.getPriority(), -2);
}

} // namespace
