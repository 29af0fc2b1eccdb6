#pragma once

// Widget tests that need the toolkit's pictures and fonts: a headless game
// window, a program folder holding a small atlas with every cell these
// widgets name, the GUI fonts made from a system font, and helpers that draw
// into a render target and read the pixels back.

#include "gui/widgets/ButtonTestSupport.h"

#include <SDL.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/DebugLog.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "input/InputEvent.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMiscTools.h"
#include "KWindowSDL.h"
#include "shell/Manager.h"
#include "atlas/NamedCell.h"
#include "data/Paths.h"

namespace widgettest {

using namespace buttontest;

const char *const FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// 0xAARRGGBB, as the pixels are read back.
inline int alphaOf(uint32_t p) { return (int)(p >> 24); }
inline int redOf(uint32_t p) { return (int)(p >> 16 & 255); }
inline int greenOf(uint32_t p) { return (int)(p >> 8 & 255); }
inline int blueOf(uint32_t p) { return (int)(p & 255); }

// Raw sizes of the scroll arrows in the test atlas: every one differs, so a
// width taken for a height shows.
const int UP_W = 16, UP_H = 14, DOWN_W = 16, DOWN_H = 12;
const int LEFT_W = 10, LEFT_H = 18, RIGHT_W = 12, RIGHT_H = 18;

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> data;
  uint32_t at(int x, int y) const { return data[(size_t)y * w + x]; }
  bool isClear(int x, int y) const { return alphaOf(at(x, y)) == 0; }
  // Red clearly above green and blue.
  bool isReddish(int x, int y) const {
    uint32_t p = at(x, y);
    return alphaOf(p) > 0 && redOf(p) > 100 && redOf(p) > greenOf(p) + 60 &&
           redOf(p) > blueOf(p) + 60;
  }
};

class AssetWidgetTest : public WidgetTest {
protected:
  KWindowSDL *window = nullptr;
  // Without a face: line height 12 and every text 1 pixel wide.
  std::unique_ptr<Font> plainFont;
  // The system font at 20 pixels.
  std::unique_ptr<Font> textFont;
  std::vector<KGraphicSDL *> targets;

  void SetUp() override {
    WidgetTest::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Manager::createEngineWindow();
    window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->createGameWindow(800, 600, 32, true, "widget test"));

    FILE *f = fopen(FONT_FILE, "rb");
    ASSERT_NE(f, nullptr) << FONT_FILE << " (fonts-dejavu-core) is missing";
    fclose(f);

    // The program folder is the test's own from here on.
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/").c_str());
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/assets/built/graphics' '" + dir +
                           "/assets/editabledirect/fonts'")
                              .c_str()),
              0);
    std::string fonts = Paths::getInstance()->getFontsFolder();
    for (const char *name : {"popbold.ttf", "ar.ttf"})
      ASSERT_EQ(symlink(FONT_FILE, (fonts + name).c_str()), 0);
    writeAtlas(Paths::getInstance()->getGraphicsFolder());

    // The fonts again, now from the fonts folder.
    Fonts::deleteInstance();
    root.setFont(Fonts::getInstance()->getFont(1));
    plainFont.reset(new Font());
    textFont.reset(new Font());
    textFont->loadTrueTypeFont(FONT_FILE, 0);
    textFont->setPixelHeight(20);
  }

  void TearDown() override {
    WidgetTest::TearDown();
    ImageMaps::deleteInstance();
    plainFont.reset();
    textFont.reset();
    for (KGraphicSDL *t : targets)
      delete t;
    targets.clear();
    Manager::deleteEngineWindow();
  }

  // One atlas of 128 x 64 with the arrows along the top, the back button,
  // the two frames and a plain red cell below.
  static void writeAtlas(const std::string &graphics) {
    const int w = 128, h = 64;
    std::vector<uint32_t> words((size_t)w * h, 0);
    auto fill = [&](int x1, int y1, int x2, int y2, uint8_t r, uint8_t g, uint8_t b) {
      for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++) {
          unsigned char bytes[4] = {r, g, b, 255};
          memcpy(&words[(size_t)y * w + x], bytes, 4);
        }
    };
    fill(0, 0, 108, 18, 90, 90, 200);
    fill(0, 20, 40, 60, 40, 160, 40);
    fill(40, 20, 80, 60, 30, 30, 60);
    fill(80, 20, 108, 48, 60, 60, 30);
    fill(108, 20, 128, 40, 255, 0, 0);
    ASSERT_NE(stbi_write_png((graphics + "widgets.png").c_str(), w, h, 4, words.data(), w * 4),
              0);
    std::ofstream xml(graphics + "imagemaps.xml", std::ios::binary);
    xml << R"(<imagemaps>
  <imagemap name="widgets" width="128" height="64" alwaysneeded="true">
    <cell name="gui_up_scroll_up" x1="0" y1="0" x2="16" y2="14"/>
    <cell name="gui_up_scroll_down" x1="16" y1="0" x2="32" y2="14"/>
    <cell name="gui_down_scroll_up" x1="32" y1="0" x2="48" y2="12"/>
    <cell name="gui_down_scroll_down" x1="48" y1="0" x2="64" y2="12"/>
    <cell name="gui_left_scroll_up" x1="64" y1="0" x2="74" y2="18"/>
    <cell name="gui_left_scroll_down" x1="74" y1="0" x2="84" y2="18"/>
    <cell name="gui_right_scroll_up" x1="84" y1="0" x2="96" y2="18"/>
    <cell name="gui_right_scroll_down" x1="96" y1="0" x2="108" y2="18"/>
    <cell name="gui_goback" x1="0" y1="20" x2="40" y2="60"/>
    <cell name="slicewindow" x1="40" y1="20" x2="80" y2="60" scalefromraw="0.1"/>
    <cell name="slicegroupboxdark" x1="80" y1="20" x2="108" y2="48" scalefromraw="0.1"/>
    <cell name="solid_red" x1="108" y1="20" x2="128" y2="40"/>
  </imagemap>
</imagemaps>
)";
  }

  NamedCell *cell(const std::string &name) {
    NamedCell *c = ImageMaps::getInstance()->getNamedCell(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
  }

  // A transparent render target that the following draws go to.
  KGraphicSDL *beginTarget(int w, int h) {
    KGraphicSDL *t = static_cast<KGraphicSDL *>(createKGraphic());
    targets.push_back(t);
    EXPECT_TRUE(t->makeRenderTarget(w, h));
    t->beginRenderToTarget();
    SDL_Renderer *r = window->getRenderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    return t;
  }

  Pixels endTarget(KGraphicSDL *t) {
    Pixels px;
    uint32_t *raw = nullptr;
    EXPECT_TRUE(t->readPixels(&raw));
    t->endRenderToTarget();
    if (!raw)
      return px;
    px.w = (int)t->getPixelWidth();
    px.h = (int)t->getPixelHeight();
    px.data.assign(raw, raw + (size_t)px.w * px.h);
    delete[] raw;
    return px;
  }

  // Draws one window into a fresh target of that size.
  Pixels drawn(PGUI::Window *w, int width, int height) {
    KGraphicSDL *t = beginTarget(width, height);
    w->draw();
    return endTarget(t);
  }

  // Sends one event down the tree as the manager does.
  void send(int kind, int key = -1) {
    PGUI::InputEvent e;
    e.kind = kind;
    e.key = key;
    root.onKey(e);
  }
};

} // namespace widgettest
