/*
 * Builds the star widgets directly, without running the program, and reads back their sizes, texts
 * and overlay state after each setter. Both widgets take the canvas scaler of a window the fixture
 * owns. They are locals of the test bodies, so they are gone before TearDown deletes that window.
 */
#include "game/screens/MenuScreensSupport.h"

#include "screens/BigStarWindow.h"
#include "screens/StarDisplay.h"
#include "widgets/Graphic.h"
#include "widgets/Label.h"

using namespace menutest;

namespace {

class StarDisplayTest : public MenuFixture {
protected:
  void SetUp() override {
    MenuFixture::SetUp();
    if (HasFatalFailure())
      return;
    // Made only once the base fixture is up. After a fatal failure there, owner stays null, which
    // TearDown may still delete.
    owner = new PGUI::Window();
    owner->createCanvasScaler(1920, 1080);
  }
  void TearDown() override {
    delete owner;
    MenuFixture::TearDown();
  }
  PGUI::Window *owner = nullptr;
};

TEST_F(StarDisplayTest, BarStarAndNumberLaidOutFromThePicture) {
  StarDisplay display(owner->getCanvasScaler());
  EXPECT_EQ(display.getName(), "stardisplay");
  EXPECT_EQ(display.getPixelWidth(), 168);
  EXPECT_EQ(display.getPixelHeight(), 58);
  EXPECT_EQ(display.getHorizontalAlignment(), PGUI::Window::ALIGN_RIGHT);
  // The small star is square: 58 wide, and the number gets the rest less 19.
  EXPECT_EQ(display.getStar()->getPixelWidth(), 58);
  // 168 - 58 - 19 leaves 91 pixels, starting at offset 58, right where the star ends.
  EXPECT_EQ(display.getNumberArea()->getPixelWidth(), 168 - 58 - 19);
  EXPECT_EQ(display.getNumberArea()->getPixelOffsetX(), 58);
  EXPECT_EQ(display.getNumberLabel()->getText(), "0");
  EXPECT_TRUE(display.getBar().isBuilt());
}

TEST_F(StarDisplayTest, ShownNumberChangesInOneStepWithGroupSeparators) {
  StarDisplay display(owner->getCanvasScaler());
  display.setShownStars(7);
  EXPECT_EQ(display.getNumberLabel()->getText(), "7");
  // The label is changed behind the display's back, so that rewriting it for an unchanged number
  // would show.
  display.getNumberLabel()->setText("marker");
  display.setShownStars(7);
  EXPECT_EQ(display.getNumberLabel()->getText(), "marker") << "the same number changes nothing";
  display.setShownStars(1234);
  EXPECT_EQ(display.getNumberLabel()->getText(), "1,234");
  display.refresh();
  EXPECT_EQ(display.getShownStars(), 0) << "no level won yet";
  EXPECT_EQ(display.getNumberLabel()->getText(), "0");
}

TEST_F(StarDisplayTest, BigStarLitUnlitAndItsFill) {
  BigStarWindow star(owner->getCanvasScaler());
  EXPECT_EQ(star.getPixelWidth(), 170);
  EXPECT_EQ(star.getPixelHeight(), 170) << "the star picture is square";
  EXPECT_EQ(star.getLabelCentre(), 80); // 170 x 0.47 = 79.9: under the star's arms
  EXPECT_FALSE(star.isLit());

  // The fill is set before the number and must survive set(), which leaves the star unlit with the
  // overlay scaled to 0.4.
  star.setFill(0.4f);
  star.set(2500, false);
  EXPECT_TRUE(star.getOverlay()->isVisible());
  EXPECT_FLOAT_EQ(star.getOverlay()->getScale(), 0.4f);
  EXPECT_DOUBLE_EQ(star.getNumberLabel()->getAlpha(), 0.7);
  EXPECT_EQ(star.getNumberLabel()->getText(), "2,500");
  int height = star.getNumberLabel()->getPixelHeight();
  EXPECT_GT(height, 0);
  // The label is centred on 80, raised by 4 and rounded to the nearest pixel: a height of 41 gives
  // 55.5, which becomes 56.
  EXPECT_EQ(star.getNumberLabel()->getPixelOffsetY(), (int)std::floor(80 - height * 0.5 - 4 + 0.5));

  star.setLit(true);
  EXPECT_TRUE(star.isLit());
  EXPECT_FALSE(star.getOverlay()->isVisible());
  EXPECT_FLOAT_EQ(star.getFill(), 0.4f) << "kept while lit";
  EXPECT_DOUBLE_EQ(star.getNumberLabel()->getAlpha(), 1.0) << "dark and opaque on the lit yellow";
  EXPECT_EQ(star.getNumber(), 2500);
  star.setLit(false);
  EXPECT_TRUE(star.getOverlay()->isVisible());
  EXPECT_FLOAT_EQ(star.getOverlay()->getScale(), 0.4f);

  star.setNumber(3);
  EXPECT_EQ(star.getNumberLabel()->getText(), "3");
  EXPECT_FALSE(star.isLit());

  // Fills outside 0 to 1 are clamped, 1.5 to 1 and -0.2 to 0, and the overlay's scale follows the
  // clamped value.
  star.setFill(1.5f);
  EXPECT_FLOAT_EQ(star.getFill(), 1.0f);
  star.setFill(-0.2f);
  EXPECT_FLOAT_EQ(star.getFill(), 0.0f);
  EXPECT_FLOAT_EQ(star.getOverlay()->getScale(), 0.0f);
}

} // namespace
