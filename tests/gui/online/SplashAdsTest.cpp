/*
 * Exercises the splash advert service from list to texture: rules, counters, downloads, picture
 * checks, link checks and limits. Each test gets a temporary user folder, its own settings and a
 * loopback server that answers from a map of paths. Some tests hand list text straight to
 * chooseAdvert and need no network; others let the service fetch the list and picture while
 * settle() drives the HTTP layer and the service in turn. The service is a singleton that takes up
 * its settings and counter file when created, so tests prepare both first and delete the instance
 * to simulate a new program run.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "KWindowSDL.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "gui/online/AdvertPictures.h"
#include "gui/online/ScriptedServer.h"
#include "online/SplashAds.h"
#include "online/WinHttpHelper.h"
#include "online/WinHttpHelperManager.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"

namespace {

using testnet::Answer;

// Two runs by default, because the service requests nothing on the first. The base address starts
// empty, so a test reaches the network only after setting it.
struct AdvertSettings : PGUI::SettingsAccess {
  int getWidth() const override { return 640; }
  int getHeight() const override { return 360; }
  int getActiveWidth() const override { return 640; }
  int getActiveHeight() const override { return 360; }
  int getRunCount() const override { return runs; }
  std::string getAdvertBaseUrl() const override { return base; }
  int runs = 2;
  std::string base;
};

std::string list(const std::string &splashes) {
  return "<?xml version=\"1.0\"?>\n<splashes>" + splashes + "</splashes>\n";
}

class SplashAdsTest : public ::testing::Test {
protected:
  // The environment variable is set before the path and log singletons are dropped, so their next
  // instances are created under the temporary folder.
  void SetUp() override {
    char pattern[] = "/tmp/ads_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    m_user = Paths::getInstance()->getUserFolder();
    PGUI::setSettings(&m_settings);
    // Runs on the server thread and reads m_files without a lock, so tests change the map only
    // while no request is under way. Paths not in the map get a 404.
    m_server.reset(new testnet::ScriptedServer([this](const std::string &path, const std::string &) {
      auto it = m_files.find(path);
      return it == m_files.end() ? Answer{testnet::httpAnswer(404, "")} : testnet::ok(it->second);
    }));
  }
  // The service and HTTP layer go first, while settings, server and window still exist. The server
  // must stop before the fixture's members die, since its script reads m_files. The log and paths
  // are dropped before their folder is removed.
  void TearDown() override {
    SplashAds::deleteInstance();
    WinHttpHelperManager::deleteInstance();
    PGUI::WinHttpHelper::setExtraTrustedCertificate("");
    PGUI::setSettings(nullptr);
    Timer::deleteInstance();
    m_server.reset();
    if (m_window) {
      Manager::deleteEngineWindow();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    std::system(("rm -rf '" + m_dir + "'").c_str());
  }
  // Pictures become textures, which need a renderer.
  void openWindow() {
    // If this fails, m_window stays null and TearDown leaves video alone. Once the pointer is set,
    // TearDown cleans up even when creating the game window fails.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Manager::createEngineWindow();
    m_window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
    ASSERT_TRUE(m_window->createGameWindow(64, 64, 32, true, "adverts"));
  }
  // Updates the service and the HTTP layer until the service stops waiting.
  int settle(SplashAds *ads) {
    // The cap of 3000 rounds turns a download that never ends into a failed state check instead of
    // a hanging test.
    int updates = 0;
    while ((ads->getState() == SplashAds::LIST_DOWNLOADING || ads->getState() == SplashAds::IMAGE_DOWNLOADING) &&
           updates < 3000) {
      WinHttpHelperManager::getInstance()->perform(1);
      WinHttpHelperManager::getInstance()->update();
      ads->update();
      ++updates;
    }
    return updates;
  }
  // A missing file reads as an empty string.
  std::string read(const std::string &name) {
    std::ifstream in(m_user + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Drops the live log before reading its file, then asks for the next one to append, so that line
  // counts taken earlier stay valid. The text up to the first space is cut: "12 no image data"
  // gives "no image data". A line without a space stays whole, because npos + 1 wraps to 0.
  std::vector<std::string> log() {
    DebugLog::deleteInstance();
    std::ifstream in(m_user + "debugfile.txt");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
      lines.push_back(line.substr(line.find(' ') + 1));
    DebugLog::setAppendOnNextOpen(true);
    return lines;
  }
  // Writes each counter as name:timesShown/runsSinceLastShown and a space, in the order the
  // service keeps them, so comparisons check the order too.
  std::string counters() {
    std::string out;
    for (const SplashCounter &c : SplashAds::getInstance()->getCounters())
      out += c.name + ":" + std::to_string(c.timesShown) + "/" + std::to_string(c.runsSinceLastShown) + " ";
    return out;
  }
  // A run that evaluates the list: a fresh service reads the counters and
  // chooses; a chosen advert is shown.
  std::string evaluatedRun(const std::string &listText) {
    // Deleting the instance forces the counters through the file between runs. No picture is
    // fetched: being in the download state is enough to count the advert as shown. Returns an
    // empty name when nothing was chosen.
    SplashAds::deleteInstance();
    SplashAds *ads = SplashAds::getInstance();
    ads->chooseAdvert(listText);
    const std::string chosen = ads->getChosenName();
    if (ads->getState() == SplashAds::IMAGE_DOWNLOADING)
      ads->recordShown();
    return chosen;
  }

  std::string m_dir;
  std::string m_user;
  AdvertSettings m_settings;
  // Keyed by request path with its leading slash.
  std::map<std::string, std::string> m_files;
  std::unique_ptr<testnet::ScriptedServer> m_server;
  KWindowSDL *m_window = nullptr;
};

// Values in the same tag are alternatives, so linux or mac admits a Linux client, while different
// tags must all hold in showonlywhen. Matching is case-sensitive, as "Munchora5" shows, and an
// empty rule element restricts nothing.
TEST_F(SplashAdsTest, TheRulesAdmitAnAdvertByTheClientsFacts) {
  struct Case {
    const char *rules;
    bool shown;
  } cases[] = {
      {"", true},
      {"<showonlywhen><os>mac</os></showonlywhen>", false},
      {"<showonlywhen><os>linux</os><os>mac</os></showonlywhen>", true},
      {"<showonlywhen><os>windows</os></showonlywhen>", false},
      {"<showonlywhen><game>munchora5</game><device>desktop</device><version>full</version>"
       "<internet>unknown</internet><store>steam</store></showonlywhen>",
       true},
      {"<showonlywhen><game>Munchora5</game></showonlywhen>", false},
      {"<showonlywhen></showonlywhen>", true},
      {"<dontshowwhen><store>steam</store></dontshowwhen>", false},
      {"<dontshowwhen><store>other</store><os>mac</os></dontshowwhen>", true},
      {"<dontshowwhen></dontshowwhen>", true},
      // Only the first of each counts.
      {"<showonlywhen></showonlywhen><showonlywhen><os>mac</os></showonlywhen>", true},
      {"<dontshowwhen></dontshowwhen><dontshowwhen><store>steam</store></dontshowwhen>", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rules);
    // Each case starts without counters, so no earlier one can influence the choice.
    std::remove((m_user + "splashads.xml").c_str());
    SplashAds::deleteInstance();
    SplashAds *ads = SplashAds::getInstance();
    ads->chooseAdvert(list(std::string("<splash splashname=\"a\" url=\"a.png\">") + c.rules + "</splash>"));
    EXPECT_EQ(ads->getChosenName(), c.shown ? "a" : "");
    // With no server address and no updates, a chosen advert simply stays in the download state.
    // Its counters remain empty as well, because only recordShown() adds them.
    EXPECT_EQ(ads->getState(), c.shown ? SplashAds::IMAGE_DOWNLOADING : SplashAds::NOTHING_TO_SHOW);
    // A refused advert counts nothing.
    EXPECT_EQ(counters(), "");
  }
}

// The first advert may appear twice, with three runs between. Run 1 shows it; in run 2 its count
// is 1, so "later" gets its turn; in run 3 the count is 2 and nothing is left. Run 4 finds 3 and
// shows it again. Runs 5 and 6 show nothing.
TEST_F(SplashAdsTest, ShowTimesAndFrequencyOverEvaluatedRuns) {
  const std::string text = list("<splash splashname=\"ad\" url=\"ad.png\" showtimes=\"2\" showfrequency=\"3\"/>"
                                "<splash splashname=\"later\" url=\"l.png\"/>");
  EXPECT_EQ(evaluatedRun(text), "ad");
  // Evaluation goes on past the chosen advert, so "later" gets a counter too. It stands first
  // because "ad" is added only when recorded as shown.
  EXPECT_EQ(counters(), "later:0/10000 ad:1/1 ");
  EXPECT_EQ(evaluatedRun(text), "later");
  EXPECT_EQ(counters(), "later:1/1 ad:1/2 ");
  EXPECT_EQ(evaluatedRun(text), "");
  EXPECT_EQ(counters(), "later:1/2 ad:1/3 ");
  EXPECT_EQ(evaluatedRun(text), "ad");
  EXPECT_EQ(counters(), "later:1/3 ad:2/1 ");
  EXPECT_EQ(evaluatedRun(text), "");
  EXPECT_EQ(evaluatedRun(text), "");
  EXPECT_EQ(counters(), "later:1/5 ad:2/3 ");
  // The counters live in the file.
  EXPECT_NE(read("splashads.xml").find("<splashshown name=\"ad\" timesshown=\"2\" runssincelastshown=\"3\" />"),
            std::string::npos);
}

// Covers truncated XML, a wrong root element, empty text and text that is not XML. The counter
// file is read more leniently: its root may have any name, and an entry without attributes becomes
// an empty name with zeros.
TEST_F(SplashAdsTest, ABadListChoosesNothingAndStillRewritesTheCounters) {
  const char *lists[] = {"<splashes><splash", "<other/>", "", "not xml at all"};
  for (const char *text : lists) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service reads it.
    std::ofstream(m_user + "splashads.xml") << "<anyroot><splashshown name=\"x\" timesshown=\"1\" "
                                               "runssincelastshown=\"4\"/><splashshown/></anyroot>";
    SplashAds::deleteInstance();
    SplashAds *ads = SplashAds::getInstance();
    EXPECT_EQ(counters(), "x:1/4 :0/0 ");
    ads->chooseAdvert(text);
    EXPECT_EQ(ads->getState(), SplashAds::NOTHING_TO_SHOW);
    const std::string file = read("splashads.xml");
    // The 15 characters are the whole root tag, so the foreign root has been replaced. The count
    // of 4 below is unchanged: a bad list does not age the counters.
    EXPECT_EQ(file.compare(0, 15, "<splashesshown>"), 0) << file;
    EXPECT_NE(file.find("name=\"x\" timesshown=\"1\" runssincelastshown=\"4\""), std::string::npos);
  }
}

TEST_F(SplashAdsTest, NothingIsRequestedOnTheFirstRunOrWithoutAnAddress) {
  struct Case {
    int runs;
    bool address;
  } cases[] = {{1, true}, {0, true}, {2, false}, {5, false}};
  for (const Case &c : cases) {
    m_settings.runs = c.runs;
    m_settings.base = c.address ? m_server->base() : "";
    SplashAds::deleteInstance();
    SplashAds *ads = SplashAds::getInstance();
    EXPECT_EQ(ads->getState(), SplashAds::IDLE);
    // Twenty rounds give a request that starts late the chance to show itself.
    for (int i = 0; i < 20; ++i) {
      WinHttpHelperManager::getInstance()->update();
      ads->update();
    }
    EXPECT_EQ(ads->getState(), SplashAds::IDLE);
  }
  // One server spans all four cases, so this single count covers them together.
  EXPECT_EQ(m_server->connections(), 0);
  // Without settings at all, nothing either.
  PGUI::setSettings(nullptr);
  SplashAds::deleteInstance();
  EXPECT_EQ(SplashAds::getInstance()->getState(), SplashAds::IDLE);
}

TEST_F(SplashAdsTest, TheChosenPictureDownloadsAndBecomesATexture) {
  openWindow();
  m_settings.base = m_server->base();
  m_files["/splash_release.xml"] =
      list("<splash splashname=\"no\" url=\"n.png\"><dontshowwhen><os>linux</os></dontshowwhen></splash>"
           "<splash splashname=\"yes\" url=\"pics/y.png\"><buttons>"
           "<button x1=\"1\" y1=\"2\" x2=\"30\" y2=\"40\" action=\"url\" url=\"http://127.0.0.1/x\"/>"
           "<button x1=\"5\" action=\"close\"/></buttons></splash>");
  // Padded past the 4,096 byte minimum, below which the service rejects a picture as corrupted.
  m_files["/pics/y.png"] = testads::padTo(testads::makePng(48, 24), 5000);
  // Creating the service already starts the list download, so the address and files have to be in
  // place by now.
  SplashAds *ads = SplashAds::getInstance();
  EXPECT_EQ(ads->getState(), SplashAds::LIST_DOWNLOADING);
  settle(ads);
  ASSERT_EQ(ads->getState(), SplashAds::IMAGE_READY);
  EXPECT_TRUE(ads->isImageReady());
  ASSERT_NE(ads->getImage(), nullptr);
  EXPECT_EQ(ads->getButtonCount(), 2);
  EXPECT_EQ(ads->getButton(0)->returnsToMenu, 0);
  EXPECT_EQ(ads->getButton(0)->x2, 30);
  EXPECT_EQ(ads->getButton(1)->returnsToMenu, 1);
  EXPECT_EQ(ads->getButton(2), nullptr);
  EXPECT_EQ(ads->getButton(-1), nullptr);
  // Recording the advert ends its readiness but not the picture's life; the texture goes only when
  // the splash is closed.
  ads->recordShown();
  EXPECT_FALSE(ads->isImageReady());
  ads->onSplashClosed();
  EXPECT_EQ(ads->getImage(), nullptr);
  EXPECT_EQ(ads->getState(), SplashAds::NOTHING_TO_SHOW);
  const std::vector<std::string> requests = m_server->requests();
  ASSERT_EQ(requests.size(), 2u);
  // The 17 characters reach the H of HTTP, which proves the path ends there and that the relative
  // picture address was joined to the base.
  EXPECT_EQ(requests[1].compare(0, 17, "GET /pics/y.png H"), 0);
}

TEST_F(SplashAdsTest, TheListAndPictureComeOverHttpsWithTheTestAuthority) {
  openWindow();
  testnet::TestCertificates certificates;
  // Must be set before the service is created, because its first request already needs the trust.
  PGUI::WinHttpHelper::setExtraTrustedCertificate(certificates.authorityPem());
  // Declared before the server, whose script reads it by reference: locals are destroyed in
  // reverse, so the server thread ends first.
  const std::string picture = testads::padTo(testads::makePng(32, 32), 4500);
  testnet::ScriptedServer secure(
      [&](const std::string &path, const std::string &) {
        return path == "/splash_release.xml" ? testnet::ok(list("<splash splashname=\"s\" url=\"s.png\"/>"))
                                             : testnet::ok(picture);
      },
      &certificates);
  m_settings.base = secure.base();
  SplashAds *ads = SplashAds::getInstance();
  settle(ads);
  EXPECT_EQ(ads->getState(), SplashAds::IMAGE_READY);
  EXPECT_EQ(secure.requests().size(), 2u);
}

// Each case stops at a different check: size, presence of data, decoding, then dimensions. The
// undecodable bytes number 6,000 so that they pass the size check and reach the decoder.
TEST_F(SplashAdsTest, PicturesAreCheckedBeforeTheyAreShown) {
  openWindow();
  const std::string good = testads::makePng(40, 20);
  ASSERT_LT(good.size(), 4095u);
  struct Case {
    const char *name;
    std::string path;
    std::string bytes;
    int state;
    const char *line;
  } cases[] = {
      {"4,095 bytes", "/p.png", testads::padTo(good, 4095), SplashAds::FAILED,
       "image from server too small - assume corrupted"},
      {"4,096 bytes", "/p.png", testads::padTo(good, 4096), SplashAds::IMAGE_READY, nullptr},
      {"empty", "/p.png", "", SplashAds::FAILED, "no image data"},
      {"undecodable", "/p.png", std::string(6000, 'z'), SplashAds::FAILED, "error decoding downloaded image"},
      {"wider than 4,096", "/p.png", testads::pngClaiming(4097, 10, 5000), SplashAds::FAILED,
       "downloaded image too large"},
      {"taller than 4,096", "/p.png", testads::pngClaiming(10, 5000, 5000), SplashAds::FAILED,
       "downloaded image too large"},
      {"missing", "/elsewhere.png", "", SplashAds::FAILED, nullptr},
  };
  m_settings.base = m_server->base();
  m_files["/splash_release.xml"] = list("<splash splashname=\"p\" url=\"p.png\"/>");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::remove((m_user + "splashads.xml").c_str());
    // Removes the previous picture; otherwise the missing case would be served the last one
    // instead of a 404.
    m_files.erase("/p.png");
    m_files[c.path] = c.bytes;
    SplashAds::deleteInstance();
    // Counted after the old service is gone and before the new one exists, so the lines beyond
    // this count belong to the current case.
    const size_t before = log().size();
    SplashAds *ads = SplashAds::getInstance();
    settle(ads);
    EXPECT_EQ(ads->getState(), c.state);
    EXPECT_EQ(ads->getImage() != nullptr, c.state == SplashAds::IMAGE_READY);
    std::vector<std::string> lines = log();
    lines.erase(lines.begin(), lines.begin() + (long)before);
    // A null line means the case makes no demand on the log.
    if (c.line) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
    }
  }
}

// Over plain HTTP a link must name the advert host itself; over HTTPS other hosts are accepted. In
// the link with an @, the part before it is user information and the host is other.example.
// Control characters, other schemes and an empty host fail either way.
TEST_F(SplashAdsTest, AdvertLinksMustStayWebAddressesOfTheAdvertHost) {
  // The prefix has 19 characters, so the path gets 2,029 and the full link exactly 2,048, the
  // longest accepted. One more letter is refused.
  const std::string longPath(2048 - std::string("http://127.0.0.1:1/").size(), 'a');
  struct Case {
    std::string link;
    bool overHttp;
    bool overHttps;
  } cases[] = {
      {"http://127.0.0.1:1/page", true, true},
      {"https://127.0.0.1:1/page?x=1", true, true},
      {"HTTP://127.0.0.1:1/", true, true},
      {"http://other.example/page", false, true},
      {"http://127.0.0.1:1@other.example/", false, true},
      {"javascript:alert(1)", false, false},
      {"file:///etc/passwd", false, false},
      {"http:///nohost", false, false},
      {"http://127.0.0.1:1/" + longPath, true, true},
      {"http://127.0.0.1:1/" + longPath + "a", false, false},
      {"http://127.0.0.1:1/a\nb", false, false},
      {"http://127.0.0.1:1/a\x7f", false, false},
      {"", false, false},
  };
  for (const char *base : {"http://127.0.0.1:1/", "https://127.0.0.1:1/"}) {
    // A first run requests nothing, so the service knows its base address without contacting it.
    m_settings.runs = 1;
    m_settings.base = base;
    SplashAds::deleteInstance();
    SplashAds *ads = SplashAds::getInstance();
    ASSERT_EQ(ads->getServerBaseUrl(), base);
    // The fifth character is ':' in "http:" and 's' in "https:".
    const bool clear = base[4] == ':';
    for (const Case &c : cases)
      EXPECT_EQ(ads->isAcceptableLink(c.link), clear ? c.overHttp : c.overHttps) << base << " " << c.link;
  }
}

TEST_F(SplashAdsTest, ListsAreBounded) {
  std::string many;
  for (int i = 0; i < 300; ++i)
    many += "<splash splashname=\"n" + std::to_string(i) + "\"><dontshowwhen><os>linux</os></dontshowwhen></splash>";
  // This advert has no rules and would be chosen, but it is number 301, beyond the first 256 that
  // are looked at.
  many += "<splash splashname=\"beyond\" url=\"b.png\"/>";
  SplashAds *ads = SplashAds::getInstance();
  ads->chooseAdvert(list(many));
  EXPECT_EQ(ads->getState(), SplashAds::NOTHING_TO_SHOW);

  std::string buttons;
  for (int i = 0; i < 40; ++i)
    buttons += "<button x1=\"" + std::to_string(i) + "\"/>";
  SplashAds::deleteInstance();
  ads = SplashAds::getInstance();
  ads->chooseAdvert(list("<splash splashname=\"b\" url=\"b.png\"><buttons>" + buttons + "</buttons></splash>"));
  EXPECT_EQ(ads->getButtonCount(), 32);

  // Passed-over adverts add counters only up to 256.
  std::string due;
  for (int i = 0; i < 300; ++i)
    due += "<splash splashname=\"d" + std::to_string(i) + "\"/>";
  SplashAds::deleteInstance();
  // Clears the counters left by the parts above, so the count below starts from zero.
  std::remove((m_user + "splashads.xml").c_str());
  ads = SplashAds::getInstance();
  ads->chooseAdvert(list("<splash splashname=\"first\" url=\"f.png\"/>" + due));
  EXPECT_EQ(ads->getCounters().size(), 255u); // d0 .. d254 of the first 256 adverts
  ads->recordShown();
  // Recording adds the chosen advert itself: 255 + 1 = 256.
  EXPECT_EQ(ads->getCounters().size(), 256u);
  SplashAds::deleteInstance();
  // A new instance reads all 256 back, so neither writing nor loading drops an entry at the limit.
  EXPECT_EQ(SplashAds::getInstance()->getCounters().size(), 256u);
}

} // namespace
