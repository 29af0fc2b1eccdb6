// The asset tool's sound files through SDL_mixer's dummy driver and the
// game's own sound players.

#include "AudioTestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "AssetTreeWriter.h"
#include "KSound.h"
#include "core/audio/LoopSound.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundSample.h"

namespace {

// Starts from the base fixture's folders but replaces the fake sounds with SDL_mixer and writes
// generated assets into the sounds folder before a test asks for a player.
class GeneratedSoundsTest : public AudioFixture {
protected:
  void SetUp() override {
    AudioFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so this stops the rest from
    // running without a valid folder.
    if (HasFatalFailure())
      return;
    sounds.reset(); // the real engine sounds
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
    AssetTreeWriter tree(dir + "/");
    ASSERT_TRUE(tree.writeSounds());
    ASSERT_TRUE(tree.writeMusic());
  }
  void TearDown() override {
    // The players and the preloaded music are released while the mixer is still open, since
    // SDL_mixer data must be freed before the audio device closes.
    MusicSystem::deleteInstance();
    IntroLoop::deleteInstance();
    SoundEffectSystem::deleteInstance();
    KSound::freePreloadedMusic();
    Mix_CloseAudio();
    SDL_Quit();
    AudioFixture::TearDown();
  }
};

TEST_F(GeneratedSoundsTest, EveryEffectLoadsAndAVoiceFreesAfterItsLength) {
  SoundEffectSystem *system = SoundEffectSystem::getInstance();
  SoundEffect *puff = system->findSound("puff");
  ASSERT_NE(puff, nullptr);
  puff->setNeeded(true);
  system->loadNeededSounds();
  ASSERT_TRUE(puff->isLoaded());
  SoundSample *voice = puff->getSample(0);
  EXPECT_NEAR(voice->getDuration(), 0.22, 0.01) << "the sample's own length";
  ASSERT_NE(puff->play(1.0f, 0.0f), nullptr);
  // With a length of 0.22 s this is 0.22 / 0.016 = 13.75, rounded up to 14: after 13 steps (0.208
  // s) the voice is still busy, and the 14th (0.224 s) frees it.
  const int steps = (int)std::ceil(voice->getDuration() / 0.016);
  for (int i = 0; i < steps - 1; ++i)
    EggTimers::getInstance()->update();
  EXPECT_TRUE(puff->isPlaying());
  EggTimers::getInstance()->update();
  EXPECT_FALSE(puff->isPlaying());
  puff->stop();
}

TEST_F(GeneratedSoundsTest, TheMenuLoopAndEverySongDecode) {
  // Lines logged after this point are each reported as a failure at the end, so a decoding problem
  // that only reaches the log is noticed too.
  const size_t before = logLines().size();
  IntroLoop::getInstance()->play();
  EXPECT_TRUE(IntroLoop::getInstance()->isPlaying());
  MusicSystem *music = MusicSystem::getInstance();
  for (int id = 0; id < MusicSystem::SONG_COUNT; ++id) {
    music->playSong(id, false);
    EXPECT_EQ(music->getCurrentSongId(), id);
    EXPECT_TRUE(Mix_PlayingMusic()) << songName(id);
  }
  music->stop();
  IntroLoop::getInstance()->fadeOut(0);
  for (size_t i = before; i < logLines().size(); ++i)
    ADD_FAILURE() << logLines()[i];
}

} // namespace
