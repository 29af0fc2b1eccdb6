/*
 * Calls the global functions of the script host from Lua chunks and checks what they return and
 * what they change in the settings, the sound and music systems, the log and the play screen.
 * makeOptions() supplies the settings, and makePlayScreen() the players that the size, sound and
 * control functions look at. Several tests make the same calls with the settings, screen or sound
 * table absent, where they must do nothing or answer a default. TearDown removes the shared
 * objects so that one test does not see another's.
 */
#include "game/core/script/ScriptHostTestSupport.h"

#include <boost/make_shared.hpp>
#include <lua.hpp>

#include <string>
#include <vector>

#include "core/Options.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "core/script/BoundFunction.h"
#include "core/script/ScriptCoroutines.h"
#include "entity/ElementEntity.h"
#include "entity/looks/SinglePaperclipDynamic.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "online/HttpRequest.h"
#include "play/GameWindow.h"
#include "core/DisplayModes.h"
#include "text/Languages.h"

namespace {

// A play screen whose player count the test sets.
class ScriptTestGameWindow : public GameWindow {
public:
  // Kept apart from the list of players, so a test can change the count while the player objects
  // stay.
  void setNumPlayers(int count) { m_numPlayers = count; }
};

// A loaded sound that keeps the volume of every play.
class VolumeRecordingSound : public SoundEffect {
public:
  explicit VolumeRecordingSound(std::vector<float> *volumes) : m_volumes(volumes) { load(); }
  SoundSample *play(float volume, float) override {
    m_volumes->push_back(volume);
    return nullptr;
  }

private:
  // Borrowed from the test body, where the vector is a local. It is gone before TearDown runs, so
  // nothing may play the sound after the body ends.
  std::vector<float> *m_volumes;
};

class ScriptHostFunctionsTest : public ScriptHostFixture {
protected:
  // The play screen goes before the base fixture, because on deletion it gives up the script
  // globals tied to its runner. A test that deleted the screen itself has set the pointer to null,
  // which makes the delete here do nothing.
  void TearDown() override {
    delete m_gameWindow;
    m_gameWindow = nullptr;
    ScriptHostFixture::TearDown();
    SoundEffectSystem::deleteInstance();
    MusicSystem::deleteInstance();
    Options::deleteInstance();
    DisplayModes::deleteInstance();
  }

  // Settings over a 1920 x 1080 desktop, made before the host as at start-up.
  Options *makeOptions() {
    DisplayModes::createInstance(1920, 1080, {KDisplayMode{1920, 1080, 32, 60}, KDisplayMode{800, 600, 32, 60}});
    return Options::getInstance();
  }

  // A play screen with players of these areas.
  ScriptTestGameWindow *makePlayScreen(std::vector<double> areas) {
    // Overwrites the pointer without deleting an earlier screen, so a test that makes one per
    // round deletes it at the end of each round.
    m_gameWindow = new ScriptTestGameWindow();
    for (double area : areas) {
      auto player = boost::make_shared<ElementEntity>();
      player->setArea(area);
      m_gameWindow->addPlayer(player);
    }
    m_gameWindow->setNumPlayers((int)areas.size());
    return m_gameWindow;
  }

  double area(int player) { return m_gameWindow->getPlayer(player)->getArea(); }

  ScriptTestGameWindow *m_gameWindow = nullptr;
};

TEST_F(ScriptHostFunctionsTest, EveryHostGlobalIsBoundAsItsTableSays) {
  Options *options = makeOptions();
  ScriptManager *host = ScriptManager::getInstance();
  lua_State *s = L();
  // A marker address that no real object has. It keeps apart functions bound without a record from
  // those whose record holds a null object, such as reload.
  void *const plain = reinterpret_cast<void *>(1);
  struct Case {
    const char *name;
    void *object; // plain: no record
  } cases[] = {
      {"rotatePoint", plain},
      {"randomInt", plain},
      {"randomDouble", plain},
      {"distanceBetweenPoints", plain},
      {"intToFrancs", plain},
      {"intToCommaString", plain},
      {"DASSERT", plain},
      {"DEBUG_OUTPUT", plain},
      {"getDeltaT", Timer::getInstance()},
      {"getSpeed", Timer::getInstance()},
      {"setSpeed", Timer::getInstance()},
      {"getString", StringTable::getInstance()},
      {"printUnusedStrings", StringTable::getInstance()},
      {"getWidth", options},
      {"getHeight", options},
      {"setMusicVolume", options},
      {"getMusicVolume", options},
      {"getEffectiveControlMethod", options},
      {"getControlMethod", options},
      {"setControlMethod", options},
      {"isIOS", options},
      {"isSteamDeck", options},
      {"isIPad", options},
      {"isIPhone", options},
      {"is0_5DeviceByWindowSize", options},
      {"isThreeFingerTapPauseOnlyMode", options},
      {"isJapanese", options},
      {"isInternational", options},
      {"isFrench", options},
      {"getGraphicsQuality", options},
      {"setBloodOn", options},
      {"isSplitScreen", options},
      {"getNumLevelsPlayed", options},
      {"bigger", host},
      {"mult", host},
      {"getGooArea", host},
      {"resetPaperclipsForRecording", host},
      {"addSpecialEaten", host},
      {"levels", host},
      {"fps", host},
      {"printWebsite", host},
      {"angleDifference", host},
      {"normalizeVector", host},
      {"whatMusic", host},
      {"levelPlayDataWriteCSV", host},
      {"levelGrowthWriteCSV", host},
      {"ensurePlayerDamagerHasDamageSet", host},
      {"printImageMapCellUsage", host},
      {"playTestSong", host},
      {"isLua53", host},
      {"PellamAlert", host},
      {"cout", nullptr},
      {"reload", nullptr},
      {"load", nullptr},
      {"playSound", SoundEffectSystem::getInstance()},
      {"playSoundAtPos", SoundEffectSystem::getInstance()},
      {"printUnreferencedSounds", SoundEffectSystem::getInstance()},
  };
  EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), 57u);
  const int top = lua_gettop(s);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    lua_getglobal(s, c.name);
    ASSERT_TRUE(lua_iscfunction(s, -1));
    // Pushes the upvalue when there is one and nothing otherwise, which is why only the branch
    // with a record pops an extra value.
    const char *upvalue = lua_getupvalue(s, -1, 1);
    if (c.object == plain) {
      EXPECT_EQ(upvalue, nullptr);
    } else {
      ASSERT_NE(upvalue, nullptr);
      // The block's size is checked before the cast below, which would otherwise read whatever the
      // upvalue holds.
      ASSERT_EQ(lua_rawlen(s, -1), sizeof(BoundFunction));
      EXPECT_EQ(static_cast<BoundFunction *>(lua_touserdata(s, -1))->object, c.object);
      lua_pop(s, 1);
    }
    lua_pop(s, 1);
  }
  EXPECT_EQ(lua_gettop(s), top);
}

TEST_F(ScriptHostFunctionsTest, SettingsGlobalsReadAndKeepTheSettings) {
  Options *options = makeOptions();
  struct Case {
    const char *chunk;
    const char *result;
  } constants[] = {
      {"getWidth() > 0", "true"},
      {"isIOS()", "false"},
      {"isSteamDeck()", "false"},
      {"isIPad()", "false"},
      {"isIPhone()", "false"},
      {"is0_5DeviceByWindowSize()", "false"},
      {"isInternational()", "false"},
      {"isJapanese()", "false"},
      {"isFrench()", "false"},
      {"getGraphicsQuality()", "100.0"},
      {"setBloodOn(true)", "nil"},
      {"isSplitScreen()", "false"},
  };
  for (const Case &c : constants)
    EXPECT_EQ(eval(c.chunk), c.result) << c.chunk;
  EXPECT_EQ(eval("getWidth() == " + std::to_string(options->getWidth())), "true");
  EXPECT_EQ(eval("getHeight() == " + std::to_string(options->getHeight())), "true");
  EXPECT_EQ(eval("getNumLevelsPlayed() == " + std::to_string(options->getNumLevelsPlayed())), "true");

  // The volume is held to at most 1, so 1.5 reads back as 1.0.
  run("setMusicVolume(1.5)");
  EXPECT_EQ(eval("getMusicVolume()"), "1.0");
  // Text that is no number counts as 0, so it sets the volume to 0 rather than leaving it alone.
  run("setMusicVolume('loud')");
  EXPECT_DOUBLE_EQ(options->getMusicVolume(), 0.0);

  run("setControlMethod('trackpad')");
  EXPECT_EQ(options->getControlMethod(), CONTROL_TRACKPAD);
  EXPECT_EQ(eval("getControlMethod()"), "trackpad");
  EXPECT_EQ(eval("getEffectiveControlMethod()"), "trackpad");
  EXPECT_EQ(eval("isThreeFingerTapPauseOnlyMode()"), "true");
  // Two players on the play screen steer with mouse and keyboard.
  makePlayScreen({1.0, 1.0});
  EXPECT_EQ(eval("getEffectiveControlMethod()"), "mousekeyboard");
  EXPECT_EQ(eval("isThreeFingerTapPauseOnlyMode()"), "false");
  // The chosen method is kept; the two players change only the method in effect.
  EXPECT_EQ(eval("getControlMethod()"), "trackpad");
  // Both player objects are still there, so it is the count that decides.
  m_gameWindow->setNumPlayers(1);
  EXPECT_EQ(eval("getEffectiveControlMethod()"), "trackpad");

  // A missing name is an unknown one.
  run("setControlMethod()");
  // An unknown name does not keep the earlier choice: trackpad gives way to the accelerometer, and
  // a table in place of a name does the same.
  EXPECT_EQ(options->getControlMethod(), CONTROL_ACCELEROMETER);
  run("setControlMethod({})");
  EXPECT_EQ(options->getControlMethod(), CONTROL_ACCELEROMETER);
}

TEST_F(ScriptHostFunctionsTest, SettingsGlobalsWithoutSettingsKeepNothing) {
  // No makeOptions() here, so these readers answer nil and the setters have nothing to write to.
  EXPECT_EQ(eval("getWidth()"), "nil");
  EXPECT_EQ(eval("getMusicVolume()"), "nil");
  run("setMusicVolume(0.5) setControlMethod('touch')");
  EXPECT_EQ(Options::peekInstance(), nullptr);
  EXPECT_EQ(eval("getControlMethod()"), "mousekeyboard");
  EXPECT_EQ(eval("isThreeFingerTapPauseOnlyMode()"), "false");
}

TEST_F(ScriptHostFunctionsTest, SizeFunctionsActOnTheChosenPlayers) {
  struct Case {
    const char *chunk;
    // Areas start at 2 and 5. bigger() multiplies by 3, mult() by its first argument; the player
    // index comes next, and leaving it out means both players. The index is rounded, so 0.6 is
    // player 1, numeric text such as '1' is converted, and 5 matches nobody. A factor that is no
    // number is 0, so mult('many') brings both areas to 0.
    double first, second;
  } cases[] = {
      {"bigger()", 6.0, 15.0},
      {"bigger(1)", 2.0, 15.0},
      {"bigger(0.6)", 2.0, 15.0},
      {"bigger(5)", 2.0, 5.0},
      {"bigger('1')", 2.0, 15.0},
      {"mult(2, 0)", 4.0, 5.0},
      {"mult(0.5)", 1.0, 2.5},
      {"mult('many')", 0.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chunk);
    makePlayScreen({2.0, 5.0});
    run(c.chunk);
    EXPECT_DOUBLE_EQ(area(0), c.first);
    EXPECT_DOUBLE_EQ(area(1), c.second);
    // Cheated even when no player matched.
    EXPECT_TRUE(m_gameWindow->getCheated());
    delete m_gameWindow;
    m_gameWindow = nullptr;
  }
}

TEST_F(ScriptHostFunctionsTest, PlayScreenQueriesAnswerZeroWithoutTheirPlayer) {
  EXPECT_EQ(eval("getGooArea()"), "0.0");
  run("bigger() mult(2) addSpecialEaten(3) resetPaperclipsForRecording()");

  makePlayScreen({2.0, 5.0});
  // The index is rounded here too, but a missing or non-numeric one means player 0, not everyone:
  // 'x' gives 2.0. An index outside the list, -1 or 5, gives 0.0.
  struct Case {
    const char *chunk;
    const char *result;
  } cases[] = {
      {"getGooArea()", "2.0"},   {"getGooArea(1)", "5.0"}, {"getGooArea(0.6)", "5.0"},
      {"getGooArea(5)", "0.0"},  {"getGooArea(-1)", "0.0"}, {"getGooArea('x')", "2.0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(eval(c.chunk), c.result) << c.chunk;

  // Rounded to 3 and added to both counts read below.
  run("addSpecialEaten(2.6)");
  EXPECT_EQ(m_gameWindow->getSpecialEaten(), 3);
  EXPECT_EQ(m_gameWindow->getSubLevelSpecialEaten(), 3);
  // A negative or missing amount adds nothing, so the count does not go down.
  run("addSpecialEaten(-4) addSpecialEaten()");
  EXPECT_EQ(m_gameWindow->getSpecialEaten(), 3);
}

TEST_F(ScriptHostFunctionsTest, PaperclipsAreLaidOutForTheFirstPlayersWidth) {
  makePlayScreen({2.0});
  run("resetPaperclipsForRecording()");
  boost::shared_ptr<ElementEntity> player = m_gameWindow->getPlayer(0);
  VisualRepPaperclipBall *ball = new VisualRepPaperclipBall();
  player->addVisualRep(ball);
  player->setMoveModePaperclipBall();
  ASSERT_EQ(player->getPaperclipBallRep(), ball);
  run("resetPaperclipsForRecording()");
  // The 19 starting paperclips, each 0.7 widths long; a second call adds
  // 19 more.
  ASSERT_EQ(ball->getDynamicCount(), 19);
  EXPECT_DOUBLE_EQ(ball->getDynamic(0).getScale(), 0.7 * player->getWidth());
  run("resetPaperclipsForRecording()");
  EXPECT_EQ(ball->getDynamicCount(), 38);
}

TEST_F(ScriptHostFunctionsTest, ArithmeticGlobalsWrapAndNormalise) {
  struct Case {
    // angleDifference takes off or adds one full turn, not several: 350 - 10 = 340 becomes -20,
    // but 600 becomes 240 and not -120. normalizeVector returns 0 0 for a vector that is nearly
    // zero or not a number, and divides by the length otherwise: 3, 4 over 5 is 0.6, 0.8.
    // select('#', ...) counts the results, so 0 means that nothing is returned, not even nil.
    const char *chunk;
    const char *result;
  } cases[] = {
      {"angleDifference(350, 10)", "-20.0"},
      {"angleDifference(10, 350)", "20.0"},
      {"angleDifference(600, 0)", "240.0"},
      {"angleDifference(-600, 0)", "-240.0"},
      {"angleDifference(90)", "90.0"},
      {"table.concat({normalizeVector(0, 0.00005)}, ' ')", "0.0 0.0"},
      {"table.concat({normalizeVector(3, 4)}, ' ')", "0.6 0.8"},
      {"table.concat({normalizeVector(0/0, 1)}, ' ')", "0.0 0.0"},
      {"select('#', normalizeVector())", "2"},
      {"isLua53()", "1.0"},
      {"select('#', DASSERT(false))", "0"},
      {"select('#', DEBUG_OUTPUT('x'))", "0"},
      {"select('#', levelPlayDataWriteCSV(1))", "0"},
      {"select('#', levelGrowthWriteCSV())", "0"},
      {"select('#', ensurePlayerDamagerHasDamageSet())", "0"},
      {"select('#', printImageMapCellUsage({}))", "0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(eval(c.chunk), c.result) << c.chunk;
}

TEST_F(ScriptHostFunctionsTest, AnAlertLogsItsLastArgumentWhenItIsText) {
  struct Case {
    const char *chunk;
    // Only the last argument counts: a table there silences the alert though text stands before
    // it. A number passes as text, as Lua converts it.
    const char *line; // nullptr: none
  } cases[] = {
      {"PellamAlert('first', 'second')", "Lua alert: second"},
      {"PellamAlert(7)", "Lua alert: 7"},
      {"PellamAlert('text', {})", nullptr},
      {"PellamAlert()", nullptr},
      {"PellamAlert(nil)", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chunk);
    const size_t before = logLines().size();
    run(c.chunk);
    std::vector<std::string> lines = logLinesSince(before);
    if (c.line) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.line);
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST_F(ScriptHostFunctionsTest, ATestSongPlaysOnlyASongOfTheTable) {
  MusicSystem *music = MusicSystem::getInstance();
  EXPECT_EQ(eval("whatMusic()"), "none");
  // The id is rounded, 3.4 to 3, and ids run from 0 for song_a to 7 for song_h, so song_d plays.
  // The second argument becomes the volume.
  run("playTestSong(3.4, 0.25)");
  EXPECT_EQ(eval("whatMusic()"), "song_d");
  EXPECT_TRUE(music->isCurrentSongLooping());
  EXPECT_DOUBLE_EQ(music->getVolume(), 0.25);
  // Ids off either end leave song 3 playing; 7.5 rounds to 8, one past the last.
  for (const char *chunk : {"playTestSong(8, 0.5)", "playTestSong(7.5, 0.5)", "playTestSong(-1, 0.5)"}) {
    run(chunk);
    EXPECT_EQ(music->getCurrentSongId(), 3) << chunk;
  }
  // A non-number is id 0.
  run("playTestSong('x', 1)");
  EXPECT_EQ(eval("whatMusic()"), "song_a");
  EXPECT_EQ(songName(8), "none");
  EXPECT_EQ(songIdFromName("song_h"), 7);
  EXPECT_EQ(songIdFromName("Song_h"), -1);
}

TEST_F(ScriptHostFunctionsTest, SoundsPlayByNameAndFadeWithTheDistanceToTheNearestPlayer) {
  std::vector<float> volumes;
  SoundEffectSystem::getInstance()->addSound("hit", new VolumeRecordingSound(&volumes));
  struct Case {
    // playSoundAtPos takes a place, a volume and a reach. Past the reach the volume falls as reach
    // / distance: 0.5 x 250 / 500 = 0.25. With the reach left out, 1000 away gives 0.333, which
    // fits a reach of 333, and 100 away is still at full volume. At distance 0 a reach of 0 keeps
    // the volume, and a negative reach gives 0, not a negative volume. Without a play screen the
    // distance does not count.
    const char *chunk;
    bool playScreen;
    std::vector<float> played;
  } cases[] = {
      {"playSound('hit')", false, {1.0f}},
      {"playSound('hit', 0.5)", false, {0.5f}},
      {"playSound('hit', 'loud')", false, {1.0f}},
      {"playSound('miss') playSound() playSound({})", false, {}},
      {"playSoundAtPos('hit', 1000, 0)", false, {1.0f}},
      {"playSoundAtPos('hit', 1000, 0)", true, {0.333f}},
      {"playSoundAtPos('hit', 0, -500, 0.5, 250)", true, {0.25f}},
      {"playSoundAtPos('hit', 100, 0, 0.8)", true, {0.8f}},
      {"playSoundAtPos('hit', 0, 0, 0.8, 0)", true, {0.8f}},
      {"playSoundAtPos('hit', 1000, 0, 1, -5)", true, {0.0f}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chunk);
    volumes.clear();
    if (c.playScreen)
      makePlayScreen({1.0});
    run(c.chunk);
    ASSERT_EQ(volumes.size(), c.played.size());
    for (size_t i = 0; i < volumes.size(); ++i)
      EXPECT_NEAR(volumes[i], c.played[i], 1e-6);
    delete m_gameWindow;
    m_gameWindow = nullptr;
  }

  // The globals reach the table there is now, or none.
  SoundEffectSystem::deleteInstance();
  run("playSound('hit') playSoundAtPos('hit', 0, 0) printUnreferencedSounds()");
  EXPECT_FALSE(SoundEffectSystem::hasInstance());
  std::vector<float> later;
  // A table made after the host: the name is looked up in it, not in the deleted one.
  SoundEffectSystem::getInstance()->addSound("hit", new VolumeRecordingSound(&later));
  run("playSound('hit', 0.3)");
  EXPECT_EQ(later, std::vector<float>{0.3f});
}

TEST_F(ScriptHostFunctionsTest, UnreferencedSoundFilesAreLoggedByName) {
  // Files count as used by the voices' files, not by the effects' names.
  SoundEffect *hit = new SoundEffect();
  // The file hit is used by an effect called other, while the effect called unused has no file, so
  // unused.ogg is reported.
  hit->addSample("hit", 1.0f);
  SoundEffectSystem::getInstance()->addSound("other", hit);
  SoundEffectSystem::getInstance()->addSound("unused", new SoundEffect());
  const std::string folder = Paths::getInstance()->getSoundsFolder();
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
  for (const char *file : {"hit.ogg", "unused.ogg", "abc"})
    std::ofstream(folder + file) << "x";
  const size_t before = logLines().size();
  run("printUnreferencedSounds()");
  std::vector<std::string> lines = logLinesSince(before);
  // Names are logged without their extension. abc is shorter than .ogg and comes out as an empty
  // name.
  EXPECT_EQ(lines, (std::vector<std::string>{"haven't used ", "haven't used unused"}));
}

// A request that answers from its script of statuses, one per poll.
class FakeHttpRequest : public HttpRequest {
public:
  // Static because printWebsite makes the request itself through the maker, so the test has no
  // object to set up or look at.
  static std::vector<int> statuses;
  static std::string answer;
  static std::vector<std::string> posted; // address, body, mode
  static int made;

  FakeHttpRequest() { ++made; }
  void post(const std::string &url, const std::string &body, int mode) override {
    posted = {url, body, std::to_string(mode)};
  }
  int getStatus() const override {
    // Each poll moves one status on. When the list runs out its last status repeats, so the lists
    // in these tests end in SUCCEEDED or FAILED; one ending in PENDING would stay pending for
    // good.
    if (m_poll < statuses.size())
      return statuses[m_poll++];
    return statuses.empty() ? FAILED : statuses.back();
  }
  std::string getResponseText() const override { return answer; }

private:
  mutable size_t m_poll = 0;
};
std::vector<int> FakeHttpRequest::statuses;
std::string FakeHttpRequest::answer;
std::vector<std::string> FakeHttpRequest::posted;
int FakeHttpRequest::made = 0;

HttpRequest *makeFakeHttpRequest() { return new FakeHttpRequest(); }

class PrintWebsiteTest : public ScriptHostFunctionsTest {
protected:
  void SetUp() override {
    ScriptHostFunctionsTest::SetUp();
    // Static values outlive a test, so the count and the posted request are cleared; statuses and
    // answer are set by the tests that need them.
    FakeHttpRequest::made = 0;
    FakeHttpRequest::posted.clear();
    ScriptManager::setHttpRequestMaker(makeFakeHttpRequest);
  }
  void TearDown() override {
    // The maker is static as well and would otherwise pass the fake on to later tests.
    ScriptManager::setHttpRequestMaker(nullptr);
    ScriptHostFunctionsTest::TearDown();
  }
};

TEST_F(PrintWebsiteTest, TheAnswerIsTheBodyOfASucceededRequestOnly) {
  struct Case {
    // A pending request is polled again until it ends. A failed one gives an empty string although
    // the fake has a text to offer.
    std::vector<int> statuses;
    const char *result;
  } cases[] = {
      {{HttpRequest::SUCCEEDED}, "answer text"},
      {{HttpRequest::PENDING, HttpRequest::PENDING, HttpRequest::SUCCEEDED}, "answer text"},
      {{HttpRequest::FAILED}, ""},
      {{HttpRequest::PENDING, HttpRequest::FAILED}, ""},
  };
  FakeHttpRequest::answer = "answer text";
  for (const Case &c : cases) {
    FakeHttpRequest::statuses = c.statuses;
    EXPECT_EQ(eval("printWebsite('http://example.invalid/x')"), c.result);
  }
  EXPECT_EQ(FakeHttpRequest::made, 4);
}

TEST_F(PrintWebsiteTest, TheAddressKeepsItsSchemeAndTheBodyIsTheSetting) {
  FakeHttpRequest::statuses = {HttpRequest::SUCCEEDED};
  // No settings exist yet, so the body is the default text.
  run("printWebsite('https://example.invalid/check')");
  EXPECT_EQ(FakeHttpRequest::posted,
            (std::vector<std::string>{"https://example.invalid/check", Options::defaultWebsiteRequestText(), "0"}));
  EXPECT_EQ(std::string(Options::defaultWebsiteRequestText()).size(), 29u);

  // options.xml may hold another text.
  ASSERT_EQ(std::system(("mkdir -p '" + Paths::getInstance()->getUserFolder() + "'").c_str()), 0);
  // The temporary stream closes at the end of this statement, so the file is complete before
  // makeOptions() makes the settings.
  std::ofstream(Paths::getInstance()->getUserFolder() + "options.xml")
      << "<?xml version=\"1.0\"?>\n<options websiterequest=\"other@text\"/>\n";
  makeOptions();
  run("printWebsite()");
  EXPECT_EQ(FakeHttpRequest::posted, (std::vector<std::string>{"", "other@text", "0"}));
}

TEST_F(ScriptHostFunctionsTest, RunnerGlobalsFollowTheLivePlayScreen) {
  makePlayScreen({});
  ScriptCoroutines *runner = m_gameWindow->getScriptRunner();
  ASSERT_NE(runner, nullptr);
  run("setScriptVariable('a', 'kept')");
  ScriptValue value;
  ASSERT_TRUE(runner->getVariable("a", value));
  EXPECT_EQ(value.text, "kept");

  // A screen made later takes the globals over; the older going leaves them.
  ScriptTestGameWindow *older = m_gameWindow;
  // The new screen must exist before the old one is deleted; the other way round would not show
  // whether the old one takes the globals with it.
  m_gameWindow = new ScriptTestGameWindow();
  delete older;
  run("setScriptVariable('b', 2)");
  ASSERT_TRUE(m_gameWindow->getScriptRunner()->getVariable("b", value));

  delete m_gameWindow;
  m_gameWindow = nullptr;
  // With no play screen left these calls do nothing, and reading a variable gives nil.
  run("activateScript('nothing') activateScriptMessage('nothing') setScriptVariable('a', 1)");
  EXPECT_EQ(eval("getScriptVariable('b')"), "nil");
}

TEST_F(ScriptHostFunctionsTest, TheLevelStartClearsAndStartsTheLevelScripts) {
  makePlayScreen({});
  // The screen's HUD loads its fonts, and says so.
  const size_t logAtStart = logLines().size();
  run("frames, multi = 0, 0\n"
      "function office_multilevelscript() multi = multi + 1 end\n"
      "function office_1_levelscript() while true do frames = frames + 1 coroutine.yield() end end");
  ScriptCoroutines *runner = m_gameWindow->getScriptRunner();
  ScriptableEntities::getInstance()->incrementCreatedCount();
  // The script started with activateScript keeps a slot because it yields; the message waits in
  // the queue until an update starts it.
  run("activateScript('office_1_levelscript') activateScriptMessage('office_multilevelscript')");
  EXPECT_EQ(runner->getSlotCount(), 1);

  m_gameWindow->clearLevelScripts();
  EXPECT_EQ(runner->getSlotCount(), 0);
  EXPECT_EQ(runner->getMessageCount(), 0);
  EXPECT_EQ(ScriptableEntities::getInstance()->getCreatedCount(), 0);

  run("frames, multi = 0, 0");
  // The function names are built from these two: office with _multilevelscript and office_1 with
  // _levelscript. Both start at once, the second running up to its first yield.
  m_gameWindow->startLevelScripts("office", "office_1");
  EXPECT_EQ(eval("multi"), "1");
  EXPECT_EQ(eval("frames"), "1");
  for (int frame = 0; frame < 3; ++frame)
    m_gameWindow->updateLevelScripts();
  EXPECT_EQ(eval("frames"), "4");
  // Messages start after the resumes of the same frame.
  run("activateScriptMessage('office_multilevelscript')");
  m_gameWindow->updateLevelScripts();
  EXPECT_EQ(eval("multi .. ' ' .. frames"), "2 5");

  // Levels without scripts start nothing.
  m_gameWindow->clearLevelScripts();
  // No functions exist for these names, and their absence is not logged.
  m_gameWindow->startLevelScripts("plain", "plain_1");
  EXPECT_EQ(runner->getSlotCount(), 0);
  EXPECT_TRUE(logLinesSince(logAtStart).empty());
}

} // namespace
