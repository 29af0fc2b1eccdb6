#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entity/looks/TalkingAnim.h"
#include "shell/Timer.h"

namespace {

class TalkingAnimTest : public ::testing::Test {
protected:
  void SetUp() override { g_stepTime = 0.016; }

  // Whether the mouth is open after each of frames steps, as a text of
  // '1' and '0'.
  static std::string talkFrames(TalkingAnim &talk, int frames) {
    std::string s;
    for (int i = 0; i < frames; ++i) {
      talk.update();
      s += talk.isTalking() ? '1' : '0';
    }
    return s;
  }
};

TEST_F(TalkingAnimTest, AVoiceAddsItsMouthTimesInTableOrder) {
  struct Row {
    const char *fileName;
    std::vector<std::pair<double, double>> intervals; // start, length
  };
  const Row rows[] = {{"hippohurt1a", {{0.05, 0.45}}},
                      {"cetusinjure17", {{0, 0.25}}},
                      {"dragonyumyum8a", {{0.084, 0.349}, {0.5, 0.273}}},
                      {"hippoyumyum2a", {{0, 0.15}, {0.291, 0.04}, {0.435, 0.05}, {0.604, 0.06}, {0.971, 0.28}}},
                      {"ufohurt3", {{0.015, 0.096}, {0.225, 0.095}, {0.37, 0.138}}},
                      {"ufohappy2",
                       {{0.04, 0.141},
                        {0.256, 0.116},
                        {0.425, 0.03},
                        {0.469, 0.032},
                        {0.522, 0.059},
                        {0.607, 0.046},
                        {0.688, 0.177},
                        {0.844, 0.077}}},
                      {"somebodyelse", {{0, 0.2}}},
                      {"hippohurt1a.ogg", {{0, 0.2}}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.fileName);
    TalkingAnim talk;
    talk.startForSample(row.fileName);
    std::vector<std::pair<double, double>> got;
    for (const auto *list : {&talk.getActiveIntervals(), &talk.getPendingIntervals()})
      for (const TalkingAnim::MouthInterval &i : *list)
        got.push_back({i.start, i.length});
    // Those starting at once are active, the rest wait; each in table order.
    std::vector<std::pair<double, double>> expected;
    for (bool now : {true, false})
      for (const auto &i : row.intervals)
        if ((i.first == 0.0) == now)
          expected.push_back(i);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(talk.isTalking(), row.intervals.front().first == 0.0);
  }
}

TEST_F(TalkingAnimTest, HippoHurtWaitsFiveHundredthsThenTalksForFortyFiveHundredths) {
  TalkingAnim talk;
  talk.startForSample("hippohurt1a");
  EXPECT_FALSE(talk.isTalking());
  // Frame 4 (0.064 s) is the first past 0.05 s; 28 frames (0.448 s) later
  // the 0.45 s have run out.
  const std::string expected = std::string(3, '0') + std::string(28, '1') + std::string(5, '0');
  EXPECT_EQ(talkFrames(talk, 36), expected);
  EXPECT_TRUE(talk.getActiveIntervals().empty());
  EXPECT_TRUE(talk.getPendingIntervals().empty());
}

TEST_F(TalkingAnimTest, TwoVoicesATenthApartAddBothListsAndTalkWhileAnyRuns) {
  TalkingAnim talk;
  talk.startForSample("hippohurt5a"); // (0.01, 0.13), (0.21, 0.07)
  std::string frames = talkFrames(talk, 6);
  talk.startForSample("hippohurt1a"); // (0.05, 0.45), 0.096 s later
  EXPECT_EQ(talk.getActiveIntervals().size(), 1u);
  EXPECT_EQ(talk.getPendingIntervals().size(), 2u);
  frames += talkFrames(talk, 34);
  // The first voice's first opening runs over frames 1 to 8; the second
  // voice opens in frame 10 and closes in frame 38; the first voice's second
  // opening (frames 14 to 17) falls inside it.
  const std::string expected =
      std::string(8, '1') + "0" + std::string(28, '1') + std::string(3, '0');
  EXPECT_EQ(frames, expected);
}

TEST_F(TalkingAnimTest, AnIntervalStartingAtOnceTalksAtOnceAndAPendingOneWaits) {
  struct Row {
    double start, length;
    bool active;
  };
  for (const Row &row : {Row{0.0, 0.1, true}, Row{0.02, 0.1, false}, Row{-0.01, 0.1, false}}) {
    TalkingAnim talk;
    talk.addInterval(row.start, row.length);
    EXPECT_EQ(talk.isTalking(), row.active) << row.start;
    EXPECT_EQ(talk.getPendingIntervals().size(), row.active ? 0u : 1u);
  }
}

} // namespace
