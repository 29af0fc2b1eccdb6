/*
 * Checks samples decoded ahead of their use: the chunk must equal one loaded directly, go to one
 * taker only, and give way to an ordinary load when it cannot serve. A test starts a file, then
 * takes the chunk itself or lets KSound::loadSample do so, and follows it through the pending and
 * taken counts. An audio device must be open before start, because the decoding aims at its
 * format. SDL's log is redirected into the fixture for each test, so that unexpected messages
 * show.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "KSampleReadAhead.h"
#include "KSound.h"

namespace {

// Points to the log of the running fixture and is null between tests, when captureLog drops what
// it gets.
std::vector<std::string> *g_logLines = nullptr;

void captureLog(void *, int, SDL_LogPriority, const char *message) {
  if (g_logLines)
    g_logLines->push_back(message);
}

// Writes the lowest byte first, as WAV files need, whatever the byte order of the machine: 44100
// is 0xAC44 and becomes 44 AC 00 00 in four bytes.
void put(std::string &s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++)
    s += (char)((v >> (8 * i)) & 0xff);
}

// A mono 16-bit PCM file of a rising ramp, so that any change of its samples shows.
std::string makeWav(int rate, int frames) {
  std::string s = "RIFF";
  // The RIFF size leaves out its own first eight bytes: 4 for "WAVE", 24 for the format chunk and
  // 8 for the data header make 36, plus two bytes per frame.
  put(s, 36 + frames * 2, 4);
  s += "WAVEfmt ";
  put(s, 16, 4);
  put(s, 1, 2);
  put(s, 1, 2);
  put(s, rate, 4);
  put(s, rate * 2, 4);
  put(s, 2, 2);
  put(s, 16, 2);
  s += "data";
  put(s, frames * 2, 4);
  // The cast to 16 bits folds the ramp over: frame 7538 holds 32766, and frame 7539 would be 32773
  // but reads as -32763.
  for (int f = 0; f < frames; f++)
    put(s, (uint32_t)(uint16_t)(f * 7 - 20000), 2);
  return s;
}

class SampleReadAheadTest : public ::testing::Test {
protected:
  // The log is redirected last, so m_log holds nothing from opening the device.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
    char pattern[] = "/tmp/readaheadXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    SDL_LogGetOutputFunction(&m_oldLog, &m_oldLogData);
    g_logLines = &m_log;
    SDL_LogSetOutputFunction(captureLog, nullptr);
  }
  void TearDown() override {
    // Remaining chunks are dropped while the device and SDL are still open. The old log function
    // returns before g_logLines is cleared and m_log is destroyed.
    KSampleReadAhead::dropAll();
    SDL_LogSetOutputFunction(m_oldLog, m_oldLogData);
    g_logLines = nullptr;
    Mix_CloseAudio();
    SDL_Quit();
    std::filesystem::remove_all(m_dir);
  }
  std::string write(const std::string &name, const std::string &bytes) {
    std::string path = m_dir + "/" + name;
    FILE *f = fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
      fwrite(bytes.data(), 1, bytes.size(), f);
      fclose(f);
    }
    return path;
  }
  int logged(const std::string &line) const {
    int n = 0;
    for (const std::string &l : m_log)
      n += l == line;
    return n;
  }

  std::string m_dir;
  std::vector<std::string> m_log;
  SDL_LogOutputFunction m_oldLog = nullptr;
  void *m_oldLogData = nullptr;
};

TEST_F(SampleReadAheadTest, TheChunkReadAheadHoldsWhatALoadOnThisThreadDecodes) {
  // Mono at 22050 Hz differs from the stereo device at 44100 Hz, so the comparison covers the
  // conversion as well as the reading.
  std::string path = write("ramp.wav", makeWav(22050, 30000));
  Mix_Chunk *direct = Mix_LoadWAV(path.c_str());
  ASSERT_NE(direct, nullptr);

  KSampleReadAhead::start(path);
  KSampleReadAhead::start(path);
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 1) << "one decoding per file";
  EXPECT_EQ(KSampleReadAhead::take(m_dir + "/other.wav"), nullptr);
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 1) << "another file's take leaves it";
  // The counter is not assumed to start at zero, so only its change is checked.
  int taken = KSampleReadAhead::takenCount();
  Mix_Chunk *ahead = KSampleReadAhead::take(path);
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(KSampleReadAhead::takenCount(), taken + 1);
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 0);
  // Equal lengths must be asserted first, as memcmp reads direct->alen bytes from both buffers.
  ASSERT_EQ(ahead->alen, direct->alen);
  EXPECT_EQ(memcmp(ahead->abuf, direct->abuf, direct->alen), 0);
  EXPECT_EQ(KSampleReadAhead::take(path), nullptr) << "only the first take gets it";
  // Whoever takes a chunk owns it and must free it.
  Mix_FreeChunk(ahead);
  Mix_FreeChunk(direct);
  EXPECT_TRUE(m_log.empty());
}

TEST_F(SampleReadAheadTest, ASoundLoadingTheFileTakesTheChunkOver) {
  std::string path = write("one.wav", makeWav(44100, 44100));
  KSampleReadAhead::start(path);
  int taken = KSampleReadAhead::takenCount();
  KSound sound;
  ASSERT_TRUE(sound.loadSample(path.c_str(), 0, true));
  EXPECT_EQ(KSampleReadAhead::takenCount(), taken + 1);
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 0);
  // 44100 frames at 44100 Hz last one second.
  EXPECT_NEAR(sound.getDuration(), 1.0, 0.001);
  sound.playSample();
  EXPECT_TRUE(sound.isPlaying());
}

// The reading ahead is quiet: a bad file, or a device reopened in another
// format, leaves the load to decode the file itself, logging as it always did.
TEST_F(SampleReadAheadTest, TheLoadDecodesItselfWhenTheChunkCannotServe) {
  // The cut file keeps 30 bytes: 20 up to the start of the format fields and 10 of their 16, so it
  // ends before any sample.
  struct Case {
    const char *name;
    std::string bytes;
    bool write;
    int reopenRate; // 0: the device stays as it was
    bool loads;
  } cases[] = {{"missing.wav", "", false, 0, false},
               {"garbage.wav", std::string(600, '\x5a'), true, 0, false},
               {"cut.wav", makeWav(44100, 1000).substr(0, 30), true, 0, false},
               {"reopened.wav", makeWav(44100, 22050), true, 22050, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = c.write ? write(c.name, c.bytes) : m_dir + "/" + c.name;
    m_log.clear();
    KSampleReadAhead::start(path);
    if (c.reopenRate) {
      int taken = KSampleReadAhead::takenCount();
      // The decoding must finish while the old device is open; otherwise it might pick up the new
      // format and the chunk would fit after all.
      KSampleReadAhead::waitAll();
      EXPECT_EQ(KSampleReadAhead::pendingCount(), 1) << "still there to take";
      Mix_CloseAudio();
      ASSERT_EQ(Mix_OpenAudio(c.reopenRate, AUDIO_S16LSB, 2, 2048), 0);
      KSound sound;
      ASSERT_TRUE(sound.loadSample(path.c_str(), 0, false));
      EXPECT_EQ(KSampleReadAhead::takenCount(), taken) << "decoded for the old device";
      // 22050 frames recorded at 44100 Hz last half a second, whatever rate the device runs at.
      EXPECT_NEAR(sound.getDuration(), 0.5, 0.002);
      Mix_CloseAudio();
      // The first format is restored for the cases after this one and for the close in TearDown.
      ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0);
      continue;
    }
    EXPECT_TRUE(m_log.empty()) << "nothing logged while reading ahead";
    KSound sound;
    EXPECT_EQ(sound.loadSample(path.c_str(), 0, false), c.loads);
    // Compared letter for letter with what the load logs. Exactly one line shows that the load
    // tried the file itself and that the reading ahead added none.
    EXPECT_EQ(logged("Fialed to load file " + path), 1);
    // The load also clears away the failed reading ahead, so no entry is left behind.
    EXPECT_EQ(KSampleReadAhead::pendingCount(), 0);
  }
}

TEST_F(SampleReadAheadTest, NothingIsReadAheadWithoutADeviceAndDroppingFreesWhatWasLeft) {
  std::string path = write("a.wav", makeWav(44100, 4410));
  KSampleReadAhead::start(path);
  KSampleReadAhead::start(write("b.wav", makeWav(44100, 4410)));
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 2);
  KSampleReadAhead::dropAll();
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 0);
  EXPECT_EQ(KSampleReadAhead::take(path), nullptr);

  Mix_CloseAudio();
  KSampleReadAhead::start(path);
  EXPECT_EQ(KSampleReadAhead::pendingCount(), 0) << "no device format to decode for";
  // Opened again so that TearDown has a device to close.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0);
}

} // namespace
