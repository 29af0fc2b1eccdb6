/*
 * Plays first and later runs of the game and checks both what the tracker stores in firstrun.xml
 * and what reaches a report server. The plain fixture calls the tracker directly; the upload
 * fixture adds a local TLS server and drives whole runs frame by frame through run(). A run ends
 * by deleting the tracker, so the next one knows only what the file says, and that is how state
 * passes between runs. The checks set the stored flags, read through stored(), against the
 * requests the server recorded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "data/DebugLog.h"
#include "online/FirstRunTracker.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "gui/online/ScriptedServer.h"
#include "online/WinHttpHelper.h"
#include "online/WinHttpHelperManager.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"
#include <cstdio>
#include <memory>

namespace {

class FirstRunTrackerTest : public ::testing::Test {
protected:
  // XDG_DATA_HOME is set before Paths and DebugLog are dropped, so the instances created from here
  // on start with the temporary directory in the environment.
  void SetUp() override {
    char pattern[] = "/tmp/online_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    m_user = Paths::getInstance()->getUserFolder();
    PGUI::setSettings(&m_settings);
  }
  // The tracker and the HTTP manager go first, while settings, timer, log and paths still exist.
  // The settings pointer has to be cleared because m_settings is a member and dies with the
  // fixture.
  void TearDown() override {
    FirstRunTracker::deleteInstance();
    WinHttpHelperManager::deleteInstance();
    PGUI::WinHttpHelper::setExtraTrustedCertificate("");
    PGUI::setSettings(nullptr);
    Timer::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  std::string read(const std::string &name) {
    std::ifstream in(m_user + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void writeRecord(const char *text) { std::ofstream(m_user + "firstrun.xml") << text; }
  // The two stored flags as the file holds them.
  std::string stored() {
    XmlDocument doc;
    doc.loadFile(m_user + "firstrun.xml");
    std::string a = "?", b = "?";
    doc.getRoot().getString("firstrunsucceeded", a);
    doc.getRoot().getString("uploadedfirstdebuglog", b);
    return doc.getRoot().getName() + " " + a + " " + b;
  }

  // One run of the game as the manager drives the tracker: the tracker's
  // update from the sixteenth frame on, its poll and the HTTP poll every
  // frame. A run that got that far goes on while an upload is under way, as
  // a player's does for far longer than a frame's millisecond here: on a
  // busy machine the handshake alone can outlast the frames. The run ends
  // with the tracker's deletion.
  void run(int frames) {
    FirstRunTracker *tracker = FirstRunTracker::getInstance();
    WinHttpHelperManager *http = WinHttpHelperManager::getInstance();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // With frames = 10 the loop stops before update() is reached, which plays a game closed early.
    // With frames = 40 update() is called 25 times, in frames 16 to 40, and more often if the
    // upload is still under way.
    for (int frame = 1; frame <= frames || (frames > 15 && tracker->isUploading() &&
                                            std::chrono::steady_clock::now() < giveUp);
         ++frame) {
      if (frame > 15)
        tracker->update();
      tracker->pollUpload();
      http->perform(1);
      http->update();
      // Taken after the polls of frame 15 and before the first update(), so a request sent too
      // early would be counted. Without a server the count is 0.
      if (frame == 15)
        m_requestsBefore16 = m_server ? m_server->requests().size() : 0;
    }
    FirstRunTracker::deleteInstance();
  }
  void writeLog(const std::string &text) { std::ofstream(m_user + "firstverboselog.txt", std::ios::binary) << text; }

  struct Settings : PGUI::SettingsAccess {
    int getWidth() const override { return 800; }
    int getHeight() const override { return 600; }
    int getActiveWidth() const override { return 800; }
    int getActiveHeight() const override { return 600; }
    std::string getFirstRunReportUrl() const override { return report; }
    std::string report;
  };

  std::string m_dir;
  std::string m_user;
  Settings m_settings;
  testnet::ScriptedServer *m_server = nullptr;
  size_t m_requestsBefore16 = 0;
};

class FirstRunUploadTest : public FirstRunTrackerTest {
protected:
  // The handler reads m_answerStatus when a request arrives, so a test may change the status
  // between two runs against the same server.
  void SetUp() override {
    FirstRunTrackerTest::SetUp();
    PGUI::WinHttpHelper::setExtraTrustedCertificate(m_certificates.authorityPem());
    m_secure.reset(new testnet::ScriptedServer(
        [this](const std::string &, const std::string &) {
          return testnet::Answer{testnet::httpAnswer(m_answerStatus, "thanks")};
        },
        &m_certificates));
    m_server = m_secure.get();
    m_settings.report = m_secure->url("splittest/mc4submitfirstrun.htm");
  }
  // The base teardown deletes the tracker and the HTTP manager before the server they may be
  // connected to goes away.
  void TearDown() override {
    FirstRunTrackerTest::TearDown();
    m_secure.reset();
  }

  testnet::TestCertificates m_certificates;
  std::unique_ptr<testnet::ScriptedServer> m_secure;
  int m_answerStatus = 200;
};

TEST_F(FirstRunUploadTest, AGoodFirstRunNeverUploads) {
  writeLog("log of a good run");
  run(40);
  EXPECT_EQ(stored(), "firstruntracker true false");
  run(40);
  EXPECT_TRUE(m_secure->requests().empty());
}

// Ten frames never reach update(), so the record keeps the false written at creation, and that
// makes the next run upload the log.
TEST_F(FirstRunUploadTest, AFirstRunClosedEarlyIsReportedAtTheNextRunsSixteenthUpdate) {
  run(10);
  EXPECT_EQ(stored(), "firstruntracker false false");
  writeLog("first run's log\nline two");
  run(40);
  EXPECT_EQ(m_requestsBefore16, 0u);
  ASSERT_EQ(m_secure->requests().size(), 1u);
  const std::string sent = m_secure->requests()[0];
  EXPECT_EQ(sent.compare(0, 44, "POST /splittest/mc4submitfirstrun.htm HTTP/1"), 0) << sent;
  EXPECT_EQ(sent.substr(sent.find("\r\n\r\n") + 4), "first run's log\nline two");
  EXPECT_EQ(stored(), "firstruntracker false true");
  // Once sent, never again.
  run(40);
  EXPECT_EQ(m_secure->requests().size(), 1u);
}

TEST_F(FirstRunUploadTest, AFailedUploadIsTriedOnceInEachLaterRun) {
  writeRecord("<firstruntracker firstrunsucceeded=\"yes\" uploadedfirstdebuglog=\"false\"/>");
  writeLog("the log");
  m_answerStatus = 500;
  run(60);
  EXPECT_EQ(m_secure->requests().size(), 1u);
  // "yes" is not "true": the run counted as failed. A failed upload leaves the file alone.
  EXPECT_EQ(stored(), "firstruntracker yes false");
  m_answerStatus = 200;
  run(60);
  EXPECT_EQ(m_secure->requests().size(), 2u);
  // The record is saved after a successful upload, and the "yes" that was read as false is now
  // stored as false.
  EXPECT_EQ(stored(), "firstruntracker false true");
}

TEST_F(FirstRunUploadTest, AnEmptyLogIsSentAsAGet) {
  writeRecord("<firstruntracker firstrunsucceeded=\"false\" uploadedfirstdebuglog=\"false\"/>");
  writeLog("");
  run(40);
  ASSERT_EQ(m_secure->requests().size(), 1u);
  EXPECT_EQ(m_secure->requests()[0].compare(0, 4, "GET "), 0);
}

// A logBytes of 0 means no file, not an empty one. The record is written anew for each case, so
// each starts with a failed first run that is due for upload.
TEST_F(FirstRunUploadTest, NothingLeavesWithoutAnHttpsAddressOrWithAnOversizedLog) {
  struct Case {
    const char *name;
    std::string address;
    size_t logBytes;
  } cases[] = {
      {"no address", "", 10},
      {"http address", m_secure->url("splittest/mc4submitfirstrun.htm", "http"), 10},
      {"log over 1 MB", m_settings.report, 1024 * 1024 + 1},
      {"no log", m_settings.report, 0},
  };
  const std::string report = m_settings.report;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeRecord("<firstruntracker firstrunsucceeded=\"false\" uploadedfirstdebuglog=\"false\"/>");
    std::remove((m_user + "firstverboselog.txt").c_str());
    if (c.logBytes > 0)
      writeLog(std::string(c.logBytes, 'x'));
    m_settings.report = c.address;
    run(40);
    // Counting connections is stricter than counting requests: the refusal has to come before the
    // server is contacted.
    EXPECT_EQ(m_secure->connections(), 0);
    EXPECT_EQ(stored(), "firstruntracker false false");
  }
  // A log of exactly 1 MB goes.
  m_settings.report = report;
  // One byte less than the refused case, 1,048,576 against 1,048,577. The record left by the last
  // case still calls for an upload.
  writeLog(std::string(1024 * 1024, 'x'));
  // A megabyte over TLS takes a slow build many frames.
  run(2000);
  EXPECT_EQ(m_secure->requests().size(), 1u);
  EXPECT_EQ(stored(), "firstruntracker false true");
}

TEST_F(FirstRunTrackerTest, FirstRunWritesTheRecordAtOnceAndMarksSuccessLater) {
  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  EXPECT_TRUE(tracker->isFirstRun());
  EXPECT_EQ(stored(), "firstruntracker false false") << "written at creation";
  tracker->update();
  EXPECT_TRUE(tracker->hasFirstRunSucceeded());
  EXPECT_EQ(stored(), "firstruntracker true false");
  EXPECT_FALSE(tracker->wasUploadAttempted()) << "a good first run uploads nothing";
}

// Attempt and outcome are kept apart: update() marks the attempt even though there is no report
// address and no transfer starts.
TEST_F(FirstRunTrackerTest, LaterRunAfterAFailedFirstRunTriesTheUploadOnce) {
  writeRecord("<firstruntracker firstrunsucceeded=\"yes\" uploadedfirstdebuglog=\"false\"/>");
  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  EXPECT_FALSE(tracker->isFirstRun());
  EXPECT_FALSE(tracker->hasFirstRunSucceeded()) << "only \"true\" counts";
  tracker->update();
  EXPECT_TRUE(tracker->wasUploadAttempted());
  tracker->pollUpload();
  EXPECT_FALSE(tracker->hasUploadedFirstDebugLog()) << "nothing is sent without a report address";
  EXPECT_FALSE(tracker->isUploading());
}

// The odd root name would reveal a rewrite, since a record the tracker creates is named
// firstruntracker.
TEST_F(FirstRunTrackerTest, GoodRecordIsLeftAlone) {
  writeRecord("<anyname firstrunsucceeded=\"true\" uploadedfirstdebuglog=\"true\"/>");
  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  EXPECT_FALSE(tracker->isFirstRun());
  tracker->update();
  EXPECT_FALSE(tracker->wasUploadAttempted());
  EXPECT_EQ(stored(), "anyname true true");
}

// The text breaks off inside an attribute, so it cannot be parsed as XML and is replaced as if
// there were no record.
TEST_F(FirstRunTrackerTest, UnreadableRecordMeansAFirstRun) {
  writeRecord("<firstruntracker firstrunsucceeded=");
  EXPECT_TRUE(FirstRunTracker::getInstance()->isFirstRun());
  EXPECT_EQ(stored(), "firstruntracker false false") << "written anew";
}

} // namespace
