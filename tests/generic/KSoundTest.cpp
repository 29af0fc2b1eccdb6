/*
 * Plays small generated wave files through KSound and checks its answers against what SDL_mixer
 * itself reports, first with an open mixer and then with none. SoundTest opens the mixer before
 * each test and closes it afterwards, on SDL's dummy driver unless the environment names another.
 * Samples end on the mixer's audio thread, so tests poll for an end instead of expecting it at
 * once, and a watchdog guards those where a lock could hang. Tests that depend on what the first
 * sound of a process sets up hand themselves to a fresh process.
 */
#include "support/TestIsolation.h"
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "KSound.h"
#include "support/LogCapture.h"

namespace {

// Collects what the engine logs.
// Ends the process if the guarded code hangs, so a deadlock fails fast instead of at the suite timeout.
class Watchdog {
public:
  // The predicate is tested before the wait and after every wake-up, so a guard that ends before
  // the thread starts waiting is not missed and a spurious wake-up does not count as an end.
  explicit Watchdog(int seconds) {
    m_thread = std::thread([this, seconds] {
      std::unique_lock<std::mutex> lock(m_mutex);
      if (!m_cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; })) {
        fprintf(stderr, "Watchdog: no progress after %d s (deadlock?)\n", seconds);
        // Leaves without running destructors or exit handlers, which could block on the very lock
        // that hangs.
        _exit(3);
      }
    });
  }
  // The lock is released before the join, because the waiting thread must take the mutex again to
  // return from wait_for(); joining while holding it would hang.
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_done = true;
    }
    m_cv.notify_one();
    m_thread.join();
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_done = false;
  std::thread m_thread;
};

// Writes the low byte first whatever the host's byte order, as RIFF files need: 0x1234 becomes 34
// 12.
void put16(std::string &s, uint16_t v) {
  s += (char)(v & 0xff);
  s += (char)(v >> 8);
}
void put32(std::string &s, uint32_t v) {
  put16(s, (uint16_t)(v & 0xffff));
  put16(s, (uint16_t)(v >> 16));
}

// A PCM RIFF/WAVE file holding a quiet square wave.
std::string makeWav(int rate, int channels, int bits, int frames, uint32_t claimedDataBytes = 0) {
  // Bytes in one frame across all channels: 2 channels of 16 bits give 4.
  int blockAlign = channels * bits / 8;
  uint32_t dataBytes = (uint32_t)frames * blockAlign;
  std::string s = "RIFF";
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header, 36 in all, plus the samples. A claimed size other than 0 goes into both
  // size fields while the samples written stay the same, which makes a truncated file.
  put32(s, 36 + (claimedDataBytes ? claimedDataBytes : dataBytes));
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, (uint16_t)channels);
  put32(s, (uint32_t)rate);
  put32(s, (uint32_t)(rate * blockAlign));
  put16(s, (uint16_t)blockAlign);
  put16(s, (uint16_t)bits);
  s += "data";
  put32(s, claimedDataBytes ? claimedDataBytes : dataBytes);
  for (int f = 0; f < frames; f++)
    for (int c = 0; c < channels; c++) {
      // Fifty frames high and fifty low make a period of 100 frames, 441 Hz at a rate of 44100.
      // Samples of 8 bits are unsigned around 0x80, so they swing 16 either way; those of 16 bits
      // are signed.
      bool high = (f / 50) % 2 == 0;
      if (bits == 8)
        s += (char)(high ? 0x90 : 0x70);
      else
        put16(s, (uint16_t)(high ? 1000 : -1000));
    }
  return s;
}

// Hands the path back so that a call can stand where a path is wanted. A file that cannot be
// opened is recorded as a failure, and the path is returned all the same.
std::string writeBytes(const std::string &path, const std::string &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr) << path;
  if (f) {
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  return path;
}

std::string makeTempDir() {
  // mkdtemp() writes the chosen name over the X's, so this must be an array of its own and not a
  // pointer to a literal.
  char pattern[] = "/tmp/ksoundXXXXXX";
  EXPECT_NE(mkdtemp(pattern), nullptr);
  return pattern;
}

// Polls until cond holds or about five seconds passed.
template <class F> bool waitFor(F cond) {
  for (int i = 0; i < 500; i++) {
    if (cond())
      return true;
    SDL_Delay(10);
  }
  // One more look after the last delay, so a condition met during it still counts.
  return cond();
}

class SoundTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The same rate, sample format and channel count as wav() writes by default, so default files
    // need no conversion and their lengths can be compared closely.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
    m_dir = makeTempDir();
  }
  // Sounds held by a test's local variables are gone by now, so they are destroyed while the mixer
  // is still open.
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
    std::filesystem::remove_all(m_dir);
  }

  // The length is rounded to whole frames: 0.001 s at 44100 Hz is 44.1 and gives 44.
  std::string wav(const std::string &name, double seconds, int rate = 44100, int channels = 2, int bits = 16) {
    return writeBytes(m_dir + "/" + name, makeWav(rate, channels, bits, (int)std::lround(seconds * rate)));
  }

  std::unique_ptr<KSound> loaded(const std::string &path, bool loop = false) {
    std::unique_ptr<KSound> s(new KSound());
    EXPECT_TRUE(s->loadSample(path.c_str(), 0, loop)) << path;
    return s;
  }

  std::string m_dir;
};

TEST_F(SoundTest, NewSoundIsEmptyAndHarmless) {
  // The first sound of a process sets the mixer's channels up, once.
  if (isolation::handedToFreshProcess())
    return;
  LogCapture log;
  KSound s;
  EXPECT_EQ(s.getName(), "no name");
  EXPECT_FLOAT_EQ(s.getVolume(), 1.0f);
  EXPECT_EQ(s.getChannel(), -1);
  // 0.3 s is the length reported while no sample is loaded; the failed loads below expect it too.
  EXPECT_DOUBLE_EQ(s.getDuration(), 0.3);
  s.playSample();
  s.playMusic(true);
  s.setVolume(0.5f);
  EXPECT_EQ(s.getChannel(), -1);
  EXPECT_FALSE(s.isPlaying());
  s.stopSample();
  s.stopMusic();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // An argument of -1 asks for the number of channels without changing it.
  EXPECT_EQ(Mix_AllocateChannels(-1), 16);

  s.initStream();
  s.pause();
  EXPECT_EQ(log.count("!!!KSound::initStream stub."), 1);
  EXPECT_EQ(log.count("!!!KSound::pause stub."), 1);
}

TEST_F(SoundTest, DurationOfSamples) {
  struct Case {
    int rate, channels, bits;
    double seconds;
  } cases[] = {{44100, 2, 16, 1.0}, {22050, 1, 16, 0.5}, {11025, 1, 8, 0.25}, {48000, 2, 16, 0.5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit");
    auto s = loaded(wav("d.wav", c.seconds, c.rate, c.channels, c.bits));
    // Samples are converted to the device format when loaded; conversion may add or drop a few frames.
    EXPECT_NEAR(s->getDuration(), c.seconds, 0.005);
  }
  auto exact = loaded(wav("one.wav", 1.0));
  EXPECT_DOUBLE_EQ(exact->getDuration(), 1.0);
}

TEST_F(SoundTest, BadFilesFailWithALogLine) {
  // The cases cut or patch this valid file by byte offset. The format chunk's data starts at 20
  // with a two-byte format tag, so the channel count is at 22 and 23, and a cut at 30 ends inside
  // the chunk.
  std::string good = makeWav(44100, 2, 16, 4410);
  struct Case {
    const char *name;
    std::string bytes;
    bool write;
  } cases[] = {
      {"missing.wav", "", false},
      {"empty.wav", "", true},
      {"garbage.wav", std::string(500, '\x5a'), true},
      {"header_cut.wav", good.substr(0, 30), true},
      {"not_riff.wav", "RIFX" + good.substr(4), true},
      {"zero_channels.wav", good.substr(0, 22) + std::string(2, '\0') + good.substr(24), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = m_dir + "/" + c.name;
    if (c.write)
      writeBytes(path, c.bytes);
    LogCapture log;
    KSound s;
    EXPECT_FALSE(s.loadSample(path.c_str(), 0, false));
    // The name is taken even though the load failed.
    EXPECT_EQ(s.getName(), path);
    // The text is matched letter for letter, so it has to stay the same as the engine's message.
    EXPECT_EQ(log.count("Fialed to load file " + path), 1);
    EXPECT_DOUBLE_EQ(s.getDuration(), 0.3);
    s.playSample();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.getChannel(), -1);
  }

  // Data cut short of what the header claims: loading it whole or refusing it are both fine.
  std::string shortData = writeBytes(m_dir + "/short_data.wav", makeWav(44100, 2, 16, 100, 44100 * 4));
  // The header claims 176400 bytes, one second, but only 100 frames follow, about 2.3 ms. A bound
  // of 0.01 s therefore tells a length taken from the real data from one taken from the header.
  KSound s;
  if (s.loadSample(shortData.c_str(), 0, false)) {
    EXPECT_LT(s.getDuration(), 0.01);
  } else {
    EXPECT_DOUBLE_EQ(s.getDuration(), 0.3);
  }
}

TEST_F(SoundTest, ReloadingReplacesThePlayingSample) {
  // Looping, so the old sample cannot end by itself before the reload and make the check on
  // playing channels pass for the wrong reason.
  auto s = loaded(wav("a.wav", 2.0), true);
  s->playSample();
  ASSERT_TRUE(s->isPlaying());
  ASSERT_TRUE(s->loadSample(wav("b.wav", 0.5).c_str(), 0, false));
  EXPECT_EQ(Mix_Playing(-1), 0) << "the old sample stops with its replacement";
  EXPECT_EQ(s->getChannel(), -1);
  EXPECT_FALSE(s->isLooping());
  EXPECT_NEAR(s->getDuration(), 0.5, 0.001);
  s->playSample();
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(SoundTest, OneShotReplayRestarts) {
  // Three seconds outlast the test, so the sample still playing at the end is no matter of timing.
  auto s = loaded(wav("long.wav", 3.0));
  s->playSample();
  int channel = s->getChannel();
  ASSERT_GE(channel, 0);
  ASSERT_LT(channel, 16);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Mix_Volume(channel, -1), 128);
  for (int i = 0; i < 20; i++)
    s->playSample();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1) << "replays must not pile up voices";
}

TEST_F(SoundTest, LoopingReplayOnlyTakesTheVolume) {
  auto s = loaded(wav("loop.wav", 0.2), true);
  EXPECT_TRUE(s->isLooping());
  // The mixer's scale ends at 128, so 0.25 becomes 32.
  s->setVolume(0.25f);
  s->playSample();
  int channel = s->getChannel();
  ASSERT_GE(channel, 0);
  EXPECT_EQ(Mix_Volume(channel, -1), 32);
  // Changes the channel's volume without KSound knowing. The next playSample() must bring back 32
  // on the same channel, which shows that a replay applies the stored volume.
  Mix_Volume(channel, 100);
  s->playSample();
  EXPECT_EQ(s->getChannel(), channel);
  EXPECT_EQ(Mix_Volume(channel, -1), 32);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // A looping sample outlives its own length.
  SDL_Delay(400);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(SoundTest, SetVolume) {
  struct Case {
    float in, stored;
    // Out-of-range volumes are clamped to 0 and 1, and NaN counts as 0. The mixer's value is cut
    // down, not rounded: 0.999 * 128 = 127.87 gives 127.
    int mixer;
  } cases[] = {{1.5f, 1.0f, 128}, {0.5f, 0.5f, 64}, {0.999f, 0.999f, 127}, {-0.5f, 0.0f, 0}, {NAN, 0.0f, 0}};
  auto s = loaded(wav("v.wav", 1.0), true);
  s->playSample();
  int channel = s->getChannel();
  ASSERT_GE(channel, 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in);
    s->setVolume(c.in);
    EXPECT_FLOAT_EQ(s->getVolume(), c.stored);
    EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
  }
}

TEST_F(SoundTest, FullMixerDropsTheSample) {
  // Sixteen channels from the first sound of a process on.
  if (isolation::handedToFreshProcess())
    return;
  std::string path = wav("busy.wav", 0.5);
  std::vector<std::unique_ptr<KSound>> busy;
  std::set<int> channels;
  // All of them loop, so none frees its channel while the others start. Sixteen different numbers
  // from 0 to 15 mean that every channel is taken.
  for (int i = 0; i < 16; i++) {
    busy.push_back(loaded(path, true));
    busy.back()->playSample();
    channels.insert(busy.back()->getChannel());
  }
  EXPECT_EQ(channels.size(), 16u);
  EXPECT_EQ(*channels.begin(), 0);
  EXPECT_EQ(*channels.rbegin(), 15);

  auto extra = loaded(path);
  extra->playSample();
  // With no channel free the new sound is dropped, and no playing one is stopped to make room.
  EXPECT_EQ(extra->getChannel(), -1);
  EXPECT_FALSE(extra->isPlaying());
  for (auto &s : busy)
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(SoundTest, SampleEndsByItself) {
  auto s = loaded(wav("blip.wav", 0.02));
  s->playSample();
  // The sample may already have ended on the audio thread, in which case this is -1 and the check
  // on the mixer's channel is skipped.
  int channel = s->getChannel();
  ASSERT_TRUE(waitFor([&] { return s->getChannel() == -1; })) << "the audio thread never reported the end";
  EXPECT_FALSE(s->isPlaying());
  if (channel >= 0) {
    EXPECT_EQ(Mix_Playing(channel), 0);
  }
}

TEST_F(SoundTest, ChannelFinishedCallback) {
  auto s = loaded(wav("cb.wav", 1.0), true);
  s->playSample();
  int channel = s->getChannel();
  ASSERT_GE(channel, 0);
  // Numbers outside the 16 channels, and a valid channel that this sound does not hold, must leave
  // its entry alone.
  for (int bogus : {-1, 16, 1000, channel == 0 ? 1 : 0}) {
    KSound::onChannelFinished(bogus);
    EXPECT_EQ(s->getChannel(), channel) << bogus;
  }
  // The test halts nothing here, so the change in the sound's answers comes from the callback
  // alone.
  KSound::onChannelFinished(channel);
  EXPECT_EQ(s->getChannel(), -1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundTest, HaltingNeitherDeadlocksNorLeavesStaleEntries) {
  // Mix_HaltChannel() runs the finished callback before it returns, on the calling thread. A lock
  // held across the halt and taken again in the callback would hang, and the watchdog turns that
  // into a quick failure.
  Watchdog watchdog(30);
  std::string path = wav("halt.wav", 2.0);

  // Stopping a playing one-shot.
  auto a = loaded(path);
  a->playSample();
  int channel = a->getChannel();
  ASSERT_GE(channel, 0);
  a->stopSample();
  EXPECT_EQ(a->getChannel(), -1);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(Mix_Playing(channel), 0);
  // Stopping a sound that is already stopped must do nothing.
  a->stopSample();

  // Replaying a playing one-shot halts it first.
  a->playSample();
  a->playSample();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1);

  // Deleting a playing sound: its channel goes quiet and later callbacks cannot reach it.
  channel = a->getChannel();
  ASSERT_GE(channel, 0);
  a.reset();
  EXPECT_EQ(Mix_Playing(-1), 0);
  KSound::onChannelFinished(channel);

  auto b = loaded(path);
  b->playSample();
  EXPECT_EQ(b->getChannel(), channel) << "the freed channel is the first free one";
  EXPECT_TRUE(b->isPlaying());
  b.reset();

  // Mix_HaltChannel called by someone else still reaches the table.
  auto c = loaded(path, true);
  c->playSample();
  channel = c->getChannel();
  Mix_HaltChannel(channel);
  // The callback has run by the time the halt returns, so no polling is needed.
  EXPECT_EQ(c->getChannel(), -1);
  EXPECT_FALSE(c->isPlaying());
}

TEST_F(SoundTest, ManyShortSamplesAgainstTheAudioThread) {
  Watchdog watchdog(60);
  // There are more sounds than the 16 channels, and they last 1 to 8 ms, at most 353 frames
  // against a mixer buffer of 2048, so ends keep arriving while the loop starts and stops others.
  std::vector<std::unique_ptr<KSound>> sounds;
  for (int i = 0; i < 24; i++)
    sounds.push_back(loaded(wav("s" + std::to_string(i) + ".wav", 0.001 * (1 + i % 8)), false));

  // A fixed seed repeats the same choices on each run; only the audio thread's timing varies.
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  for (int round = 0; round < 2000; round++) {
    KSound &s = *sounds[next() % sounds.size()];
    switch (next() % 4) {
    case 0:
    case 1:
      s.playSample();
      break;
    case 2:
      s.stopSample();
      break;
    default:
      s.isPlaying();
      break;
    }
    // No two sounds may claim one channel.
    std::set<int> claimed;
    for (auto &o : sounds) {
      // Read once, since the audio thread may clear it between two reads. Only this thread starts
      // sounds, so no channel can pass to another sound during the scan and a repeated number is a
      // real double claim.
      int ch = o->getChannel();
      if (ch >= 0) {
        ASSERT_TRUE(claimed.insert(ch).second) << "channel " << ch << " claimed twice in round " << round;
      }
    }
    // Give the audio thread time to end samples between our calls.
    if (round % 10 == 0)
      SDL_Delay(1);
  }
  ASSERT_TRUE(waitFor([&] {
    for (auto &o : sounds)
      if (o->getChannel() != -1)
        return false;
    return true;
  })) << "a finished sample kept its channel";
  for (auto &o : sounds)
    EXPECT_FALSE(o->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundTest, PreloadedMusicSlots) {
  LogCapture log;
  std::string song = wav("song.wav", 0.5);
  // The second call finds the first one's entry and takes no new slot. The song and the 19 missing
  // files below then fill 20 slots, failed loads included, so the next name finds none left. The
  // count needs all slots empty at the start.
  KSound::preloadMusic(song.c_str());
  KSound::preloadMusic(song.c_str());
  EXPECT_EQ(log.count("Already have " + song), 1);
  EXPECT_EQ(log.count("Failed to load file " + song), 0);

  for (int i = 1; i < 20; i++) {
    std::string missing = m_dir + "/missing" + std::to_string(i) + ".ogg";
    KSound::preloadMusic(missing.c_str());
    EXPECT_EQ(log.count("Failed to load file " + missing), 1);
  }
  EXPECT_EQ(log.count("Out of preloadedMusic slots"), 0);
  KSound::preloadMusic((m_dir + "/twenty-first.ogg").c_str());
  EXPECT_EQ(log.count("Out of preloadedMusic slots"), 1);

  KSound never;
  // loadMusic() only looks among the preloaded names, and a refusal leaves the sound's name
  // unchanged.
  EXPECT_FALSE(never.loadMusic((m_dir + "/twenty-first.ogg").c_str()));
  EXPECT_EQ(log.count("Music needs to be preloaded " + m_dir + "/twenty-first.ogg"), 1);
  EXPECT_EQ(never.getName(), "no name");

  // A failed preload is still found, but plays nothing.
  KSound silent;
  std::string missing = m_dir + "/missing1.ogg";
  EXPECT_TRUE(silent.loadMusic(missing.c_str()));
  EXPECT_EQ(silent.getName(), missing);
  silent.playMusic(true);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FALSE(silent.isPlaying());
}

TEST_F(SoundTest, MusicPlaysAndAnySoundStopsIt) {
  std::string song = wav("song.wav", 2.0);
  std::string other = wav("other.wav", 2.0);
  KSound::preloadMusic(song.c_str());
  KSound::preloadMusic(other.c_str());

  KSound a, b, c, d;
  ASSERT_TRUE(a.loadMusic(song.c_str()));
  ASSERT_TRUE(b.loadMusic(song.c_str()));
  ASSERT_TRUE(c.loadMusic(other.c_str()));
  a.setVolume(0.5f);
  a.playMusic(true);
  EXPECT_TRUE(Mix_PlayingMusic());
  // Half of the mixer's 128.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_TRUE(b.isPlaying()) << "the same stream";
  EXPECT_FALSE(c.isPlaying());

  // The mixer plays one piece of music at a time, so starting this one ends the other.
  c.playMusic(false);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(c.isPlaying());

  d.stopMusic(); // holds no music itself
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_FALSE(c.isPlaying());
}

TEST_F(SoundTest, MusicPreloadedBeforeTheFirstSoundSurvives) {
  // No KSound exists yet in this process.
  if (isolation::handedToFreshProcess())
    return;
  std::string song = wav("early.wav", 0.5);
  // The set-up done by the first KSound must not clear slots that are already filled.
  KSound::preloadMusic(song.c_str());
  KSound s;
  EXPECT_TRUE(s.loadMusic(song.c_str()));
}

// Everything must be a harmless no-op when the mixer has no device.
void exerciseWithoutDevice(const std::string &dir) {
  std::string path = writeBytes(dir + "/x.wav", makeWav(44100, 2, 16, 4410));
  LogCapture log;
  {
    KSound s;
    EXPECT_FALSE(s.loadSample(path.c_str(), 0, true));
    EXPECT_EQ(log.count("Fialed to load file " + path), 1);
    s.setVolume(0.5f);
    s.playSample();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.getChannel(), -1);
    s.stopSample();
    EXPECT_DOUBLE_EQ(s.getDuration(), 0.3);

    KSound::preloadMusic(path.c_str());
    KSound m;
    // The preload failed without a device but still holds its slot, so the name is found.
    EXPECT_TRUE(m.loadMusic(path.c_str()));
    m.setVolume(0.7f);
    m.playMusic(true);
    // Either answer will do; the call only has to return.
    m.isPlaying();
    m.stopMusic();
    KSound::onChannelFinished(0);
  }
  // Both sounds have left their scope by now, so none still refers to the music being freed.
  KSound::freePreloadedMusic();
}

TEST(SoundWithoutDevice, NothingInitialised) {
  std::string dir = makeTempDir();
  exerciseWithoutDevice(dir);
  std::filesystem::remove_all(dir);
}

// SDL's audio is up but Mix_OpenAudio() is never called, a state apart from the test above, where
// SDL is not started either.
TEST(SoundWithoutDevice, MixerNeverOpened) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
  std::string dir = makeTempDir();
  exerciseWithoutDevice(dir);
  std::filesystem::remove_all(dir);
  SDL_Quit();
}

} // namespace
