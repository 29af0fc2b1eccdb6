/*
 * Checks the first-run record, the Steam wrapper, the adverts and the request list with no Steam
 * client and no transfer under way. A test that needs an existing firstrun.xml writes it before
 * the first call to the tracker's getInstance(), because the record is read when the tracker is
 * created. Results are checked both on the objects and in the files they leave in the user folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "data/DebugLog.h"
#include "online/FirstRunTracker.h"
#include "data/Paths.h"
#include "online/PellamSteamworks.h"
#include "online/SplashAds.h"
#include "online/WinHttpHelperManager.h"
#include "data/XmlDocument.h"

namespace {

class OnlineServicesTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/online_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    m_user = Paths::getInstance()->getUserFolder();
  }
  void TearDown() override {
    FirstRunTracker::deleteInstance();
    DebugLog::deleteInstance();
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

  std::string m_dir;
  std::string m_user;
};

// Creation alone stores false for both flags, so a run that ends before its first update() is
// already on record as failed.
TEST_F(OnlineServicesTest, FirstRunWritesTheRecordAtOnceAndMarksSuccessLater) {
  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  EXPECT_TRUE(tracker->isFirstRun());
  EXPECT_EQ(stored(), "firstruntracker false false") << "written at creation";
  tracker->update();
  EXPECT_TRUE(tracker->hasFirstRunSucceeded());
  EXPECT_EQ(stored(), "firstruntracker true false");
  EXPECT_FALSE(tracker->wasUploadAttempted()) << "a good first run uploads nothing";
}

// update() marks the attempt at once, while the uploaded flag stays false after the poll because
// nothing was sent.
TEST_F(OnlineServicesTest, LaterRunAfterAFailedFirstRunTriesTheUploadOnce) {
  writeRecord("<firstruntracker firstrunsucceeded=\"yes\" uploadedfirstdebuglog=\"false\"/>");
  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  EXPECT_FALSE(tracker->isFirstRun());
  EXPECT_FALSE(tracker->hasFirstRunSucceeded()) << "only \"true\" counts";
  tracker->update();
  EXPECT_TRUE(tracker->wasUploadAttempted());
  tracker->pollUpload();
  EXPECT_FALSE(tracker->hasUploadedFirstDebugLog()) << "nothing is sent without a network layer";
}

// With both flags true there is nothing to upload or to save. The root name differs from the
// tracker's own, so a newly written record would show.
TEST_F(OnlineServicesTest, GoodRecordIsLeftAlone) {
  writeRecord("<anyname firstrunsucceeded=\"true\" uploadedfirstdebuglog=\"true\"/>");
  FirstRunTracker *tracker = FirstRunTracker::getInstance();
  EXPECT_FALSE(tracker->isFirstRun());
  tracker->update();
  EXPECT_FALSE(tracker->wasUploadAttempted());
  EXPECT_EQ(stored(), "anyname true true");
}

TEST_F(OnlineServicesTest, UnreadableRecordMeansAFirstRun) {
  writeRecord("<firstruntracker firstrunsucceeded=");
  EXPECT_TRUE(FirstRunTracker::getInstance()->isFirstRun());
  EXPECT_EQ(stored(), "firstruntracker false false") << "written anew";
}

TEST_F(OnlineServicesTest, SteamWrapperBehavesAsWithoutAClient) {
  PGUI::PellamSteamworks steam;
  steam.initUserStats();
  steam.runCallbacks();
  EXPECT_FALSE(steam.isOverlayShown());
  EXPECT_FALSE(steam.canShowFloatingKeyboard());
  steam.showFloatingKeyboard(10, 20, 300, 40);
  EXPECT_FALSE(steam.isFloatingKeyboardShown());
  // The log object is dropped before its file is read, so no line is left in a buffer. The exact
  // comparison allows one line from all the calls above.
  DebugLog::deleteInstance();
  EXPECT_EQ(read("debugfile.txt"), "1 FAILED!!!\n");
}

TEST_F(OnlineServicesTest, AdvertsAndRequestsStayIdle) {
  SplashAds *ads = SplashAds::getInstance();
  ads->update();
  EXPECT_FALSE(ads->isImageReady());
  EXPECT_FALSE(ads->isSuppressed());
  // Showing it leaves the ready state, so the menu shows it once.
  ads->recordShown();
  // recordShown() moves the state on even though no image was ready before it.
  EXPECT_EQ(ads->getState(), SplashAds::SHOWN);
  EXPECT_FALSE(ads->isImageReady());
  SplashAds::deleteInstance();
  WinHttpHelperManager::getInstance()->update();
  EXPECT_EQ(WinHttpHelperManager::getInstance()->getRequestCount(), 0u);
  WinHttpHelperManager::deleteInstance();
}

} // namespace
