#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/EntityFileTestSupport.h"

namespace {

class EntityEmitterTest : public EntityFileTest {};

EntityEmitter::Settings unusualSettings() {
  EntityEmitter::Settings s;
  s.minSizeMult = 0.5;
  s.maxSizeMult = 1.5;
  s.emitWidth = 200.0;
  s.emitHeight = 100.0;
  s.redRange = 0.1;
  s.greenRange = 0.2;
  s.blueRange = 0.3;
  s.opacityRange = 0.4;
  s.initialAngularVelRange = 90.0;
  s.initialAngleRange = 45.0;
  s.emitMinPeriod = 1.25;
  s.emitMaxPeriod = 2.75;
  s.priorityRange = -2;
  s.maxEntities = 3;
  s.autoLink = true;
  s.emittingFromScriptable = "boss";
  s.onlyEmitUnderPlayerArea = 5000.0;
  s.hasMinPlayerAreaToEmit = true;
  s.minPlayerAreaToEmit = 250.0;
  return s;
}

void expectSettings(const EntityEmitter::Settings &a, const EntityEmitter::Settings &b) {
  EXPECT_EQ(a.minSizeMult, b.minSizeMult);
  EXPECT_EQ(a.maxSizeMult, b.maxSizeMult);
  EXPECT_EQ(a.emitWidth, b.emitWidth);
  EXPECT_EQ(a.emitHeight, b.emitHeight);
  EXPECT_EQ(a.redRange, b.redRange);
  EXPECT_EQ(a.greenRange, b.greenRange);
  EXPECT_EQ(a.blueRange, b.blueRange);
  EXPECT_EQ(a.opacityRange, b.opacityRange);
  EXPECT_EQ(a.initialAngularVelRange, b.initialAngularVelRange);
  EXPECT_EQ(a.initialAngleRange, b.initialAngleRange);
  EXPECT_EQ(a.emitMinPeriod, b.emitMinPeriod);
  EXPECT_EQ(a.emitMaxPeriod, b.emitMaxPeriod);
  EXPECT_EQ(a.priorityRange, b.priorityRange);
  EXPECT_EQ(a.maxEntities, b.maxEntities);
  EXPECT_EQ(a.autoLink, b.autoLink);
  EXPECT_EQ(a.emittingFromScriptable, b.emittingFromScriptable);
  EXPECT_EQ(a.onlyEmitUnderPlayerArea, b.onlyEmitUnderPlayerArea);
  EXPECT_EQ(a.hasMinPlayerAreaToEmit, b.hasMinPlayerAreaToEmit);
  EXPECT_EQ(a.minPlayerAreaToEmit, b.minPlayerAreaToEmit);
}

TEST_F(EntityEmitterTest, DefaultsOfANewEmitter) {
  ElementEntity owner;
  EntityEmitter emitter(&owner);
  const EntityEmitter::Settings &s = emitter.getSettings();
  EXPECT_EQ(emitter.getOwner(), &owner);
  EXPECT_EQ(s.minSizeMult, 1.0);
  EXPECT_EQ(s.maxSizeMult, 1.0);
  EXPECT_EQ(s.emitWidth, 0.0);
  EXPECT_EQ(s.emitMinPeriod, 5.0);
  EXPECT_EQ(s.emitMaxPeriod, 10.0);
  EXPECT_EQ(s.priorityRange, 0);
  EXPECT_EQ(s.maxEntities, 10);
  EXPECT_FALSE(s.autoLink);
  EXPECT_EQ(s.emittingFromScriptable, "");
  EXPECT_EQ(s.onlyEmitUnderPlayerArea, 1000000.0);
  EXPECT_FALSE(s.hasMinPlayerAreaToEmit);
  EXPECT_EQ(s.minPlayerAreaToEmit, 10000.0);
  EXPECT_FALSE(emitter.isDisabled());
  EXPECT_FALSE(emitter.isStarted());
  EXPECT_FALSE(emitter.hasScriptableSource());
  EXPECT_TRUE(emitter.getEmitted().empty());
}

TEST_F(EntityEmitterTest, BinaryLayoutStoresTheMinimumAreaOnlyWhenItsRuleIsOn) {
  for (bool hasMin : {true, false}) {
    Bytes b;
    b.f64(0.5).f64(1.5).f64(200.0).f64(100.0).f64(0.1).f64(0.2).f64(0.3).f64(0.4);
    b.f64(90.0).f64(45.0).f64(1.25).f64(2.75).i32(-2).i32(3).i32(1).str("boss").f64(5000.0);
    b.i32(hasMin ? 1 : 0);
    if (hasMin)
      b.f64(250.0);
    writeBytes("e.bin", b);

    ElementEntity owner;
    EntityEmitter emitter(&owner);
    ASSERT_TRUE(readFile("e.bin", [&](BinaryFile &f) { emitter.readBinary(f, 1); }));
    EntityEmitter::Settings expected = unusualSettings();
    expected.hasMinPlayerAreaToEmit = hasMin;
    if (!hasMin)
      expected.minPlayerAreaToEmit = 10000.0;
    expectSettings(emitter.getSettings(), expected);
    EXPECT_TRUE(emitter.hasScriptableSource());

    // The writer drops a minimum area whose rule is off.
    EntityEmitter written(&owner);
    EntityEmitter::Settings s = unusualSettings();
    s.hasMinPlayerAreaToEmit = hasMin;
    written.setSettings(s);
    writeFile("w.bin", [&](BinaryFile &f) { written.writeBinary(f); });
    EXPECT_EQ(fileBytes("w.bin"), b.data) << hasMin;
  }
}

TEST_F(EntityEmitterTest, XmlAlwaysWritesAllNineteenAttributesAndReadsThemBack) {
  ElementEntity owner;
  EntityEmitter emitter(&owner);
  EntityEmitter::Settings s = unusualSettings();
  s.hasMinPlayerAreaToEmit = false;
  emitter.setSettings(s);
  XmlElement e("entemit");
  emitter.writeXML(e);

  const char *names[] = {"minsizemult",   "maxsizemult",   "emitwidth",
                         "emitheight",    "redrange",      "greenrange",
                         "bluerange",     "opacityrange",  "initialangularvelrange",
                         "initialanglerange", "emitminperiod", "emitmaxperiod",
                         "priorityrange", "maxentities",   "autolink",
                         "emittingfromscriptable", "onlyemitunderplayerarea",
                         "hasminplayerareatoemit", "minplayerareatoemit"};
  for (const char *name : names) {
    std::string text;
    EXPECT_EQ(e.getString(name, text), 0) << name;
  }

  EntityEmitter read(&owner);
  read.readXML(e);
  expectSettings(read.getSettings(), s);
  EXPECT_TRUE(read.hasScriptableSource());
}

TEST_F(EntityEmitterTest, MissingXmlAttributesKeepTheDefaults) {
  XmlDocument doc;
  doc.parse("<entemit maxentities=\"0\" autolink=\"true\" minsizemult=\"x\"/>");
  XmlElement e = doc.getRoot();
  ElementEntity owner;
  EntityEmitter emitter(&owner);
  emitter.readXML(e);
  EntityEmitter::Settings expected;
  expected.maxEntities = 0;
  expected.autoLink = true;
  expectSettings(emitter.getSettings(), expected);
  EXPECT_FALSE(emitter.hasScriptableSource());
}

TEST_F(EntityEmitterTest, ACopyBelongsToItsNewOwnerAndStartsWithNoEmitted) {
  ElementEntity first, second;
  EntityEmitter emitter(&first);
  emitter.setSettings(unusualSettings());
  boost::shared_ptr<ElementEntity> placed = boost::make_shared<ElementEntity>();
  emitter.adoptEntity(placed);

  EntityEmitter copy(emitter, &second);
  EXPECT_EQ(copy.getOwner(), &second);
  expectSettings(copy.getSettings(), emitter.getSettings());
  EXPECT_TRUE(copy.hasScriptableSource());
  EXPECT_TRUE(copy.getEmitted().empty());
  EXPECT_EQ(emitter.getEmitted().size(), 1u);

  // Through the entity's own copy, too.
  first.setEmitter(boost::make_shared<EntityEmitter>(emitter, &first));
  first.getEmitter()->adoptEntity(placed);
  ElementEntity third(first);
  ASSERT_TRUE(third.getEmitter());
  EXPECT_EQ(third.getEmitter()->getOwner(), &third);
  EXPECT_TRUE(third.getEmitter()->getEmitted().empty());
  expectSettings(third.getEmitter()->getSettings(), emitter.getSettings());
}

TEST_F(EntityEmitterTest, AdoptedEntitiesAreKeptInOrderUntilTheEmitterGoes) {
  ElementEntity owner;
  boost::shared_ptr<ElementEntity> a = boost::make_shared<ElementEntity>();
  boost::shared_ptr<ElementEntity> b = boost::make_shared<ElementEntity>();
  {
    EntityEmitter emitter(&owner);
    emitter.adoptEntity(a);
    emitter.adoptEntity(boost::shared_ptr<ElementEntity>());
    emitter.adoptEntity(b);
    ASSERT_EQ(emitter.getEmitted().size(), 2u);
    EXPECT_EQ(emitter.getEmitted()[0], a);
    EXPECT_EQ(emitter.getEmitted()[1], b);
    EXPECT_EQ(a.use_count(), 2);
  }
  // The entities stay with whoever else holds them.
  EXPECT_EQ(a.use_count(), 1);
  EXPECT_EQ(b.use_count(), 1);
}

TEST_F(EntityEmitterTest, AShortRecordReadsNoFurtherThanTheFile) {
  ElementEntity owner;
  EntityEmitter emitter(&owner);
  emitter.setSettings(unusualSettings());
  writeFile("e.bin", [&](BinaryFile &f) { emitter.writeBinary(f); });
  const size_t whole = fileBytes("e.bin").size();
  for (size_t cut = 0; cut < whole; ++cut) {
    EntityEmitter read(&owner);
    EXPECT_FALSE(readFile(truncated("e.bin", cut), [&](BinaryFile &f) { read.readBinary(f, 1); }))
        << cut;
  }
}

} // namespace
