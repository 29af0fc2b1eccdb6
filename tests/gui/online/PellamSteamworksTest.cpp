/*
 * Checks the Steam wrapper against a client that records its calls and against made-up progress.
 * Both fakes are constructed before the wrapper, which takes no arguments and reads the
 * achievements and its score cache as it is constructed. updateAchievementsAndLeaderboards()
 * grants what the progress has earned and queues the levels. runCallbacks() then works through the
 * queue, from finding a board to uploading a score, and the cache file is written once the queue
 * is empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "gui/online/RecordingSteamClient.h"
#include "gui/online/ScriptedSteamProgress.h"
#include "online/PellamSteamworks.h"
#include "online/SteamProgressAccess.h"

namespace {

using teststeam::FakeProgress;
using teststeam::RecordingSteamClient;

class PellamSteamworksTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/steam_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    m_user = Paths::getInstance()->getUserFolder();
  }
  void TearDown() override {
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  std::string read(const std::string &name) {
    std::ifstream in(m_user + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string &name) { return std::ifstream(m_user + name).good(); }
  std::vector<std::string> log() {
    DebugLog::deleteInstance();
    std::ifstream in(m_user + "debugfile.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
      lines.push_back(line.substr(line.find(' ') + 1));
    // The next log line has to extend the file. If the file were started anew, a test that
    // compares line counts before and after an action would go wrong.
    DebugLog::setAppendOnNextOpen(true);
    return lines;
  }
  // Pumps until the scan is idle.
  void drain(PGUI::PellamSteamworks &steam, int limit = 200) {
    // Makes a fixed number of calls with no check for idle; 200 is far more than the 18 levels of
    // a scan.
    for (int i = 0; i < limit; ++i)
      steam.runCallbacks();
  }

  std::string m_dir;
  std::string m_user;
};

// The constructor alone produces the 13 get calls: seven worlds, five difficulties and the beaver
// bite.
TEST_F(PellamSteamworksTest, AchievementsAreReadBackOnceAndNeverSetAgain) {
  RecordingSteamClient client;
  FakeProgress progress;
  client.achievedOnServer["mc5_paperclip_complete"] = true;
  PGUI::PellamSteamworks steam;
  const std::vector<std::string> readBack = {
      "get mc5_paperclip_complete", "get mc5_atlantis_complete", "get mc5_house_complete",
      "get mc5_worldufo_complete",  "get mc5_medieval_complete", "get mc5_clay_complete",
      "get mc5_clayocean_complete", "get mc5_veryeasy_allstars", "get mc5_easy_allstars",
      "get mc5_normal_allstars",    "get mc5_hard_allstars",     "get mc5_veryhard_allstars",
      "get mc5_beaverbite"};
  EXPECT_EQ(client.calls, readBack);
  EXPECT_TRUE(steam.isAchieved("mc5_paperclip_complete"));
  // A name asked about for the first time is entered as not achieved.
  EXPECT_FALSE(steam.isAchieved("mc5_unknown"));

  progress.completedAnywhere["w0b"] = true; // already achieved
  progress.completedAnywhere["w1b"] = true;
  progress.completedAnywhere["w2a"] = true; // not the last main level
  client.calls.clear();
  // Of the three completed levels only w1b, the last main level of the second world, leads to a
  // grant. The repeated update below grants nothing, since the wrapper remembers what it has set.
  steam.updateAchievementsAndLeaderboards();
  EXPECT_EQ(client.callsStarting("set "), (std::vector<std::string>{"set mc5_atlantis_complete"}));
  EXPECT_EQ(client.calls.back(), "store");
  client.calls.clear();
  steam.updateAchievementsAndLeaderboards();
  EXPECT_TRUE(client.callsStarting("set ").empty());
}

// The map goes from difficulty to stars, with 0 for very easy and 4 for very hard. 54 stars at 3
// grant hard, normal, easy and very easy in that order, while 53 grant none. In the third case the
// 10 stars at 4 are too few, so only the very easy total counts.
TEST_F(PellamSteamworksTest, AFullStarTotalGrantsItsDifficultyAndEveryEasierOne) {
  struct Case {
    std::map<int, int> stars;
    std::vector<std::string> granted;
  } cases[] = {
      {{{3, 54}},
       {"set mc5_hard_allstars", "set mc5_normal_allstars", "set mc5_easy_allstars", "set mc5_veryeasy_allstars"}},
      {{{3, 53}}, {}},
      {{{0, 54}, {4, 10}}, {"set mc5_veryeasy_allstars"}},
      {{{4, 60}},
       {"set mc5_veryhard_allstars", "set mc5_hard_allstars", "set mc5_normal_allstars", "set mc5_easy_allstars",
        "set mc5_veryeasy_allstars"}},
  };
  for (const Case &c : cases) {
    RecordingSteamClient client;
    FakeProgress progress;
    progress.stars = c.stars;
    PGUI::PellamSteamworks steam;
    steam.updateAchievementsAndLeaderboards();
    EXPECT_EQ(client.callsStarting("set "), c.granted);
  }
}

TEST_F(PellamSteamworksTest, AWorldWithoutAMainLevelGrantsNothing) {
  RecordingSteamClient client;
  FakeProgress progress;
  progress.mainCount[2] = 0;
  progress.worlds[2] = {};
  progress.completedAnywhere[""] = true;
  PGUI::PellamSteamworks steam;
  steam.updateAchievementsAndLeaderboards();
  EXPECT_TRUE(client.callsStarting("set ").empty());
}

// The number in each key is the difficulty, and 2 is normal. All 18 levels are queued whether
// completed or not; w1a has a score at hard alone, so its board is not looked up.
TEST_F(PellamSteamworksTest, OnlyLevelsCompletedAtNormalAreUploadedAndTheCacheIsWrittenOnceDrained) {
  RecordingSteamClient client;
  client.autoAnswer = true;
  FakeProgress progress;
  progress.completed[{2, "w0a"}] = 500;
  progress.completed[{3, "w1a"}] = 900; // hard only
  progress.completed[{2, "w3side"}] = 70;
  PGUI::PellamSteamworks steam;
  steam.updateAchievementsAndLeaderboards();
  EXPECT_EQ(steam.getQueuedLevels(), 18u);
  bool writtenEarly = false;
  for (int i = 0; i < 100; ++i) {
    steam.runCallbacks();
    // Checked after each call, because a look at the end could not tell an early write from a
    // proper one.
    if (steam.getQueuedLevels() > 0 && exists("pellamsteamworks.xml"))
      writtenEarly = true;
  }
  EXPECT_FALSE(writtenEarly);
  EXPECT_EQ(client.callsStarting("find "), (std::vector<std::string>{"find mc5_w0a", "find mc5_w3side"}));
  EXPECT_EQ(client.callsStarting("upload ").size(), 2u);
  EXPECT_EQ(steam.getUploadedScores(), (std::map<std::string, int>{{"mc5_w0a", 500}, {"mc5_w3side", 70}}));
  EXPECT_EQ(read("pellamsteamworks.xml"), "<pellamsteamworks>\n    <leaderboards>\n"
                                         "        <lead name=\"mc5_w0a\" score=\"500\" />\n"
                                         "        <lead name=\"mc5_w3side\" score=\"70\" />\n"
                                         "    </leaderboards>\n</pellamsteamworks>\n");

  // An equal score is not uploaded again; a better one is.
  progress.completed[{2, "w3side"}] = 80;
  // w0a still has 500, equal to its cached score, so not even its board is looked up.
  client.calls.clear();
  steam.updateAchievementsAndLeaderboards();
  drain(steam);
  EXPECT_EQ(client.callsStarting("find "), (std::vector<std::string>{"find mc5_w3side"}));
  EXPECT_EQ(steam.getUploadedScores().at("mc5_w3side"), 80);
}

TEST_F(PellamSteamworksTest, ALevelEndDuringAScanStartsItAgainFromTheFirstLevel) {
  RecordingSteamClient client;
  client.autoAnswer = true;
  FakeProgress progress;
  progress.completed[{2, "w0a"}] = 5;
  PGUI::PellamSteamworks steam;
  steam.updateAchievementsAndLeaderboards();
  for (int i = 0; i < 6; ++i)
    steam.runCallbacks();
  EXPECT_LT(steam.getQueuedLevels(), 18u);
  // The queue goes back to 18; the new scan is not added to what was left of the old one.
  steam.updateAchievementsAndLeaderboards();
  EXPECT_EQ(steam.getQueuedLevels(), 18u);
}

// The uploads column covers both levels: 1 means that only w5side got through, 2 that both were
// tried and 0 that no board was obtained. Only a board that could not be found is logged; one that
// comes back under another name is passed over in silence.
TEST_F(PellamSteamworksTest, ABoardCheckThatGoesWrongEndsAndTheScanGoesOn) {
  struct Case {
    const char *name;
    bool callsMade;
    bool uploadsSucceed;
    const char *missing;
    const char *renamed;
    int uploads;
    bool cached;
    bool logged;
  } cases[] = {
      {"not found", true, true, "mc5_w0a", nullptr, 1, false, true},
      {"another name", true, true, nullptr, "mc5_other", 1, false, false},
      {"failed upload", true, false, nullptr, nullptr, 2, false, false},
      {"zero handle", false, true, nullptr, nullptr, 0, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The file goes before the wrapper is constructed, or scores cached by an earlier row could
    // suppress uploads that this row counts.
    std::system(("rm -f '" + m_user + "pellamsteamworks.xml'").c_str());
    RecordingSteamClient client;
    client.autoAnswer = true;
    client.callsMade = c.callsMade;
    client.uploadsSucceed = c.uploadsSucceed;
    if (c.missing)
      client.missingBoards.push_back(c.missing);
    if (c.renamed)
      client.renamedBoards["mc5_w0a"] = c.renamed;
    FakeProgress progress;
    progress.completed[{2, "w0a"}] = 5;
    progress.completed[{2, "w5side"}] = 6; // the last level of the scan
    PGUI::PellamSteamworks steam;
    // The log carries over from row to row, so only the lines beyond this count belong to the
    // current one.
    const size_t before = log().size();
    steam.updateAchievementsAndLeaderboards();
    drain(steam);
    // The scan reached the last level whatever happened to the first.
    EXPECT_EQ(client.callsStarting("find ").size(), 2u);
    EXPECT_EQ(steam.getQueuedLevels(), 0u);
    EXPECT_FALSE(steam.isFindPending());
    EXPECT_EQ(steam.getBoardHandle(), 0u);
    EXPECT_EQ((int)client.callsStarting("upload ").size(), c.uploads);
    EXPECT_EQ(steam.getUploadedScores().count("mc5_w0a"), c.cached ? 1u : 0u);
    std::vector<std::string> lines = log();
    lines.erase(lines.begin(), lines.begin() + (long)before);
    const bool logged = !lines.empty() && lines[0] == "Leaderboard could not be found";
    EXPECT_EQ(logged, c.logged);
    if (!c.uploadsSucceed) {
      // A failed upload is tried again at the next scan.
      steam.updateAchievementsAndLeaderboards();
      drain(steam);
      // Two more on top of the first two, because a score whose upload failed is not entered in
      // the cache.
      EXPECT_EQ(client.callsStarting("upload ").size(), 4u);
    }
  }
}

// Without automatic answers the lookup stays open after one round of callbacks. A result with
// another call number, here 7 too high, must leave it open; the matching one uploads score 5 to
// board 9.
TEST_F(PellamSteamworksTest, AResultForAnotherCallIsIgnored) {
  RecordingSteamClient client;
  FakeProgress progress;
  progress.completed[{2, "w0a"}] = 5;
  PGUI::PellamSteamworks steam;
  steam.updateAchievementsAndLeaderboards();
  steam.runCallbacks();
  ASSERT_TRUE(steam.isFindPending());
  steam.onLeaderboardFound(steam.getPendingFindCall() + 7, 9, true, false);
  EXPECT_TRUE(steam.isFindPending());
  // The name has to be in place before the result arrives, since a board with another name gets no
  // upload.
  client.boardNames[9] = "mc5_w0a";
  steam.onLeaderboardFound(steam.getPendingFindCall(), 9, true, false);
  EXPECT_FALSE(steam.isFindPending());
  EXPECT_EQ(steam.getBoardHandle(), 9u);
  EXPECT_EQ(client.calls.back(), "upload 9 5");
}

TEST_F(PellamSteamworksTest, TheFloatingKeyboardAndItsDismissal) {
  RecordingSteamClient client;
  PGUI::PellamSteamworks steam;
  EXPECT_FALSE(steam.isRunningOnSteamDeck());
  steam.showFloatingKeyboard(1, 2, 3, 4);
  EXPECT_FALSE(steam.isFloatingKeyboardShown());
  client.steamDeck = true;
  EXPECT_TRUE(steam.isRunningOnSteamDeck());
  steam.showFloatingKeyboard(1, 2, 3, 4);
  EXPECT_TRUE(steam.isFloatingKeyboardShown());
  EXPECT_EQ(client.calls.back(), "keyboard 1 2 3 4");
  EXPECT_FALSE(steam.consumeKeyboardDismissed());
  client.pending.push_back([](PGUI::PellamSteamworks &w) { w.onFloatingKeyboardDismissed(); });
  client.pending.push_back([](PGUI::PellamSteamworks &w) { w.onOverlayActivated(true); });
  steam.runCallbacks();
  EXPECT_FALSE(steam.isFloatingKeyboardShown());
  EXPECT_TRUE(steam.isOverlayActive());
  // Asking about the dismissal also clears it, so one dismissal is reported once.
  EXPECT_TRUE(steam.consumeKeyboardDismissed());
  EXPECT_FALSE(steam.consumeKeyboardDismissed());
  std::vector<std::string> lines = log();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "FAILED!!!"), 1);
}

TEST_F(PellamSteamworksTest, TheBeaverBiteIsGrantedOncePerRun) {
  RecordingSteamClient client;
  PGUI::PellamSteamworks steam;
  // Removes the calls made by the constructor, so the exact list below allows one set call and
  // nothing else.
  client.calls.clear();
  steam.grantBeaverBite();
  steam.grantBeaverBite();
  EXPECT_EQ(client.calls, (std::vector<std::string>{"set mc5_beaverbite"}));
}

// The file has 1,105 entries, of which 1,000 are read: the five at the front and x0 to x994. mc5_b
// occurs twice and the later 4 wins, which leaves 999 names. A missing name is read as empty and a
// missing score as 0.
TEST_F(PellamSteamworksTest, TheCacheRoundTripsAndIsBounded) {
  std::string text = "<?xml version=\"1.0\"?>\n<pellamsteamworks><leaderboards>"
                     "<lead name=\"mc5_b\" score=\"3\"/><lead name=\"mc5_a\" score=\"1\"/>"
                     "<lead name=\"mc5_b\" score=\"4\"/><lead score=\"9\"/><lead name=\"mc5_c\"/>";
  for (int i = 0; i < 1100; ++i)
    text += "<lead name=\"x" + std::to_string(i) + "\" score=\"1\"/>";
  text += "</leaderboards></pellamsteamworks>\n";
  std::ofstream(m_user + "pellamsteamworks.xml") << text;
  RecordingSteamClient client;
  client.autoAnswer = true;
  FakeProgress progress;
  progress.completed[{2, "w0a"}] = 8;
  {
    PGUI::PellamSteamworks steam;
    const std::map<std::string, int> &scores = steam.getUploadedScores();
    EXPECT_EQ(scores.at("mc5_b"), 4);
    EXPECT_EQ(scores.at("mc5_a"), 1);
    EXPECT_EQ(scores.at(""), 9);
    EXPECT_EQ(scores.at("mc5_c"), 0);
    EXPECT_EQ(scores.size(), 4u + 995u); // 1,000 entries read, two of them one name
    steam.updateAchievementsAndLeaderboards();
    drain(steam);
  }
  // This wrapper loads what the first one wrote. With mc5_w0a added the cache has 1,000 names,
  // which still fits the limit on reading.
  PGUI::PellamSteamworks again;
  EXPECT_EQ(again.getUploadedScores().at("mc5_w0a"), 8);
  EXPECT_EQ(again.getUploadedScores().at("mc5_b"), 4);
  const std::string written = read("pellamsteamworks.xml");
  // The input had mc5_b first; the file is written in the order of the map, sorted by name.
  EXPECT_LT(written.find("name=\"mc5_a\" score=\"1\""), written.find("name=\"mc5_b\" score=\"4\""));
}

// No recording client is made, so the wrapper runs on its default backend. The progress would earn
// achievements and a score upload, yet nothing is left in the queue, granted or written.
TEST_F(PellamSteamworksTest, TheShippedBackendCallsAndWritesNothing) {
  FakeProgress progress;
  progress.completed[{2, "w0a"}] = 5;
  progress.completedAnywhere["w0b"] = true;
  progress.stars[4] = 100;
  PGUI::PellamSteamworks steam;
  steam.updateAchievementsAndLeaderboards();
  steam.grantBeaverBite();
  drain(steam);
  EXPECT_FALSE(steam.isFindPending());
  EXPECT_EQ(steam.getQueuedLevels(), 0u);
  EXPECT_FALSE(exists("pellamsteamworks.xml"));
  EXPECT_FALSE(steam.isAchieved("mc5_paperclip_complete"));
  EXPECT_FALSE(steam.isRunningOnSteamDeck());
  EXPECT_FALSE(steam.isOverlayActive());
}

} // namespace
