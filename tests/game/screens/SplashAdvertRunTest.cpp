#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/screens/MenuScreensSupport.h"
#include "gui/online/AdvertPictures.h"
#include "gui/online/ScriptedServer.h"
#include "online/SplashAds.h"
#include "online/WinHttpHelperManager.h"
#include "screens/SplashAdWindow.h"
#include "shell/ShellAccess.h"
#include "widgets/Button.h"

namespace {

std::string s_opened;
void fakeOpener(const std::string &url) { s_opened += url + ";"; }

// The main menu and the advert window over runs of the game: between two
// runs the settings are written and read again, so the run counter grows,
// and the advert service starts afresh.
class SplashAdvertRunTest : public menutest::MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    m_server.reset(new testnet::ScriptedServer([this](const std::string &path, const std::string &) {
      if (path == "/splash_release.xml")
        return testnet::ok(m_list);
      if (path == "/ads/wide.png")
        return testnet::ok(m_picture);
      return testnet::Answer{testnet::httpAnswer(404, "")};
    }));
    m_list = "<splashes><splash splashname=\"wide\" url=\"ads/wide.png\" showtimes=\"5\"><buttons>"
             "<button x1=\"0\" y1=\"0\" x2=\"100\" y2=\"100\" action=\"url\" url=\"" +
             m_server->url("shop?x=1") +
             "\"/>"
             "<button x1=\"100\" y1=\"0\" x2=\"200\" y2=\"100\" action=\"close\"/>"
             "</buttons></splash></splashes>";
    m_picture = testads::padTo(testads::makePng(200, 100), 6000);
    // The player's settings name the advert server; this is the first run.
    Options::deleteInstance();
    g_options = nullptr;
    std::ofstream(Paths::getInstance()->getUserFolder() + "options.xml")
        << "<?xml version=\"1.0\"?>\n<options advertbaseurl=\"" << m_server->base()
        << "\"><display numruns=\"0\"/></options>\n";
    nextRun();
    SplashAdWindow::clearExitUrl();
    SplashAdWindow::setUrlOpener(fakeOpener);
    s_opened.clear();
    buildScreens(false);
    advert = new SplashAdWindow();
    advert->setVisible(false);
    manager->addWindow(advert);
  }
  void TearDown() override {
    delete advert;
    advert = nullptr;
    SplashAdWindow::setUrlOpener(nullptr);
    SplashAdWindow::clearExitUrl();
    MenuFixture::TearDown();
    m_server.reset();
  }
  // The end of one run and the start of the next.
  void nextRun() {
    if (g_options)
      g_options->writeXML();
    SplashAds::deleteInstance();
    WinHttpHelperManager::deleteInstance();
    Options::deleteInstance();
    g_options = Options::getInstance();
  }
  // Frames with the network's answers, until the advert has faded in.
  bool waitForAdvert(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      WinHttpHelperManager::getInstance()->perform(1);
      SDL_Delay(5);
      frames(1);
      if (advert->isVisible() && !advert->getTransition() && !menu->isVisible())
        return true;
    }
    return false;
  }
  void waitGameSeconds(double seconds) {
    for (int i = 0; i * 0.016 < seconds; ++i)
      frames(1);
  }

  SplashAdWindow *advert = nullptr;
  std::unique_ptr<testnet::ScriptedServer> m_server;
  std::string m_list;
  std::string m_picture;
};

TEST_F(SplashAdvertRunTest, TheSecondRunsMainMenuHandsOverToTheAdvertAndItsLinkOpensAtExit) {
  // Run 1: nothing is fetched, the menu stays.
  showMenu();
  for (int i = 0; i < 40; ++i) {
    WinHttpHelperManager::getInstance()->perform(1);
    frames(1);
  }
  EXPECT_EQ(SplashAds::getInstance()->getState(), SplashAds::IDLE);
  EXPECT_FALSE(advert->isVisible());
  EXPECT_EQ(m_server->connections(), 0);

  // The address survives the settings' write.
  nextRun();
  std::ifstream in(Paths::getInstance()->getUserFolder() + "options.xml");
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("advertbaseurl=\"" + m_server->base() + "\""), std::string::npos) << written;

  // Run 2: list, picture, and the menu hands over.
  ASSERT_TRUE(waitForAdvert());
  EXPECT_EQ(SplashAds::getInstance()->getState(), SplashAds::SHOWN);
  EXPECT_EQ(m_server->requests().size(), 2u);
  ASSERT_EQ(advert->getButtons().size(), 2u);
  // The picture, twice as wide as high, fills 98 % of the screen's width.
  const float W = (float)manager->getScreenWidth(), H = (float)manager->getScreenHeight();
  EXPECT_NEAR(advert->getPictureRight() - advert->getPictureLeft(), W * 0.98f, 0.5f);
  EXPECT_NEAR(advert->getPictureTop() + advert->getPictureBottom(), H, 0.5f);

  // A click at once does nothing.
  click(advert->getButtons()[0]);
  EXPECT_FALSE(SplashAdWindow::hasExitUrl());
  EXPECT_TRUE(advert->isVisible());
  EXPECT_EQ(advert->getTransition(), nullptr);

  waitGameSeconds(0.4);
  click(advert->getButtons()[0]);
  EXPECT_TRUE(SplashAdWindow::hasExitUrl());
  waitSeconds(0.4);
  EXPECT_FALSE(advert->isVisible());
  EXPECT_TRUE(window->isQuitRequested()) << "the game ends";
  EXPECT_EQ(SplashAds::getInstance()->getImage(), nullptr) << "the picture is freed once faded out";
  EXPECT_EQ(s_opened, "") << "opened only after the shutdown";
  SplashAdWindow::openChosenAdvert();
  EXPECT_EQ(s_opened, m_server->url("shop?x=1") + ";");
  EXPECT_NE(logText().find("URL: " + m_server->url("shop?x=1")), std::string::npos);
}

// Each way back to the menu, in a run of its own: the navigation hands the
// menus from one kind of input to another only after a delay.
enum Way { ESCAPE, PAD_BACK, CLOSE_BUTTON, FOREIGN_LINK };

class SplashAdvertCloseTest : public SplashAdvertRunTest {
protected:
  void closesWith(Way way) {
    if (way == FOREIGN_LINK) {
      // A list in clear may not send the player elsewhere.
      const size_t at = m_list.find(m_server->url("shop?x=1"));
      m_list.replace(at, m_server->url("shop?x=1").size(), "http://elsewhere.example/");
    }
    nextRun();
    showMenu();
    ASSERT_TRUE(waitForAdvert());
    waitGameSeconds(0.4);
    // The gamepad's back button as the navigation reads it.
    struct BackShell : PGUI::ShellAccess {
      bool back = false;
      bool wasBackPressed() override { return back; }
    } shell;
    switch (way) {
    case ESCAPE:
      tapKey(SDL_SCANCODE_ESCAPE);
      break;
    case PAD_BACK:
      PGUI::setShell(&shell);
      // Down for one update only, as a press reads. The first press hands
      // the menus to the gamepad, which acts on the next one.
      for (int press = 0; press < 2; ++press) {
        shell.back = true;
        frames(1);
        shell.back = false;
        waitGameSeconds(0.3);
      }
      PGUI::setShell(nullptr);
      break;
    case CLOSE_BUTTON:
      click(advert->getButtons()[1]);
      break;
    case FOREIGN_LINK:
      click(advert->getButtons()[0]);
      break;
    }
    waitSeconds(0.7);
    EXPECT_FALSE(advert->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->isAlwaysActive());
    EXPECT_EQ(SplashAds::getInstance()->getState(), SplashAds::NOTHING_TO_SHOW);
    EXPECT_FALSE(SplashAdWindow::hasExitUrl());
    EXPECT_FALSE(window->isQuitRequested());
  }
};

TEST_F(SplashAdvertCloseTest, EscapeReturnsToTheMenu) { closesWith(ESCAPE); }
TEST_F(SplashAdvertCloseTest, AnUnhandledGamepadBackReturnsToTheMenu) { closesWith(PAD_BACK); }
TEST_F(SplashAdvertCloseTest, ACloseButtonReturnsToTheMenu) { closesWith(CLOSE_BUTTON); }
TEST_F(SplashAdvertCloseTest, ALinkAwayFromTheAdvertHostReturnsToTheMenu) {
  closesWith(FOREIGN_LINK);
  EXPECT_NE(logText().find("advert link refused: http://elsewhere.example/"), std::string::npos);
}

} // namespace
