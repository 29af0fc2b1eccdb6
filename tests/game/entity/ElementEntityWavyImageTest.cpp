/*
 * Checks how an entity owns, steps, counts and measures a wavy image. The fixture draws a small
 * picture with a clear margin and wraps it in a mip set; each test hangs a wavy image on an entity
 * through wavyOf and then calls the entity. The picture's size and its opaque middle are the base
 * of the measured sizes in the last test.
 */
#include <gtest/gtest.h>

#include <map>

#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/looks/WavyImage.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "shell/Timer.h"

using namespace atlastest;

namespace {

// An entity whose only look is a wavy image of a 40 x 20 picture, opaque
// in its middle 30 x 10.
class EntityWavyImageTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A fatal failure in the base set-up ends that function alone, so it has to be asked for here
    // before its atlas helpers are used.
    if (HasFatalFailure())
      return;
    writeAtlas("drifter.png", 40, 20, [](int x, int y) {
      return x >= 5 && x < 35 && y >= 5 && y < 15 ? GREEN : CLEAR;
    });
    atlas = map("drifter");
    atlas->addCell(0, 0, 40, 20, 0, 0, 0, 0, 1.0);
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    atlas->getGraphic()->setTextureQuality(false);
    cell.map = atlas;
    pictures.setLevel(0, &cell);
    pictures.finish();
  }

  // The entity takes ownership; the returned pointer is for looking on and holds until the entity
  // gets another wavy image or is destroyed.
  WavyImage *wavyOf(ElementEntity &entity, double rowAmplitude) {
    WavyImage *wavy = new WavyImage();
    wavy->setMipSet(&pictures);
    wavy->setGridSize(2, 2);
    wavy->setWave(14, rowAmplitude, 3, 16.6, 0.0, 3, false);
    entity.setWavyImage(std::unique_ptr<WavyImage>(wavy));
    return wavy;
  }

  ImageMap *atlas = nullptr;
  NamedCell cell{nullptr, 0};
  MipSet pictures;
};

TEST_F(EntityWavyImageTest, TheEntityStepsItsWavyImage) {
  // The wave time grows by 0.27 to 0.33 of the step it is given.
  struct Case {
    const char *name;
    bool update;
    double animationStep, step;
  } cases[] = {
      {"the frame update: the simulation step", true, 0.0, g_stepTime},
      {"a positive animation step", false, 0.5, 0.5},
      {"no animation step", false, 0.0, g_stepTime},
      {"a negative animation step", false, -1.0, g_stepTime},
  };
  for (const Case &c : cases) {
    ElementEntity entity;
    WavyImage *wavy = wavyOf(entity, 0.032);
    wavy->ensureMesh();
    const double before = wavy->getTime();
    if (c.update)
      entity.update();
    else
      entity.updateWavyImage(c.animationStep);
    // A step of 0.5 has to move the wave time by 0.135 to 0.165. The mesh was built before the
    // first reading, so building it can't count in the difference.
    EXPECT_GE(wavy->getTime() - before, 0.27 * c.step - 1e-12) << c.name;
    EXPECT_LE(wavy->getTime() - before, 0.33 * c.step + 1e-12) << c.name;
  }
  // Without one nothing happens.
  ElementEntity plain;
  plain.updateWavyImage(0.5);
  plain.update();
}

TEST_F(EntityWavyImageTest, SettingAWavyImageReplacesTheOldOne) {
  ElementEntity entity;
  WavyImage *first = wavyOf(entity, 0.0);
  WavyImage *second = wavyOf(entity, 0.0);
  // The second image is created while the entity still holds the first, so the addresses must
  // differ. The first has been replaced by now: compare its address, but don't follow it.
  EXPECT_NE(first, second);
  EXPECT_EQ(entity.getWavyImage(), second);
  entity.setWavyImage(nullptr);
  EXPECT_EQ(entity.getWavyImage(), nullptr);
}

TEST_F(EntityWavyImageTest, EachEntityCountsItsWavyPictureOnce) {
  ElementEntity a, b, plain;
  wavyOf(a, 0.0);
  wavyOf(b, 0.0);
  std::map<NamedCell *, int> cellUses;
  std::map<MipSet *, int> setUses;
  for (ElementEntity *e : {&a, &b, &plain})
    e->collectImageUseCounts(cellUses, setUses);
  // Checked before the lookup below, because operator[] would itself add a missing set.
  EXPECT_EQ(setUses.size(), 1u);
  EXPECT_EQ(setUses[&pictures], 2);
  EXPECT_TRUE(cellUses.empty());
}

TEST_F(EntityWavyImageTest, TheMeasuredSizeTakesInTheWholeSway) {
  struct Case {
    const char *name;
    double rowAmplitude;
    int naturalWidth, naturalHeight;
  } cases[] = {
      // Still: the opaque 30 x 10, pixels -15..14 and -5..4 about the centre.
      {"a still sheet", 0.0, 30, 10},
      // Rows swing up to 0.25 x 40 = 10 either way; the height stays.
      {"a swaying sheet", 0.25, 50, 10},
  };
  for (const Case &c : cases) {
    ElementEntity entity;
    entity.setName("drifter", false);
    wavyOf(entity, c.rowAmplitude);
    entity.calcSizeAndCoverage();
    // The swaying sheet gets 30 + 2 * 10 = 50 with a tolerance of 2; the still one has to match
    // exactly.
    EXPECT_NEAR(entity.getNatWidth(), c.naturalWidth, c.rowAmplitude > 0 ? 2 : 0) << c.name;
    EXPECT_EQ(entity.getNatHeight(), c.naturalHeight) << c.name;
  }
}

} // namespace
