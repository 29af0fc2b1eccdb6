/*
 * Checks the four voice sounds of a player, eaten, damage, victory and yum-yum, and the counter
 * that decides when a meal earns a yum-yum. Named test effects are registered first, because the
 * loaders look their sounds up by name, and each effect writes its plays and stops to a shared
 * log. The tests compare that log with the expected order of events. An effect counts as sounding
 * until the test calls finish on it, and the set's precedence rules depend on that state. The
 * later fixture feeds the counter and counts the yum-yums in the same log.
 */
#include "entity/parts/PlayerSoundSet.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

#include "game/entity/parts/SoundSetTestSupport.h"

#include "entity/ElementEntity.h"
#include "entity/looks/TalkingAnim.h"
#include "entity/parts/YumYumCounter.h"
#include "shell/Timer.h"

namespace {

class PlayerSoundSetTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_stepTime = 0.016;
    for (const std::string &name : playerSoundNames())
      effects[name] = addSoundingEffect(name, &log);
    owner.setPlayerFlag(true);
    owner.createTalkingAnim();
  }
  void TearDown() override { SoundEffectSystem::deleteInstance(); }

  // Lets the table name a call by a string. An unknown name does nothing, and a yum-yum is always
  // played centred here.
  void play(PlayerSoundSet &set, const std::string &call) {
    if (call == "damage")
      set.playDamage();
    else if (call == "eaten")
      set.playEaten();
    else if (call == "victory")
      set.playVictory();
    else if (call == "yumyum")
      set.playYumYum(true);
  }

  // The effects are given the address of this log, so it has to last as long as they may still
  // write to it.
  VoiceLog log;
  std::map<std::string, SoundingEffect *> effects;
  ElementEntity owner;
};

TEST_F(PlayerSoundSetTest, EachLoaderTakesItsKindsFourSounds) {
  struct Case {
    void (PlayerSoundSet::*load)(ElementEntity *);
    // Most kinds use one sound for both being eaten and being hurt. Only the goo has four
    // different ones, which is why the precedence table is run with it.
    const char *eaten, *damage, *victory, *yumYum;
  } cases[] = {
      {&PlayerSoundSet::loadCetus, "cetushurt", "cetushurt", "cetusvictory", "cetusyumyum"},
      {&PlayerSoundSet::loadDragon, "dragonhurt", "dragonhurt", "dragonvictory", "dragonyumyum"},
      {&PlayerSoundSet::loadGoo, "goodie1", "goohurt1", "goovictory1", "gooyumyum1"},
      {&PlayerSoundSet::loadHippo, "hippohurt", "hippohurt", "hippovictory", "hippoyumyum"},
      {&PlayerSoundSet::loadPaperclip, "papercliphurt", "papercliphurt", "paperclipvictory",
       "paperclipyumyum"},
      {&PlayerSoundSet::loadUfo, "ufohurt", "ufohurt", "ufovictory", "ufoyumyum"},
  };
  for (const Case &c : cases) {
    PlayerSoundSet set;
    (set.*c.load)(&owner);
    EXPECT_EQ(set.getOwner(), &owner) << c.victory;
    EXPECT_EQ(set.getEatenSound(), effects[c.eaten]) << c.victory;
    EXPECT_EQ(set.getDamageSound(), effects[c.damage]) << c.victory;
    EXPECT_EQ(set.getVictorySound(), effects[c.victory]) << c.victory;
    EXPECT_EQ(set.getYumYumSound(), effects[c.yumYum]) << c.victory;
  }
}

// Which sounds are sounding before the call, the call, and what the set
// stops and plays, in order.
TEST_F(PlayerSoundSetTest, PlaysKeepTheirPrecedence) {
  struct Case {
    std::vector<std::string> sounding;
    const char *call;
    // Damage is silent while a hurt or eaten sound runs, and cuts off a yum-yum. Eaten and victory
    // stop yum-yum first and hurt second. Yum-yum gives way to victory and eaten but stops a hurt
    // sound. Victory is never stopped; damage and eaten play over it.
    std::vector<std::string> events;
  } cases[] = {
      {{}, "damage", {"play goohurt1"}},
      {{"goohurt1"}, "damage", {}},
      {{"goodie1"}, "damage", {}},
      {{"gooyumyum1"}, "damage", {"stop gooyumyum1", "play goohurt1"}},
      {{"goovictory1"}, "damage", {"play goohurt1"}},
      {{}, "eaten", {"play goodie1"}},
      {{"gooyumyum1", "goohurt1"}, "eaten", {"stop gooyumyum1", "stop goohurt1", "play goodie1"}},
      {{"goovictory1"}, "eaten", {"play goodie1"}},
      {{}, "victory", {"play goovictory1"}},
      {{"gooyumyum1", "goohurt1"},
       "victory",
       {"stop gooyumyum1", "stop goohurt1", "play goovictory1"}},
      {{"goodie1"}, "victory", {"play goovictory1"}},
      {{}, "yumyum", {"play gooyumyum1"}},
      {{"goovictory1"}, "yumyum", {}},
      {{"goodie1"}, "yumyum", {}},
      {{"goohurt1"}, "yumyum", {"stop goohurt1", "play gooyumyum1"}},
  };
  for (const Case &c : cases) {
    PlayerSoundSet set;
    set.loadGoo(&owner);
    // The effects are shared by all the cases, so whatever the last one left sounding is ended
    // first.
    for (auto &effect : effects)
      effect.second->finish();
    for (const std::string &name : c.sounding)
      effects[name]->setPlaying();
    // Cleared after the sounding effects are set up, so that the log holds nothing but what the
    // call itself does.
    log.events.clear();
    play(set, c.call);
    EXPECT_EQ(log.events, c.events) << c.call << " with " << c.sounding.size() << " sounding";
  }
}

TEST_F(PlayerSoundSetTest, TwoDamageCallsInARowYelpOnce) {
  PlayerSoundSet set;
  set.loadCetus(&owner);
  set.playDamage();
  set.playDamage();
  EXPECT_EQ(log.events, std::vector<std::string>{"play cetushurt"});
  // The second call was swallowed because the first yelp was still sounding, not because of a
  // timer; ending the sound is enough to allow another.
  effects["cetushurt"]->finish();
  set.playDamage();
  EXPECT_EQ(log.events.size(), 2u) << "a yelp again once the first has ended";
}

TEST_F(PlayerSoundSetTest, VictoryAndCentredYumYumSoundInTheMiddle) {
  // A creature that is not a player sounds quieter by its size.
  ElementEntity small;
  small.setArea(100.0);
  float volume = 0.0f, pan = 0.0f;
  small.calcSoundVolumeAndPan(volume, pan);
  // Makes the later checks meaningful: if the creature were at full volume anyway, centred and
  // uncentred sounds could not be told apart.
  ASSERT_LT(volume, 0.9f);

  PlayerSoundSet set;
  set.loadGoo(&small);
  set.playVictory();
  EXPECT_FLOAT_EQ(log.lastVolume, 1.0f);
  EXPECT_FLOAT_EQ(log.lastPan, 0.0f);
  // A victory still sounding would keep the yum-yum silent, so it has to end first.
  effects["goovictory1"]->finish();
  set.playYumYum(true);
  EXPECT_FLOAT_EQ(log.lastVolume, 1.0f);
  effects["gooyumyum1"]->finish();
  set.playYumYum(false);
  EXPECT_FLOAT_EQ(log.lastVolume, volume) << "not centred: as loud as the creature";
  effects["gooyumyum1"]->finish();
  set.playDamage();
  EXPECT_FLOAT_EQ(log.lastVolume, volume);
  set.playEaten();
  EXPECT_FLOAT_EQ(log.lastVolume, volume);
}

TEST_F(PlayerSoundSetTest, AStartedVoiceMovesTheMouth) {
  PlayerSoundSet set;
  set.loadHippo(&owner);
  // A silent effect starts no voice when it is played, which leaves the mouth nothing to follow.
  effects["hippohurt"]->silent = true;
  set.playDamage();
  TalkingAnim *talking = owner.getTalkingAnim();
  EXPECT_TRUE(talking->getActiveIntervals().empty() && talking->getPendingIntervals().empty())
      << "no voice, no talking";

  set.playVictory();
  EXPECT_FALSE(talking->getActiveIntervals().empty() && talking->getPendingIntervals().empty());

  // An owner without a talking mouth still sounds.
  ElementEntity mute;
  PlayerSoundSet other;
  other.loadHippo(&mute);
  // The second set finds the same effect by name, so the first set's victory would still silence
  // its yum-yum.
  effects["hippovictory"]->finish();
  other.playYumYum(true);
  EXPECT_EQ(log.events.back(), "play hippoyumyum");
}

TEST_F(PlayerSoundSetTest, MissingSoundsOrOwnerPlayNothing) {
  PlayerSoundSet empty;
  empty.playDamage();
  empty.playEaten();
  empty.playVictory();
  empty.playYumYum(true);

  // Here the sounds are found but there is no owner to sound for; the set above had neither.
  PlayerSoundSet noOwner;
  noOwner.loadGoo(nullptr);
  noOwner.playDamage();
  noOwner.playEaten();
  noOwner.playVictory();
  noOwner.playYumYum(false);
  EXPECT_TRUE(log.events.empty());

  // With the system gone the names lead to no effect, so the loader leaves null sounds and the
  // calls must cope with them.
  SoundEffectSystem::deleteInstance();
  PlayerSoundSet unnamed;
  unnamed.loadGoo(&owner);
  EXPECT_EQ(unnamed.getEatenSound(), nullptr);
  EXPECT_EQ(unnamed.getYumYumSound(), nullptr);
  unnamed.playDamage();
  unnamed.playEaten();
  unnamed.playVictory();
  unnamed.playYumYum(true);
  EXPECT_TRUE(log.events.empty());
}

// A player of area 1000 with its voice and its yum-yum counter.
class YumYumTest : public PlayerSoundSetTest {
protected:
  // Voice and counter both belong to the owner. The counter is handed the owner on each call and
  // reaches the voice through it.
  void SetUp() override {
    PlayerSoundSetTest::SetUp();
    owner.setArea(AREA);
    owner.createPlayerSounds()->loadGoo(&owner);
    counter = owner.createYumYumCounter();
    meal.setArea(AREA);
  }
  // Frames of 0.016 s; each ends the running yum-yum, so only the counter
  // decides.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      counter->update(owner);
      effects["gooyumyum1"]->finish();
    }
  }
  // The log is not cleared during these tests, so this is the total since the test began.
  int yumYums() const {
    int n = 0;
    for (const std::string &event : log.events)
      n += event == "play gooyumyum1" ? 1 : 0;
    return n;
  }

  static constexpr double AREA = 1000.0;
  YumYumCounter *counter = nullptr;
  ElementEntity meal;
};

TEST_F(YumYumTest, ABigFeedSpeaksOnceInTenSeconds) {
  // A counter starts at 1000 s since its last yum-yum, so the first big feed is not held back by
  // the ten seconds. Speaking empties the amount and restarts the time.
  meal.setArea(1.6 * AREA);
  counter->add(owner, meal);
  run(1);
  EXPECT_EQ(yumYums(), 1);
  EXPECT_DOUBLE_EQ(counter->getAmount(), 0.0);
  EXPECT_DOUBLE_EQ(counter->getTimeSinceYumYum(), 0.0);

  // Three times its own area right after: held at one and a half times.
  meal.setArea(3.0 * AREA);
  counter->add(owner, meal);
  run(1);
  EXPECT_EQ(yumYums(), 1);
  // Digestion takes 0.55 of the owner's area a second, or 8.8 in a frame: 1500 - 8.8 = 1491.2.
  EXPECT_NEAR(counter->getAmount(), 1.5 * AREA - 0.55 * AREA * 0.016, 1e-9);

  // Keeps eating big until the ten seconds are over.
  int frames = 1;
  while (yumYums() == 1 && frames < 1000) {
    counter->add(owner, meal);
    run(1);
    ++frames;
    if (yumYums() == 1) {
      EXPECT_LE(counter->getAmount(), 1.5 * AREA);
    }
  }
  EXPECT_EQ(yumYums(), 2);
  // Ten seconds are 625 frames of 0.016 s. The upper bound leaves a frame of slack, as the summed
  // time may fall a hair short of 10.
  EXPECT_GE(frames * 0.016, 10.0 - 1e-9);
  EXPECT_LT(frames * 0.016, 10.0 + 2 * 0.016);
}

TEST_F(YumYumTest, SlowSmallMealsNeverSpeak) {
  // Half its area a second, in meals of a hundredth: slower than it digests.
  meal.setArea(0.01 * AREA);
  // A meal of 10 every second frame meets 17.6 digested over the same two frames, so the amount
  // returns to zero and never builds up over the 3000 frames.
  for (int i = 0; i < 60 * 50; ++i) {
    if (i % 2 == 0)
      counter->add(owner, meal);
    run(1);
  }
  EXPECT_EQ(yumYums(), 0);
  EXPECT_LT(counter->getAmount(), 0.1 * AREA);
}

TEST_F(YumYumTest, DigestingNeverGoesBelowNothing) {
  // Nothing has been eaten, so each frame would take 8.8 from zero; the amount stays at zero while
  // the time goes on counting from 1000.
  run(10);
  EXPECT_DOUBLE_EQ(counter->getAmount(), 0.0);
  EXPECT_NEAR(counter->getTimeSinceYumYum(), 1000.0 + 10 * 0.016, 1e-9);
}

TEST_F(YumYumTest, ACreatureOutOfPlayOrWithoutVoiceStaysSilent) {
  meal.setArea(2.0 * AREA);
  // Out of play, a feed of twice the owner's area neither speaks nor is used up.
  owner.setLeftPlay(true);
  counter->add(owner, meal);
  run(1);
  EXPECT_EQ(yumYums(), 0);
  EXPECT_GT(counter->getAmount(), 1.5 * AREA) << "kept for when it plays again";

  // This owner has an area but no sounds. The counter still restarts its time as if it had spoken,
  // and nothing reaches the log.
  ElementEntity voiceless;
  voiceless.setArea(AREA);
  YumYumCounter quiet;
  quiet.add(voiceless, meal);
  quiet.update(voiceless);
  EXPECT_DOUBLE_EQ(quiet.getTimeSinceYumYum(), 0.0) << "the feed is counted all the same";
  EXPECT_EQ(yumYums(), 0);
}

} // namespace
