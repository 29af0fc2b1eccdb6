/*
 * Checks when an entity draws the marker that points out small objects. Each test sets the screen
 * metrics, makes an entity of a given size and draws its marker into a small picture; any drawn
 * pixel counts as marked. The outcome depends on the screen size in inches, on two flags of the
 * entity and on whether the marker's image map is loaded, so the map must be loaded before a
 * marker can be expected.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "KGraphicSDL.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "graphics/ViewTransform.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "shell/Manager.h"

using namespace atlastest;

namespace {

// The marker picture in the atlases, and a view of level units -100..100
// on a 64 x 64 picture.
class EntityMarkerTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeImageMapsXml(R"(
  <imagemap name="marks"><cell name="smallobjecthighlight" x1="0" y1="0" x2="4" y2="4"/></imagemap>
)");
    writeAtlas("marks.png", 4, 4, [](int, int) { return WHITE; });
    marks = ImageMaps::getImageMap("marks");
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(ImageMaps::getInstance()->getSmallObjectHighlight(), nullptr);
    // 200 level units fall on 64 pixels, about 3 units to a pixel.
    view.set(-100, -100, 100, 100, 0, 0, 64, 64);
  }

  void TearDown() override {
    // The screen metrics are static and would otherwise carry over into later tests.
    Manager::setScreenMetrics(0, 0, 0);
    ElementEntityRefVarsManager::deleteInstance();
    AtlasFixture::TearDown();
  }

  boost::shared_ptr<ElementEntity> makeEntity(double width, bool larger) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setNatWidth(50);
    e->setWidth(width);
    e->recalcSize();
    e->setMarkerFlagA(true);
    e->setMarkerFlagB(larger);
    return e;
  }

  bool marked(ElementEntity &entity) {
    return !drawnBox(64, 64, [&] { entity.drawSmallEntityMarker(view); }).empty();
  }

  ImageMap *marks = nullptr;
  ViewTransform view;
};

TEST_F(EntityMarkerTest, ThresholdRunsFromTheUpperBoundOnSmallScreensToTheLowerOnLarge) {
  // The limit is 100 up to 3.7 inches and 80 from 9 inches, falling evenly between: 6.35 lies
  // halfway and gives 90. The larger flag raises it by a fifth, to 120 and 96. Each limit is tried
  // 0.1 to either side.
  struct Case {
    double inches;
    bool larger;
    double side;
    bool marked;
  } cases[] = {
      {3.7, false, 99.9, true},  {3.7, false, 100.1, false}, {2.0, false, 100.1, false},
      {9.0, false, 79.9, true},  {9.0, false, 80.1, false},  {12.0, false, 80.1, false},
      {12.0, false, 79.9, true}, {6.35, false, 89.9, true},  {6.35, false, 90.1, false},
      {3.7, true, 119.9, true},  {3.7, true, 120.1, false},  {9.0, true, 95.9, true},
      {9.0, true, 96.1, false},
  };
  marks->load();
  ASSERT_TRUE(marks->isLoaded());
  for (const Case &c : cases) {
    // Screen size in inches is the mean side over the pixels per inch.
    Manager::setScreenMetrics(static_cast<int>(c.inches * 100 + 0.5),
                              static_cast<int>(c.inches * 100 + 0.5), 100);
    boost::shared_ptr<ElementEntity> e = makeEntity(c.side, c.larger);
    EXPECT_EQ(marked(*e), c.marked) << c.inches << " inches, side " << c.side
                                    << (c.larger ? ", larger sizes" : "");
  }
}

TEST_F(EntityMarkerTest, NoMarkerWithoutTheFlagOrTheLoadedPicture) {
  Manager::setScreenMetrics(370, 370, 100);
  // Side 10 is far below the limit of 100 for this screen, so size cannot be why a marker is
  // absent.
  boost::shared_ptr<ElementEntity> e = makeEntity(10, false);
  EXPECT_FALSE(marked(*e)) << "picture not loaded";
  marks->load();
  ASSERT_TRUE(marks->isLoaded());
  EXPECT_TRUE(marked(*e));
  e->setMarkerFlagA(false);
  EXPECT_FALSE(marked(*e)) << "flag off";
}

} // namespace
