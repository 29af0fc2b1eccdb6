/*
 * Runs the in-game bar that names the last eaten creature through a real window tree and watches
 * its transitions, label, entity copy and placement. SetUp builds a temporary data folder with
 * fonts and strings, then a game double, a HUD root and the display as its child. Tests call
 * addEaten and step time with frame(), which moves the shell timer and updates the HUD, so slides
 * and the hide timer advance together. The display works on borrowed pointers to the game and the
 * scaler, so teardown takes the windows apart before the shared singletons.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <boost/make_shared.hpp>

#include "KMiscTools.h"
#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "game/entity/PlayScreenDoubles.h"
#include "generic/KGraphicTestFixture.h"
#include "graphics/CanvasScaler.h"
#include "play/EatenDisplay.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"
#include "text/AndroidFontOffsets.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "widgets/Label.h"
#include "windows/Transition.h"

namespace {

const char *const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Reports a display of the same 1920 x 1080 as the scaler's canvas, so the sizes checked do not
// depend on the machine that runs the tests.
struct DesignDisplay : PGUI::SettingsAccess {
  int getWidth() const override { return 1920; }
  int getHeight() const override { return 1080; }
  int getActiveWidth() const override { return 1920; }
  int getActiveHeight() const override { return 1080; }
};

class PausableGame : public RecordingGameWindow {
public:
  void setPausedNow(bool paused) { m_paused = paused; }
};

// One spreadsheet row as the string table reads it: the key in the first cell, the text in the
// second. Nothing is escaped, so neither may hold XML special characters.
std::string row(const std::string &key, const std::string &text) {
  return "<Row><Cell><Data ss:Type=\"String\">" + key + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text +
         "</Data></Cell></Row>";
}

// The display in a HUD root of the design canvas, with the fixture font
// under the game's font names, a string table of two display names and
// two kinds in the registry.
class EatenDisplayTest : public graphictest::PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before going on without a picture.
    if (HasFatalFailure())
      return;
    struct stat info;
    ASSERT_EQ(stat(FONT, &info), 0) << FONT << " (fonts-dejavu-core) is missing";
    // mkdtemp writes the final name over the X's, which is why this is a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/eatendisplay_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    // The environment has to point to the temporary folder before the singletons are dropped, so
    // that the instances made next start from it. Paths is dropped once more after the base path
    // is set, for the same reason.
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    Paths::deleteInstance();
    DebugLog::deleteInstance();
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/").c_str());
    Paths::deleteInstance();
    // mkdir makes one level at a time, so parents come before their children.
    for (const char *sub : {"/assets", "/assets/editabledirect", "/assets/editabledirect/fonts"})
      ASSERT_EQ(mkdir((m_dir + sub).c_str(), 0755), 0);
    // The font names are appended directly, so this folder must end in a slash and be one made
    // above; otherwise symlink fails and stops the setup.
    std::string fonts = Paths::getInstance()->getFontsFolder();
    for (const char *name : {"popbold.ttf", "ar.ttf"})
      ASSERT_EQ(symlink(FONT, (fonts + name).c_str()), 0);
    std::string path = m_dir + "/strings.xml";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before loadFile opens it.
    std::ofstream(path) << "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet><Table>"
                        << row("name_krill", "Krill") << row("name_squid", "Giant squid of the deep")
                        << "</Table></ss:Worksheet></Workbook>";
    StringTable::getInstance()->reload();
    StringTable::getInstance()->loadFile(path);

    PGUI::setSettings(&display);
    scaler.setCanvasSize(1920, 1080);
    g_stepTime = 0.016;
    // A first reading of 1000 ms gives the timer a base, so the next frame, at 1040, is a step of
    // 40 ms and not a jump from zero.
    Timer::getInstance()->update(m_ticks);
    game.reset(new PausableGame());
    game->setCameraCount(1);
    hud.reset(new PGUI::Window(&scaler));
    hud->setPixelSize(1920, 1080);
    eaten.reset(new EatenDisplay(game.get(), &scaler));
    hud->addChild(eaten.get());

    krill = meal("testkrill", "name_krill");
    squid = meal("testsquid", "name_squid");
    frame();
  }
  // Also runs when SetUp stopped halfway, hence the checks for null windows and an empty folder
  // name. The display is taken out of the HUD before it is destroyed, so the parent is not left
  // with a dangling child.
  void TearDown() override {
    if (hud && eaten)
      hud->removeChild(eaten.get());
    eaten.reset();
    hud.reset();
    game.reset();
    krill.reset();
    squid.reset();
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    ImageMaps::deleteInstance();
    Fonts::deleteInstance();
    AndroidFontOffsets::deleteInstance();
    Options::deleteInstance();
    StringTable::deleteInstance();
    Timer::deleteInstance();
    PGUI::setSettings(nullptr);
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    if (!m_dir.empty())
      std::system(("rm -rf '" + m_dir + "'").c_str());
    PictureFixture::TearDown();
  }

  // A kind in the registry and a copy of it as placed in a level.
  static boost::shared_ptr<ElementEntity> meal(const std::string &name, const std::string &displayKey) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setName(name, false);
    e->setDisplayNameKey(displayKey);
    e->setNatWidth(100);
    e->setNatDiameter(100);
    e->setWidth(50);
    e->recalcSize();
    ElementEntityDefs::getInstance()->add(e);
    // The prototype stays in the registry and the caller gets a separate entity, so a test can
    // tell the display's copy from the one that was eaten.
    return e->cloneShared();
  }

  // Frames of 0.04 s for the slides and 0.016 s of game time.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // The two clocks differ on purpose: a slide of 0.2 s is over after 5 frames, so the frame(8)
      // used by the tests, 0.32 s, gets past it with only 0.128 s of game time gone.
      m_ticks += 40;
      Timer::getInstance()->update(m_ticks);
      hud->update();
    }
  }
  // Game time in whole frames.
  void play(double seconds) { frame((int)std::ceil(seconds / 0.016)); }
  // Frames until the display starts a transition; the game time they took.
  double playUntilTransition(double limit = 10.0) {
    double t = 0.0;
    // Returns 0 at once if a transition is already running, so a slide-in must be over before
    // calling. Without a transition it gives up at the limit, and the caller's comparison then
    // fails instead of looping forever.
    while (!eaten->getTransition() && t < limit) {
      frame();
      t += 0.016;
    }
    return t;
  }

  // The bar's width for a name: the name, the copy and the margins.
  int barWidthFor(const std::string &name) {
    Font *font = Fonts::getInstance()->getFont(2);
    // The icon takes 36 * 0.9 = 32.4 and the margins 25; adding 0.5 before floor rounds to the
    // nearest unit. A name 100 wide gives floor(157.9) = 157.
    return (int)std::floor(scaler.toCanvasLengthInt(font->getTextWidth(name)) + 36 * 0.9 + 25 + 0.5);
  }

  DesignDisplay display;
  PGUI::CanvasScaler scaler;
  std::unique_ptr<PausableGame> game;
  std::unique_ptr<PGUI::Window> hud;
  std::unique_ptr<EatenDisplay> eaten;
  boost::shared_ptr<ElementEntity> krill, squid;
  std::string m_dir;
  uint32_t m_ticks = 1000;
};

TEST_F(EatenDisplayTest, StartsHiddenWithItsNameAndSize) {
  EXPECT_EQ(eaten->getName(), "eatendisplay");
  EXPECT_FALSE(eaten->isVisible());
  EXPECT_EQ(eaten->getPixelWidth(), EatenDisplay::WIDTH);
  EXPECT_EQ(eaten->getPixelHeight(), EatenDisplay::HEIGHT);
  EXPECT_FALSE(eaten->getShownCopy());
  EXPECT_EQ(eaten->getLabel()->getFont(), Fonts::getInstance()->getFont(2));
  EXPECT_FALSE(eaten->getLabel()->isDrawn()); // the display draws it last itself
}

TEST_F(EatenDisplayTest, MealsOfOneKindSlideTheBarInOnceAndKeepOneCopy) {
  eaten->addEaten(krill.get());
  PGUI::Transition *slide = eaten->getTransition();
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(slide->getType(), PGUI::Transition::SLIDE_IN);
  EXPECT_EQ(slide->getSecondType(), PGUI::Transition::FADE_IN);
  EXPECT_DOUBLE_EQ(slide->getDuration(), 0.2);
  EXPECT_DOUBLE_EQ(slide->getAngle(), 90.0);
  EXPECT_TRUE(eaten->isVisible());
  // Held by value and not by reference, so it goes on naming the first copy even if the display
  // swaps its own.
  const boost::shared_ptr<ElementEntity> copy = eaten->getShownCopy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->getDefinitionName(), "testkrill");
  EXPECT_NE(copy.get(), krill.get());
  EXPECT_EQ(eaten->getLabel()->getText(), "Krill");

  frame(8);
  EXPECT_EQ(eaten->getTransition(), nullptr);
  // Two more meals, each within four seconds of the one before: no new
  // slide, the same copy, and the hide timer starts again each time.
  for (int i = 0; i < 2; ++i) {
    // Each wait is shorter than the 4 s before hiding, but together they come to 7 s, so the bar
    // would have left by the second meal if the first had not restarted the timer.
    play(3.5);
    EXPECT_GT(eaten->getTimeSinceMeal(), 3.0);
    eaten->addEaten(krill.get());
    EXPECT_EQ(eaten->getTimeSinceMeal(), 0.0);
    EXPECT_EQ(eaten->getTransition(), nullptr);
    EXPECT_EQ(eaten->getShownCopy(), copy);
  }
  // 4 s is 250 frames; the tolerance of 0.02 leaves room for one frame of 0.016 either way.
  EXPECT_NEAR(playUntilTransition(), 4.0, 0.02);
  EXPECT_TRUE(eaten->isVisible());
  PGUI::Transition *hide = eaten->getTransition();
  ASSERT_NE(hide, nullptr);
  EXPECT_EQ(hide->getType(), PGUI::Transition::SLIDE_OUT);
  EXPECT_EQ(hide->getSecondType(), PGUI::Transition::FADE_OUT);
  EXPECT_DOUBLE_EQ(hide->getDuration(), 0.2);
  EXPECT_DOUBLE_EQ(hide->getAngle(), 90.0);
  frame(8);
  EXPECT_FALSE(eaten->isVisible());
}

TEST_F(EatenDisplayTest, AnotherKindReplacesTheCopyAndSizesTheBarToItsName) {
  eaten->addEaten(krill.get());
  frame(8);
  const int krillWidth = barWidthFor("Krill");
  EXPECT_EQ(eaten->getPixelWidth(), krillWidth);
  Font *font = Fonts::getInstance()->getFont(2);
  // The label's box has the text and margins but not the icon, so it is 32.4 narrower than the bar
  // before rounding.
  EXPECT_EQ(eaten->getLabelBox()->getPixelWidth(),
            (int)std::floor(scaler.toCanvasLengthInt(font->getTextWidth("Krill")) + 25 + 0.5));
  // Keeping the old copy alive matters: once freed, its address could be reused for the new one
  // and the two would compare equal.
  const boost::shared_ptr<ElementEntity> first = eaten->getShownCopy();

  eaten->addEaten(squid.get());
  ASSERT_TRUE(eaten->getShownCopy());
  EXPECT_NE(eaten->getShownCopy(), first);
  EXPECT_EQ(eaten->getShownCopy()->getDefinitionName(), "testsquid");
  EXPECT_EQ(eaten->getLabel()->getText(), "Giant squid of the deep");
  EXPECT_EQ(eaten->getPixelWidth(), barWidthFor("Giant squid of the deep"));
  EXPECT_GT(eaten->getPixelWidth(), krillWidth + 100);
  // The bar was showing: no second slide.
  EXPECT_EQ(eaten->getTransition(), nullptr);
}

TEST_F(EatenDisplayTest, KindMissingFromTheRegistryShowsItsNameWithoutACopy) {
  eaten->addEaten(krill.get());
  // Never added to the registry, though its display name is in the string table. Coming after a
  // krill meal, it also shows that the krill copy is dropped and not left beside the wrong name.
  boost::shared_ptr<ElementEntity> stray = boost::make_shared<ElementEntity>();
  stray->setName("testnowhere", false);
  stray->setDisplayNameKey("name_squid");
  eaten->addEaten(stray.get());
  EXPECT_FALSE(eaten->getShownCopy());
  EXPECT_EQ(eaten->getLabel()->getText(), "Giant squid of the deep");
  frame(8);
  eaten->addEaten(stray.get());
  EXPECT_FALSE(eaten->getShownCopy());
  frame(3); // a frame and a draw without a copy are safe
  hud->draw();
  eaten->addEaten(krill.get());
  ASSERT_TRUE(eaten->getShownCopy());
  EXPECT_EQ(eaten->getShownCopy()->getDefinitionName(), "testkrill");
}

TEST_F(EatenDisplayTest, MealDuringTheSlideOutChainsASlideInAfterIt) {
  eaten->addEaten(krill.get());
  frame(8);
  // The returned time does not matter here; this only brings the display to the start of its
  // slide-out.
  playUntilTransition();
  PGUI::Transition *hide = eaten->getTransition();
  ASSERT_NE(hide, nullptr);
  ASSERT_TRUE(hide->endsHidden());
  eaten->addEaten(krill.get());
  // The running slide-out is not cut short or replaced; the new slide-in waits behind it as its
  // next transition.
  ASSERT_EQ(eaten->getTransition(), hide);
  PGUI::Transition *again = hide->getNext();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getType(), PGUI::Transition::SLIDE_IN);
  EXPECT_EQ(again->getSecondType(), PGUI::Transition::FADE_IN);
  EXPECT_EQ(hide->getNextWindow(), eaten.get());
  // A second meal keeps the one chained slide.
  eaten->addEaten(krill.get());
  EXPECT_EQ(hide->getNext(), again);
}

TEST_F(EatenDisplayTest, PausedPlayStopsTheHideTimerAndTheTurning) {
  eaten->addEaten(krill.get());
  frame(8);
  const double before = eaten->getTimeSinceMeal();
  const double angle = eaten->getWobbleAngle();
  game->setPausedNow(true);
  // 6 s is longer than the 4 s hide delay, so a timer that ran on during the pause would have sent
  // the bar away. Exact equality is right below, because nothing may be added to either value.
  play(6.0);
  EXPECT_EQ(eaten->getTimeSinceMeal(), before);
  EXPECT_EQ(eaten->getWobbleAngle(), angle);
  EXPECT_EQ(eaten->getTransition(), nullptr);
  EXPECT_TRUE(eaten->isVisible());
  game->setPausedNow(false);
  // The time before the pause still counts: about 0.128 s had passed, so roughly 3.87 s remain.
  EXPECT_NEAR(playUntilTransition(), 4.0 - before, 0.02);
  EXPECT_NE(eaten->getTransition(), nullptr);
}

TEST_F(EatenDisplayTest, SpecialsModeMovesTheBarBesideTheNarrowerStatusBar) {
  Manager::setScreenInsets(8, 12, 0, 0);
  const int left = Manager::getLeftMargin(&scaler), top = Manager::getTopMargin(&scaler);
  // With a margin of zero the checks below could not tell whether the display adds it at all.
  ASSERT_GT(left, 0);
  // The insets changed after the display was built, so it has to be laid out again. setSpecialMode
  // needs no such call: the offset has already moved by 100 when it returns.
  eaten->layout();
  EXPECT_EQ(eaten->getPixelOffsetX(), left + 280 + 6);
  EXPECT_EQ(eaten->getPixelOffsetY(), top);
  EXPECT_EQ(eaten->getHorizontalAlignment(), PGUI::Window::ALIGN_LEFT);
  EXPECT_EQ(eaten->getVerticalAlignment(), PGUI::Window::ALIGN_TOP);
  eaten->setSpecialMode(true);
  EXPECT_TRUE(eaten->isSpecialMode());
  EXPECT_EQ(eaten->getPixelOffsetX(), left + 180 + 6);
  eaten->setSpecialMode(false);
  EXPECT_EQ(eaten->getPixelOffsetX(), left + 280 + 6);
  // The insets are static state of Manager and would shift the layouts of later tests if left set.
  Manager::setScreenInsets(0, 0, 0, 0);
}

// Drawing fits the copy into the bar's icon box, which leaves it at the
// fitted width; in split screen nothing is drawn.
TEST_F(EatenDisplayTest, SplitScreenDrawsNoBarButTheCountingGoesOn) {
  eaten->addEaten(krill.get());
  frame(8);
  const boost::shared_ptr<ElementEntity> copy = eaten->getShownCopy();
  ASSERT_TRUE(copy);
  // 1234 is a marker: drawing the bar refits the copy and overwrites it, so finding it unchanged
  // after draw() shows that the bar was skipped.
  copy->setWidth(1234);
  game->setCameraCount(2);
  hud->draw();
  EXPECT_DOUBLE_EQ(copy->getWidth(), 1234);
  eaten->addEaten(squid.get());
  EXPECT_EQ(eaten->getShownCopy()->getDefinitionName(), "testsquid");

  // The counterpart with one camera, which proves that the marker does change when the bar is
  // drawn.
  RecordingGameWindow single;
  EatenDisplay alone(&single, &scaler);
  single.setCameraCount(1);
  hud->addChild(&alone);
  alone.addEaten(krill.get());
  frame(8);
  alone.getShownCopy()->setWidth(1234);
  hud->draw();
  EXPECT_NE(alone.getShownCopy()->getWidth(), 1234);
  // The HUD outlives this local display, so it has to let go of it before the test returns.
  hud->removeChild(&alone);
}

} // namespace
