// One dialog holding every widget kind of the toolkit, drawn with the art and
// fonts of the generated asset tree. Set MUNCH_GALLERY_PNG to a path to keep
// the picture for a look by eye.

#include "ButtonTestSupport.h"

#include <SDL.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "CheckBox.h"
#include "DebugLog.h"
#include "FancyWindow.h"
#include "Font.h"
#include "Fonts.h"
#include "Graphic.h"
#include "GraphicButton.h"
#include "GraphicGroupBox.h"
#include "GroupBox.h"
#include "ImageMaps.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMiscTools.h"
#include "KWindowSDL.h"
#include "Label.h"
#include "ListBox.h"
#include "Manager.h"
#include "MenuButton.h"
#include "Paths.h"
#include "Scrollable.h"
#include "Slider.h"
#include "TextBox.h"
#include "TextButton.h"
#include "TextInput.h"
#include "ToggleButtonGroup.h"
#include "TouchScrollArea.h"

using namespace buttontest;
using namespace PGUI;

namespace {

// The asset tool is built beside the test programs' folder.
std::string toolPath() {
  // SDL hands back an allocated string ending in a separator, or null when it cannot tell the
  // folder; then the current folder is used. The text is copied into path before the buffer is
  // freed, and SDL_free accepts null.
  char *base = SDL_GetBasePath();
  std::string path = std::string(base ? base : "./") + "../munch_assetgen";
  SDL_free(base);
  return path;
}

const int SCREEN_W = 800, SCREEN_H = 600;

// Adds a real engine window and generated assets to the widget fixture. The widgets still hang
// under the fixture's own root, not under a manager's, so the test has to draw that root itself.
class WidgetGalleryTest : public WidgetTest {
protected:
  KWindowSDL *window = nullptr;
  KGraphicSDL *target = nullptr;

  void SetUp() override {
    WidgetTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before going on.
    if (HasFatalFailure())
      return;
    struct stat info;
    if (stat(toolPath().c_str(), &info) != 0)
      GTEST_SKIP() << "munch_assetgen is not built";
    // The single quotes keep paths with blanks in one piece for the shell. The result is a wait
    // status, not an exit code, hence the two macros on the next line.
    int status = std::system(("'" + toolPath() + "' '" + dir + "/game' > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "munch_assetgen failed";

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Manager::createEngineWindow();
    window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->createGameWindow(SCREEN_W, SCREEN_H, 32, true, "gallery"));

    // The program folder is the generated tree from here on.
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/game/").c_str());
    // Dropped after the base path has changed, so that getInstance on the next line builds the
    // fonts while the generated tree is the program folder.
    Fonts::deleteInstance();
    root.setFont(Fonts::getInstance()->getFont(1));
  }

  // Runs after a skipped or failed SetUp too, when window and target may still be null. The order
  // goes from users to what they use: widgets first, then the render target and the atlases, and
  // the engine window last.
  void TearDown() override {
    WidgetTest::TearDown();
    delete target;
    target = nullptr;
    ImageMaps::deleteInstance();
    if (window)
      Manager::deleteEngineWindow();
  }

  // Unlike place, this takes any parent and does not update the root, so the layout waits for the
  // next update. With a negative width the widget keeps its own size and height is ignored.
  template <class T> T *add(Window *parent, T *w, int x, int y, int width = -1, int height = -1) {
    parent->addChild(w);
    w->setPixelOffset(x, y);
    if (width >= 0)
      w->setPixelSize(width, height);
    return w;
  }

  // The label belongs to the fixture even when its parent is a nested window. Teardown deletes in
  // reverse order of creation, so a label goes before the container made ahead of it.
  Label *label(Window *parent, const std::string &text, int x, int y, int width, int height) {
    Label *l = add(parent, make<Label>(), x, y, width, height);
    l->setText(text);
    return l;
  }
};

TEST_F(WidgetGalleryTest, EveryWidgetKindDrawsInsideOneDialog) {
  FancyWindow *dialog = make<FancyWindow>(nullptr, 1, true, "Widget gallery");
  root.addChild(dialog);
  dialog->setPixelOffset(20, 10);
  dialog->setPixelSize(760, 580);
  root.update();

  // Two columns under the title.
  const int top = dialog->getTitleHeight() + 10;
  // The columns span 40 to 360 and 400 to 720, which leaves 40 pixels free at the right of the 760
  // wide dialog.
  const int left = 40, right = 400, colW = 320;
  std::vector<Window *> widgets;
  // Records the widgets whose bounds are checked below. Labels inside containers are not recorded,
  // because scrolled content may reach past its box and even past the dialog.
  auto keep = [&](Window *w) {
    widgets.push_back(w);
    return w;
  };

  int y = top;
  TextButton *play = add(dialog, make<TextButton>((int)TextButton::KIND_NORMAL), left, y);
  play->setPixelSize(200, play->getFixedHeight());
  play->setText("Play");
  keep(play);
  y += play->getFixedHeight() + 8;
  TextButton *small = add(dialog, make<TextButton>((int)TextButton::KIND_SMALL), left, y);
  small->setPixelSize(140, small->getFixedHeight());
  small->setText("Small");
  keep(small);
  // Shares the row of the small button: that one is 140 wide, so an offset of 160 leaves a gap of
  // 20.
  GraphicButton *back = add(dialog, make<GraphicButton>(), left + 160, y - 6);
  back->setPictures("gui_goback", "gui_goback", "gui_goback", "gui_goback");
  keep(back);
  y += 50;
  MenuButton *menu = add(dialog, make<MenuButton>(), left, y, 200, 30);
  menu->setText("Menu entry");
  keep(menu);
  y += 44;
  CheckBox *sound = add(dialog, make<CheckBox>((int)CheckBox::KIND_NORMAL), left, y, colW, 40);
  sound->setText("Sound on");
  sound->setToggledOn(1);
  keep(sound);
  y += 48;
  CheckBox *music = add(dialog, make<CheckBox>((int)CheckBox::KIND_SMALL), left, y, colW, 30);
  music->setText("Music");
  keep(music);
  y += 42;
  Label *plain = label(dialog, "A plain label", left, y, colW, 30);
  keep(plain);
  Graphic *picture = add(dialog, make<Graphic>(), left + 200, y - 40);
  picture->setPicture(ImageMaps::getInstance()->getNamedCell("gui_checkbox_selected_big"));
  keep(picture);
  y += 40;
  ToggleButtonGroup *level = add(dialog, make<ToggleButtonGroup>(), left, y);
  int column = 0;
  for (const char *name : {"Easy", "Normal", "Hard"}) {
    // The group owns its buttons.
    TextButton *b = new TextButton(TextButton::KIND_TOGGLE);
    b->setText(name);
    level->addButton(b);
    // Offsets 0, 106 and 212 with a width of 100 leave gaps of 6 and end at 312, within the 320 of
    // the column.
    b->setPixelOffset(column++ * 106, 0);
    b->setPixelSize(100, b->getFixedHeight());
  }
  level->select(1);
  // Has to come before the group's height is read below, since the slider is placed under it by
  // that height.
  level->fitToButtons();
  keep(level);
  y += level->getPixelHeight();
  Slider *volume = add(dialog, make<Slider>((int)Slider::KIND_SMALL), left, y, colW, 28);
  volume->setValue(0.6);
  keep(volume);
  y += 56;

  y = top;
  GroupBox *group = add(dialog, make<GroupBox>(), right, y, colW, 60);
  label(group->getContentWindow(), "In a group box", 10, 10, colW - 20, 30);
  keep(group);
  y += 70;
  GraphicGroupBox *framed = add(dialog, make<GraphicGroupBox>(), right, y, colW, 60);
  label(framed, "In a framed box", 14, 14, colW - 28, 30);
  keep(framed);
  y += 70;
  Scrollable *scroll = add(dialog, make<Scrollable>(), right, y, colW, 70);
  // The last line ends at 4 + 4 * 30 + 28 = 152, inside the content height of 200 but well below
  // the 70 pixels of the box, so part of the content starts out of view.
  scroll->setContentHeight(200);
  for (int i = 0; i < 5; i++)
    label(scroll, "Scrolled line " + std::to_string(i + 1), 8, 4 + i * 30, colW - 60, 28);
  keep(scroll);
  y += 80;
  ListBox *list = add(dialog, make<ListBox>(), right, y, colW, 90);
  list->setFontByIndex(3);
  for (const char *row : {"First row", "Second row", "Third row", "Fourth row", "Fifth row"})
    list->addItem(row);
  list->select(1);
  keep(list);
  y += 100;
  TextBox *text = add(dialog, make<TextBox>(nullptr, 0, 0), right, y, colW, 70);
  text->setFontByIndex(0);
  text->setText("A text box wraps its words across lines and scrolls when there is more text "
                "than fits the box, as this paragraph does.");
  keep(text);
  y += 80;
  TouchScrollArea *touch = add(dialog, make<TouchScrollArea>(), right, y, colW, 50);
  touch->setContentSize(colW, 150);
  touch->setClipping(true);
  for (int i = 0; i < 4; i++)
    label(touch, "Touch row " + std::to_string(i + 1), 8, 4 + i * 36, colW - 16, 30);
  keep(touch);
  y += 60;
  TextInput *input = add(dialog, make<TextInput>(), right, y, colW, 40);
  input->setText("Player 1");
  keep(input);

  // The pointer starts and stays at (-1, -1), outside the screen, so these frames send no mouse
  // events and no widget is drawn as hovered. They only let time pass and update the tree.
  for (int i = 0; i < 5; i++)
    frame(-1, -1, false);

  SDL_Rect box = {dialog->getPixelX(), dialog->getPixelY(), dialog->getPixelWidth(),
                  dialog->getPixelHeight()};
  for (Window *w : widgets) {
    EXPECT_TRUE(w->isVisible()) << w->getName();
    int x = w->getPixelX(), wy = w->getPixelY();
    EXPECT_GE(x, box.x) << typeid(*w).name();
    EXPECT_GE(wy, box.y) << typeid(*w).name();
    EXPECT_LE(x + w->getPixelWidth(), box.x + box.w) << typeid(*w).name();
    EXPECT_LE(wy + w->getPixelHeight(), box.y + box.h) << typeid(*w).name();
  }

  target = static_cast<KGraphicSDL *>(createKGraphic());
  ASSERT_TRUE(target->makeRenderTarget(SCREEN_W, SCREEN_H));
  // From here until endRenderToTarget the drawing goes to the target, so the clear, the draw and
  // the reading of the pixels all have to happen in between.
  target->beginRenderToTarget();
  SDL_Renderer *r = window->getRenderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 40, 44, 60, 255);
  SDL_RenderClear(r);
  root.draw();
  uint32_t *raw = nullptr;
  ASSERT_TRUE(target->readPixels(&raw));
  target->endRenderToTarget();
  ASSERT_NE(raw, nullptr);
  std::set<uint32_t> colours;
  // Every third pixel in both directions is enough: about 254 by 194 samples for a box of 760 by
  // 580. The rows of raw are SCREEN_W long, and the box has to lie within the target for the index
  // to stay in range; it ends at 780 and 590.
  for (int py = box.y; py < box.y + box.h; py += 3)
    for (int px = box.x; px < box.x + box.w; px += 3)
      colours.insert(raw[(size_t)py * SCREEN_W + px]);
  // The caller owns the array that readPixels allocated.
  delete[] raw;
  // The cleared background adds just one colour, so a dialog that drew nothing, or only flat
  // areas, falls short of this.
  EXPECT_GT(colours.size(), 20u);

  if (const char *png = getenv("MUNCH_GALLERY_PNG")) {
    EXPECT_TRUE(target->savePicture(png, 3)) << png;
  }
}

} // namespace
