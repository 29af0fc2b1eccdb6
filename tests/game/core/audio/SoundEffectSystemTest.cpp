/*
 * Checks how sound effects and loops share a limited number of voices, how the XML table is read
 * and when sounds are loaded. An effect's voice is freed by the egg timers once its length has
 * passed, so without steps all requests count as the same moment. A loop's voice belongs to an
 * entity, which hands back its voice index on each call and can lose the voice to a louder entity.
 * Tests that use the table write it before they ask for the system.
 */
#include "AudioTestSupport.h"

#include <set>

#include "core/audio/LoopSound.h"
#include "core/audio/LoopVoice.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundSample.h"
#include "entity/ElementEntity.h"
#include "shell/Timer.h"

namespace {

class SoundEffectSystemTest : public AudioFixture {
protected:
  // An effect of that many loaded voices on fake sounds.
  std::unique_ptr<SoundEffect> loadedEffect(int voices) {
    std::unique_ptr<SoundEffect> effect(new SoundEffect());
    for (int i = 0; i < voices; ++i)
      effect->addSample("v" + std::to_string(i), 1.0f);
    effect->load();
    return effect;
  }
  std::unique_ptr<LoopSound> loadedLoop(int voices) {
    std::unique_ptr<LoopSound> loop(new LoopSound("hum", voices, 1.0f));
    loop->load();
    return loop;
  }
  // Advances the egg timers by that many simulation steps.
  void steps(int n) {
    for (int i = 0; i < n; ++i)
      EggTimers::getInstance()->update();
  }
};

// The decisions one effect makes for requests in the same frame, in order.
TEST_F(SoundEffectSystemTest, PlayRequestsStartDropOrStealVoices) {
  struct Case {
    const char *name;
    int voices;
    std::vector<float> volumes;
    std::vector<bool> started;
    // How many "no quieter sample" lines the case adds to the log, which tells a refusal for lack
    // of a quieter voice from a silent drop.
    int noQuieterLines;
  };
  // With the only voice at 0.8, a request of 0.75 is close enough to be dropped without a log
  // line, while 0.6 is refused and logged. 0.9 against 0.5 takes the voice over. The lowest volume
  // that starts at all is 0.05.
  const Case cases[] = {
      {"too quiet", 1, {0.049f}, {false}, 0},
      {"just loud enough", 1, {0.05f}, {true}, 0},
      {"near-duplicate", 1, {0.8f, 0.75f}, {true, false}, 0},
      {"not louder", 1, {0.8f, 0.6f}, {true, false}, 1},
      {"louder steals", 1, {0.5f, 0.9f}, {true, true}, 0},
      {"three voices", 3, {0.2f, 0.5f, 0.8f}, {true, true, true}, 0},
      {"no voices", 0, {1.0f}, {false}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<SoundEffect> effect = loadedEffect(c.voices);
    // The log keeps growing from case to case, so only the difference counts.
    const size_t before = countLines("no quieter sample");
    // A set, so its size shows that the requests got different voices and not one voice three
    // times.
    std::set<SoundSample *> voices;
    for (size_t i = 0; i < c.volumes.size(); ++i) {
      SoundSample *voice = effect->play(c.volumes[i], 0.0f);
      EXPECT_EQ(voice != nullptr, c.started[i]) << i;
      if (voice) {
        voices.insert(voice);
        EXPECT_FLOAT_EQ(voice->getVolume(), c.volumes[i]);
      }
    }
    EXPECT_EQ(countLines("no quieter sample") - before, (size_t)c.noQuieterLines);
    if (c.voices == 3) {
      EXPECT_EQ(voices.size(), 3u) << "three requests take three voices";
    }
    effect->stop();
  }
}

TEST_F(SoundEffectSystemTest, AVoiceIsFreeAgainAfterItsLengthOnTheSteppedClock) {
  std::unique_ptr<SoundEffect> shortOne(new SoundEffect());
  shortOne->addSample("short", 1.0f);
  shortOne->load();
  SoundSample *voice = shortOne->getSample(0);
  ASSERT_DOUBLE_EQ(voice->getDuration(), 0.5);
  ASSERT_NE(shortOne->play(1.0f, 2.0f), nullptr);
  EXPECT_FLOAT_EQ(voice->getPan(), 1.0f) << "the pan is clamped";
  steps(31); // 0.496 s of 0.016 s steps
  EXPECT_TRUE(shortOne->isPlaying());
  // The 32nd step brings the clock to 0.512 s, past the length of 0.5 s.
  steps(1);
  EXPECT_FALSE(shortOne->isPlaying());
  // Free again: the next request starts it rather than being a duplicate.
  EXPECT_NE(shortOne->play(1.0f, 0.0f), nullptr);
  // The same engine sound is started a second time; a voice does not make a new sound for each
  // play.
  EXPECT_EQ(sounds->made.back()->starts, 2);
}

TEST_F(SoundEffectSystemTest, TheChannelVolumeIsTheCurvedRequestTimesTheTableAndTheSetting) {
  Options::getInstance()->setEffectVolume(1.0);
  writeTable("<sound name='hit' alwaysneeded='true'><sample filename='hit' volume='0.5'/></sound>");
  SoundEffectSystem *system = SoundEffectSystem::getInstance();
  const double setting = volumeCurve(0.7);
  EXPECT_DOUBLE_EQ(system->getEffectVolume(), setting);
  system->findSound("hit")->play(0.8f, 0.0f);
  // The request and the table volume each go through the curve by themselves before they are
  // multiplied. The setting is already curved, as checked above.
  const float expected = (float)(volumeCurveF(0.8f) * volumeCurveF(0.5f) * setting);
  EXPECT_FLOAT_EQ(sounds->made[0]->volume, expected);
  // A new setting reaches the next start only.
  Options::getInstance()->setEffectVolume(0.0);
  system->updateVolume();
  EXPECT_FLOAT_EQ(sounds->made[0]->volume, expected);
  // 1.0 is louder than the 0.8 still playing, so it takes over the only voice. The start succeeds
  // although the setting makes it silent: the lower limit is tested against the request, not the
  // resulting volume.
  ASSERT_NE(system->findSound("hit")->play(1.0f, 0.0f), nullptr);
  EXPECT_FLOAT_EQ(sounds->made[0]->volume, 0.0f);
}

TEST_F(SoundEffectSystemTest, TheTableReaderSkipsClampsReplacesAndLoadsAlwaysNeededOnes) {
  // The content does not matter, because the fake sounds never decode it; the files only have to
  // exist for the search by extension.
  writeFile("a.wav", "x");
  writeFile("b.ogg", "x");
  // Entries without a name are skipped, as are samples and loops without a filename. A volume is
  // held between 0 and 1, so 3 becomes 1 and -1 becomes 0.
  writeTable("<sound><sample filename='a'/></sound>"
             "<sound name='hit' mintimeapart='0.25'><sample/><sample filename='a' volume='3'/>"
             "<sample filename='missing' volume='-1'/></sound>"
             "<sound name='dup'><sample filename='a'/></sound>"
             "<sound name='dup' alwaysneeded='true'><sample filename='b'/><sample filename='b'/></sound>"
             "<other name='x'/>"
             "<loopsound name='nofile'/><loopsound filename='a'/>"
             "<loopsound name='hum' filename='b' num='3' volume='0.5'/>"
             "<loopsound name='many' filename='a' num='20'/>"
             "<loopsound name='none' filename='a' num='0' alwaysneeded='true'/>");
  SoundEffectSystem *system = SoundEffectSystem::getInstance();
  SoundEffect *hit = system->findSound("hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_DOUBLE_EQ(hit->getMinTimeApart(), 0.25);
  ASSERT_EQ(hit->getSampleCount(), 2u);
  EXPECT_FLOAT_EQ(hit->getSample(0)->getOwnVolume(), 1.0f);
  EXPECT_FLOAT_EQ(hit->getSample(1)->getOwnVolume(), 0.0f);
  EXPECT_FALSE(hit->isLoaded());
  SoundEffect *dup = system->findSound("dup");
  ASSERT_NE(dup, nullptr);
  EXPECT_EQ(dup->getSampleCount(), 2u) << "the later entry replaces the earlier";
  EXPECT_TRUE(dup->isLoaded());
  // An always needed sound is loaded without being marked as needed, so the two states must be
  // checked separately.
  EXPECT_FALSE(dup->isNeeded());
  EXPECT_EQ(system->findSound("x"), nullptr);
  EXPECT_EQ(system->findLoopSound("nofile"), nullptr);
  LoopSound *hum = system->findLoopSound("hum");
  ASSERT_NE(hum, nullptr);
  ASSERT_EQ(hum->getVoiceCount(), 3u);
  // The count is cut from 20 to 16 and logged once, while a count of 0 is accepted and gives a
  // loop that can never play.
  EXPECT_EQ(system->findLoopSound("many")->getVoiceCount(), 16u);
  EXPECT_EQ(countLines("loopsound many num 20 is more than 16, using 16"), 1u);
  LoopSound *none = system->findLoopSound("none");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->play(1.0f, 0.0f, -1, nullptr), -1) << "a loop without voices plays nothing";

  // Files: ".wav", else ".ogg", else the folder's silence (played once).
  hit->setNeeded(true);
  hum->setNeeded(true);
  system->loadNeededSounds();
  EXPECT_TRUE(hit->isLoaded());
  ASSERT_GE(sounds->made.size(), 2u);
  // Counts back from the newest sound. In all seven are made: two for dup, two for hit and three
  // for hum, so hum's voices come last.
  auto loadedPath = [&](size_t fromEnd) { return sounds->made[sounds->made.size() - 1 - fromEnd]->path; };
  EXPECT_EQ(loadedPath(0), soundsFolder() + "b.ogg");
  EXPECT_TRUE(sounds->made.back()->loop);
  const size_t hitFirst = 2; // dup's two voices came first
  EXPECT_EQ(sounds->made[hitFirst]->path, soundsFolder() + "a.wav");
  // The sample named "missing" has neither a .wav nor an .ogg file, so the silence file takes its
  // place and the effect still loads.
  EXPECT_EQ(sounds->made[hitFirst + 1]->path, soundsFolder() + "silence.wav");
}

TEST_F(SoundEffectSystemTest, AMissingTableLeavesBothTablesEmpty) {
  SoundEffectSystem *system = SoundEffectSystem::getInstance();
  EXPECT_EQ(system->findSound("anything"), nullptr);
  EXPECT_EQ(system->findLoopSound("anything"), nullptr);
  // Both calls have to cope with empty tables.
  system->loadNeededSounds();
  system->stopAllLoopSounds();
}

TEST_F(SoundEffectSystemTest, OnlyNeededSoundsLoadAndTheyStayLoaded) {
  writeTable("<sound name='eat'><sample filename='eat'/></sound><sound name='idle'><sample filename='idle'/></sound>"
             "<loopsound name='hum' filename='hum'/>");
  SoundEffectSystem *system = SoundEffectSystem::getInstance();
  ElementEntity entity;
  entity.setEatSound("eat");
  entity.setLoopSound("hum");
  // Marks the entity's sounds as needed and tells whether a mark was new; loading itself waits for
  // loadNeededSounds.
  EXPECT_TRUE(entity.markSoundsUsed());
  EXPECT_FALSE(entity.markSoundsUsed()) << "nothing changes the second time";
  system->loadNeededSounds();
  EXPECT_TRUE(system->findSound("eat")->isLoaded());
  EXPECT_TRUE(system->findLoopSound("hum")->isLoaded());
  EXPECT_FALSE(system->findSound("idle")->isLoaded());
  // One voice for the effect and one for the loop, which gets a single voice when the table gives
  // no num.
  EXPECT_EQ(sounds->made.size(), 2u);
  system->loadNeededSounds();
  EXPECT_EQ(sounds->made.size(), 2u) << "a loaded sound never loads again";
}

// Three entities on a loop of two voices, each calling once a frame.
TEST_F(SoundEffectSystemTest, LoopVoicesAreSharedAndTakenByLouderEntities) {
  std::unique_ptr<LoopSound> loop = loadedLoop(2);
  ElementEntity a, b, c;
  // Passing -1 says the entity holds no voice yet; the returned index is what it must pass on its
  // next call.
  int ia = loop->play(0.5f, 0.0f, -1, &a);
  int ib = loop->play(0.6f, 0.0f, -1, &b);
  EXPECT_EQ(ia, 0);
  EXPECT_EQ(ib, 1);
  // Not louder than 1.01 x the quieter voice: no voice.
  EXPECT_EQ(loop->play(0.505f, 0.0f, -1, &c), -1);
  // Louder: takes the quieter voice, whose entity is not told.
  int ic = loop->play(0.7f, 0.0f, -1, &c);
  // Voice 0 was the quieter one at 0.5, and 0.7 is above 0.5 * 1.01 = 0.505.
  EXPECT_EQ(ic, 0);
  EXPECT_EQ(loop->getVoice(0)->getEntity(), &c);
  // At its next frame the loser finds its voice gone and competes again.
  EXPECT_EQ(loop->play(0.5f, 0.0f, ia, &a), -1) << "quieter than b's 0.6: no voice";
  // The voices now stand at 0.7 for c and 0.6 for b, so the quieter is voice 1, and 0.9 is enough
  // to take it.
  EXPECT_EQ(loop->play(0.9f, 0.0f, -1, &a), 1) << "louder: takes b's";
  // Index 1 is out of date, as that voice now belongs to a. So b competes like a newcomer, and 0.6
  // does not beat c's 0.7.
  EXPECT_EQ(loop->play(0.6f, 0.0f, ib, &b), -1);
}

TEST_F(SoundEffectSystemTest, AQuietLoopRequestStopsTheEntitysVoice) {
  std::unique_ptr<LoopSound> loop = loadedLoop(1);
  ElementEntity entity;
  int voice = loop->play(0.5f, 3.0f, -1, &entity);
  ASSERT_EQ(voice, 0);
  EXPECT_FLOAT_EQ(loop->getVoice(0)->getPan(), 1.0f);
  EXPECT_EQ(loop->play(0.1f, 0.0f, voice, &entity), 0) << "0.1 keeps it";
  EXPECT_FLOAT_EQ(loop->getVoice(0)->getVolume(), 0.1f);
  EXPECT_EQ(sounds->made[0]->starts, 1) << "a held voice only changes volume";
  // Just under the limit of 0.1 the voice is stopped and loses its entity, so another entity could
  // take it.
  EXPECT_EQ(loop->play(0.099f, 0.0f, voice, &entity), -1);
  EXPECT_EQ(loop->getVoice(0)->getEntity(), nullptr);
  EXPECT_FALSE(sounds->made[0]->playing);
  // The voice is free by now, yet a request below the limit still gets none.
  EXPECT_EQ(loop->play(0.05f, 0.0f, -1, &entity), -1);
}

TEST_F(SoundEffectSystemTest, StoppingAllLoopsMakesTheirEntitiesForgetTheirVoices) {
  writeTable("<loopsound name='hum' filename='hum' num='2' alwaysneeded='true'/>");
  SoundEffectSystem *system = SoundEffectSystem::getInstance();
  ElementEntity entity;
  entity.setLoopSound("hum");
  LoopSound *loop = system->findLoopSound("hum");
  ASSERT_NE(loop, nullptr);
  // play only returns the index; storing it in the entity is up to the caller.
  entity.setLoopChannel(0, loop->play(1.0f, 0.0f, -1, &entity));
  ASSERT_EQ(entity.getLoopChannel(0), 0);
  system->stopAllLoopSounds();
  // The loop reaches the entity through its voice and resets the stored index. Otherwise the
  // entity would go on passing an index it no longer holds.
  EXPECT_EQ(entity.getLoopChannel(0), -1);
  EXPECT_FALSE(sounds->made[0]->playing);
}

} // namespace
