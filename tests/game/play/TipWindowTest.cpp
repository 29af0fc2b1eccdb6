/*
 * Checks which picture atlas a TipWindow marks as needed, how creatures join its two rows, and how
 * layoutTip() sizes the window from what it holds. Content goes in through the setters and the two
 * add methods, layoutTip() turns it into a size, and after draw() the window reports how many
 * creatures it painted. The creatures come from prototypes that the second fixture registers by
 * name in ElementEntityDefs, so they must be there before a test fills a row.
 */
#include <gtest/gtest.h>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "play/TipWindow.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"

namespace {

using namespace atlastest;

// Two atlases, so that marking the tip's picture shows on its own map.
class TipWindowTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeImageMapsXml(R"(
  <imagemap name="tips" width="16" height="16">
    <cell name="tip_boost_image" x1="0" y1="0" x2="8" y2="8"/></imagemap>
  <imagemap name="other" width="16" height="16">
    <cell name="something_else" x1="0" y1="0" x2="8" y2="8"/></imagemap>
)");
  }
  void TearDown() override {
    StringTable::deleteInstance();
    AtlasFixture::TearDown();
  }
};

TEST_F(TipWindowTest, ClearEmptiesTheTipAndMarkingLoadsItsPictureWithTheLevel) {
  TipWindow tip(nullptr);
  EXPECT_EQ(tip.getName(), "tipwindow");
  EXPECT_TRUE(tip.isModal());
  EXPECT_EQ(tip.getPixelWidth(), TipWindow::WIDTH);
  EXPECT_EQ(tip.getPixelHeight(), TipWindow::HEIGHT);

  tip.setTitle("tip_boost_title");
  tip.setText("Hold the button");
  tip.setImage("tip_boost_image");
  EXPECT_EQ(tip.getImageName(), "tip_boost_image");
  tip.markImagesUsed();
  EXPECT_TRUE(ImageMaps::getImageMap("tips")->isNeeded());
  EXPECT_FALSE(ImageMaps::getImageMap("other")->isNeeded());

  tip.clear();
  EXPECT_EQ(tip.getImageName(), "");
  EXPECT_EQ(tip.getText(), "");
  EXPECT_EQ(tip.getTitleText(), "");
  // Taken back by hand, so that a mark seen below could come only from the second
  // markImagesUsed().
  ImageMaps::getImageMap("tips")->setNeeded(false);
  tip.markImagesUsed();
  EXPECT_FALSE(ImageMaps::getImageMap("tips")->isNeeded());
  // A picture the atlases do not have marks nothing.
  tip.setImage("no_such_picture");
  tip.markImagesUsed();
  EXPECT_FALSE(ImageMaps::getImageMap("tips")->isNeeded());
  EXPECT_FALSE(ImageMaps::getImageMap("other")->isNeeded());
}

// Creatures of the catalogue for the tip's rows.
class TipRowsTest : public TipWindowTest {
protected:
  void SetUp() override {
    TipWindowTest::SetUp();
    if (HasFatalFailure())
      return;
    for (const char *name : {"crab", "eel"}) {
      boost::shared_ptr<ElementEntity> prototype(new ElementEntity());
      prototype->setName(name, false);
      ElementEntityDefs::getInstance()->add(prototype);
    }
  }
  void TearDown() override {
    // These singletons outlive a test, so the crab and eel prototypes would otherwise carry over
    // into the next one.
    ElementEntityDefs::deleteInstance();
    EatenEntityDefs::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
    TipWindowTest::TearDown();
  }
};

TEST_F(TipRowsTest, CreaturesJoinTheirRowTintedOnlyWhenTheColourIsNotWhite) {
  TipWindow tip(nullptr);
  tip.addEatEntity("crab", 2.0, 1.0f, 1.0f, 1.0f, 1.0f);
  // 0.995 is close enough to 1 to count as white, so this crab keeps its own colour; the eel's red
  // of 0.5 is not, and its colour is replaced.
  tip.addEatEntity("crab", 1.0, 1.0f, 0.995f, 1.0f, 1.0f);
  tip.addDontEatEntity("eel", 1.0, 0.5f, 1.0f, 1.0f, 1.0f);
  // An unknown name adds nothing, which is why the count below is 2 after three calls for this
  // row.
  tip.addEatEntity("no_such_creature", 1.0, 1.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(tip.getEatEntityCount(), 2);
  EXPECT_EQ(tip.getDontEatEntityCount(), 1);
  // The prototype's colour is the reference: an untinted creature must still match it after being
  // added.
  const Colour own = ElementEntityDefs::getInstance()->find("crab")->getColour();
  for (int i = 0; i < 2; ++i) {
    const Colour kept = tip.getEatEntity(i)->getColour();
    EXPECT_FLOAT_EQ(kept.r, own.r) << i;
    EXPECT_FLOAT_EQ(kept.g, own.g) << i;
  }
  const Colour tinted = tip.getDontEatEntity(0)->getColour();
  EXPECT_FLOAT_EQ(tinted.r, 0.5f);
  EXPECT_FLOAT_EQ(tinted.g, 1.0f);
  tip.clear();
  EXPECT_EQ(tip.getEatEntityCount(), 0);
  EXPECT_EQ(tip.getDontEatEntityCount(), 0);
}

TEST_F(TipRowsTest, TheLayoutSizesTheWindowForTheTextOrTheRows) {
  TipWindow tip(nullptr);
  tip.setTitle("tip_title");
  tip.layoutTip();
  EXPECT_EQ(tip.getTitle(), "") << "the window shows no title";
  EXPECT_EQ(tip.getTitleText(), "tip_title") << "the tip keeps its own";
  // With no rows the text width of 730 decides, giving 810; the height comes to 226.
  EXPECT_EQ(tip.getPixelWidth(), 40 + 40 + 730);
  EXPECT_EQ(tip.getPixelHeight(), 116 + 30 + 40 + 40);
  // Rows wider than the text: four and two creatures side by side.
  for (int i = 0; i < 4; ++i)
    tip.addEatEntity("crab", 1.0, 1.0f, 1.0f, 1.0f, 1.0f);
  for (int i = 0; i < 2; ++i)
    tip.addDontEatEntity("eel", 1.0, 1.0f, 1.0f, 1.0f, 1.0f);
  tip.layoutTip();
  // A row of n creatures takes 150 each, 20 between neighbours and 10 at either end: 680 for four,
  // 340 for two. With 15 between the rows and 40 on both sides that makes 1115, more than the 810
  // of the text.
  EXPECT_EQ(tip.getPixelWidth(), 40 + 40 + (4 * 150 + 10 + 3 * 20 + 10) + 15 + (2 * 150 + 10 + 20 + 10));
  EXPECT_GT(tip.getPixelHeight(), 116 + 30 + 30 + 40 + 40 + 170);
}

} // namespace

namespace {

// The sizes by what the tip holds; no fonts here, so text and captions take
// no height. The fixture's picture is 8 pixels square: 2 units at the tip's
// scale.
TEST_F(TipRowsTest, TheLayoutTableAndWhatTheRowsDraw) {
  // The rows stand side by side, so their height of 177 counts once: 256 + 177 = 433.
  const int rowsHeight = 7 + 10 + 150 + 10;
  struct Case {
    const char *what;
    bool image;
    int eat, dontEat;
    int width, height, drawn;
  } cases[] = {
      {"text only", false, 0, 0, 810, 116 + 30 + 40 + 40, 0},
      {"picture only", true, 0, 0, 810, 116 + 30 + 30 + 40 + 40 + 2, 0},
      {"one of each", false, 1, 1, 810, 256 + rowsHeight, 2},
      {"only don't-eat: sized, not drawn", false, 0, 2, 810, 256 + rowsHeight, 0},
      {"picture and rows: sized for the rows", true, 4, 2, 80 + 680 + 15 + 340, 256 + rowsHeight, 6},
  };
  // One creature in each row needs 80 + 170 + 15 + 170 = 435, so the width stays at 810. The
  // picture's 2 units count in the row without creatures but not in the one with them, and a
  // don't-eat row without an eat row takes space yet draws nothing.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TipWindow tip(nullptr);
    tip.setText("");
    if (c.image)
      tip.setImage("tip_boost_image");
    for (int i = 0; i < c.eat; ++i)
      tip.addEatEntity("crab", 1.0, 1, 1, 1, 1);
    for (int i = 0; i < c.dontEat; ++i)
      tip.addDontEatEntity("eel", 2.0, 1, 1, 1, 1);
    tip.layoutTip();
    EXPECT_EQ(tip.getPixelWidth(), c.width);
    EXPECT_EQ(tip.getPixelHeight(), c.height);
    EXPECT_EQ(tip.getContinueButton()->getHorizontalAlignment(), PGUI::Window::ALIGN_CENTRE);
    EXPECT_EQ(tip.getContinueButton()->getPixelOffsetY(), 40);
    tip.draw();
    EXPECT_EQ(tip.getDrawnCreatureCount(), c.drawn);
  }
}

TEST_F(TipRowsTest, SizesAreTheInverseScaleAndTheAirconsKeepTheirPace) {
  for (const char *name : {"aircon_on_aircon1_1"}) {
    boost::shared_ptr<ElementEntity> prototype(new ElementEntity());
    prototype->setName(name, false);
    // 3.0 lies outside the 0.8 to 1.2 expected of the crab, so a rate changed on adding would
    // show.
    prototype->setIdleRate(3.0);
    ElementEntityDefs::getInstance()->add(prototype);
  }
  TipWindow tip(nullptr);
  tip.addEatEntity("crab", 4.0, 1, 1, 1, 1);
  tip.addEatEntity("aircon_on_aircon1_1", 0.5, 1, 1, 1, 1);
  // The size is 1 divided by the scale given: 4.0 becomes 0.25 and 0.5 becomes 2.0.
  EXPECT_FLOAT_EQ(tip.getEatSize(0), 0.25f);
  EXPECT_FLOAT_EQ(tip.getEatSize(1), 2.0f);
  const double pace = tip.getEatEntity(0)->getIdleRate();
  EXPECT_GE(pace, 0.8);
  EXPECT_LE(pace, 1.2);
  EXPECT_DOUBLE_EQ(tip.getEatEntity(1)->getIdleRate(), 3.0);
}

} // namespace
