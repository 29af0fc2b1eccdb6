#pragma once

// The atlas fixture with an editable data folder, where "animationdefs.xml"
// is read from, and the two atlases that the animation fixture file
// (tests/data/animationdefs.xml) draws on.

#include "gui/atlas/AtlasTestFixture.h"

#include "animation/AnimationDefs.h"

namespace animtest {

using namespace atlastest;

// "testanims", 64 x 16: four 16-pixel columns. Cell 0 ("testwalk0") is red
// on the left half and green on the right; cell 1 ("testwalk1") is
// declared as a 20 x 18 picture; cell 2 is white; cell 3 is 16 x 12 inside
// a 30-wide picture. "testicons", 8 x 8: one blue cell.
inline const char *testAtlases() {
  return R"(
  <imagemap name="testanims" width="64" height="16">
    <cell name="testwalk0" x1="0" y1="0" x2="16" y2="16"/>
    <cell name="testwalk1" x1="16" y1="0" x2="32" y2="16" cropoffsetx="2" cropoffsety="1"
          origwidth="20" origheight="18"/>
    <cell x1="32" y1="0" x2="48" y2="16"/>
    <cell x1="48" y1="0" x2="64" y2="12" cropoffsetx="7" origwidth="30"/>
  </imagemap>
  <imagemap name="testicons" width="8" height="8">
    <cell name="testicon" x1="0" y1="0" x2="8" y2="8"/>
  </imagemap>
)";
}

inline uint32_t testAnimsPattern(int x, int y) {
  if (x < 16)
    return x < 8 ? RED : GREEN;
  if (x < 32)
    return GREEN;
  if (x < 48)
    return WHITE;
  return y < 12 ? BLUE : CLEAR;
}

class AnimationFixture : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    editable = Paths::getInstance()->getEditableDirectFolder();
    ASSERT_EQ(editable, dir + "/assets/editabledirect/");
    ASSERT_EQ(std::system(("mkdir -p '" + editable + "'").c_str()), 0);
  }

  void TearDown() override {
    AnimationDefs::deleteInstance();
    AnimationDefs::setLoadingBarStep(nullptr);
    AtlasFixture::TearDown();
  }

  // The registry with the test atlases, their pictures written.
  void useTestAtlases() {
    writeImageMapsXml(testAtlases());
    writeAtlas("testanims.png", 64, 16, testAnimsPattern);
    writeAtlas("testicons.png", 8, 8, [](int, int) { return BLUE; });
  }

  void writeAnimationDefs(const std::string &text) {
    writeText(editable + "animationdefs.xml", text);
  }

  // The fixture file of the test data folder.
  void copyFixtureAnimationDefs() {
    std::ifstream in(std::string(MUNCH_TEST_DATA_DIR) + "/animationdefs.xml", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    writeAnimationDefs(text.str());
  }

  // Loads a registry map with nearest filtering, so every pixel shows one
  // texel.
  ImageMap *loadedMap(const std::string &name) {
    ImageMap *m = ImageMaps::getImageMap(name);
    if (!m)
      return nullptr;
    m->load();
    if (m->getGraphic())
      m->getGraphic()->setTextureQuality(false);
    return m;
  }

  std::string editable;
};

} // namespace animtest
