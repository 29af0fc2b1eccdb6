/*
 * Checks the emitter part of an entity in two stages: first its settings and their binary and XML
 * forms on emitters that never run, then spawning inside a level. The spawning tests drive the
 * emitter through its owner's update when timing matters and call emit() directly when it does
 * not. A scenario that needs an empty list and a fresh timer gives the owner a new emitter, which
 * must then be configured again. Random draws come from one shared generator, so tests that depend
 * on particular draws seed it first.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "entity/ScriptableEntities.h"
#include "data/RandomNumbers.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/parts/EntityEmitter.h"
#include "game/entity/EntityFileTestSupport.h"
#include "game/entity/EntityWorldTestSupport.h"
#include "maths/Colour.h"
#include "play/GameWindow.h"
#include "world/Level.h"

namespace {

class EntityEmitterTest : public EntityFileTest {};

// No two numeric fields share a value, so a reader or writer that swaps two fields fails the
// comparison. The minimum area rule is on, which gives the longest binary record.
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

// Doubles are compared exactly, so a stored form that rounds a value fails. The checks are
// non-fatal, so one call reports each field that differs. A new setting has to be added here too,
// or its loss goes unnoticed.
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

// The 10000 for the minimum area matters beyond this test: it is what an emitter keeps when a
// binary record leaves that field out.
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

// The expected bytes are spelled out by hand, so reader and writer are each held to the layout and
// cannot agree on a wrong one. Both flags take a 32-bit integer, and the last double exists only
// when the flag before it is 1.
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
    // With no such field in the record, the reader has to leave the default standing instead of
    // reading on past the flag.
    if (!hasMin)
      expected.minPlayerAreaToEmit = 10000.0;
    expectSettings(emitter.getSettings(), expected);
    // True on the strength of the name alone, as nothing called boss is registered in this test.
    EXPECT_TRUE(emitter.hasScriptableSource());

    // The writer drops a minimum area whose rule is off.
    EntityEmitter written(&owner);
    EntityEmitter::Settings s = unusualSettings();
    // The minimum area stays at 250 in both passes, so the byte comparison in the second pass
    // shows that the flag decides what is written, not the value.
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
  // With the rule off the binary form omits the minimum area. XML must still carry it, and the
  // value 250 must survive the trip.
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
    // A return of 0 means the attribute was found, so this checks presence; the values are checked
    // by reading the element back below.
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
  // Three cases in one element: a zero that must be taken as a real value, a flag, and a number
  // that does not parse and so counts as missing, leaving minsizemult at 1.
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
  // Gives the original something to hold, so that the empty list of the copy below means
  // something.
  emitter.adoptEntity(placed);

  EntityEmitter copy(emitter, &second);
  EXPECT_EQ(copy.getOwner(), &second);
  expectSettings(copy.getSettings(), emitter.getSettings());
  EXPECT_TRUE(copy.hasScriptableSource());
  EXPECT_TRUE(copy.getEmitted().empty());
  EXPECT_EQ(emitter.getEmitted().size(), 1u);

  // Through the entity's own copy, too.
  first.setEmitter(boost::make_shared<EntityEmitter>(emitter, &first));
  // The emitter just set was itself made by copying and so starts empty. It needs an entity of its
  // own, or the empty list found on the third entity would prove nothing.
  first.getEmitter()->adoptEntity(placed);
  ElementEntity third(first);
  ASSERT_TRUE(third.getEmitter());
  // Copying an entity must point the new emitter at the new entity; a pointer left on the first
  // would dangle once that one is destroyed.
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
    // A null pointer is ignored, not stored, so the list ends up with two entries and b sits at
    // index 1.
    emitter.adoptEntity(boost::shared_ptr<ElementEntity>());
    emitter.adoptEntity(b);
    ASSERT_EQ(emitter.getEmitted().size(), 2u);
    EXPECT_EQ(emitter.getEmitted()[0], a);
    EXPECT_EQ(emitter.getEmitted()[1], b);
    // One reference is the test's own and one is the emitter's list, so adopting shares ownership
    // and takes exactly one reference.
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
  // Tries each length from an empty file to one byte short of the whole. The settings have the
  // minimum area rule on, so the last cuts fall inside the optional field, and these must fail as
  // well.
  for (size_t cut = 0; cut < whole; ++cut) {
    EntityEmitter read(&owner);
    EXPECT_FALSE(readFile(truncated("e.bin", cut), [&](BinaryFile &f) { read.readBinary(f, 1); }))
        << cut;
  }
}

// ---- Spawning ----

// A play screen whose player list the tests fill.
class EmitterScreen : public GameWindow {};

// A level of two layers over real Box2D worlds, a play screen, and a round
// template of width 40 with an emitter in the second layer. Each emitter
// step is one frame of 0.016 s.
class EmitterSpawnTest : public EntityWorldFixture {
protected:
  // Layer indices start at 0, so this is the layer added in SetUp.
  static constexpr int kLayer = 1;

  void SetUp() override {
    EntityWorldFixture::SetUp();
    engine->addLayer();
    level = new Level();
    engine->setLevel(level);
    level->setElementEngine(engine);
    screen.reset(new EmitterScreen());
    owner = makeRoundEntity(100.0, 50.0, 40.0);
    owner->setInstanceName("spawner");
    owner->setLevel(level);
    owner->setPriority(40);
    // The emitter gets a plain pointer back to the entity that owns it, so the two form no
    // reference cycle.
    owner->setEmitter(boost::make_shared<EntityEmitter>(owner.get()));
    add(owner, kLayer);
    // Emits on every frame its rules allow.
    EntityEmitter::Settings s;
    s.emitMinPeriod = 0.0;
    s.emitMaxPeriod = 0.0;
    configure(s);
  }
  void TearDown() override {
    owner.reset();
    screen.reset();
    // The level owns the engine.
    delete level;
    // The pointer dangles once the level has deleted the engine, so it is cleared before the base
    // TearDown runs.
    engine = nullptr;
    // The registry is a single shared instance; deleting it keeps names registered by one test
    // from being found in the next.
    ScriptableEntities::deleteInstance();
    EntityWorldFixture::TearDown();
  }

  // Looks the emitter up on each call, because many tests replace it. A reference kept across
  // setEmitter would dangle.
  EntityEmitter &emitter() const { return *owner->getEmitter(); }
  // Replaces the whole set, so fields left alone in a fresh Settings go back to their defaults.
  // The list of emitted entities stays as it is.
  void configure(const EntityEmitter::Settings &s) { emitter().setSettings(s); }
  // The owner's whole update, frames times.
  void frames(int count) {
    for (int i = 0; i < count; ++i)
      owner->update();
  }
  size_t emitted() const { return emitter().getEmitted().size(); }
  // The template counts too: a layer where nothing has been emitted yields 1.
  int entitiesInLayer() const {
    std::vector<boost::shared_ptr<ElementEntity>> list;
    engine->getLayer(kLayer)->collectEntities(list);
    return (int)list.size();
  }

  // A player of that area whose centre lies gap units beyond both radii
  // from the template's centre, to its right.
  boost::shared_ptr<ElementEntity> addPlayer(double area, double gap = 10000.0) {
    boost::shared_ptr<ElementEntity> player = makeRoundEntity(0.0, 0.0, 60.0);
    player->setPlayerFlag(true);
    // The area is set by hand and does not follow from the 60 width, so the area rules can be
    // tested apart from the distance rule. The player joins the screen's list but no layer, and so
    // never shows up in entitiesInLayer().
    player->setArea(area);
    placePlayer(*player, gap);
    screen->addPlayer(player);
    return player;
  }
  void placePlayer(ElementEntity &player, double gap) const {
    // With the template at x 100 and radii of 20 and 30, a gap of 300 puts the player's centre at
    // 450.
    player.setPosition(Point2D(
        owner->getX() + owner->getRadius() + player.getRadius() + gap, owner->getY()));
  }

  // Deleted by hand in TearDown, after the owner and the screen are gone, and takes the engine
  // with it.
  Level *level = nullptr;
  std::unique_ptr<EmitterScreen> screen;
  boost::shared_ptr<ElementEntity> owner;
};

TEST_F(EmitterSpawnTest, TheFirstEmissionComesWithinOnePeriodThenOneEveryPeriod) {
  EntityEmitter::Settings s;
  s.emitMinPeriod = 1.0;
  s.emitMaxPeriod = 1.0;
  configure(s);
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    // Seeding comes before the new emitter is made, so its first wait is drawn from this seed,
    // whenever the draw happens.
    seedRandomNumbers(seed);
    owner->setEmitter(boost::make_shared<EntityEmitter>(owner.get()));
    configure(s);
    int first = 0;
    while (emitted() == 0 && first < 1000) {
      frames(1);
      ++first;
    }
    EXPECT_TRUE(emitter().isStarted());
    // One second is 62.5 frames of 0.016 s, so the longest possible first wait ends on frame 63.
    EXPECT_LE(first, 63) << "within one period of 1 s";
    // Exactly 1.0 means the timer is set to the new period, not added to what was left: the
    // overshoot of the last frame is dropped.
    EXPECT_EQ(emitter().getEmitTimer(), 1.0) << "a success waits a fresh period";
    // 62 frames leave 0.008 s, the 63rd runs the timer out.
    frames(62);
    EXPECT_EQ(emitted(), 1u);
    frames(1);
    EXPECT_EQ(emitted(), 2u);
  }
}

// A failed attempt draws no new period. The timer stays below zero, so the emitter is ready the
// moment a screen exists.
TEST_F(EmitterSpawnTest, NothingIsEmittedWithoutAPlayScreenAndTheAttemptWaits) {
  screen.reset();
  frames(50);
  EXPECT_EQ(emitted(), 0u);
  EXPECT_LT(emitter().getEmitTimer(), 0.0) << "the timer stays run out";
  screen.reset(new EmitterScreen());
  frames(1);
  EXPECT_EQ(emitted(), 1u) << "the first frame with a play screen emits";
}

TEST_F(EmitterSpawnTest, ThePlayersAreasGateEmission) {
  struct Case {
    const char *what;
    double onlyUnder;
    bool hasMin;
    double minArea;
    std::vector<double> players;
    bool emits;
  };
  // Both limits are strict. The biggest player must be below the upper one, so 5000 against 5000
  // blocks and 4999 passes; the smallest must be above the minimum, so 200 blocks and 201 passes.
  const Case cases[] = {
      {"no players pass both rules", 1000000.0, true, 10000.0, {}, true},
      {"the biggest player at the limit", 5000.0, false, 0.0, {5000.0}, false},
      {"the biggest player below it", 5000.0, false, 0.0, {4999.0}, true},
      {"one of two players too big", 5000.0, false, 0.0, {100.0, 6000.0}, false},
      {"the smallest player at the minimum", 1000000.0, true, 200.0, {200.0}, false},
      {"the smallest player above it", 1000000.0, true, 200.0, {201.0}, true},
      {"one of two players too small", 1000000.0, true, 200.0, {150.0, 300.0}, false},
      {"the minimum off", 1000000.0, false, 1e9, {10.0}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    screen->clearPlayers();
    for (double area : c.players)
      addPlayer(area);
    // A new emitter starts with an empty list; copies from an earlier case would otherwise add to
    // this case's count and use up its maxEntities.
    owner->setEmitter(boost::make_shared<EntityEmitter>(owner.get()));
    EntityEmitter::Settings s;
    s.emitMinPeriod = 0.0;
    s.emitMaxPeriod = 0.0;
    s.onlyEmitUnderPlayerArea = c.onlyUnder;
    s.hasMinPlayerAreaToEmit = c.hasMin;
    s.minPlayerAreaToEmit = c.minArea;
    configure(s);
    frames(3);
    EXPECT_EQ(emitted(), c.emits ? 3u : 0u);
  }
}

TEST_F(EmitterSpawnTest, CopiesTakeTheTemplatesPriorityPlusACyclingOffset) {
  struct Case {
    int range;
    std::vector<int> offsets;
  };
  // The offset steps from 0 to the range and starts over, giving one more value than the range's
  // size. With a template at 40, a range of -2 yields 40, 39, 38 and then 40 again.
  const Case cases[] = {
      {2, {0, 1, 2, 0, 1, 2, 0}},
      {-2, {0, -1, -2, 0, -1, -2, 0}},
      {1, {0, 1, 0, 1}},
      {0, {0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.range);
    // The cycle belongs to the emitter, so a new one makes each case start at offset 0.
    owner->setEmitter(boost::make_shared<EntityEmitter>(owner.get()));
    EntityEmitter::Settings s;
    s.priorityRange = c.range;
    configure(s);
    std::vector<int> offsets;
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      ASSERT_TRUE(emitter().emit());
      offsets.push_back(emitter().getEmitted().back()->getPriority() - owner->getPriority());
    }
    EXPECT_EQ(offsets, c.offsets);
  }
}

TEST_F(EmitterSpawnTest, MaxEntitiesZeroNeverEmitsButAutolinkStillAdopts) {
  EntityEmitter::Settings s;
  s.emitMinPeriod = 0.0;
  s.emitMaxPeriod = 0.0;
  s.maxEntities = 0;
  s.autoLink = true;
  configure(s);
  // A placed entity of the template's kind, size and records.
  boost::shared_ptr<ElementEntity> match = makeRoundEntity(300.0, 50.0, 40.0);
  add(match, kLayer);
  // Adoption happens in this pass over the layer, before any frame has run, so both entities must
  // already be in the layer and autolink must be set. The cap of 0 does not hold it back.
  engine->getLayer(kLayer)->linkEmitters();
  ASSERT_EQ(emitted(), 1u);
  EXPECT_EQ(emitter().getEmitted()[0], match);
  frames(100);
  EXPECT_EQ(emitted(), 1u);

  // With room for two, the adopted one leaves room for one copy only.
  s.maxEntities = 2;
  configure(s);
  frames(100);
  EXPECT_EQ(emitted(), 2u);
}

TEST_F(EmitterSpawnTest, CopiesThatLeftPlayAreForgottenEveryTwoToThreeSeconds) {
  EntityEmitter::Settings s;
  s.emitMinPeriod = 0.0;
  s.emitMaxPeriod = 0.0;
  s.maxEntities = 2;
  configure(s);
  frames(1);
  const double firstPrune = emitter().getPruneTimer();
  // The timer is read after one frame has already been taken off it, hence the allowance of 0.016
  // below 2 s.
  EXPECT_GE(firstPrune, 2.0 - 0.016);
  EXPECT_LE(firstPrune, 3.0);
  frames(5);
  ASSERT_EQ(emitted(), 2u);
  // Holding the entity here keeps it alive after the emitter forgets it, so the search below
  // compares against a valid pointer that no new copy can reuse.
  boost::shared_ptr<ElementEntity> gone = emitter().getEmitted()[0];
  gone->setLeftPlay(true);
  frames(1);
  EXPECT_EQ(emitted(), 2u) << "kept until the prune";
  int waited = 1;
  // The limit of 400 frames is 6.4 s, well past the longest wait of 3 s, and keeps a missing prune
  // from hanging the test.
  while (std::find(emitter().getEmitted().begin(), emitter().getEmitted().end(), gone) !=
             emitter().getEmitted().end() &&
         waited < 400) {
    frames(1);
    ++waited;
  }
  EXPECT_LE(waited * 0.016, firstPrune + 0.1);
  // Within that frame the attempt still saw a full list and made nothing. Were the prune first,
  // the free place would be filled at once and the count would read 2.
  EXPECT_EQ(emitted(), 1u) << "the prune comes after the frame's attempt";
  frames(1);
  EXPECT_EQ(emitted(), 2u) << "a new copy took the forgotten one's place";
}

TEST_F(EmitterSpawnTest, ADeadlyCopyIsRefusedWithin300UnitsOfAPlayerAndRetriedEachFrame) {
  owner->setAlwaysEatableByPlayer();
  struct Case {
    double gap;
    bool emits;
  };
  // The gap runs from edge to edge and the limit is strict: 299 is refused, 300 is allowed. With
  // the default size factor of 1 and no emit width, a copy matches the template's radius and x, so
  // the gap given to addPlayer is the one tested.
  for (const Case &c : {Case{299.0, false}, Case{300.0, true}, Case{0.0, false}}) {
    SCOPED_TRACE(c.gap);
    screen->clearPlayers();
    owner->setEmitter(boost::make_shared<EntityEmitter>(owner.get()));
    EntityEmitter::Settings s;
    s.emitMinPeriod = 0.0;
    s.emitMaxPeriod = 0.0;
    configure(s);
    addPlayer(500.0, c.gap);
    EXPECT_EQ(emitter().emit(), c.emits);
    EXPECT_EQ(emitted(), c.emits ? 1u : 0u);
  }
  // Replacing the emitter drops its list but leaves its copies in the layer, so these are the
  // template and the one copy from the 300 case.
  EXPECT_EQ(entitiesInLayer(), 2) << "a refused copy is not placed";

  // Refused frame after frame while the player stays close; the first frame
  // after it has moved away emits.
  screen->clearPlayers();
  owner->setEmitter(boost::make_shared<EntityEmitter>(owner.get()));
  EntityEmitter::Settings s;
  s.emitMinPeriod = 0.5;
  s.emitMaxPeriod = 0.5;
  configure(s);
  boost::shared_ptr<ElementEntity> player = addPlayer(500.0, 100.0);
  // 200 frames are 3.2 s. Even from a full period of 0.5 s the timer falls to about -2.7, so a
  // refusal that drew a new period would show up below.
  frames(200);
  EXPECT_EQ(emitted(), 0u);
  EXPECT_LT(emitter().getEmitTimer(), -2.0) << "the timer keeps running out";
  placePlayer(*player, 301.0);
  frames(1);
  EXPECT_EQ(emitted(), 1u);

  // A harmless copy may land next to the player.
  boost::shared_ptr<ElementEntity> harmless = makeRoundEntity(100.0, 50.0, 40.0);
  harmless->setLevel(level);
  harmless->setEmitter(boost::make_shared<EntityEmitter>(harmless.get()));
  add(harmless, kLayer);
  // The player is placed relative to the owner, which works for this entity because it has the
  // same centre and width.
  placePlayer(*player, 0.0);
  EXPECT_TRUE(harmless->getEmitter()->emit());
}

TEST_F(EmitterSpawnTest, ALostScriptableSourceStopsTheEmitterForGood) {
  // Held by the test alone, so that dropping it ends it.
  boost::shared_ptr<ElementEntity> source = makeRoundEntity(-300.0, 0.0, 30.0);
  source->setInstanceName("nest");
  // The registry does not keep the entity alive, which the last part of this test relies on when
  // it drops the source.
  ScriptableEntities::getInstance()->addEntity(source);
  EntityEmitter::Settings s;
  s.emitMinPeriod = 0.0;
  s.emitMaxPeriod = 0.0;
  s.emittingFromScriptable = "nest";
  configure(s);
  frames(2);
  EXPECT_EQ(emitted(), 2u) << "emits while the source is in play";
  EXPECT_FALSE(emitter().isDisabled());

  source->setLeftPlay(true);
  frames(1);
  EXPECT_TRUE(emitter().isDisabled());
  // Losing the source parks the timer far in the future, as switching the emitter off by hand
  // does.
  EXPECT_GT(emitter().getEmitTimer(), 9000000.0);
  emitter().setDisabled(false);
  // The source is checked again on each of the owner's updates, so while it is out of play one
  // frame is enough to undo the switch.
  frames(1);
  EXPECT_TRUE(emitter().isDisabled()) << "switching it back on does not last";
  source->setLeftPlay(false);
  frames(5);
  EXPECT_TRUE(emitter().isDisabled()) << "the check never clears it";
  EXPECT_EQ(emitted(), 2u);

  // A source that never existed stops it on the first frame; so does one
  // whose entity is gone.
  for (const char *name : {"nobody", "nest"}) {
    SCOPED_TRACE(name);
    // The first pass ends the entity and the second finds the pointer already empty. The name nest
    // was registered, so that pass covers a known name with nothing behind it.
    source.reset();
    owner->setEmitter(boost::make_shared<EntityEmitter>(owner.get()));
    s.emittingFromScriptable = name;
    configure(s);
    frames(1);
    EXPECT_TRUE(emitter().isDisabled());
    // The period is 0, so an attempt would have been due on this very frame; the source check must
    // come before it.
    EXPECT_EQ(emitted(), 0u);
  }
}

TEST_F(EmitterSpawnTest, ScriptSwitchingWaitsAFreshPeriodAfterwards) {
  EntityEmitter::Settings s;
  s.emitMinPeriod = 2.0;
  s.emitMaxPeriod = 3.0;
  configure(s);
  emitter().setDisabled(true);
  EXPECT_EQ(emitter().getEmitTimer(), 10000000.0);
  frames(100);
  EXPECT_EQ(emitted(), 0u);
  emitter().setDisabled(false);
  // Read with no frame in between, so the bounds are the exact period limits. Without a new draw
  // the timer would still stand near ten million seconds.
  EXPECT_GE(emitter().getEmitTimer(), 2.0);
  EXPECT_LE(emitter().getEmitTimer(), 3.0);
}

// A copy with nowhere to go is not made: it would count against
// maxentities for ever.
TEST_F(EmitterSpawnTest, ATemplateInNoLayerOfALevelEmitsNothing) {
  boost::shared_ptr<ElementEntity> loose = makeRoundEntity(0.0, 0.0, 40.0);
  loose->setEmitter(boost::make_shared<EntityEmitter>(loose.get()));
  EXPECT_FALSE(loose->getEmitter()->emit()) << "no level";
  loose->setLevel(level);
  EXPECT_FALSE(loose->getEmitter()->emit()) << "in no layer of the level";
  for (int i = 0; i < 5; ++i)
    loose->update();
  EXPECT_TRUE(loose->getEmitter()->getEmitted().empty());
  // Just the owner from SetUp, so the failed attempts left no stray copy in the layer.
  EXPECT_EQ(entitiesInLayer(), 1);
}

// The draws in the order of the spawning steps, from one seed, after the
// one the entity's copy takes for its animation start.
struct SpawnDraws {
  // Apart from widthFactor, these are amounts to add to the template's values, already scaled by
  // the settings.
  double widthFactor, dy, dx, angle, red, green, blue, alpha, spin;
};

SpawnDraws drawSpawn(unsigned seed, const EntityEmitter::Settings &s) {
  seedRandomNumbers(seed);
  // Thrown away: it stands in for the draw made when the entity is copied. Without it each value
  // below would be one draw off from the emitter's.
  randomUnit();
  SpawnDraws d;
  d.widthFactor = randomRange(s.minSizeMult, s.maxSizeMult);
  // The vertical offset is drawn before the horizontal one. Swapping these two lines would still
  // run but would no longer match the emitter's sequence.
  d.dy = randomRange(-0.5, 0.5) * s.emitHeight;
  d.dx = randomRange(-0.5, 0.5) * s.emitWidth;
  // The angle and spin ranges are full widths, so 60 gives -30 to 30. The colour ranges below are
  // not halved: 0.8 gives -0.8 to 0.8.
  d.angle = randomRange(-s.initialAngleRange / 2, s.initialAngleRange / 2);
  d.red = randomRange(-s.redRange, s.redRange);
  d.green = randomRange(-s.greenRange, s.greenRange);
  d.blue = randomRange(-s.blueRange, s.blueRange);
  d.alpha = randomRange(-s.opacityRange, s.opacityRange);
  d.spin = randomRange(-s.initialAngularVelRange / 2, s.initialAngularVelRange / 2);
  return d;
}

// Clamps as a double and narrows afterwards: 0.9 plus a draw of 0.5 is 1.4 and becomes 1.
float clamped(double value) { return (float)std::min(1.0, std::max(0.0, value)); }

TEST_F(EmitterSpawnTest, ACopyIsAPlainRandomisedEntityInTheTemplatesLayer) {
  EntityEmitter::Settings s;
  s.minSizeMult = 0.5;
  s.maxSizeMult = 2.0;
  s.emitWidth = 200.0;
  s.emitHeight = 80.0;
  s.redRange = 0.8;
  s.greenRange = 0.8;
  s.blueRange = 0.8;
  s.opacityRange = 0.8;
  s.initialAngleRange = 60.0;
  s.initialAngularVelRange = 90.0;
  configure(s);
  // The template's own values are not zero, so a copy that took the random part alone, without
  // adding it to the template's, would fail.
  owner->setAngle(10.0);
  owner->setInitialAngularVelocity(20.0);
  owner->setColour(Colour(0.9f, 0.1f, 0.5f, 1.0f));

  int clampedChannels = 0;
  for (unsigned seed : {11u, 12u, 13u, 14u, 15u}) {
    SCOPED_TRACE(seed);
    const SpawnDraws d = drawSpawn(seed, s);
    // Computing the expected draws has advanced the generator, so it is seeded again. Calling
    // emit() directly then keeps timer draws from coming before the spawning ones.
    seedRandomNumbers(seed);
    ASSERT_TRUE(emitter().emit());
    const boost::shared_ptr<ElementEntity> copy = emitter().getEmitted().back();
    EXPECT_NE(copy, owner);
    // A copy that kept an emitter would start emitting copies of its own.
    EXPECT_FALSE(copy->getEmitter());
    EXPECT_EQ(copy->getScriptName(), "") << "scripts keep finding the template";
    EXPECT_TRUE(copy->isNewlySpawned());
    EXPECT_EQ(copy->getLevel(), level);
    EXPECT_EQ(engine->findLayerOfElement(copy.get()), kLayer);
    EXPECT_TRUE(copy->getBody()) << "a copy is a normal entity with a body";
    EXPECT_DOUBLE_EQ(copy->getWidth(), 40.0 * d.widthFactor);
    EXPECT_DOUBLE_EQ(copy->getRadius(), copy->getWidth() / 2) << "its size follows the width";
    EXPECT_DOUBLE_EQ(copy->getX(), 100.0 + d.dx);
    EXPECT_DOUBLE_EQ(copy->getY(), 50.0 + d.dy);
    EXPECT_DOUBLE_EQ(copy->getAngle(), 10.0 + d.angle);
    EXPECT_DOUBLE_EQ(copy->getInitialAngularVelocity(), 20.0 + d.spin);
    const Colour colour = copy->getColour();
    EXPECT_FLOAT_EQ(colour.r, clamped(0.9 + d.red));
    EXPECT_FLOAT_EQ(colour.g, clamped(0.1 + d.green));
    EXPECT_FLOAT_EQ(colour.b, clamped(0.5 + d.blue));
    EXPECT_FLOAT_EQ(colour.a, clamped(1.0 + d.alpha));
    // Counts channels whose sum lies outside 0 to 1, so the test cannot pass on seeds that never
    // reach the clamp.
    for (double raw : {0.9 + d.red, 0.1 + d.green, 0.5 + d.blue, 1.0 + d.alpha})
      clampedChannels += raw < 0.0 || raw > 1.0;
  }
  EXPECT_GT(clampedChannels, 0) << "some channel left 0..1 and was clamped";
  // The template itself is untouched.
  EXPECT_EQ(owner->getWidth(), 40.0);
  EXPECT_FALSE(owner->getBody());
  EXPECT_EQ(owner->getScriptName(), "spawner");
}

// On the engine's own frames the template stays put and bodiless while its
// copies set off at the template's initial speed.
TEST_F(EmitterSpawnTest, CopiesMoveInTheWorldWhileTheTemplateStays) {
  owner->setAlwaysUpdated(true);
  // Widths per second.
  owner->setInitialVelocity(2.0);
  EntityEmitter::Settings s;
  s.emitMinPeriod = 0.2;
  s.emitMaxPeriod = 0.4;
  s.maxEntities = 3;
  configure(s);
  // 250 frames of 0.016 s are 4 s. Three waits of at most 0.4 s take about 1.2 s, which leaves
  // even the last copy time to move clear.
  step(250);
  ASSERT_EQ(emitted(), 3u);
  // The three copies and the template, with maxEntities holding back further ones.
  EXPECT_EQ(entitiesInLayer(), 4);
  EXPECT_FALSE(owner->getBody());
  EXPECT_DOUBLE_EQ(owner->getX(), 100.0);
  for (const boost::shared_ptr<ElementEntity> &copy : emitter().getEmitted()) {
    ASSERT_TRUE(copy->getBody());
    EXPECT_GT(copy->getBody()->GetLinearVelocity().x, 0.0f);
    EXPECT_GT(copy->getX(), 110.0) << "it moved off";
  }
}

} // namespace
