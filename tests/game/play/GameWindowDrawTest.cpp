/*
 * Checks what the play screen draws and in which order, which renderer takes over during a
 * sub-level change, and where the split-screen divider lands. RecordingPlayScreen overrides the
 * drawing hooks to write words into a log, so a whole frame is compared with one string, most of
 * it built by passes. The transition test instead runs the real renderers and reads the
 * visibilities they leave on the cameras, and the divider test reads pixels from a software
 * canvas. Options, DisplayModes and the other singletons are shared by the whole process, so both
 * fixtures build them up and delete them around each test.
 */
#include "play/GameWindow.h"

#include "generic/KGraphicTestFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "world/Camera.h"
#include "play/TransitionRenderer.h"
#include "core/Cheats.h"
#include "core/DisplayModes.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

using namespace graphictest;

namespace {

// A multi-level a quarter of the way through its change of sub-level.
class ChangingMultiLevel : public MultiLevel {
public:
  // A change lasts 0.5 s, so 0.125 s gives the progress of 0.25 that drawTransition expects.
  ChangingMultiLevel() : MultiLevel(nullptr) {
    m_inTransition = true;
    m_transitionTime = 0.125;
  }
};

// Two empty sub-levels, the second current, a fifth of the way through the
// change from the first.
class TwoRoomChange : public MultiLevel {
public:
  // With index 1 current, level 0 is the outgoing one, which the transition camera has to show.
  // The time of 0.1 s out of 0.5 s gives progress 0.2.
  TwoRoomChange() : MultiLevel(nullptr) {
    m_levels.push_back(new Level());
    m_levels.push_back(new Level());
    m_currentIndex = 1;
    m_inTransition = true;
    m_transitionTime = 0.1;
  }
};

class ChangingPlayScreen : public GameWindow {
public:
  ChangingPlayScreen() {
    m_cameras.push_back(new Camera());
    m_multiLevel = new TwoRoomChange();
    // The visibilities expected from this screen belong to the renderer of world type 1; another
    // type may fade its passes differently.
    m_worldType = 1;
  }
};

// Writes down, one word each, the passes the drawing asks for ("P1.3":
// camera 1's pass 3, "@0" after it when that camera is faded out), the
// transitions ("T5:0.3": world 5's renderer, camera 0's pass 3) and the
// other steps ("arrows-1", "injury0", "hud" ...).
class RecordingPlayScreen : public GameWindow {
public:
  std::string log;

  void addCamera() { m_cameras.push_back(new Camera()); }
  void setWorldType(int type) { m_worldType = type; }
  void startChange() { m_multiLevel = new ChangingMultiLevel(); }

  void drawPass(Camera *camera, int pass) override {
    std::string word = "P" + std::to_string(cameraIndex(camera)) + "." + std::to_string(pass);
    // The mark is taken from the visibility at the moment of the call, so the log shows that a
    // faded-out camera is still sent through its passes.
    if (camera->getVisibility() <= 0.0001)
      word += "@0";
    add(word);
  }

protected:
  void drawStep(DrawStep step, int index, const ViewTransform &) override {
    // The step's value is the index into this table, so the names must stand in the order of the
    // DrawStep enum, and a new step needs its name at the same place. The hud is written without
    // an index because it belongs to the whole screen.
    static const char *const names[] = {"particles", "arrows", "developer", "injury",
                                        "warning",   "popups", "shapes",    "hud"};
    add(step == HUD ? std::string("hud") : names[step] + std::to_string(index));
  }
  void drawTransition(const TransitionRenderer &renderer, double progress, Camera *camera,
                      int pass) override {
    // The renderer is recognised by its address. One that matches none of the types 0 to 6 stays
    // -1, which is how the fallback for other world types appears in the log.
    int world = -1;
    for (int w = 0; w <= 6; ++w)
      if (&renderer == &TransitionRenderer::forWorldType(w))
        world = w;
    EXPECT_DOUBLE_EQ(progress, 0.25);
    add("T" + std::to_string(world) + ":" + std::to_string(cameraIndex(camera)) + "." +
        std::to_string(pass));
  }

private:
  int cameraIndex(const Camera *camera) const {
    for (size_t i = 0; i < m_cameras.size(); ++i)
      if (m_cameras[i] == camera)
        return (int)i;
    // A camera outside the list, such as the transition camera, would appear as -1 and make the
    // comparison fail.
    return -1;
  }
  void add(const std::string &word) {
    if (!log.empty())
      log += ' ';
    log += word;
  }
};

// The words of passes first..last of one camera, as drawPass or a
// transition renderer writes them.
std::string passes(int camera, int first, int last, const std::string &prefix = "P",
                   const std::string &suffix = "") {
  // For example passes(1, 0, 2) gives "P1.0 P1.1 P1.2". There is no space at either end, so
  // callers put their own between the parts.
  std::string words;
  for (int pass = first; pass <= last; ++pass) {
    if (!words.empty())
      words += ' ';
    words += prefix + std::to_string(camera) + "." + std::to_string(pass) + suffix;
  }
  return words;
}

class GameWindowDrawTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/gamewindow_drawXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    // The data folder is redirected before Options is first asked for, so that saved settings of
    // the user play no part in the tests.
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    DisplayModes::createInstance(1920, 1080, {KDisplayMode{1920, 1080, 32, 60}});
    ASSERT_EQ(Options::getInstance()->getWidth(), 1920);
  }
  void TearDown() override {
    // Cheats is not deleted here, so the flag one test sets is put back by hand for the tests
    // after it.
    Cheats::getInstance()->debugDrawWater = false;
    Options::deleteInstance();
    DisplayModes::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    // The folder is removed last, when the singletons that may use files in it are gone.
    std::string command = "rm -rf '" + dir + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  static void setSplit(bool split, bool horizontal, bool showPoints) {
    Options *options = Options::getInstance();
    options->setSavedSplitScreen(split);
    options->setSavedSplitScreenHorizontal(horizontal);
    options->applyDisplayChoice();
    options->setShowPoints(showPoints);
    // The active size is that of one view: halves side by side are 960 x 1080, halves one above
    // the other 1920 x 540. It is set after applyDisplayChoice so that this value is the one that
    // stands.
    options->setActiveWidth(split && !horizontal ? 960 : 1920);
    options->setActiveHeight(split && horizontal ? 540 : 1080);
  }
  std::string dir;
};

TEST_F(GameWindowDrawTest, OneViewDrawsItsPassesInOrderThenOverlaysAndTheHud) {
  setSplit(false, false, true);
  RecordingPlayScreen screen;
  screen.addCamera();
  screen.draw();
  // With one view there is no particles step, the arrows get index -1, and the hud comes between
  // the injury and the warning instead of at the end.
  EXPECT_EQ(screen.log, passes(0, 0, 13) + " arrows-1 P0.14 injury0 hud warning0 popups0 shapes0");
}

TEST_F(GameWindowDrawTest, SplitViewsDrawTheParticlesAgainAndTheirOwnPlayersOverlays) {
  struct Case {
    bool showPoints;
    // With points shown, each view draws its own popups and the hud closes the frame. Without them
    // the popups are drawn once, with index 0, after the hud.
    const char *tail;
  } cases[] = {{true, " hud"}, {false, " hud popups0"}};
  for (const Case &c : cases) {
    setSplit(true, false, c.showPoints);
    RecordingPlayScreen screen;
    screen.addCamera();
    screen.addCamera();
    screen.draw();
    const std::string popups0 = c.showPoints ? " popups0" : "";
    const std::string popups1 = c.showPoints ? " popups1" : "";
    EXPECT_EQ(screen.log, passes(0, 0, 13) + " particles0 arrows0 P0.14 injury0 warning0" +
                              popups0 + " shapes0 " + passes(1, 0, 13) +
                              " particles1 arrows1 P1.14 injury1 warning1" + popups1 +
                              " shapes1" + c.tail)
        << c.showPoints;
  }
}

TEST_F(GameWindowDrawTest, AFadedOutCameraStillGetsItsOverlaysAndTheDeveloperOverlayFollowsTheFlag) {
  setSplit(false, false, true);
  Cheats::getInstance()->debugDrawWater = true;
  RecordingPlayScreen screen;
  screen.addCamera();
  screen.getCamera(0)->setVisibility(0.0);
  screen.draw();
  EXPECT_EQ(screen.log, passes(0, 0, 13, "P", "@0") +
                            " arrows-1 P0.14@0 developer0 injury0 hud warning0 popups0 shapes0");
}

TEST_F(GameWindowDrawTest, DuringAChangeEveryPassGoesToTheRendererOfTheWorldType) {
  setSplit(true, true, true);
  // Types -1 and 9 lie outside 0 to 6 and must both reach the fallback renderer; 0 and 6 are the
  // ends of the range.
  for (int world : {-1, 0, 3, 6, 9}) {
    RecordingPlayScreen screen;
    screen.addCamera();
    screen.addCamera();
    screen.setWorldType(world);
    screen.startChange();
    screen.draw();
    const std::string renderer = "T" + std::to_string(world >= 0 && world <= 6 ? world : -1) + ":";
    EXPECT_EQ(screen.log, passes(0, 0, 13, renderer) + " particles0 arrows0 " + renderer +
                              "0.14 injury0 warning0 popups0 shapes0 " +
                              passes(1, 0, 13, renderer) + " particles1 arrows1 " + renderer +
                              "1.14 injury1 warning1 popups1 shapes1 hud")
        << world;
  }
}

// The renderers' visibilities land on the real cameras: the incoming ones on
// the pass camera, which is whole again after each pass, the outgoing ones
// on the transition camera, which keeps its last.
TEST_F(GameWindowDrawTest, ATransitionSetsThePassAndTransitionCamerasVisibilities) {
  setSplit(false, false, true);
  ChangingPlayScreen screen;
  Camera *camera = screen.getCamera(0);
  // This gives the transition camera the outgoing level, so it has to run before the first pass is
  // drawn.
  screen.prepareTransitionView(camera);
  EXPECT_EQ(screen.getTransitionCamera().getLevel(), screen.getMultiLevel()->getLevel(0));
  struct Case {
    int pass;
    double outgoing;
  } cases[] = {{3, 0.75}, {12, 0.8}, {0, 1.0 - 0.1 / 0.9}, {14, 0.8}};
  for (const Case &c : cases) {
    screen.drawPassOrTransition(camera, c.pass);
    EXPECT_DOUBLE_EQ(camera->getVisibility(), 1.0) << c.pass;
    EXPECT_NEAR(screen.getTransitionCamera().getVisibility(), c.outgoing, 1e-12) << c.pass;
  }
}

TEST(GameWindowTransitionCurves, FadeInFadeOutAndEarlyFade) {
  struct Case {
    double progress, in, out, early;
  } cases[] = {{0.0, 0, 1, 1},     {0.05, 0, 1, 1},  {0.1, 0, 1, 1},
               {0.55, 0.25, 1, 0.5}, {0.7, 0.5, 0.75, 1.0 / 3.0}, {1.0, 1, 0, 0}};
  for (const Case &c : cases) {
    EXPECT_NEAR(GameWindow::transitionFadeIn(c.progress), c.in, 1e-12) << c.progress;
    EXPECT_NEAR(GameWindow::transitionFadeOut(c.progress), c.out, 1e-12) << c.progress;
    EXPECT_NEAR(GameWindow::transitionEarlyFade(c.progress), c.early, 1e-12) << c.progress;
  }
}

// The play screen's drawing on the software renderer with nothing in the
// views: only the divider bar between the halves shows.
class GameWindowDividerTest : public PictureFixture {
protected:
  void SetUp() override {
    // The base class comes first because the folder used on the next line is its own.
    PictureFixture::SetUp();
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    DisplayModes::createInstance(1920, 1080, {KDisplayMode{1920, 1080, 32, 60}});
    ASSERT_EQ(Options::getInstance()->getWidth(), 1920);
  }
  void TearDown() override {
    Shapes::deleteInstance();
    Options::deleteInstance();
    DisplayModes::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  // The screen's steps draw nothing here, so the halves stay black.
  class EmptyPlayScreen : public GameWindow {
  public:
    // The cameras get no level, so the passes, which are not overridden here, have nothing to
    // show.
    EmptyPlayScreen() {
      m_cameras.push_back(new Camera());
      m_cameras.push_back(new Camera());
    }

  protected:
    void drawStep(DrawStep, int, const ViewTransform &) override {}
  };
};

TEST_F(GameWindowDividerTest, TheDividerLiesBetweenTheHalves) {
  const uint32_t bar = argb(255, 102, 118, 139);
  for (bool horizontal : {false, true}) {
    SCOPED_TRACE(horizontal);
    Options *options = Options::getInstance();
    options->setSavedSplitScreen(true);
    options->setSavedSplitScreenHorizontal(horizontal);
    options->applyDisplayChoice();
    options->setActiveWidth(horizontal ? 1920 : 960);
    options->setActiveHeight(horizontal ? 540 : 1080);
    EmptyPlayScreen screen;
    KGraphicSDL *canvas = target(1920, 1080, BLACK);
    screen.draw();
    Pixels p = read(canvas);
    if (!horizontal) {
      // The bar is two pixels wide, one on each side of the middle at 960, so 958 and 961 must
      // still be black. The top, middle and bottom rows show that it runs the full height. Colours
      // may be off by 1 for rounding.
      for (int y : {0, 540, 1079}) {
        EXPECT_EQ(p.at(958, y), BLACK) << y;
        EXPECT_NEAR(redOf(p.at(959, y)), redOf(bar), 1) << y;
        EXPECT_NEAR(blueOf(p.at(960, y)), blueOf(bar), 1) << y;
        EXPECT_EQ(p.at(961, y), BLACK) << y;
      }
    } else {
      for (int x : {0, 960, 1919}) {
        EXPECT_EQ(p.at(x, 538), BLACK) << x;
        EXPECT_NEAR(greenOf(p.at(x, 539)), greenOf(bar), 1) << x;
        EXPECT_NEAR(redOf(p.at(x, 540)), redOf(bar), 1) << x;
        EXPECT_EQ(p.at(x, 541), BLACK) << x;
      }
    }
  }
}

} // namespace
