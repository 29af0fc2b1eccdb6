#include "game/entity/EntityWorldTestSupport.h"

#include <memory>

#include "game/core/audio/FakeEngineSound.h"

#include "core/audio/LoopSound.h"
#include "core/audio/LoopVoice.h"
#include "core/audio/SoundEffectSystem.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/ElementEntity.h"
#include "shell/Timer.h"
#include "world/Level.h"

namespace {

// Real loop voices, on engine sounds that record what they are asked, held
// by real entities through their own updates.
class EntityLoopVoiceTest : public EntityWorldFixture {
protected:
  void SetUp() override {
    m_savedStep = g_stepTime;
    EntityWorldFixture::SetUp();
    sounds.reset(new FakeSoundFactory());
    loop = new LoopSound("hum", 2, 1.0f);
    SoundEffectSystem::getInstance()->addLoopSound("hum", loop);
    loop->load();
  }
  void TearDown() override {
    SoundEffectSystem::deleteInstance();
    sounds.reset();
    // The sound table fixed the folders; the next test may want others.
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    EntityWorldFixture::TearDown();
    g_stepTime = m_savedStep;
  }
  // An entity that took a voice in its first update; without a play screen
  // its loop plays at 0.3 times its loop volume.
  boost::shared_ptr<ElementEntity> humming(float loopVolume = 1.0f) {
    boost::shared_ptr<ElementEntity> e = makeRoundEntity(0.0, 0.0, 10.0);
    e->setLoopSound("hum");
    e->setLoopSoundVolume(loopVolume);
    e->update();
    return e;
  }
  bool sounding(int voice) const { return sounds->made[(size_t)voice]->playing; }

  std::unique_ptr<FakeSoundFactory> sounds;
  LoopSound *loop = nullptr;
  double m_savedStep = 0.0;
};

TEST_F(EntityLoopVoiceTest, LeavingPlayGivesTheVoiceBack) {
  Level level; // edges at -2000 and 2000
  struct Case {
    const char *what;
    bool lifetime;
  } cases[] = {{"its lifetime ends", true}, {"five seconds outside the level", false}};
  g_stepTime = 0.25;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    boost::shared_ptr<ElementEntity> e = humming();
    ASSERT_EQ(e->getLoopChannel(0), 0);
    ASSERT_EQ(loop->getVoice(0)->getEntity(), e.get());
    ASSERT_TRUE(sounding(0));
    if (c.lifetime) {
      e->setLifetime(0.3);
    } else {
      e->setLevel(&level);
      e->setPosition(Point2D(2100.0, 0.0));
    }
    for (int i = 0; i < 30 && !e->hasLeftPlay(); ++i)
      e->update();
    ASSERT_TRUE(e->hasLeftPlay());
    EXPECT_EQ(e->getLoopChannel(0), -1);
    EXPECT_EQ(loop->getVoice(0)->getEntity(), nullptr);
    EXPECT_FALSE(sounding(0));
    e->update();
    EXPECT_FALSE(sounding(0)) << "out of play it takes no voice again";
  }
}

// A voice names its holder by pointer: the holder's end must free it, and
// must leave a voice it lost to another entity to that one.
TEST_F(EntityLoopVoiceTest, NoVoiceNamesADestroyedEntity) {
  boost::shared_ptr<ElementEntity> first = humming();
  boost::shared_ptr<ElementEntity> second = humming();
  ASSERT_EQ(second->getLoopChannel(0), 1);
  // Louder: takes the first's voice, which is not told.
  boost::shared_ptr<ElementEntity> loud = humming(3.0f);
  ASSERT_EQ(loud->getLoopChannel(0), 0);
  ASSERT_EQ(first->getLoopChannel(0), 0);

  first.reset();
  EXPECT_EQ(loop->getVoice(0)->getEntity(), loud.get()) << "the stolen voice stays its new holder's";
  EXPECT_TRUE(sounding(0));

  second.reset();
  EXPECT_EQ(loop->getVoice(1)->getEntity(), nullptr);
  EXPECT_FALSE(sounding(1));

  // A pause stops every voice; it must reach only entities still there.
  SoundEffectSystem::getInstance()->stopAllLoopSounds();
  EXPECT_EQ(loud->getLoopChannel(0), -1);
  EXPECT_FALSE(sounding(0));
}

} // namespace
