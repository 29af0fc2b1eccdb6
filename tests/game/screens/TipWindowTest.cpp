#include <gtest/gtest.h>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "screens/TipWindow.h"
#include "text/StringTable.h"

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
  ImageMaps::getImageMap("tips")->setNeeded(false);
  tip.markImagesUsed();
  EXPECT_FALSE(ImageMaps::getImageMap("tips")->isNeeded());
  // A picture the atlases do not have marks nothing.
  tip.setImage("no_such_picture");
  tip.markImagesUsed();
  EXPECT_FALSE(ImageMaps::getImageMap("tips")->isNeeded());
  EXPECT_FALSE(ImageMaps::getImageMap("other")->isNeeded());
}

} // namespace
