/*
 * Checks that entities survive being written to and read back from the binary content file and the
 * XML form, and that a spawner recognises entities matching its settings. Tests change a copy of
 * the fixture's prototype, write it and read into another fresh copy, so anything absent from the
 * file shows up as the prototype's value. Binary positions and priorities are differences from the
 * previous record, kept in the shared ContentRecordState, which must be reset before a list is
 * written or read. Raw reads, expected bytes and shortened or damaged files pin the format down
 * independently of the entity's own reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <boost/make_shared.hpp>

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/EntityLink.h"
#include "entity/control/ContVarMoveDirection.h"
#include "entity/control/ContVarPathFollow.h"
#include "entity/control/ContVarPointList.h"
#include "entity/control/ContVarRandomArea.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/EntityFileTestSupport.h"

namespace {

using EntityPtr = boost::shared_ptr<ElementEntity>;

// The fields of one instance record as the file holds them, up to the
// optional records.
struct RawRecord {
  std::string definition, instance;
  // dx and dy are whole-unit differences from the record before, not positions; the first record
  // of a list counts from zero.
  int dx = 0, dy = 0, transitionLevels = 0;
  bool pointMultFixed = false;
  // Apart from special, these are hundredths: a multiplier of 1.5 is held as 150 and an angle of
  // -90 as -9000.
  int pointMult = 0, special = 0, velocityX = 0, velocityY = 0, angularVelocity = 0, angle = 0;
  // Zero means that flipY and the four clips are absent from the file, so they keep the defaults
  // given here.
  int clipMark = 0;
  bool flipY = false;
  int clips[4] = {0, 0, 0, 0};
  // Each component is one byte from 0 to 255, so 0.2 is held as 51.
  int tint[4] = {0, 0, 0, 0};
  double area = 0.0;
  // Coded like dx and dy, as the difference from the previous record's priority.
  int dPriority = 0;
};

// Reads the fields in file order without adding differences up or scaling hundredths, so a test
// sees the stored numbers themselves. It stops before the seven marks of the optional records; a
// caller that wants the next record has to read past those first.
RawRecord readRaw(BinaryFile &f) {
  RawRecord r;
  r.definition = f.readString();
  r.instance = f.readString();
  r.dx = f.readInt();
  r.dy = f.readInt();
  r.transitionLevels = f.readInt();
  r.pointMultFixed = f.readBool();
  r.pointMult = f.readInt();
  r.special = f.readInt();
  r.velocityX = f.readInt();
  r.velocityY = f.readInt();
  r.angularVelocity = f.readInt();
  r.angle = f.readInt();
  r.clipMark = f.readByte();
  // The flip and clip fields take up space only when the mark is set. Reading them regardless
  // would swallow the tint and area bytes and shift everything after them.
  if (r.clipMark != 0) {
    r.flipY = f.readBool();
    for (int &c : r.clips)
      c = f.readInt();
  }
  for (int &c : r.tint)
    c = f.readByte();
  r.area = f.readDouble();
  r.dPriority = f.readInt();
  return r;
}

// Shared base for the file tests. Settings made on the prototype before placed() is called reach
// both the entities written and the copies read into, which is how a test tells a value from the
// file from one that was already there.
class ElementEntityFilesTest : public EntityFileTest {
protected:
  void SetUp() override {
    EntityFileTest::SetUp();
    // readList expects this definition name in front of each record, and the tests look for it in
    // the log lines.
    prototype.setName("crab_base", true);
    prototype.setInstanceName("proto");
    // This area also marks a copy whose area group was never applied: such a copy still shows 500.
    prototype.setArea(500.0);
    // Copies pick their body colour from entry 1 of a cell colour table.
    prototype.setCellColourIndex(1);
  }

  // Each call gives a separate entity. Records such as the path follow settings are copied too, so
  // changing them on a copy leaves the prototype alone.
  EntityPtr placed() const { return prototype.cloneShared(); }

  // Writes the entities as one list of the content file.
  std::string writeList(const std::vector<EntityPtr> &entities, const std::string &name = "l.bin") {
    // The differences of the first record count from the running values, so leftovers from an
    // earlier list would change its bytes. After the reset a first position of 100 is written as
    // 100.
    ContentRecordState::resetRunning();
    return writeFile(name, [&](BinaryFile &f) {
      for (const EntityPtr &e : entities)
        e->writeBinary(f);
    });
  }

  // Reads count records as the layer reader does: the definition name, then
  // the record into a fresh copy of the prototype.
  std::vector<EntityPtr> readList(const std::string &name, int count, bool *whole = nullptr) {
    // The reader adds each difference to the same running values the writer used, so it has to
    // start from the same zero state or the whole list would be displaced.
    ContentRecordState::resetRunning();
    std::vector<EntityPtr> read;
    bool ok = readFile(name, [&](BinaryFile &f) {
      for (int i = 0; i < count; ++i) {
        const std::string definition = f.readString();
        // In a shortened file the name itself may be incomplete, so it is compared only while the
        // stream is good. The record is read in either case, which also exercises readBinary on a
        // stream that has already failed.
        if (f.ok()) {
          EXPECT_EQ(definition, "crab_base");
        }
        EntityPtr e = placed();
        e->readBinary(f, 1);
        read.push_back(e);
      }
    });
    // Tells the caller whether the file could be read without running short; the entities come
    // back even when it could not.
    if (whole)
      *whole = ok;
    return read;
  }

  EntityPtr roundTripBinary(const EntityPtr &e) { return readList(writeList({e}), 1)[0]; }

  // Needs no reset of the running values, because the XML form holds absolute positions and
  // priorities. The element is passed on directly, without going through text.
  EntityPtr roundTripXml(const EntityPtr &e) {
    XmlElement element("entity");
    e->writeXml(element);
    EntityPtr read = placed();
    read->readXml(element);
    return read;
  }

  ElementEntity prototype;
};

TEST_F(ElementEntityFilesTest, BinaryRoundTripRoundsAsTheFormatSays) {
  struct Case {
    double x, y, angle, velocityX, velocityY, angularVelocity, pointMult;
    float red;
    double wantX, wantY, wantAngle, wantVelocityX, wantVelocityY, wantAngularVelocity,
        wantPointMult;
    int wantRedByte;
  } cases[] = {
      // Halves round upwards, also below zero.
      {10.5, -10.5, 30.125, 0.125, -0.125, 2.5, 1.125, 0.5f,
       11, -10, 30.13, 0.13, -0.12, 2.5, 1.13, 128},
      {10.4, -10.6, -30.125, 0.004, 0.006, -0.125, 2.5, 0.2f,
       10, -11, -30.12, 0.0, 0.01, -0.12, 2.5, 51},
      {0.0, 0.0, 359.99, 0.0, 0.0, 0.0, 0.0, 1.0f, 0, 0, 359.99, 0, 0, 0, 0, 255},
  };
  std::vector<EntityPtr> written;
  for (const Case &c : cases) {
    EntityPtr e = placed();
    e->setPosition(Point2D(c.x, c.y));
    e->setAngle(c.angle);
    e->setInitialVelocity(c.velocityX);
    e->setInitialVelocityY(c.velocityY);
    e->setInitialAngularVelocity(c.angularVelocity);
    e->setPointMult(c.pointMult);
    e->setColour(Colour(c.red, 0.0f, 1.0f, 0.5f));
    written.push_back(e);
  }
  // All three go into one list, so the positions compared below also depend on the differences
  // being added up from whole units, not from the unrounded input.
  std::vector<EntityPtr> read = readList(writeList(written), 3);
  for (size_t i = 0; i < read.size(); ++i) {
    const Case &c = cases[i];
    const ElementEntity &e = *read[i];
    EXPECT_EQ(e.getX(), c.wantX) << i;
    EXPECT_EQ(e.getY(), c.wantY) << i;
    // Hundredths are divided back into doubles, so they are compared with a small tolerance, while
    // whole-unit positions have to match exactly.
    EXPECT_NEAR(e.getAngle(), c.wantAngle, 1e-9) << i;
    EXPECT_NEAR(e.getInitialVelocityX(), c.wantVelocityX, 1e-9) << i;
    EXPECT_NEAR(e.getInitialVelocityY(), c.wantVelocityY, 1e-9) << i;
    EXPECT_NEAR(e.getInitialAngularVelocity(), c.wantAngularVelocity, 1e-9) << i;
    EXPECT_NEAR(e.getPointMult(), c.wantPointMult, 1e-9) << i;
    EXPECT_FLOAT_EQ(e.getColour().r, c.wantRedByte / 255.0f) << i;
    EXPECT_FLOAT_EQ(e.getColour().a, 128 / 255.0f) << i;
  }
}

// Pins the exact bytes of one record, so a change made to writer and reader alike, which a round
// trip would not notice, still fails here.
TEST_F(ElementEntityFilesTest, RecordLayoutOfTheInstanceFields) {
  EntityPtr e = placed();
  e->setInstanceName("crabby");
  e->setPosition(Point2D(-3.0, 4.0));
  e->setTransitionLevels(2);
  e->setPointMultFixed(true);
  e->setPointMult(1.5);
  e->setSpecial(7);
  e->setInitialVelocity(0.25);
  e->setInitialVelocityY(-0.5);
  e->setInitialAngularVelocity(12.0);
  e->setAngle(-90.0);
  e->setColour(Colour(1.0f, 0.0f, 0.2f, 1.0f));
  e->setArea(321.5);
  e->setPriority(-6);

  Bytes want;
  // The flag for the fixed multiplier takes four bytes, like an integer. The multiplier 1.5
  // follows as 150.
  want.str("crab_base").str("crabby").i32(-3).i32(4).i32(2).i32(1).i32(150).i32(7);
  // The velocities 0.25 and -0.5 give 25 and -50, the angular velocity 12 gives 1200 and the angle
  // -90 gives -9000. The closing zero byte says that no clip group follows.
  want.i32(25).i32(-50).i32(1200).i32(-9000).byte(0);
  want.byte(255).byte(0).byte(51).byte(255).f64(321.5).i32(-6);
  // One four-byte zero for each optional record the entity does not have. The marks are written
  // even when nothing follows them.
  for (int i = 0; i < 7; ++i)
    want.i32(0);
  writeList({e});
  EXPECT_EQ(fileBytes("l.bin"), want.data);
}

// Differences are taken between rounded positions. The third x, 89.5, rounds to 90 and the second,
// 110.4, to 110, so -20 is stored; subtracting first would give -20.9 and let errors build up
// along the list. Priorities go 5, 7, 3 and are stored as 5, 2, -4.
TEST_F(ElementEntityFilesTest, AListOfThreeCodesPositionAndPriorityAsDifferences) {
  struct Case {
    double x, y;
    int priority;
    int wantDx, wantDy, wantDPriority;
    double readX, readY;
  } cases[] = {
      {100.0, 200.0, 5, 100, 200, 5, 100, 200},
      {110.4, 190.0, 7, 10, -10, 2, 110, 190},
      {89.5, 250.6, 3, -20, 61, -4, 90, 251},
  };
  std::vector<EntityPtr> written;
  for (const Case &c : cases) {
    EntityPtr e = placed();
    e->setPosition(Point2D(c.x, c.y));
    e->setPriority(c.priority);
    written.push_back(e);
  }
  writeList(written);
  // The writer leaves the last record's whole-unit values behind.
  EXPECT_EQ(ContentRecordState::previousX, 90);
  EXPECT_EQ(ContentRecordState::previousY, 251);
  EXPECT_EQ(ContentRecordState::previousPriority, 3);

  // No reset is needed here, since readRaw leaves the running values alone.
  readFile("l.bin", [&](BinaryFile &f) {
    for (const Case &c : cases) {
      RawRecord r = readRaw(f);
      EXPECT_EQ(r.dx, c.wantDx);
      EXPECT_EQ(r.dy, c.wantDy);
      EXPECT_EQ(r.dPriority, c.wantDPriority);
      // Steps over the empty marks of the optional records, so that the next readRaw starts on the
      // next definition name.
      for (int i = 0; i < 7; ++i)
        f.readBool();
    }
  });

  std::vector<EntityPtr> read = readList("l.bin", 3);
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i]->getX(), cases[i].readX) << i;
    EXPECT_EQ(read[i]->getY(), cases[i].readY) << i;
    EXPECT_EQ(read[i]->getPriority(), cases[i].priority) << i;
  }
  // The reader has to finish on the same values as the writer, so that a record following the list
  // would be decoded from the right base.
  EXPECT_EQ(ContentRecordState::previousX, 90);
  EXPECT_EQ(ContentRecordState::previousY, 251);
  EXPECT_EQ(ContentRecordState::previousPriority, 3);
}

// An entity with no flip and no clips writes just the zero mark, so it cannot override a prototype
// that has them: the first row reads back flipped with clips 1, 2, 3, 4. A single nonzero value
// brings the whole group in, and then its zeros and false count as well.
TEST_F(ElementEntityFilesTest, TheClipGroupIsOneByteWhenUnusedAndThenKeepsThePrototypes) {
  prototype.setFlipY(true);
  prototype.setClips(1, 2, 3, 4);
  struct Case {
    bool flipY;
    int clips[4];
    int wantMark;
    bool wantFlipY;
    int wantClips[4];
  } cases[] = {
      {false, {0, 0, 0, 0}, 0, true, {1, 2, 3, 4}},
      {false, {0, 0, 5, 0}, 1, false, {0, 0, 5, 0}},
      {true, {0, 0, 0, 0}, 1, true, {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    EntityPtr e = placed();
    e->setFlipY(c.flipY);
    e->setClips(c.clips[0], c.clips[1], c.clips[2], c.clips[3]);
    writeList({e});
    readFile("l.bin", [&](BinaryFile &f) { EXPECT_EQ(readRaw(f).clipMark, c.wantMark); });
    EntityPtr r = readList("l.bin", 1)[0];
    EXPECT_EQ(r->getFlipY(), c.wantFlipY);
    EXPECT_EQ(r->getClipLeft(), c.wantClips[0]);
    EXPECT_EQ(r->getClipRight(), c.wantClips[1]);
    EXPECT_EQ(r->getClipTop(), c.wantClips[2]);
    EXPECT_EQ(r->getClipBottom(), c.wantClips[3]);
  }
}

// The file holds the area but no width or scale, so reading has to derive both: the width from the
// area, the scale from that width over the natural width. The display values must follow too, or
// the entity would start out at the prototype's size and grow.
TEST_F(ElementEntityFilesTest, TheAreaSizesTheEntityAndResetsItsGrowth) {
  EntityPtr e = placed();
  e->setArea(1350.0);
  EntityPtr r = roundTripBinary(e);
  EXPECT_EQ(r->getArea(), 1350.0);
  EXPECT_EQ(r->getDisplayArea(), 1350.0);
  EXPECT_DOUBLE_EQ(r->getWidth(), r->calcWidthFromArea(1350.0));
  EXPECT_DOUBLE_EQ(r->getScale(), r->getWidth() / r->getNatWidth());
  EXPECT_EQ(r->getDisplayTarget(), 1350.0);
  EXPECT_EQ(r->getDisplayHold(), 1000.0);
}

// One row per optional record: how to give an entity the record, and what
// a copy read back must show. Rows without an XML form skip that form.
struct OptionalCase {
  const char *name;
  // False for a record that writeXml does not store; the XML round trip would come back without it
  // and fail the check.
  bool inXml;
  // Has to touch nothing but its own record, because some tests apply every row to one entity.
  std::function<void(ElementEntity &)> give;
  // An ASSERT in here leaves only this function, so the calling test carries on with its next
  // step.
  std::function<void(const ElementEntity &)> check;
};

// Builds the table afresh on each call. Rows use values that differ from an untouched record's, so
// a check cannot pass on a record that was created but never filled.
std::vector<OptionalCase> optionalCases() {
  return {
      {"none", true, [](ElementEntity &) {},
       [](const ElementEntity &e) {
         // Holds only while the prototype has none of these records. Tests that apply all rows
         // together have to skip this check.
         EXPECT_FALSE(e.getMoveDirectionVars());
         EXPECT_FALSE(e.getPathFollowVars());
         EXPECT_FALSE(e.getPointListVars());
         EXPECT_FALSE(e.getRandomAreaVars());
         EXPECT_FALSE(e.getEmitter());
         EXPECT_FALSE(e.getLinkGroup());
         EXPECT_EQ(e.getCellColours(), nullptr);
       }},
      {"move direction", true,
       [](ElementEntity &e) {
         ContVarMoveDirection *r = new ContVarMoveDirection();
         r->direction = 135.0;
         r->changeDirectionMaxPeriod = 3.0;
         // The entity is handed the bare pointer and the test never deletes it.
         e.setMoveDirectionVars(r);
       },
       [](const ElementEntity &e) {
         ASSERT_TRUE(e.getMoveDirectionVars());
         EXPECT_EQ(e.getMoveDirectionVars()->direction, 135.0);
         EXPECT_EQ(e.getMoveDirectionVars()->changeDirectionMaxPeriod, 3.0);
       }},
      {"path follow", true,
       [](ElementEntity &e) {
         ContVarPathFollow *r = new ContVarPathFollow();
         r->pathName = "river";
         r->loop = true;
         e.setPathFollowVars(r);
       },
       [](const ElementEntity &e) {
         ASSERT_TRUE(e.getPathFollowVars());
         EXPECT_EQ(e.getPathFollowVars()->pathName, "river");
         EXPECT_TRUE(e.getPathFollowVars()->loop);
       }},
      {"point list", true,
       [](ElementEntity &e) {
         ContVarPointList *r = new ContVarPointList();
         r->pointListName = "stops";
         r->doAtEnd = 2;
         e.setPointListVars(r);
       },
       [](const ElementEntity &e) {
         ASSERT_TRUE(e.getPointListVars());
         EXPECT_EQ(e.getPointListVars()->pointListName, "stops");
         EXPECT_EQ(e.getPointListVars()->doAtEnd, 2);
       }},
      {"random area", true,
       [](ElementEntity &e) {
         ContVarRandomArea *r = new ContVarRandomArea();
         r->definedAreaName = "pond";
         r->rpre = 0.25;
         e.setRandomAreaVars(r);
       },
       [](const ElementEntity &e) {
         ASSERT_TRUE(e.getRandomAreaVars());
         EXPECT_EQ(e.getRandomAreaVars()->definedAreaName, "pond");
         EXPECT_EQ(e.getRandomAreaVars()->rpre, 0.25);
       }},
      {"emitter", true,
       [](ElementEntity &e) {
         boost::shared_ptr<EntityEmitter> emitter(new EntityEmitter(&e));
         EntityEmitter::Settings s;
         s.maxEntities = 4;
         s.autoLink = true;
         s.emittingFromScriptable = "nest";
         emitter->setSettings(s);
         e.setEmitter(emitter);
       },
       [](const ElementEntity &e) {
         ASSERT_TRUE(e.getEmitter());
         // The owner has to be the entity that was read, not the one that was written or the
         // prototype it was copied from.
         EXPECT_EQ(e.getEmitter()->getOwner(), &e);
         EXPECT_EQ(e.getEmitter()->getSettings().maxEntities, 4);
         EXPECT_TRUE(e.getEmitter()->getAutoLink());
         EXPECT_TRUE(e.getEmitter()->hasScriptableSource());
       }},
      {"link group", false,
       [](ElementEntity &e) { e.setLinkGroup(boost::make_shared<EntityLink>("mother")); },
       [](const ElementEntity &e) {
         ASSERT_TRUE(e.getLinkGroup());
         EXPECT_EQ(e.getLinkGroup()->getName(), "mother");
       }},
      {"cell colours", true,
       [](ElementEntity &e) {
         // Setting entry 1 on an entity without a table makes a table of two, which is the count
         // checked below.
         e.setCellColours(1, Colour(0.0f, 1.0f, 0.0f, 1.0f));
         e.setCellColourIndex(1);
       },
       [](const ElementEntity &e) {
         ASSERT_NE(e.getCellColours(), nullptr);
         ASSERT_EQ(e.getCellColours()->getCount(), 2);
         EXPECT_EQ(e.getCellColours()->getColour(1).r, 0.0f);
         // The read table is applied to the body colour at once.
         EXPECT_EQ(e.getBodyColour().r, 0.0f);
         EXPECT_EQ(e.getBodyColour().g, 1.0f);
       }},
  };
}

// Each record is tried alone, so a failure points to one row. The position is checked as well, to
// show that the ordinary fields come through beside the optional one.
TEST_F(ElementEntityFilesTest, EachOptionalRecordRoundTripsInBothForms) {
  for (const OptionalCase &c : optionalCases()) {
    SCOPED_TRACE(c.name);
    EntityPtr e = placed();
    e->setPosition(Point2D(40.0, -40.0));
    c.give(*e);
    {
      SCOPED_TRACE("binary");
      EntityPtr r = roundTripBinary(e);
      c.check(*r);
      EXPECT_EQ(r->getX(), 40.0);
    }
    if (c.inXml) {
      SCOPED_TRACE("xml");
      EntityPtr r = roundTripXml(e);
      c.check(*r);
      EXPECT_EQ(r->getX(), 40.0);
    }
  }
}

// Two full records in a row prove that each optional record is read to exactly its own length. One
// byte too many or too few in the first would spoil the definition name and the differences of the
// second.
TEST_F(ElementEntityFilesTest, AllOptionalRecordsTogetherKeepTheFileInStep) {
  std::vector<EntityPtr> written;
  for (int i = 0; i < 2; ++i) {
    EntityPtr e = placed();
    for (const OptionalCase &c : optionalCases())
      c.give(*e);
    e->setPosition(Point2D(10.0 * i, 5.0));
    written.push_back(e);
  }
  bool whole = false;
  std::vector<EntityPtr> read = readList(writeList(written), 2, &whole);
  EXPECT_TRUE(whole);
  for (const EntityPtr &r : read)
    for (const OptionalCase &c : optionalCases())
      if (std::string(c.name) != "none")
        c.check(*r);
  EXPECT_EQ(read[1]->getX(), 10.0);
}

// Absence in the file means "as the prototype", not "none". An entity whose records were removed
// therefore gets them back when read, in both forms.
TEST_F(ElementEntityFilesTest, ARecordAbsentFromTheFileLeavesThePrototypesAndAPresentOneReplacesIt) {
  ContVarPathFollow *own = new ContVarPathFollow();
  own->pathName = "prototype path";
  prototype.setPathFollowVars(own);
  prototype.setCellColours(0, Colour(1.0f, 0.0f, 0.0f, 1.0f));

  EntityPtr without = placed();
  without->setPathFollowVars(nullptr);
  // Taking the table of a fresh entity, which has none, leaves this one without a table to write.
  without->takeCellColours(boost::make_shared<ElementEntity>());
  EntityPtr with = placed();
  // Changes the copy's own record; the last check in the loop confirms that the prototype's name
  // stayed as it was.
  with->getPathFollowVars()->pathName = "own path";

  for (bool xml : {false, true}) {
    SCOPED_TRACE(xml ? "xml" : "binary");
    EntityPtr kept = xml ? roundTripXml(without) : roundTripBinary(without);
    ASSERT_TRUE(kept->getPathFollowVars());
    EXPECT_EQ(kept->getPathFollowVars()->pathName, "prototype path");
    // Equal content but a different object: the kept record belongs to the copy, so later changes
    // to it cannot reach the prototype.
    EXPECT_NE(kept->getPathFollowVars(), prototype.getPathFollowVars());
    ASSERT_NE(kept->getCellColours(), nullptr);
    EXPECT_EQ(kept->getCellColours()->getCount(), 1);

    EntityPtr replaced = xml ? roundTripXml(with) : roundTripBinary(with);
    ASSERT_TRUE(replaced->getPathFollowVars());
    EXPECT_EQ(replaced->getPathFollowVars()->pathName, "own path");
    EXPECT_EQ(prototype.getPathFollowVars()->pathName, "prototype path");
  }
}

// Unlike the binary form, XML neither rounds positions to whole units nor angles to hundredths, so
// 12.34 and 12.345 have to come back as the same doubles. Only the multiplier goes through whole
// percents, and 1.25 is exactly 125.
TEST_F(ElementEntityFilesTest, XmlRoundTripKeepsTheSettingsExactly) {
  EntityPtr e = placed();
  e->setPosition(Point2D(12.34, -56.78));
  e->setTransitionLevels(3);
  e->setPointMultFixed(true);
  e->setPointMult(1.25);
  e->setSpecial(2);
  e->setInitialVelocity(0.333);
  e->setInitialVelocityY(-0.125);
  e->setInitialAngularVelocity(45.5);
  e->setAngle(12.345);
  e->setFlipY(true);
  e->setClips(1, 2, 3, 4);
  e->setColour(Colour(0.1f, 0.2f, 0.3f, 0.4f));
  e->setArea(777.7);
  e->setPriority(42);

  EntityPtr r = roundTripXml(e);
  EXPECT_EQ(r->getX(), 12.34);
  EXPECT_EQ(r->getY(), -56.78);
  EXPECT_EQ(r->getTransitionLevels(), 3);
  EXPECT_TRUE(r->getPointMultFixed());
  EXPECT_EQ(r->getPointMult(), 1.25);
  EXPECT_EQ(r->getSpecial(), 2);
  EXPECT_EQ(r->getInitialVelocityX(), 0.333);
  EXPECT_EQ(r->getInitialVelocityY(), -0.125);
  EXPECT_EQ(r->getInitialAngularVelocity(), 45.5);
  EXPECT_EQ(r->getAngle(), 12.345);
  EXPECT_TRUE(r->getFlipY());
  EXPECT_EQ(r->getClipLeft(), 1);
  EXPECT_EQ(r->getClipBottom(), 4);
  EXPECT_FLOAT_EQ(r->getColour().g, 0.2f);
  EXPECT_FLOAT_EQ(r->getColour().a, 0.4f);
  EXPECT_EQ(r->getArea(), 777.7);
  EXPECT_DOUBLE_EQ(r->getWidth(), r->calcWidthFromArea(777.7));
  EXPECT_EQ(r->getPriority(), 42);
}

TEST_F(ElementEntityFilesTest, XmlAttributesAreWrittenInOrderWithTheMultiplierInPercent) {
  EntityPtr e = placed();
  e->setPointMult(0.333);
  // Set in the opposite order to the one expected below, where the move direction comes first: the
  // writer's order decides, not the order of the calls.
  e->setPathFollowVars(new ContVarPathFollow());
  e->setMoveDirectionVars(new ContVarMoveDirection());
  e->setCellColours(0, Colour());
  XmlElement element("entity");
  e->writeXml(element);
  int percent = 0;
  // getInt returns 0 when it finds and converts the attribute. The multiplier 0.333 is 33.3
  // percent and is written as 33.
  EXPECT_EQ(element.getInt("pointmult", percent), 0);
  EXPECT_EQ(percent, 33);
  std::string def;
  element.getString("entitydef", def);
  EXPECT_EQ(def, "crab_base");

  // The order of the attributes shows only in the text, so the element is saved to a file and read
  // back as plain characters.
  XmlDocument doc;
  doc.setRoot(element);
  ASSERT_TRUE(doc.saveFile(path("e.xml")));
  std::ifstream in(path("e.xml"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The blank before the colour names keeps them from matching the end of a longer name; "a="
  // alone would also be found inside "area=".
  const char *order[] = {"entitydef=", "posx=", "posy=", "tranlevs=", "pointmultfixed=",
                         "pointmult=", "special=", "initvelx=", "initvely=", "initangvel=",
                         "angle=", "scale=", "flipy=", "clipleft=", "clipright=", "cliptop=",
                         "clipbottom=", " r=", " g=", " b=", " a=", "width=", "height=",
                         "area=", "priority=", "<movedir", "<pathfol", "<indexedcellcolours"};
  size_t at = 0;
  for (const char *name : order) {
    // Each search starts just behind the previous hit, so a name that exists but stands too early
    // counts as missing.
    size_t found = text.find(name, at);
    ASSERT_NE(found, std::string::npos) << name << " in " << text;
    at = found + 1;
  }
  // Neither the instance name nor a link group has an XML form.
  EXPECT_EQ(text.find("proto"), std::string::npos);
}

// A missing attribute has one of two results: a fixed starting value or the prototype's own. The
// prototype is given values unlike the fixed ones, so the two cannot be confused.
TEST_F(ElementEntityFilesTest, MissingXmlAttributesFollowTheirOwnRule) {
  prototype.setPosition(Point2D(5.0, 6.0));
  prototype.setPointMult(2.5);
  prototype.setInitialVelocity(1.0);
  prototype.setInitialVelocityY(1.0);
  prototype.setTransitionLevels(3);
  prototype.setSpecial(4);
  prototype.setAngle(10.0);
  prototype.setInitialAngularVelocity(7.0);
  prototype.setFlipY(true);
  prototype.setClips(1, 2, 3, 4);
  prototype.setColour(Colour(0.5f, 0.5f, 0.5f, 0.5f));
  prototype.setPriority(9);
  prototype.setPointMultFixed(true);

  XmlDocument doc;
  // Text that is not a number counts as missing: "fast" gives the starting value 0 for y, and
  // "high" keeps the prototype's priority 9.
  doc.parse("<entity r=\"1\" posy=\"fast\" priority=\"high\"/>");
  XmlElement element = doc.getRoot();
  EntityPtr r = placed();
  r->readXml(element);
  // Through temporaries: fixed starting values.
  EXPECT_EQ(r->getPointMult(), 1.0);
  EXPECT_EQ(r->getX(), 0.0);
  EXPECT_EQ(r->getY(), 0.0);
  EXPECT_EQ(r->getInitialVelocityX(), 0.0);
  EXPECT_EQ(r->getInitialVelocityY(), 0.0);
  // A missing area gives zero here, not the prototype's 500.
  EXPECT_EQ(r->getArea(), 0.0);
  // Straight into the fields: the prototype's values.
  EXPECT_EQ(r->getTransitionLevels(), 3);
  EXPECT_EQ(r->getSpecial(), 4);
  EXPECT_EQ(r->getAngle(), 10.0);
  EXPECT_EQ(r->getInitialAngularVelocity(), 7.0);
  EXPECT_TRUE(r->getFlipY());
  EXPECT_EQ(r->getClipTop(), 3);
  EXPECT_EQ(r->getPriority(), 9);
  EXPECT_TRUE(r->getPointMultFixed());
  // The instance name has no attribute to be read from, so the prototype's stays.
  EXPECT_EQ(r->getScriptName(), "proto");
  // A missing colour component keeps the tint's own.
  EXPECT_EQ(r->getColour().r, 1.0f);
  EXPECT_EQ(r->getColour().g, 0.5f);
}

// The stored width, height and scale are not used on reading: with an area of 600, the width 999
// and the scale 7 leave no trace. Children are found by name, an unknown one is passed over, and
// an empty one such as the point list still creates its record.
TEST_F(ElementEntityFilesTest, XmlSizeComesFromTheAreaAloneAndChildrenMayStandInAnyOrder) {
  XmlDocument doc;
  doc.parse("<entity area=\"600\" width=\"999\" height=\"999\" scale=\"7\">"
            "<indexedcellcolours><colour r=\"0\"/></indexedcellcolours>"
            "<randarea definedareaname=\"pond\"/><other/><movedir direction=\"90\"/>"
            "<pathfol pathname=\"river\"/><pointlist/><entemit maxentities=\"2\"/></entity>");
  XmlElement element = doc.getRoot();
  EntityPtr r = placed();
  r->readXml(element);
  EXPECT_EQ(r->getArea(), 600.0);
  EXPECT_DOUBLE_EQ(r->getWidth(), r->calcWidthFromArea(600.0));
  EXPECT_DOUBLE_EQ(r->getScale(), r->getWidth() / r->getNatWidth());
  ASSERT_TRUE(r->getRandomAreaVars());
  EXPECT_EQ(r->getRandomAreaVars()->definedAreaName, "pond");
  ASSERT_TRUE(r->getMoveDirectionVars());
  EXPECT_EQ(r->getMoveDirectionVars()->direction, 90.0);
  ASSERT_TRUE(r->getEmitter());
  EXPECT_EQ(r->getEmitter()->getSettings().maxEntities, 2);
  ASSERT_TRUE(r->getPathFollowVars());
  EXPECT_EQ(r->getPathFollowVars()->pathName, "river");
  EXPECT_TRUE(r->getPointListVars());
  ASSERT_NE(r->getCellColours(), nullptr);
  EXPECT_EQ(r->getCellColours()->getColour(0).r, 0.0f);
}

// readXml has to turn back before applying anything. If it went on, the missing attributes would
// reset the position and the area to 0 instead of leaving 3 and 500.
TEST_F(ElementEntityFilesTest, AnInvalidXmlElementChangesNothing) {
  EntityPtr r = placed();
  r->setPosition(Point2D(3.0, 4.0));
  XmlElement invalid;
  r->readXml(invalid);
  r->writeXml(invalid);
  EXPECT_EQ(r->getX(), 3.0);
  EXPECT_EQ(r->getArea(), 500.0);
  EXPECT_FALSE(invalid.isValid());
}

// The spawner is a placed copy with an emitter of size range 0.5..2.
class InstanceSettingsTest : public ElementEntityFilesTest {
protected:
  void SetUp() override {
    ElementEntityFilesTest::SetUp();
    spawner = placed();
    // With the multipliers 0.5 and 2 set below, this width accepts candidates from about 50 to
    // 200.
    spawner->setWidth(100.0);
    boost::shared_ptr<EntityEmitter> emitter(new EntityEmitter(spawner.get()));
    EntityEmitter::Settings s;
    s.minSizeMult = 0.5;
    s.maxSizeMult = 2.0;
    emitter->setSettings(s);
    spawner->setEmitter(emitter);
  }
  // Has no emitter, which matters because an entity with one is never matched, whatever its width.
  EntityPtr candidate(double width) const {
    EntityPtr e = placed();
    e->setWidth(width);
    return e;
  }
  EntityPtr spawner;
};

// The range is widened by a thousandth at each end, to 49.95 and 200.2, and the ends themselves
// are outside. The edge rows are written as products because an exact tie depends on the last bit
// of the double; a rewritten constant could fall on the other side.
TEST_F(InstanceSettingsTest, TheWidthMustLieStrictlyInsideTheTolerantRange) {
  struct Case {
    double width;
    bool match;
  } cases[] = {
      {100.0 * 0.5 * 0.999, false}, {100.0 * 0.5 * 0.999 + 1e-9, true}, {50.0, true},
      {100.0, true},                {200.0, true},                       {200.0 * 1.001 - 1e-9, true},
      {100.0 * 2.0 * 1.001, false}, {10.0, false},                       {500.0, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(spawner->equalsInstanceSettings(*candidate(c.width)), c.match) << c.width;
}

// The width is 100 throughout, well inside the range, so each mismatch here comes from the
// emitters or the name alone.
TEST_F(InstanceSettingsTest, DefinitionAndEmittersDecideFirst) {
  EntityPtr other = candidate(100.0);
  EXPECT_TRUE(spawner->equalsInstanceSettings(*other));

  // The other one is a spawner too.
  other->setEmitter(boost::make_shared<EntityEmitter>(other.get()));
  EXPECT_FALSE(spawner->equalsInstanceSettings(*other));
  // This one is no spawner.
  EXPECT_FALSE(candidate(100.0)->equalsInstanceSettings(*candidate(100.0)));
  // Another definition, compared exactly.
  EntityPtr renamed = candidate(100.0);
  // Differs only in the case of its first letter, which is enough for a mismatch.
  renamed->setName("Crab_base", false);
  EXPECT_FALSE(spawner->equalsInstanceSettings(*renamed));
}

// Rows that expect a match name fields the comparison ignores, such as priorities and starting
// points. Their new value has to differ from the default, or the row would pass without proving
// anything.
TEST_F(InstanceSettingsTest, RecordsMatchOnTheirComparedFieldsOnly) {
  // Each row changes one field of the candidate's record; both hold the
  // record, the spawner's with the defaults.
  struct Case {
    const char *what;
    std::function<void(ElementEntity &)> change;
    bool match;
  } cases[] = {
      {"move speed", [](ElementEntity &e) { e.getMoveDirectionVars()->maxSpeed += 0.011; }, false},
      {"move speed within", [](ElementEntity &e) { e.getMoveDirectionVars()->maxSpeed += 0.009; }, true},
      {"move direction", [](ElementEntity &e) { e.getMoveDirectionVars()->direction = 1.0; }, false},
      {"move variation", [](ElementEntity &e) { e.getMoveDirectionVars()->directionVariation = 1.0; }, false},
      {"move min period", [](ElementEntity &e) { e.getMoveDirectionVars()->changeDirectionMinPeriod = 1.0; }, false},
      {"move max period", [](ElementEntity &e) { e.getMoveDirectionVars()->changeDirectionMaxPeriod = 1.0; }, false},
      {"move accel", [](ElementEntity &e) { e.getMoveDirectionVars()->accel = 1.0; }, false},
      {"move priorities", [](ElementEntity &e) {
         e.getMoveDirectionVars()->priority = 0.9;
         e.getMoveDirectionVars()->firstPriority = 0.1;
         e.getMoveDirectionVars()->first = true;
       }, true},
      {"path name", [](ElementEntity &e) { e.getPathFollowVars()->pathName = "b"; }, false},
      {"path loop", [](ElementEntity &e) { e.getPathFollowVars()->loop = true; }, false},
      {"path delete", [](ElementEntity &e) { e.getPathFollowVars()->deleteAtEnd = true; }, false},
      {"path type", [](ElementEntity &e) { e.getPathFollowVars()->type = 1; }, false},
      {"path aim", [](ElementEntity &e) { e.getPathFollowVars()->aimAhead = 1.5; }, false},
      {"path accel", [](ElementEntity &e) { e.getPathFollowVars()->accel = 1.0; }, false},
      {"path partitions", [](ElementEntity &e) {
         e.getPathFollowVars()->startingPartitions = 3;
         e.getPathFollowVars()->continuePartitions = 4;
         e.getPathFollowVars()->priority = 0.1;
       }, true},
      {"points name", [](ElementEntity &e) { e.getPointListVars()->pointListName = "b"; }, false},
      {"points type", [](ElementEntity &e) { e.getPointListVars()->type = 1; }, false},
      {"points at end", [](ElementEntity &e) { e.getPointListVars()->doAtEnd = 1; }, false},
      {"points stop", [](ElementEntity &e) { e.getPointListVars()->stopTimeAtEachPoint = 1.0; }, false},
      {"points closer", [](ElementEntity &e) { e.getPointListVars()->randomPrioritizeCloserElements = 1.0; }, false},
      {"points stuck", [](ElementEntity &e) { e.getPointListVars()->considerDoneAfterStuckTime = 2.0; }, false},
      {"points speed", [](ElementEntity &e) { e.getPointListVars()->maxSpeed = 1.0; }, false},
      {"points start", [](ElementEntity &e) { e.getPointListVars()->sequentialStartingPoint = -1; }, true},
      {"area name", [](ElementEntity &e) { e.getRandomAreaVars()->definedAreaName = "b"; }, false},
      {"area accel", [](ElementEntity &e) { e.getRandomAreaVars()->accel = 1.0; }, false},
      {"area reach", [](ElementEntity &e) { e.getRandomAreaVars()->rpre = 5.0; }, true},
  };
  // Both sides need all four records, since one missing on either side would be a mismatch in
  // itself and hide the field being tested.
  auto giveAll = [](ElementEntity &e) {
    e.setMoveDirectionVars(new ContVarMoveDirection());
    e.setPathFollowVars(new ContVarPathFollow());
    e.setPointListVars(new ContVarPointList());
    e.setRandomAreaVars(new ContVarRandomArea());
  };
  giveAll(*spawner);
  for (const Case &c : cases) {
    // A new candidate for each row keeps the changes from piling up; the spawner's records are
    // given once and stay at their defaults.
    EntityPtr other = candidate(100.0);
    giveAll(*other);
    c.change(*other);
    EXPECT_EQ(spawner->equalsInstanceSettings(*other), c.match) << c.what;
  }
}

// Each kind of record is tested in both directions, first through its own comparison and then
// through the whole one, so a check that looks at only one side would be caught. Two entities that
// both lack the record count as equal.
TEST_F(InstanceSettingsTest, ARecordOnOneSideOnlyIsAMismatch) {
  struct Case {
    const char *what;
    std::function<void(ElementEntity &)> give;
    std::function<bool(const ElementEntity &, const ElementEntity &)> same;
  } cases[] = {
      {"move direction", [](ElementEntity &e) { e.setMoveDirectionVars(new ContVarMoveDirection()); },
       [](const ElementEntity &a, const ElementEntity &b) { return a.sameMoveDirectionVars(b); }},
      {"path follow", [](ElementEntity &e) { e.setPathFollowVars(new ContVarPathFollow()); },
       [](const ElementEntity &a, const ElementEntity &b) { return a.samePathFollowVars(b); }},
      {"point list", [](ElementEntity &e) { e.setPointListVars(new ContVarPointList()); },
       [](const ElementEntity &a, const ElementEntity &b) { return a.samePointListVars(b); }},
      {"random area", [](ElementEntity &e) { e.setRandomAreaVars(new ContVarRandomArea()); },
       [](const ElementEntity &a, const ElementEntity &b) { return a.sameRandomAreaVars(b); }},
  };
  for (const Case &c : cases) {
    // The previous round left its record on the spawner, and that alone would make every candidate
    // of this round a mismatch.
    spawner->setMoveDirectionVars(nullptr);
    spawner->setPathFollowVars(nullptr);
    spawner->setPointListVars(nullptr);
    spawner->setRandomAreaVars(nullptr);
    EntityPtr plain = candidate(100.0);
    EntityPtr holder = candidate(100.0);
    c.give(*holder);
    EXPECT_TRUE(c.same(*plain, *candidate(100.0))) << c.what;
    EXPECT_FALSE(c.same(*plain, *holder)) << c.what;
    EXPECT_FALSE(c.same(*holder, *plain)) << c.what;
    EXPECT_FALSE(spawner->equalsInstanceSettings(*holder)) << c.what;
    // Now both hold the record with default values, so the holder turns into a match and the plain
    // candidate into a mismatch.
    c.give(*spawner);
    EXPECT_TRUE(spawner->equalsInstanceSettings(*holder)) << c.what;
    EXPECT_FALSE(spawner->equalsInstanceSettings(*plain)) << c.what;
  }
}

// Cuts a record holding every optional part at each possible length. Whatever the cut, reading has
// to report failure and leave each group either fully read or as it was in the prototype.
TEST_F(ElementEntityFilesTest, ACutRecordEndsWithALogLineAndKeepsOnlyWholeGroups) {
  EntityPtr e = placed();
  for (const OptionalCase &c : optionalCases())
    c.give(*e);
  e->setPosition(Point2D(7.0, 8.0));
  // Brings the flip and clip group into the file, so that some of the cuts fall inside it.
  e->setFlipY(true);
  e->setArea(900.0);
  writeList({e});
  const size_t whole = fileBytes("l.bin").size();
  for (size_t cut = 0; cut < whole; ++cut) {
    std::string name = truncated("l.bin", cut);
    // Starts as true, so the check below passes only if the read really reports the failure.
    bool complete = true;
    std::vector<EntityPtr> read = readList(name, 1, &complete);
    EXPECT_FALSE(complete) << cut;
    // A short area group never sizes the entity from zeros.
    EXPECT_TRUE(read[0]->getArea() == 500.0 || read[0]->getArea() == 900.0) << cut;
    // The copy starts at 0 and the file says 7; any other value would come from a half-read
    // number.
    EXPECT_TRUE(read[0]->getX() == 0.0 || read[0]->getX() == 7.0) << cut;
    // An optional record is taken whole or not at all.
    const ElementEntity &r = *read[0];
    if (r.getMoveDirectionVars()) {
      EXPECT_EQ(r.getMoveDirectionVars()->direction, 135.0) << cut;
    }
    if (r.getPathFollowVars()) {
      EXPECT_EQ(r.getPathFollowVars()->pathName, "river") << cut;
    }
    if (r.getPointListVars()) {
      EXPECT_EQ(r.getPointListVars()->doAtEnd, 2) << cut;
    }
    if (r.getRandomAreaVars()) {
      EXPECT_EQ(r.getRandomAreaVars()->rpre, 0.25) << cut;
    }
    if (r.getEmitter()) {
      EXPECT_EQ(r.getEmitter()->getSettings().maxEntities, 4) << cut;
    }
    if (r.getLinkGroup()) {
      EXPECT_EQ(r.getLinkGroup()->getName(), "mother") << cut;
    }
    if (r.getCellColours()) {
      EXPECT_EQ(r.getCellColours()->getCount(), 2) << cut;
    }
  }
  EXPECT_NE(logText().find("entity crab_base: instance record cut short"), std::string::npos);
}

// An area that would give a NaN width refuses the record; the reader still
// reads it to its end, so the next record lands where it was.
TEST_F(ElementEntityFilesTest, AnAreaThatCannotSizeTheEntityRefusesTheRecord) {
  const struct {
    double area;
    bool refused;
  } cases[] = {{-1.0, true},  {-1e-9, true}, {HUGE_VAL, true}, {-HUGE_VAL, true},
               {NAN, true},   {0.0, false},  {900.0, false}};
  for (const auto &c : cases) {
    EntityPtr damaged = placed();
    damaged->setArea(c.area);
    EntityPtr next = placed();
    next->setPosition(Point2D(40.0, 50.0));
    next->setArea(700.0);
    writeList({damaged, next});
    bool complete = false;
    std::vector<EntityPtr> read = readList("l.bin", 2, &complete);
    EXPECT_TRUE(complete) << c.area;
    EXPECT_EQ(read[0]->isRecordRefused(), c.refused) << c.area;
    // For a refused row the expected value is the prototype's area, which also avoids comparing
    // NaN with itself, a test that would never hold.
    EXPECT_EQ(read[0]->getArea(), c.refused ? 500.0 : c.area) << c.area;
    EXPECT_TRUE(std::isfinite(read[0]->getWidth())) << c.area;
    EXPECT_FALSE(read[1]->isRecordRefused()) << c.area;
    EXPECT_EQ(read[1]->getArea(), 700.0) << c.area;
    EXPECT_EQ(read[1]->getX(), 40.0) << c.area;
  }
  EXPECT_NE(logText().find("entity crab_base: instance record holds the area nan; the entity is left out"),
            std::string::npos);
}

TEST_F(ElementEntityFilesTest, ADamagedLinkGroupNameIsRefused) {
  EntityPtr e = placed();
  writeList({e});
  std::vector<unsigned char> bytes = fileBytes("l.bin");
  // Turn the link group mark on and give a name longer than the file.
  const size_t linkMark = bytes.size() - 8;
  Bytes damaged;
  damaged.data.assign(bytes.begin(), bytes.begin() + linkMark);
  // The mark 1 says that a link group follows, and the next number announces a name of 1000000
  // bytes, of which only a few are there. No link group may be made from such a name.
  damaged.i32(1).i32(1000000).str("x");
  writeBytes("bad.bin", damaged);
  bool complete = true;
  EntityPtr r = readList("bad.bin", 1, &complete)[0];
  EXPECT_FALSE(complete);
  EXPECT_FALSE(r->getLinkGroup());
  EXPECT_NE(logText().find("instance record cut short"), std::string::npos);
}

// The scratch entity has no prototype settings, yet it has to consume every optional record and
// move the running values on.
TEST_F(ElementEntityFilesTest, AScratchEntityReadsAnyRecordAndKeepsTheListInStep) {
  // The first record's definition is unknown to the reader: it goes into a
  // default-constructed entity; the second must still land where it was.
  EntityPtr first = placed();
  for (const OptionalCase &c : optionalCases())
    c.give(*first);
  first->setPosition(Point2D(300.0, 400.0));
  first->setPriority(12);
  EntityPtr second = placed();
  second->setPosition(Point2D(310.0, 390.0));
  second->setPriority(15);
  writeList({first, second});

  // This test calls readFile directly instead of readList, so it has to reset the running values
  // itself.
  ContentRecordState::resetRunning();
  ElementEntity scratch;
  EntityPtr read = placed();
  ASSERT_TRUE(readFile("l.bin", [&](BinaryFile &f) {
    EXPECT_EQ(f.readString(), "crab_base");
    scratch.readBinary(f, 1);
    EXPECT_EQ(f.readString(), "crab_base");
    read->readBinary(f, 1);
  }));
  EXPECT_EQ(scratch.getX(), 300.0);
  ASSERT_TRUE(scratch.getEmitter());
  // The emitter read from the file belongs to the entity it was read into, even a
  // default-constructed one.
  EXPECT_EQ(scratch.getEmitter()->getOwner(), &scratch);
  // The second record holds only the differences 10, -10 and 3. They give 310, 390 and 15 just
  // when the first record's 300, 400 and 12 were added to the running values.
  EXPECT_EQ(read->getX(), 310.0);
  EXPECT_EQ(read->getY(), 390.0);
  EXPECT_EQ(read->getPriority(), 15);
}

} // namespace
