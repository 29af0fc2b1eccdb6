/*
 * Tests how an entity turns its size and its place relative to the player into volume and pan, and
 * how its one-shot and looping sounds are started, stopped and marked as needed. The fixture puts
 * a player at the origin of a recording play screen and fills the shared sound table with sounds
 * that only log. Tests then name sounds on an entity, call its sound methods and read the logs.
 * One-shot sounds share one log, so their order can be checked, while each loop keeps its own list
 * of stopped voices. The table is a singleton, so each test's teardown deletes it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/entity/EntityWorldTestSupport.h"
#include "game/entity/PlayScreenDoubles.h"

#include "entity/parts/PlayerSoundSet.h"
#include "core/Cheats.h"

namespace {

class RecordingPlayerSounds : public PlayerSoundSet {
public:
  void playDamage() override { log.push_back("damage"); }
  void playEaten() override { log.push_back("eaten"); }
  std::vector<std::string> log;
};

// Opens up the entity's own slot for a player sound set, which an ordinary entity in these tests
// leaves empty.
class SoundedEntity : public ElementEntity {
public:
  RecordingPlayerSounds *givePlayerSounds() {
    RecordingPlayerSounds *set = new RecordingPlayerSounds();
    // The entity owns the set from here on; the returned pointer is only borrowed and is valid
    // while the entity lives and keeps this set.
    m_playerSounds.reset(set);
    return set;
  }
};

// A player at the origin on a recording play screen, with a sound table of
// recording sounds.
class EntitySoundsTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    EntityWorldFixture::SetUp();
    window.reset(new RecordingGameWindow());
    player = placed(0.0, 0.0, 40.0);
    player->setPlayerFlag(true);
    // Distance and pan in the cases below are measured from this player, so an entity's x is also
    // its offset.
    window->addPlayer(player);
    for (const char *name : {"chomp", "chomp2", "crunch", "crunch2", "ouch", "special"})
      addRecordingSound(name, &plays);
    loop = addRecordingLoop("hum");
    loop2 = addRecordingLoop("buzz");
  }
  void TearDown() override {
    player.reset();
    window.reset();
    SoundEffectSystem::deleteInstance();
    EntityWorldFixture::TearDown();
  }

  std::unique_ptr<RecordingGameWindow> window;
  boost::shared_ptr<ElementEntity> player;
  std::vector<SoundPlay> plays;
  // Borrowed pointers: the sound table holds the loops, so they must not be used after the table
  // is deleted in TearDown.
  RecordingLoopSound *loop = nullptr;
  RecordingLoopSound *loop2 = nullptr;
};

// Expected volume is a size part times a distance part. The size part runs from 0.5 at root 15 to
// 1.0 at root 70, so root 42.5, halfway, gives 0.75. The distance part is full up to 420 and then
// 420 / distance: 840 gives 0.5, 2000 gives 0.21. Pan is x / 833, held within -1 and 1. A player
// skips the size part, so even area 1 is full.
TEST_F(EntitySoundsTest, VolumeFollowsSizeAndDistanceAndPanFollowsTheOffset) {
  struct Case {
    const char *name;
    double area, x, y;
    bool isPlayer;
    float volume, pan;
  } cases[] = {
      {"small (root 15) close by: half", 225.0, 100.0, 0.0, false, 0.5f, 100.0f / 833.0f},
      {"big (root 70) close by: full", 4900.0, 100.0, 0.0, false, 1.0f, 100.0f / 833.0f},
      {"at 420: still full", 4900.0, 0.0, 420.0, false, 1.0f, 0.0f},
      {"at 840: half", 4900.0, 0.0, 840.0, false, 0.5f, 0.0f},
      {"833 right: pans fully right", 4900.0, 833.0, 0.0, false, 420.0f / 833.0f, 1.0f},
      {"far left: clamped", 4900.0, -2000.0, 0.0, false, 0.21f, -1.0f},
      {"small player counts as full", 1.0, 0.0, 0.0, true, 1.0f, 0.0f},
      {"root 42.5: between", 42.5 * 42.5, 0.0, 0.0, false, 0.75f, 0.0f},
  };
  for (const Case &c : cases) {
    const boost::shared_ptr<ElementEntity> e = makeRoundEntity(c.x, c.y, 10.0);
    e->setArea(c.area);
    e->setPlayerFlag(c.isPlayer);
    // Both start values lie outside the valid ranges, so an output that was never written fails
    // the comparison.
    float volume = -1.0f, pan = -9.0f;
    e->calcSoundVolumeAndPan(volume, pan);
    EXPECT_NEAR(volume, c.volume, 1e-6) << c.name;
    EXPECT_NEAR(pan, c.pan, 1e-6) << c.name;
  }
}

// Both variants stay at full size volume up to 500 and then fall as 500 / distance: at 1000 the
// loop's 0.3 becomes 0.15 and the mid 0.5 becomes 0.25. They differ in pan: the loop divides the
// offset by 1000, the mid one by 833, so 500 to the right gives 0.5 against about 0.6.
TEST_F(EntitySoundsTest, LoopAndMidVolumesReachFurtherAndPanWider) {
  struct Case {
    const char *name;
    double area, x;
    float loopVolume, midVolume, loopPan, midPan;
  } cases[] = {
      // Root 20: loop 0.3, mid 0.5.
      {"small at 1000 right", 400.0, 1000.0, 0.15f, 0.25f, 1.0f, 1.0f},
      {"small at 500 right", 400.0, 500.0, 0.3f, 0.5f, 0.5f, 500.0f / 833.0f},
      // Root 150: loop 1.0; mid 1.0.
      {"big at 250 left", 22500.0, -250.0, 1.0f, 1.0f, -0.25f, -250.0f / 833.0f},
  };
  for (const Case &c : cases) {
    const boost::shared_ptr<ElementEntity> e = makeRoundEntity(c.x, 0.0, 10.0);
    e->setArea(c.area);
    float volume = -1.0f, pan = -9.0f;
    e->calcLoopSoundVolumeAndPan(volume, pan);
    EXPECT_NEAR(volume, c.loopVolume, 1e-6) << c.name;
    EXPECT_NEAR(pan, c.loopPan, 1e-6) << c.name;
    e->calcSoundVolumeAndPanMid(volume, pan);
    EXPECT_NEAR(volume, c.midVolume, 1e-6) << c.name;
    EXPECT_NEAR(pan, c.midPan, 1e-6) << c.name;
  }

  // The loop's own volume scales it and the result stays within 1.
  const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 10.0);
  // Root 150 has a size volume of 1.0, so the results show the loop's own factor alone: 0.5 stays
  // 0.5 and 3.0 is cut to 1.0.
  e->setArea(22500.0);
  e->setLoopSoundVolume(0.5f);
  EXPECT_FLOAT_EQ(e->calcLoopSoundVolume(), 0.5f);
  e->setLoopSoundVolume(3.0f);
  EXPECT_FLOAT_EQ(e->calcLoopSoundVolume(), 1.0f);
}

TEST_F(EntitySoundsTest, WithoutAPlayScreenTheVolumeIsTheSizesAndThePanStays) {
  // Takes the play screen away for this test only. With it, a distance of 5000 would cut the
  // volume to 420 / 5000 = 0.084; without it, only the size counts. Pan is not written at all, so
  // a caller has to give it a value beforehand.
  window.reset();
  const boost::shared_ptr<ElementEntity> e = makeRoundEntity(5000.0, 0.0, 10.0);
  e->setArea(4900.0);
  float volume = 0.0f, pan = 0.25f;
  e->calcSoundVolumeAndPan(volume, pan);
  EXPECT_FLOAT_EQ(volume, 1.0f);
  EXPECT_FLOAT_EQ(pan, 0.25f);
}

TEST_F(EntitySoundsTest, EatSoundsPlayClampedAndNotWhileSwitchedOff) {
  const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 10.0);
  e->setArea(4900.0);
  e->setEatSound("chomp");
  e->setEatSound2("chomp2");
  e->setEatSoundVolume(2.0f);
  e->setEatSound2Volume(-1.0f);
  e->playEatSound();
  // An assertion that ends the test, because the lines below index both entries.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].name, "chomp");
  EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
  EXPECT_EQ(plays[1].name, "chomp2");
  // A volume below zero is raised to 0, and the sound is still played silently rather than
  // skipped.
  EXPECT_FLOAT_EQ(plays[1].volume, 0.0f);

  // Either switch alone silences both eat sounds, not just the one that shares its number.
  struct Case {
    bool off1, off2;
  } switches[] = {{true, false}, {false, true}};
  for (const Case &c : switches) {
    plays.clear();
    Cheats::getInstance()->eatenSoundOff1 = c.off1;
    Cheats::getInstance()->eatenSoundOff2 = c.off2;
    e->playEatSound();
    EXPECT_TRUE(plays.empty());
  }
}

TEST_F(EntitySoundsTest, PlayerSoundSetReplacesTheOwnHurtAndEatSounds) {
  boost::shared_ptr<SoundedEntity> e = boost::make_shared<SoundedEntity>();
  // The distance part is 420 / 840 = 0.5, and the pan of 840 / 833 is just over the limit, so it
  // is cut to 1.
  e->setPosition(Point2D(840.0, 0.0));
  e->setEatSound("chomp");
  e->setHurtSound("ouch");
  e->playHurtSound(player.get());
  e->playEatSound();
  ASSERT_EQ(plays.size(), 2u);
  // Area 10 sounds at half volume; 840 units right of the player, half
  // as loud again and panned fully right.
  EXPECT_EQ(plays[0].name, "ouch");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(plays[0].pan, 1.0f);
  EXPECT_EQ(plays[1].name, "chomp");

  plays.clear();
  // The entity's own sound names stay set. The set takes precedence over them, so nothing reaches
  // the shared log and each call lands in the set's log instead.
  RecordingPlayerSounds *set = e->givePlayerSounds();
  e->playHurtSound(player.get());
  e->playEatSound();
  EXPECT_TRUE(plays.empty());
  EXPECT_EQ(set->log, std::vector<std::string>({"damage", "eaten"}));
}

TEST_F(EntitySoundsTest, NamesLookUpTheTablesAndUnknownOnesLeaveNone) {
  const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 10.0);
  e->setEatenSound("crunch");
  e->setSpecialSound("special");
  e->setLoopSound("hum");
  EXPECT_EQ(e->getEatenSound(), SoundEffectSystem::getInstance()->findSound("crunch"));
  EXPECT_EQ(e->getEatenSoundSpecial(), SoundEffectSystem::getInstance()->findSound("special"));
  EXPECT_EQ(e->getLoopSound(), loop);
  // A sound and a loop were found under valid names just above, so the null results show that a
  // failed lookup clears the old pointer instead of keeping it.
  e->setEatenSound("nosuchsound");
  e->setLoopSound("");
  e->setLoopSound2("nosuchloop");
  EXPECT_EQ(e->getEatenSound(), nullptr);
  EXPECT_EQ(e->getLoopSound(), nullptr);
  EXPECT_EQ(e->getLoopSound2(), nullptr);
}

TEST_F(EntitySoundsTest, LoopsStopOnlyTheVoicesTheyHoldSecondFirst) {
  struct Case {
    const char *name;
    // A voice of -1 means none is held. Voice 0 is a real one and must be stopped, which is what
    // the last case checks.
    int voice, voice2;
    std::vector<int> stopped, stopped2;
  } cases[] = {
      {"no voices", -1, -1, {}, {}},
      {"both", 3, 4, {3}, {4}},
      {"first only", 0, -1, {0}, {}},
  };
  for (const Case &c : cases) {
    // The loops outlive each case's entity, so their logs would otherwise carry over into the next
    // case.
    loop->stopped.clear();
    loop2->stopped.clear();
    const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 10.0);
    e->setLoopSound("hum");
    e->setLoopSound2("buzz");
    e->setLoopChannel(0, c.voice);
    e->setLoopChannel(1, c.voice2);
    e->stopLoopSounds();
    EXPECT_EQ(loop->stopped, c.stopped) << c.name;
    EXPECT_EQ(loop2->stopped, c.stopped2) << c.name;
  }

  // Leaving the level stops them too.
  loop->stopped.clear();
  const boost::shared_ptr<ElementEntity> e = placed(0.0, 0.0, 10.0);
  e->setLoopSound("hum");
  e->setLoopChannel(0, 7);
  e->removeFromLevel();
  EXPECT_EQ(loop->stopped, std::vector<int>({7}));
}

// The entity finds the slot by comparing loop pointers and sets just that slot to -1. The other
// slot keeps its voice, and a loop held in neither slot changes nothing.
TEST_F(EntitySoundsTest, AStoppedVoiceIsForgottenByItsLoop) {
  struct Case {
    const char *name;
    int which;
    int voice, voice2;
  } cases[] = {
      {"first loop", 0, -1, 4},
      {"second loop", 1, 3, -1},
      {"a loop the entity does not hold", 2, 3, 4},
  };
  RecordingLoopSound stranger;
  for (const Case &c : cases) {
    const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 10.0);
    e->setLoopSound("hum");
    e->setLoopSound2("buzz");
    e->setLoopChannel(0, 3);
    e->setLoopChannel(1, 4);
    LoopSound *stopped[] = {loop, loop2, &stranger};
    e->clearLoopChannels(stopped[c.which]);
    EXPECT_EQ(e->getLoopChannel(0), c.voice) << c.name;
    EXPECT_EQ(e->getLoopChannel(1), c.voice2) << c.name;
  }
}

// The return value tells whether at least one sound was newly marked. An entity without sounds
// gives false, the first marking of its sounds gives true, and repeating it gives false because
// all the marks are already set.
TEST_F(EntitySoundsTest, MarkingSoundsUsedReportsOnlyChanges) {
  const boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 10.0);
  EXPECT_FALSE(e->markSoundsUsed());
  e->setEatSound("chomp");
  e->setEatSound2("chomp2");
  e->setEatenSound("crunch");
  e->setEatenSound2("crunch2");
  e->setHurtSound("ouch");
  e->setSpecialSound("special");
  e->setLoopSound("hum");
  e->setLoopSound2("buzz");
  EXPECT_TRUE(e->markSoundsUsed());
  for (const char *name : {"chomp", "chomp2", "crunch", "crunch2", "ouch", "special"})
    EXPECT_TRUE(SoundEffectSystem::getInstance()->findSound(name)->isNeeded()) << name;
  EXPECT_TRUE(loop->isNeeded());
  EXPECT_TRUE(loop2->isNeeded());
  EXPECT_FALSE(e->markSoundsUsed());

  // Only the loop is new to the table's marks.
  loop2->setNeeded(false);
  EXPECT_TRUE(e->markSoundsUsed());
}

TEST_F(EntitySoundsTest, DestructionPlaysBothEatenSoundsThenStopsTheLoops) {
  const boost::shared_ptr<ElementEntity> e = placed(100.0, 0.0, 10.0);
  // Root 70 at a distance of 100 gives a base volume of 1.0, so the two eaten volumes show through
  // directly: 0.5 stays as it is and 4.0 is cut to 1.0.
  e->setArea(4900.0);
  e->setEatenSound("crunch");
  e->setEatenSound2("crunch2");
  e->setEatenSoundVolume(0.5f);
  e->setEatenSound2Volume(4.0f);
  e->setLoopSound("hum");
  e->setLoopChannel(0, 2);
  e->onEaten();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].name, "crunch");
  EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(plays[0].pan, 100.0f / 833.0f);
  EXPECT_EQ(plays[1].name, "crunch2");
  EXPECT_FLOAT_EQ(plays[1].volume, 1.0f);
  EXPECT_EQ(loop->stopped, std::vector<int>({2}));
}

} // namespace
