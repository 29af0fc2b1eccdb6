#pragma once

// The widget bench in a headless game window whose asset tree holds a small
// toolkit atlas (the pictures the buttons and sliders ask for by name) and a
// real font under the game's font names, so widgets draw for real into a
// render target that the test reads back.

#include "gui/atlas/AtlasTestFixture.h"
#include "gui/widgets/ButtonTestSupport.h"

#include <unistd.h>

#include <memory>

#include "text/Fonts.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"

namespace buttontest {

// gui.png, 128 x 64:
//   (0,0)-(40,40)    red    "gui_checkbox_up_big"
//   (40,0)-(80,40)   green  "gui_checkbox_selected_big"
//   (80,0)-(110,20)  blue   "pic_a" (30 x 20)
//   (80,20)-(90,32)  white  "pic_b" (10 x 12)
//   (0,40)-(24,64)   white  "gui_slider_button_up"
//   (24,40)-(56,48)  blue   "gui_slider" (scale from raw 1/8)
//   (56,40)-(88,48)  white  "gui_button" (scale from raw 1/16)
//   (88,40)-(120,48) green  "gui_button_down" (1/16)
inline uint32_t guiAtlasPattern(int x, int y) {
  using namespace graphictest;
  if (y < 40) {
    if (x < 40)
      return RED;
    if (x < 80)
      return GREEN;
    if (x < 110 && y < 20)
      return BLUE;
    if (x < 90 && y >= 20 && y < 32)
      return WHITE;
    return CLEAR;
  }
  if (y < 64 && x < 24)
    return WHITE;
  if (y < 48 && x < 56)
    return BLUE;
  if (y < 48 && x < 88)
    return WHITE;
  if (y < 48 && x < 120)
    return GREEN;
  return CLEAR;
}

class ButtonArtFixture : public atlastest::AtlasFixture {
protected:
  WindowEnvironment env;
  // Made once the asset tree is there: the root's font comes from it.
  std::unique_ptr<WidgetBench> benchHolder;
  WidgetBench *bench = nullptr;

  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    env.start(dir + "/user");
    const char *font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_EQ(access(font, R_OK), 0) << font << " (fonts-dejavu-core) is missing";
    std::string fonts = dir + "/assets/editabledirect/fonts/";
    ASSERT_EQ(std::system(("mkdir -p '" + fonts + "'").c_str()), 0);
    for (const char *name : {"popbold.ttf", "ar.ttf"})
      ASSERT_EQ(symlink(font, (fonts + name).c_str()), 0);

    writeAtlas("gui.png", 128, 64, guiAtlasPattern);
    writeImageMapsXml(R"(
  <imagemap name="gui" alwaysneeded="true">
    <cell name="gui_checkbox_up_big" x1="0" y1="0" x2="40" y2="40"/>
    <cell name="gui_checkbox_selected_big" x1="40" y1="0" x2="80" y2="40"/>
    <cell name="pic_a" x1="80" y1="0" x2="110" y2="20"/>
    <cell name="pic_b" x1="80" y1="20" x2="90" y2="32"/>
    <cell name="gui_slider_button_up" x1="0" y1="40" x2="24" y2="64"/>
    <cell name="gui_slider" x1="24" y1="40" x2="56" y2="48" scalefromraw="0.125"/>
    <cell name="gui_button" x1="56" y1="40" x2="88" y2="48" scalefromraw="0.0625"/>
    <cell name="gui_button_down" x1="88" y1="40" x2="120" y2="48" scalefromraw="0.0625"/>
  </imagemap>
)");
    ImageMap *gui = ImageMaps::getImageMap("gui");
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->isLoaded());
    gui->getGraphic()->setTextureQuality(false);
    benchHolder.reset(new WidgetBench(env));
    bench = benchHolder.get();
    bench->start();
  }

  void TearDown() override {
    if (bench)
      bench->stop();
    benchHolder.reset();
    env.stop();
    AtlasFixture::TearDown();
  }

  NamedCell *cell(const char *name) { return ImageMaps::getInstance()->getNamedCell(name); }

  // The widget drawn alone into a cleared 64 x 64 target.
  Pixels drawn(PGUI::Window *w) {
    KGraphicSDL *t = target(64, 64);
    w->draw();
    return read(t);
  }
};

} // namespace buttontest
