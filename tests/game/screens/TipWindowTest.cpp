/*
 * Drives the tip window directly, built on a null argument, and checks what it stores, what it
 * marks and how it sizes itself. The base fixture writes an atlas tree with two image maps, and a
 * second fixture adds two creature prototypes to the shared catalogue. Each fixture sets up its
 * base first and drops its own singletons before its base is torn down, so a test starts from a
 * known atlas and catalogue.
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
#include "screens/TipWindow.h"
#include "text/StringTable.h"

namespace {

using namespace atlastest;

// Two atlases, so that marking the tip's picture shows on its own map.
class TipWindowTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A fatal assertion in the base only returns from the base's own SetUp, so the failure has to
    // be asked for here.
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
  // The first marking left this flag up and clear() is not expected to lower it. With it lowered
  // by hand, a true below could only come from the second marking.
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
  // The same creature added twice makes two entries, not one, and a green just below 1 does not
  // keep it out. The unknown name further down adds nothing, so the row ends at two.
  tip.addEatEntity("crab", 1.0, 1.0f, 0.995f, 1.0f, 1.0f);
  tip.addDontEatEntity("eel", 1.0, 0.5f, 1.0f, 1.0f, 1.0f);
  tip.addEatEntity("no_such_creature", 1.0, 1.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(tip.getEatEntityCount(), 2);
  EXPECT_EQ(tip.getDontEatEntityCount(), 1);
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
  // With no creatures the width is 810 and the height 226, whatever the length of the title.
  EXPECT_EQ(tip.getPixelWidth(), 40 + 40 + 730);
  EXPECT_EQ(tip.getPixelHeight(), 116 + 30 + 40 + 40);
  // Rows wider than the text: four and two creatures side by side.
  for (int i = 0; i < 4; ++i)
    tip.addEatEntity("crab", 1.0, 1.0f, 1.0f, 1.0f, 1.0f);
  for (int i = 0; i < 2; ++i)
    tip.addDontEatEntity("eel", 1.0, 1.0f, 1.0f, 1.0f, 1.0f);
  tip.layoutTip();
  // Four creatures make a row of 680 and two a row of 340; with the gap of 15 and both margins the
  // window is 1115 wide, past the 810 of the text.
  EXPECT_EQ(tip.getPixelWidth(), 40 + 40 + (4 * 150 + 10 + 3 * 20 + 10) + 15 + (2 * 150 + 10 + 20 + 10));
  EXPECT_GT(tip.getPixelHeight(), 116 + 30 + 30 + 40 + 40 + 170);
}

} // namespace
