/*
 * Checks the blinks that show and hide a skeleton's linked cells, each kind being a fixed cycle of
 * states that begins with a long open wait. An update adds the global step time to the current
 * state and moves on once its duration has passed, so the tests steer a blink through that step.
 * The kinds are listed in a table and looked up by name, which lets the same checks run over them
 * all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/RandomNumbers.h"
#include "entity/looks/BoneCell.h"
#include "entity/looks/BoneLinkBlinkFourH.h"
#include "entity/looks/BoneLinkBlinkOne.h"
#include "entity/looks/BoneLinkBlinkTwo.h"
#include "entity/looks/BoneLinkBlinkTwoH.h"
#include "shell/Timer.h"

namespace {

typedef std::function<BoneLinkBlink *()> Maker;

struct Kind {
  const char *name;
  Maker make;
  // The number of link slots the kind must report, and the number of cells the fixture gives it.
  int links;
};

const Kind kKinds[] = {{"One", [] { return new BoneLinkBlinkOne(); }, 1},
                       {"Two", [] { return new BoneLinkBlinkTwo(); }, 2},
                       {"TwoH", [] { return new BoneLinkBlinkTwoH(); }, 4},
                       {"FourH", [] { return new BoneLinkBlinkFourH(); }, 8}};

const Kind &kind(const std::string &name) {
  for (const Kind &k : kKinds)
    if (name == k.name)
      return k;
  // A misspelt name in a test's table stops that test instead of quietly picking another kind.
  throw std::logic_error(name);
}

// One cell per link, and the links shown in the blink's state as a text
// of link numbers ("" when none).
class BlinkFixture : public ::testing::Test {
protected:
  void SetUp() override {
    g_stepTime = 0.016;
    // A fixed seed makes the drawn waits the same in each run.
    seedRandomNumbers(7);
  }
  void TearDown() override { g_stepTime = 0.016; }

  std::unique_ptr<BoneLinkBlink> linked(const Kind &k) {
    std::unique_ptr<BoneLinkBlink> blink(k.make());
    // The blink keeps pointers into this vector, and filling it again may move the cells. One
    // linked blink at a time is therefore the rule, and the vector must not grow while it is in
    // use.
    cells.assign(k.links, BoneCell());
    for (int i = 0; i < k.links; ++i)
      blink->addLink(i, &cells[i]);
    return blink;
  }
  std::string shown(const BoneLinkBlink &blink) const {
    std::string s;
    for (size_t i = 0; i < cells.size(); ++i)
      if (blink.isLinkShown(&cells[i]))
        s += std::to_string(i);
    return s;
  }
  // A step longer than any state: one state further.
  static void nextState(BoneLinkBlink &blink) {
    const double step = g_stepTime;
    // The longest state lasts 6 s, so 100 s ends whichever one is running. The time left over is
    // not carried on: one update moves one state, and the new state starts at zero elapsed.
    g_stepTime = 100.0;
    blink.update();
    // The normal step comes back so that later updates count ordinary frames again.
    g_stepTime = step;
  }

  std::vector<BoneCell> cells;
};

TEST_F(BlinkFixture, EachKindShowsItsLinksStateByStateAndCyclesBackToOpen) {
  struct Row {
    const char *kind;
    std::vector<std::string> shownByState;
  };
  // The middle of the cycle is the closed eye, and the states after it run back through those
  // before it. FourH shows its eight links in pairs, so state 4 is the pair 6 and 7 and state 5
  // repeats state 3.
  const Row rows[] = {{"One", {"", "0"}},
                      {"Two", {"", "1", "0", "1"}},
                      {"TwoH", {"", "23", "01", "23"}},
                      {"FourH", {"", "01", "23", "45", "67", "45", "23", "01"}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.kind);
    std::unique_ptr<BoneLinkBlink> blink = linked(kind(row.kind));
    ASSERT_EQ(blink->getLinkCount(), (int)kind(row.kind).links);
    // One state more than the cycle has, to see the wrap: for Two, the fifth look must find state
    // 0 with nothing shown.
    for (size_t state = 0; state <= row.shownByState.size(); ++state) {
      const size_t s = state % row.shownByState.size();
      EXPECT_EQ(blink->getState(), (int)s);
      EXPECT_EQ(shown(*blink), row.shownByState[s]) << "state " << s;
      nextState(*blink);
    }
  }
}

TEST_F(BlinkFixture, EachStateLastsItsKindsTime) {
  struct Row {
    const char *kind;
    int state;
    float lo, hi;
  };
  const Row rows[] = {{"One", 0, 2.0f, 6.0f},    {"One", 1, 0.07f, 0.1f},   {"Two", 0, 2.0f, 6.0f},
                      {"Two", 1, 0.03f, 0.03f},  {"Two", 2, 0.12f, 0.12f},  {"Two", 3, 0.03f, 0.03f},
                      {"TwoH", 0, 2.0f, 6.0f},   {"TwoH", 1, 0.02f, 0.02f}, {"TwoH", 2, 0.07f, 0.1f},
                      {"TwoH", 3, 0.02f, 0.02f}, {"FourH", 0, 2.0f, 6.0f},  {"FourH", 1, 0.01f, 0.01f},
                      {"FourH", 3, 0.01f, 0.01f}, {"FourH", 4, 0.07f, 0.1f}, {"FourH", 7, 0.01f, 0.01f}};
  for (const Row &row : rows) {
    SCOPED_TRACE(std::string(row.kind) + " state " + std::to_string(row.state));
    // Random times must fall anywhere in their range over many draws.
    float least = 1000.0f, most = 0.0f;
    for (int round = 0; round < 200; ++round) {
      // A new blink each round needs no links, as the states run by time alone.
      std::unique_ptr<BoneLinkBlink> blink(kind(row.kind).make());
      for (int i = 0; i < row.state; ++i)
        nextState(*blink);
      ASSERT_EQ(blink->getState(), row.state);
      EXPECT_FLOAT_EQ(blink->getElapsed(), 0.0f);
      least = std::min(least, blink->getDuration());
      most = std::max(most, blink->getDuration());
    }
    EXPECT_GE(least, row.lo);
    EXPECT_LE(most, row.hi);
    // For a fixed time the range is zero, so all 200 rounds must give the same duration.
    EXPECT_LT(most - least, (row.hi - row.lo) + 1e-6f);
    if (row.hi > row.lo) {
      // Half the range is asked for: the open waits of 2 to 6 s must spread over more than 2 s.
      EXPECT_GT(most - least, (row.hi - row.lo) * 0.5f) << "the time is drawn anew";
    }
  }
}

TEST_F(BlinkFixture, BlinkTwoShowsLinkOneThenLinkZeroThenLinkOneThenWaitsOpen) {
  std::unique_ptr<BoneLinkBlink> blink = linked(kind("Two"));
  int openFrames = 0;
  // The limit ends the loop if the blink never leaves its open state.
  while (blink->getState() == 0 && openFrames < 1000) {
    EXPECT_EQ(shown(*blink), "");
    blink->update();
    ++openFrames;
  }
  // The first wait: 2..6 s of 0.016 s frames.
  EXPECT_GE(openFrames, 125);
  // 6 s are 375 frames; one more is allowed for rounding in the summed time.
  EXPECT_LE(openFrames, 376);

  // 0.03 s is two frames, 0.12 s eight.
  std::vector<std::string> frames;
  // The loop above stopped on the first frame of state 1, so these are 2 + 8 + 2 frames of the
  // blink and one open frame.
  for (int i = 0; i < 13; ++i) {
    frames.push_back(shown(*blink));
    blink->update();
  }
  const std::vector<std::string> expected = {"1", "1", "0", "0", "0", "0", "0", "0",
                                             "0", "0", "1", "1", ""};
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(blink->getState(), 0);
  EXPECT_GE(blink->getDuration(), 2.0f);
  EXPECT_LE(blink->getDuration(), 6.0f);
}

TEST_F(BlinkFixture, ALinkOfSeveralCellsShowsThemAllAndACopyKeepsKindStateAndLinks) {
  std::unique_ptr<BoneLinkBlink> blink(new BoneLinkBlinkOne());
  BoneCell left, right, other;
  blink->addLink(0, &left);
  blink->addLink(0, &right);
  blink->addLink(1, &other); // beyond the kind's one link
  nextState(*blink);
  EXPECT_TRUE(blink->isLinkShown(&left));
  EXPECT_TRUE(blink->isLinkShown(&right));
  EXPECT_FALSE(blink->isLinkShown(&other));

  // The clone belongs to the caller. It refers to the same cells as the original but keeps its own
  // state, so moving it on to open leaves the original closed.
  std::unique_ptr<BoneLinkBlink> copy(blink->clone());
  EXPECT_NE(dynamic_cast<BoneLinkBlinkOne *>(copy.get()), nullptr);
  EXPECT_EQ(copy->getState(), 1);
  EXPECT_TRUE(copy->isLinkShown(&right));
  nextState(*copy);
  EXPECT_FALSE(copy->isLinkShown(&right));
  EXPECT_TRUE(blink->isLinkShown(&right)) << "the copy runs on its own";
}

TEST_F(BlinkFixture, StartDrawsTheOpenWaitAnew) {
  std::unique_ptr<BoneLinkBlink> blink = linked(kind("Two"));
  const float first = blink->getDuration();
  bool changed = false;
  // Ten draws, because a single one could happen to repeat the first wait.
  for (int i = 0; i < 10; ++i) {
    blink->start();
    EXPECT_GE(blink->getDuration(), 2.0f);
    EXPECT_LE(blink->getDuration(), 6.0f);
    changed = changed || blink->getDuration() != first;
  }
  EXPECT_TRUE(changed);
}

} // namespace
