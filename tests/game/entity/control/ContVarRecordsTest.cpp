/*
 * Tests that four kinds of controller record survive being written and read, as binary files and
 * as XML attributes. They share a block of five common fields, followed by fields of their own.
 * Round trips show that a writer and its reader agree, while hand-made bytes and texts pin down
 * the format itself. The remaining tests feed in short or odd input: a field that the XML leaves
 * out or gives in unreadable form keeps its value, and a truncated binary record makes the read
 * fail.
 */
#include <gtest/gtest.h>

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "game/entity/EntityFileTestSupport.h"

namespace {

class ContVarRecordsTest : public EntityFileTest {
protected:
  // Writes the record in both forms and reads each into its own record;
  // gives the binary size.
  template <class Record>
  size_t roundTrip(const Record &record, Record &fromBinary, Record &fromXml) {
    // Two target records keep the forms apart, so a value from the binary read cannot hide a gap
    // in the XML read.
    writeFile("r.bin", [&](BinaryFile &f) { record.writeBinary(f); });
    EXPECT_TRUE(readFile("r.bin", [&](BinaryFile &f) { fromBinary.readBinary(f, 1); }));
    // The element's name plays no part in reading: "record" serves for each type, as the fields go
    // by their attributes.
    XmlElement element("record");
    record.writeXML(element);
    fromXml.readXML(element);
    return fileBytes("r.bin").size();
  }
};

void expectCommon(const ContVarCommon &r, double priority, double firstPriority, bool first,
                  double maxSpeed, double accel) {
  EXPECT_EQ(r.priority, priority);
  EXPECT_EQ(r.firstPriority, firstPriority);
  EXPECT_EQ(r.first, first);
  EXPECT_EQ(r.maxSpeed, maxSpeed);
  EXPECT_EQ(r.accel, accel);
}

// The values differ from the defaults in all five fields, so a field that is not carried over
// shows.
void setCommon(ContVarCommon &r) {
  r.priority = 0.75;
  r.firstPriority = 0.125;
  r.first = true;
  r.maxSpeed = 3.5;
  r.accel = 12.25;
}

TEST_F(ContVarRecordsTest, DefaultsOfEachRecord) {
  ContVarMoveDirection move;
  // Move direction has a firstPriority of 0.5, where the other three records have 0.55.
  expectCommon(move, 0.5, 0.5, false, 2.0, 10.0);
  EXPECT_EQ(move.direction, 0.0);
  EXPECT_EQ(move.directionVariation, 0.0);
  EXPECT_EQ(move.changeDirectionMinPeriod, -1.0);
  EXPECT_EQ(move.changeDirectionMaxPeriod, -1.0);

  ContVarPathFollow path;
  expectCommon(path, 0.5, 0.55, false, 2.0, 10.0);
  EXPECT_EQ(path.pathName, "");
  EXPECT_FALSE(path.loop);
  EXPECT_FALSE(path.deleteAtEnd);
  EXPECT_EQ(path.type, 0);
  EXPECT_EQ(path.aimAhead, 1.0);
  EXPECT_EQ(path.startingPartitions, 10);
  EXPECT_EQ(path.continuePartitions, 10);

  ContVarPointList points;
  expectCommon(points, 0.5, 0.55, false, 2.0, 10.0);
  EXPECT_EQ(points.pointListName, "");
  EXPECT_EQ(points.type, 0);
  EXPECT_EQ(points.doAtEnd, 0);
  EXPECT_EQ(points.stopTimeAtEachPoint, 0.0);
  EXPECT_EQ(points.randomPrioritizeCloserElements, 0.0);
  EXPECT_EQ(points.sequentialStartingPoint, 0);
  EXPECT_EQ(points.considerDoneAfterStuckTime, 1.0);

  ContVarRandomArea area;
  expectCommon(area, 0.5, 0.55, false, 2.0, 10.0);
  EXPECT_EQ(area.rpre, 1.0);
  EXPECT_EQ(area.definedAreaName, "");
}

// Hand-made records in the file layout, so a writer and reader that agree
// with each other but not with the layout are caught.
TEST_F(ContVarRecordsTest, BinaryLayoutOfEachRecord) {
  Bytes common;
  // The shared block takes 8 + 8 + 4 + 8 + 8 = 36 bytes, as a bool is stored in a 32-bit integer.
  common.f64(0.75).f64(0.125).i32(1).f64(3.5).f64(12.25);

  Bytes move = common;
  move.f64(45.0).f64(10.0).f64(2.0).f64(4.0);
  Bytes path = common;
  // A string is a 4-byte length, the characters and a closing NUL, which the length includes.
  // Without the five letters the record has 36 + 5 + 12 + 8 + 8 = 69 bytes. Neighbouring fields
  // get different values, so that a swapped pair shows.
  path.str("river").i32(1).i32(0).i32(2).f64(1.5).i32(7).i32(9);
  Bytes points = common;
  // An empty name leaves 36 + 5 bytes, and the fields behind it add 4 + 4 + 8 + 8 + 4 + 8 = 36,
  // which makes 77.
  points.str("stops").i32(1).i32(2).f64(0.5).f64(0.25).i32(-1).f64(3.0);
  Bytes area = common;
  area.f64(2.5).str("pond");

  // Sizes as the format gives them: 68, 69 + name, 77 + name, 49 + name.
  EXPECT_EQ(move.data.size(), 68u);
  EXPECT_EQ(path.data.size(), 69u + 5u);
  EXPECT_EQ(points.data.size(), 77u + 5u);
  EXPECT_EQ(area.data.size(), 49u + 4u);

  writeBytes("move.bin", move);
  writeBytes("path.bin", path);
  writeBytes("points.bin", points);
  writeBytes("area.bin", area);

  ContVarMoveDirection m;
  ASSERT_TRUE(readFile("move.bin", [&](BinaryFile &f) { m.readBinary(f, 1); }));
  expectCommon(m, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(m.direction, 45.0);
  EXPECT_EQ(m.directionVariation, 10.0);
  EXPECT_EQ(m.changeDirectionMinPeriod, 2.0);
  EXPECT_EQ(m.changeDirectionMaxPeriod, 4.0);

  ContVarPathFollow p;
  ASSERT_TRUE(readFile("path.bin", [&](BinaryFile &f) { p.readBinary(f, 1); }));
  expectCommon(p, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(p.pathName, "river");
  EXPECT_TRUE(p.loop);
  EXPECT_FALSE(p.deleteAtEnd);
  EXPECT_EQ(p.type, 2);
  EXPECT_EQ(p.aimAhead, 1.5);
  EXPECT_EQ(p.startingPartitions, 7);
  EXPECT_EQ(p.continuePartitions, 9);

  ContVarPointList l;
  ASSERT_TRUE(readFile("points.bin", [&](BinaryFile &f) { l.readBinary(f, 1); }));
  expectCommon(l, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(l.pointListName, "stops");
  EXPECT_EQ(l.type, 1);
  EXPECT_EQ(l.doAtEnd, 2);
  EXPECT_EQ(l.stopTimeAtEachPoint, 0.5);
  EXPECT_EQ(l.randomPrioritizeCloserElements, 0.25);
  EXPECT_EQ(l.sequentialStartingPoint, -1);
  EXPECT_EQ(l.considerDoneAfterStuckTime, 3.0);

  ContVarRandomArea a;
  ASSERT_TRUE(readFile("area.bin", [&](BinaryFile &f) { a.readBinary(f, 1); }));
  expectCommon(a, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(a.rpre, 2.5);
  EXPECT_EQ(a.definedAreaName, "pond");

  // The writers give back the same bytes.
  writeFile("move2.bin", [&](BinaryFile &f) { m.writeBinary(f); });
  writeFile("path2.bin", [&](BinaryFile &f) { p.writeBinary(f); });
  writeFile("points2.bin", [&](BinaryFile &f) { l.writeBinary(f); });
  writeFile("area2.bin", [&](BinaryFile &f) { a.writeBinary(f); });
  // Whole contents are compared, so a wrong length, a lost terminator or extra bytes at the end
  // would fail too.
  EXPECT_EQ(fileBytes("move2.bin"), move.data);
  EXPECT_EQ(fileBytes("path2.bin"), path.data);
  EXPECT_EQ(fileBytes("points2.bin"), points.data);
  EXPECT_EQ(fileBytes("area2.bin"), area.data);
}

TEST_F(ContVarRecordsTest, BinaryBoolsAreTrueOnlyAsOneAndNamesEndAtTheirFirstNul) {
  Bytes path;
  path.f64(0.5).f64(0.55).i32(2).f64(2.0).f64(10.0);
  // "ab\0cd" with its own terminator: length 6.
  path.i32(6).byte('a').byte('b').byte(0).byte('c').byte('d').byte(0);
  // The 2 and the -1 stand for loop and deleteAtEnd; neither is 1, so both read as false.
  path.i32(2).i32(-1).i32(0).f64(1.0).i32(10).i32(10);
  writeBytes("path.bin", path);

  ContVarPathFollow p;
  // Set beforehand, so that the false below must come from the file and not from the default.
  p.first = true;
  p.loop = true;
  ASSERT_TRUE(readFile("path.bin", [&](BinaryFile &f) { p.readBinary(f, 1); }));
  EXPECT_FALSE(p.first);
  EXPECT_EQ(p.pathName, "ab");
  EXPECT_FALSE(p.loop);
  EXPECT_FALSE(p.deleteAtEnd);
  // Shows that the reader passed over all six bytes of the name. Had it stopped behind the first
  // NUL, it would be three bytes short and take the later fields from the wrong place.
  EXPECT_EQ(p.startingPartitions, 10);
}

TEST_F(ContVarRecordsTest, XmlRoundTripGivesBackEveryField) {
  ContVarMoveDirection m;
  setCommon(m);
  m.direction = 270.0;
  m.directionVariation = 15.5;
  // Decimals such as 0.3 have no exact double, yet the checks below ask for equality. The XML text
  // must therefore carry enough digits to give back the same double.
  m.changeDirectionMinPeriod = 0.3;
  m.changeDirectionMaxPeriod = 1.7;
  ContVarPathFollow p;
  setCommon(p);
  p.pathName = "river path";
  p.loop = true;
  p.deleteAtEnd = true;
  p.type = 2;
  p.aimAhead = 0.1;
  p.startingPartitions = 3;
  p.continuePartitions = 4;
  ContVarPointList l;
  setCommon(l);
  l.pointListName = "stops";
  l.type = 1;
  l.doAtEnd = 2;
  l.stopTimeAtEachPoint = 1.1;
  l.randomPrioritizeCloserElements = 0.7;
  l.sequentialStartingPoint = -1;
  l.considerDoneAfterStuckTime = 2.2;
  ContVarRandomArea a;
  setCommon(a);
  a.rpre = 0.9;
  a.definedAreaName = "pond";

  XmlElement em("movedir"), ep("pathfol"), el("pointlist"), ea("randarea");
  m.writeXML(em);
  p.writeXML(ep);
  l.writeXML(el);
  a.writeXML(ea);

  ContVarMoveDirection m2;
  ContVarPathFollow p2;
  ContVarPointList l2;
  ContVarRandomArea a2;
  m2.readXML(em);
  p2.readXML(ep);
  l2.readXML(el);
  a2.readXML(ea);

  expectCommon(m2, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(m2.direction, 270.0);
  EXPECT_EQ(m2.directionVariation, 15.5);
  EXPECT_EQ(m2.changeDirectionMinPeriod, 0.3);
  EXPECT_EQ(m2.changeDirectionMaxPeriod, 1.7);
  expectCommon(p2, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(p2.pathName, "river path");
  EXPECT_TRUE(p2.loop);
  EXPECT_TRUE(p2.deleteAtEnd);
  EXPECT_EQ(p2.type, 2);
  EXPECT_EQ(p2.aimAhead, 0.1);
  EXPECT_EQ(p2.startingPartitions, 3);
  EXPECT_EQ(p2.continuePartitions, 4);
  expectCommon(l2, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(l2.pointListName, "stops");
  EXPECT_EQ(l2.type, 1);
  EXPECT_EQ(l2.doAtEnd, 2);
  EXPECT_EQ(l2.stopTimeAtEachPoint, 1.1);
  EXPECT_EQ(l2.randomPrioritizeCloserElements, 0.7);
  EXPECT_EQ(l2.sequentialStartingPoint, -1);
  EXPECT_EQ(l2.considerDoneAfterStuckTime, 2.2);
  expectCommon(a2, 0.75, 0.125, true, 3.5, 12.25);
  EXPECT_EQ(a2.rpre, 0.9);
  EXPECT_EQ(a2.definedAreaName, "pond");
}

TEST_F(ContVarRecordsTest, XmlAttributesAreNamedAsTheFieldsAndWrittenInOrder) {
  // A record with default values and an empty name still writes its twelve attributes.
  ContVarPointList l;
  XmlElement e("pointlist");
  l.writeXML(e);
  XmlDocument doc;
  doc.setRoot(e);
  ASSERT_TRUE(doc.saveFile(path("l.xml")));
  std::ifstream in(path("l.xml"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char *names[] = {"priority=",      "firstpriority=", "first=",
                         "maxspeed=",      "accel=",         "pointlistname=",
                         "type=",          "doatend=",       "stoptimeateachpoint=",
                         "randomprioritizecloserelements=", "sequentialstartingpoint=",
                         "considerdoneafterstucktime="};
  size_t at = 0;
  for (const char *name : names) {
    // The leading space keeps "priority=" from matching inside "firstpriority=". The search starts
    // behind the previous hit, so an attribute out of order is not found.
    size_t found = text.find(std::string(" ") + name, at);
    ASSERT_NE(found, std::string::npos) << name << " in " << text;
    at = found + 1;
  }
}

TEST_F(ContVarRecordsTest, AnXmlChildWithOnlyAPathNameKeepsTheDefaults) {
  XmlDocument doc;
  doc.parse("<pathfol pathname=\"loop1\"/>");
  XmlElement e = doc.getRoot();
  ContVarPathFollow p;
  // Attributes that are absent must not reset their fields to zero: aimAhead stays 1 and the
  // partitions stay 10.
  p.readXML(e);
  EXPECT_EQ(p.pathName, "loop1");
  expectCommon(p, 0.5, 0.55, false, 2.0, 10.0);
  EXPECT_EQ(p.aimAhead, 1.0);
  EXPECT_EQ(p.startingPartitions, 10);
  EXPECT_EQ(p.continuePartitions, 10);
}

TEST_F(ContVarRecordsTest, OnlyTrueAndFalseAreBoolsInXml) {
  // The flag starts as false here, so "1" or "yes" gives false whether it is ignored or read as
  // false. The loop further down starts from true and tells the two apart.
  struct Case {
    const char *text;
    bool expected; // from false
  } cases[] = {{"true", true}, {"false", false}, {"1", false}, {"TRUE", false}, {"yes", false}};
  for (const Case &c : cases) {
    XmlDocument doc;
    doc.parse(std::string("<movedir first=\"") + c.text + "\" maxspeed=\"fast\"/>");
    XmlElement e = doc.getRoot();
    ContVarMoveDirection m;
    m.readXML(e);
    EXPECT_EQ(m.first, c.expected) << c.text;
    // An unreadable number keeps its field too.
    EXPECT_EQ(m.maxSpeed, 2.0) << c.text;
  }
  // "false" clears a set flag; other text leaves it set.
  for (const char *text : {"false", "0"}) {
    XmlDocument doc;
    doc.parse(std::string("<movedir first=\"") + text + "\"/>");
    XmlElement e = doc.getRoot();
    ContVarMoveDirection m;
    m.first = true;
    m.readXML(e);
    EXPECT_EQ(m.first, std::string(text) != "false") << text;
  }
}

TEST_F(ContVarRecordsTest, AShortRecordReadsNoFurtherThanTheFile) {
  ContVarPointList l;
  l.pointListName = "stops";
  writeFile("l.bin", [&](BinaryFile &f) { l.writeBinary(f); });
  const size_t whole = fileBytes("l.bin").size();
  // The record has 77 + 5 = 82 bytes, so the cuts run from 0 to 81 and fall inside the name and
  // its length as well as inside numbers.
  for (size_t cut = 0; cut < whole; ++cut) {
    std::string name = truncated("l.bin", cut);
    ContVarPointList r;
    EXPECT_FALSE(readFile(name, [&](BinaryFile &f) { r.readBinary(f, 1); })) << cut;
  }
  // A name length beyond the file is refused without allocating for it.
  Bytes bad;
  // After the 36 common bytes comes a length of 2147483647, the largest signed 32-bit value, with
  // no byte behind it.
  bad.f64(0.5).f64(0.55).i32(0).f64(2.0).f64(10.0).i32(0x7fffffff);
  writeBytes("bad.bin", bad);
  ContVarPointList r;
  EXPECT_FALSE(readFile("bad.bin", [&](BinaryFile &f) { r.readBinary(f, 1); }));
  EXPECT_EQ(r.pointListName, "");
}

// Each named record in both forms, for names from empty to long: the binary
// size grows by the name's length from the record's base size, and the name
// comes back.
TEST_F(ContVarRecordsTest, NamedRecordsKeepTheirSizeAndNameInBothForms) {
  // The base sizes already count the 4-byte length and the terminator of an empty name, so the
  // path record takes 69, 70 and 369 bytes.
  for (const std::string &name : {std::string(), std::string("a"), std::string(300, 'x')}) {
    SCOPED_TRACE("name of " + std::to_string(name.size()));
    ContVarPathFollow p, pb, px;
    p.pathName = name;
    ContVarPointList l, lb, lx;
    l.pointListName = name;
    ContVarRandomArea a, ab, ax;
    a.definedAreaName = name;
    // The targets start with another name, so an empty one has to replace it. In XML this means
    // that an empty attribute must not be treated like an absent one.
    for (ContVarPathFollow *r : {&pb, &px})
      r->pathName = "old";
    for (ContVarPointList *r : {&lb, &lx})
      r->pointListName = "old";
    for (ContVarRandomArea *r : {&ab, &ax})
      r->definedAreaName = "old";

    EXPECT_EQ(roundTrip(p, pb, px), 69 + name.size());
    EXPECT_EQ(roundTrip(l, lb, lx), 77 + name.size());
    EXPECT_EQ(roundTrip(a, ab, ax), 49 + name.size());
    for (const std::string &back : {pb.pathName, px.pathName, lb.pointListName,
                                    lx.pointListName, ab.definedAreaName, ax.definedAreaName})
      EXPECT_EQ(back, name);
  }
}

} // namespace
