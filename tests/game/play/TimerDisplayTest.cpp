/*
 * Runs a real TimerDisplay inside a 1920 x 1080 canvas shown at half that size in pixels, and
 * checks the texts, alphas and positions it produces. The fixture builds the chain in order: font
 * files on disk, settings, scaler, root window, then the widget as its child. Tests push a score
 * or a time through the setters and read the result back from the widget's labels. Where a test
 * reads a position, it calls hud->update() after the change, so that text is measured and the
 * widget placed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "KMiscTools.h"
#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "game/entity/PlayScreenDoubles.h"
#include "game/play/HudTestSupport.h"
#include "generic/KGraphicTestFixture.h"
#include "graphics/CanvasScaler.h"
#include "play/TimerDisplay.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "text/AndroidFontOffsets.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "widgets/Label.h"

namespace {

const char *const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A display half the design canvas: one canvas unit is half a pixel.
struct HalfDisplay : PGUI::SettingsAccess {
  int getWidth() const override { return 960; }
  int getHeight() const override { return 540; }
  int getActiveWidth() const override { return 960; }
  int getActiveHeight() const override { return 540; }
};

// The widget in a HUD root of the design canvas, with the fixture font
// under the game's font names.
class TimerDisplayTest : public HudTextFixtureOn<graphictest::PictureFixture> {
protected:
  void SetUp() override {
    HudTextFixtureOn::SetUp();
    // An ASSERT in the base SetUp returns from that function only, so its failure has to be
    // checked here before going on.
    if (HasFatalFailure())
      return;
    struct stat info;
    ASSERT_EQ(stat(FONT, &info), 0) << FONT << " (fonts-dejavu-core) is missing";
    KMiscTools::initialize();
    KMiscTools::setBasePath((m_dir + "/").c_str());
    // Dropped after the base path has changed, so that getInstance() below starts anew under
    // m_dir.
    Paths::deleteInstance();
    for (const char *sub : {"/assets", "/assets/editabledirect", "/assets/editabledirect/fonts"})
      ASSERT_EQ(mkdir((m_dir + sub).c_str(), 0755), 0);
    std::string fonts = Paths::getInstance()->getFontsFolder();
    for (const char *name : {"popbold.ttf", "ar.ttf"})
      ASSERT_EQ(symlink(FONT, (fonts + name).c_str()), 0);
    // The settings go in before the canvas size: the scale comes out as 960 / 1920 = 0.5, which is
    // confirmed before any widget is built on it.
    PGUI::setSettings(&display);
    scaler.setCanvasSize(1920, 1080);
    ASSERT_FLOAT_EQ(scaler.getScale(), 0.5f);
    hud.reset(new PGUI::Window(&scaler));
    hud->setPixelSize(1920, 1080);
    timer.reset(new TimerDisplay(&scaler));
    // The root gets a plain pointer while the unique_ptr keeps the ownership, which is why
    // TearDown detaches the widget before destroying it.
    hud->addChild(timer.get());
    hud->update();
  }
  void TearDown() override {
    if (hud && timer)
      hud->removeChild(timer.get());
    timer.reset();
    hud.reset();
    ImageMaps::deleteInstance();
    Fonts::deleteInstance();
    AndroidFontOffsets::deleteInstance();
    Options::deleteInstance();
    PGUI::setSettings(nullptr);
    HudTextFixtureOn::TearDown();
  }

  // Where a pop-up over these trailing characters of the score is centred.
  std::pair<double, double> centreOfTail(const std::string &tail) {
    PGUI::Label *label = timer->getScoreLabel();
    // The font measures in pixels, so the width is converted to canvas units first. The tail ends
    // at the label's right edge, which puts its centre half a width to the left.
    double width = scaler.toCanvasLengthInt(label->getFont()->getTextWidth(tail));
    double x = label->getContentRight() - width / 2;
    double y = (label->getContentTop() + label->getContentBottom()) / 2.0;
    return {scaler.toScreenX((float)x), scaler.toScreenY((float)y)};
  }

  HalfDisplay display;
  PGUI::CanvasScaler scaler;
  std::unique_ptr<PGUI::Window> hud;
  std::unique_ptr<TimerDisplay> timer;
};

TEST_F(TimerDisplayTest, NegativeScoreIsDimmedAndOnlyTheSignChangeRecolours) {
  PGUI::Label *score = timer->getScoreLabel();
  // The sign flips at each step, and zero counts as not negative, so it brings the full alpha
  // back.
  struct Step {
    int points;
    double alpha;
    const char *text;
  } steps[] = {{5, 1.0, "5"}, {-3, 0.5, "-3"}, {0, 1.0, "0"}, {-3, 0.5, "-3"}, {1234567, 1.0, "1,234,567"}};
  for (const Step &s : steps) {
    SCOPED_TRACE(s.points);
    timer->setPoints(s.points);
    EXPECT_DOUBLE_EQ(score->getAlpha(), s.alpha);
    EXPECT_EQ(score->getText(), s.text);
  }
  // From one negative score to another only the text changes: a colour put
  // on the label meanwhile stays.
  timer->setPoints(-3);
  score->setAlpha(0.25);
  timer->setPoints(-7);
  EXPECT_EQ(score->getText(), "-7");
  EXPECT_DOUBLE_EQ(score->getAlpha(), 0.25);
}

TEST_F(TimerDisplayTest, SameScoreTwiceLeavesTheLabelUntouched) {
  EXPECT_EQ(timer->getScoreLabel()->getText(), "0");
  timer->setPoints(1234);
  ASSERT_EQ(timer->getScoreLabel()->getText(), "1,234");
  // A setter that formatted again would overwrite this marker; it survives the repeated 1234 and
  // gives way at 1235.
  timer->getScoreLabel()->setText("kept");
  timer->setPoints(1234);
  EXPECT_EQ(timer->getScoreLabel()->getText(), "kept");
  timer->setPoints(1235);
  EXPECT_EQ(timer->getScoreLabel()->getText(), "1,235");
}

TEST_F(TimerDisplayTest, PopupAnchorCentresOnTheDigitsTheAmountChanges) {
  // The tail is as long as the amount written out with separator and minus sign: 1234 is "1,234",
  // five characters, so it covers the last five of "12,345"; -20 has three characters, one more
  // than "-4", so one zero goes in front.
  struct Case {
    int score, amount;
    const char *tail;
  } cases[] = {
      {12345, 1234, "2,345"}, // four digits and the separator
      {12345, -5, "45"},      // the digit and the minus sign
      {12345, 7, "5"},
      {12345, 99999, "12,345"},
      {12345, -123, ",345"},
      {12, 1500, "00012"}, // too short: padded with zeros on the left
      {-4, -20, "0-4"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " " << c.amount);
    timer->setPoints(c.score);
    hud->update(); // the label measures its new text
    std::pair<double, double> anchor = timer->popupAnchor(c.amount);
    std::pair<double, double> expected = centreOfTail(c.tail);
    EXPECT_NEAR(anchor.first, expected.first, 1e-3);
    EXPECT_NEAR(anchor.second, expected.second, 1e-3);
  }
  // More characters reach further left, over the same right end.
  timer->setPoints(12345);
  hud->update();
  double one = timer->popupAnchor(7).first, two = timer->popupAnchor(-5).first,
         five = timer->popupAnchor(1234).first;
  EXPECT_LT(five, two);
  EXPECT_LT(two, one);
  PGUI::Label *label = timer->getScoreLabel();
  EXPECT_LT(one, scaler.toScreenX((float)label->getContentRight()));
  EXPECT_GT(five, scaler.toScreenX((float)label->getContentLeft()));
}

TEST_F(TimerDisplayTest, TimeShowsWholeSecondsNeverRoundedUp) {
  struct Case {
    double seconds;
    const char *text;
  } cases[] = {{0.0, "0:00"}, {59.9, "0:59"}, {60.0, "1:00"}, {61.5, "1:01"}, {600.99, "10:00"}};
  for (const Case &c : cases) {
    timer->setTime(c.seconds);
    EXPECT_EQ(timer->getTimeLabel()->getText(), c.text) << c.seconds;
    EXPECT_DOUBLE_EQ(timer->getTime(), c.seconds);
  }
}

TEST_F(TimerDisplayTest, EachFrameShowsItsTimeEvenWhenTheLabelWasWrittenElsewhere) {
  // In frame order; the label is kept from one frame to the next unless a
  // row writes over it first.
  struct Case {
    double seconds;
    const char *overwrite;
    const char *text;
  } cases[] = {
      {5.0, nullptr, "0:05"},  {5.5, nullptr, "0:05"}, {5.99, "stale", "0:05"},
      {6.0, nullptr, "0:06"},  {5.2, nullptr, "0:05"}, {-0.5, nullptr, "0:00"},
      {0.25, "", "0:00"},      {3600.0, nullptr, "60:00"},
  };
  // 5.99 falls in the same second as the 5.5 before it, so a display that rewrote only on a new
  // second would leave "stale" standing. Time may also run backwards, a negative time shows 0:00,
  // and minutes run past 59 without an hours field.
  for (const Case &c : cases) {
    if (c.overwrite)
      timer->getTimeLabel()->setText(c.overwrite);
    timer->setTime(c.seconds);
    EXPECT_EQ(timer->getTimeLabel()->getText(), c.text) << c.seconds;
    EXPECT_DOUBLE_EQ(timer->getTime(), c.seconds);
  }
}

TEST_F(TimerDisplayTest, PointsFontHeightIsTheScoreFontsLineHeight) {
  Font *font = Fonts::getInstance()->getFont(1);
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->getHeight(), 0);
  EXPECT_EQ(timer->getScoreLabel()->getFont(), font);
  EXPECT_DOUBLE_EQ(timer->getPointsFontHeight(), font->getHeight());
}

// Margins 50 (right) and 30 (top) in canvas units of a 1920 x 1080 HUD.
TEST_F(TimerDisplayTest, PlacedForOneCameraAndBothSplits) {
  // Side by side, the widget is centred at (1920 - 280) / 2 = 820, with y = 81. With the other
  // split it keeps the right margin, x = 1590, and y is 1033 / 2 + 1 = 517 by integer division.
  struct Case {
    int cameras;
    bool sideBySide;
    int x, y;
  } cases[] = {
      {1, true, 1920 - 280 - 50, 30},
      {1, false, 1920 - 280 - 50, 30},
      {2, true, (1920 - 280) / 2, 30 + 47 + 4}, // below the level status bar
      {2, false, 1920 - 280 - 50, (1080 - 47) / 2 + 1},
  };
  // Insets are pixels: twice as many canvas units.
  Manager::setScreenInsets(0, 10, 20, 0);
  // The insets of 10 and 20 pixels become 20 and 40 units, which leaves 10 units of each margin to
  // the widget itself.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.cameras << " cameras" << (c.sideBySide ? ", side by side" : ""));
    RecordingGameWindow game;
    game.setCameraCount(c.cameras);
    Options::getInstance()->setSavedSplitScreenHorizontal(!c.sideBySide);
    Options::getInstance()->applyDisplayChoice();
    timer->placeForCameras();
    hud->update();
    EXPECT_EQ(timer->getPixelX(), c.x);
    EXPECT_EQ(timer->getPixelY(), c.y);
  }
  // The insets are static state of Manager and would carry over into later tests.
  Manager::setScreenInsets(0, 0, 0, 0);
}

} // namespace
