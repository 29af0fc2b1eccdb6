// One dialog holding every widget kind of the toolkit, drawn with the art and
// fonts of the generated asset tree. Set MUNCH_GALLERY_PNG to a path to keep
// the picture for a look by eye.

#include "gui/widgets/ButtonTestSupport.h"

#include <SDL.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "widgets/CheckBox.h"
#include "data/DebugLog.h"
#include "containers/FancyWindow.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "widgets/Graphic.h"
#include "widgets/GraphicButton.h"
#include "containers/GraphicGroupBox.h"
#include "containers/GroupBox.h"
#include "atlas/ImageMaps.h"
#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KMiscTools.h"
#include "KWindowSDL.h"
#include "widgets/Label.h"
#include "widgets/ListBox.h"
#include "shell/Manager.h"
#include "widgets/MenuButton.h"
#include "data/Paths.h"
#include "containers/Scrollable.h"
#include "widgets/Slider.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "widgets/TextInput.h"
#include "widgets/ToggleButtonGroup.h"
#include "containers/TouchScrollArea.h"

using namespace buttontest;
using namespace PGUI;

namespace {

// The asset tool is built beside the test programs' folder.
std::string toolPath() {
  // SDL_GetBasePath may return null, and then the working directory is used. The string it returns
  // is the caller's to release with SDL_free, which accepts null.
  char *base = SDL_GetBasePath();
  std::string path = std::string(base ? base : "./") + "../munch_assetgen";
  SDL_free(base);
  return path;
}

// A 16:9 display below the design size, so the canvas is scaled down.
const int SCREEN_W = 1280, SCREEN_H = 720;
// Both sides shrink by the same factor: 1280 / 1920 and 720 / 1080 are each 2/3.
const int DESIGN_W = 1920, DESIGN_H = 1080;

// Runs the asset tool into the test's own folder, opens a game window at the display size and
// points the program at the generated tree, so the widgets draw with generated art and fonts.
class WidgetGalleryTest : public WidgetTest {
protected:
  KWindowSDL *window = nullptr;
  // A member rather than a local, so that TearDown frees it even when an ASSERT leaves the test
  // early.
  KGraphicSDL *target = nullptr;

  void SetUp() override {
    WidgetTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here.
    if (HasFatalFailure())
      return;
    struct stat info;
    // A missing tool skips the test; a tool that runs and fails is an error.
    if (stat(toolPath().c_str(), &info) != 0)
      GTEST_SKIP() << "munch_assetgen is not built";
    int status = std::system(("'" + toolPath() + "' '" + dir + "/game' > /dev/null 2>&1").c_str());
    // std::system returns a wait status, not an exit code. The tool must have ended by itself and
    // returned 0.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "munch_assetgen failed";

    // The settings, the shell and the root window must agree on one screen size before anything is
    // laid out.
    settings.width = SCREEN_W;
    settings.height = SCREEN_H;
    shell.screenWidth = SCREEN_W;
    shell.screenHeight = SCREEN_H;
    makeRoot(root, SCREEN_W, SCREEN_H);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Manager::createEngineWindow();
    window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->createGameWindow(SCREEN_W, SCREEN_H, 32, true, "gallery"));

    // The program folder is the generated tree from here on.
    DebugLog::deleteInstance();
    // Dropping the instance makes the next getInstance build a new one, which then works with the
    // base path set below.
    Paths::deleteInstance();
    KMiscTools::initialize();
    KMiscTools::setBasePath((dir + "/game/").c_str());
    // Fonts are dropped after the base path has changed, so the new instance loads from the
    // generated tree. The root then needs a font of that new instance.
    Fonts::deleteInstance();
    root.setFont(Fonts::getInstance()->getFont(1));
  }

  // Widgets go first, then the target and the image maps, and the engine window last, while
  // nothing made with its renderer is left. The window is still null when SetUp skipped or failed
  // early.
  void TearDown() override {
    WidgetTest::TearDown();
    delete target;
    target = nullptr;
    ImageMaps::deleteInstance();
    if (window)
      Manager::deleteEngineWindow();
  }

  // Adds the widget to its parent, places it relative to that parent and returns it, so creation
  // and layout fit in one expression. Without a width the size is left alone; the height counts
  // only together with a width.
  template <class T> T *add(Window *parent, T *w, int x, int y, int width = -1, int height = -1) {
    parent->addChild(w);
    w->setPixelOffset(x, y);
    if (width >= 0)
      w->setPixelSize(width, height);
    return w;
  }

  // Takes the parent's scaler, so the label's position and text use the same units as its
  // surroundings.
  Label *label(Window *parent, const std::string &text, int x, int y) {
    Label *l = add(parent, make<Label>(parent->getCanvasScaler()), x, y);
    l->setText(text);
    return l;
  }
};

TEST_F(WidgetGalleryTest, EveryWidgetKindDrawsInsideOneDialog) {
  // Laid out on the design canvas, as the game's screens are.
  Window *screen = make<Window>();
  screen->createCanvasScaler(DESIGN_W, DESIGN_H);
  screen->setPixelSize(DESIGN_W, DESIGN_H);
  screen->setAlignment(0, 2);
  root.addChild(screen);
  // Handed to each widget below, so that the whole dialog is measured in 1920 x 1080 design units
  // and not in screen pixels.
  CanvasScaler *scaler = screen->getCanvasScaler();

  FancyWindow *dialog = make<FancyWindow>(scaler, 1, false, "");
  screen->addChild(dialog);
  dialog->setTitle("Widget gallery");
  dialog->setPixelOffset(100, 120);
  // 1720 wide at x 100 leaves 100 free on both sides, and the bottom edge at 120 + 860 = 980 stays
  // inside the 1080 canvas.
  dialog->setPixelSize(DESIGN_W - 200, 860);
  dialog->createBackButton();
  root.update();

  const int top = dialog->getTitleHeight() + 40;
  // The columns must not overlap: the first ends at 70 + 400 = 470, the second at 620 + 460 = 1080
  // and the third at 1140 + 520 = 1660, inside the dialog's 1720.
  const int col1 = 70, col2 = 620, col3 = 1140;
  std::vector<Window *> widgets;
  // Collects the widgets for the bounds check at the end. The scrolled tiles stay out of it, since
  // they are meant to reach past their area.
  auto keep = [&](Window *w) { widgets.push_back(w); };

  // First column: buttons.
  int y = top;
  TextButton *play = add(dialog, make<TextButton>((int)TextButton::KIND_NORMAL, scaler), col1, y);
  // The height is given as 0 and read back with getPixelHeight once the text is set, so the next
  // row follows the button's real height.
  play->setPixelSize(400, 0);
  play->setText("Play");
  keep(play);
  y += play->getPixelHeight() + 10;
  TextButton *resume = add(dialog, make<TextButton>((int)TextButton::KIND_NORMAL, scaler), col1, y);
  resume->setPixelSize(400, 0);
  resume->setText("Continue");
  resume->setSubText("World 2, level 4");
  keep(resume);
  y += resume->getPixelHeight() + 20;
  TextButton *ok = add(dialog, make<TextButton>((int)TextButton::KIND_SMALL, scaler), col1, y);
  ok->setPixelSize(180, 0);
  ok->setText("OK");
  keep(ok);
  // Shares the row with OK: 180 wide plus a gap of 30 puts it 210 further right, and y moves on
  // only once for both.
  TextButton *off = add(dialog, make<TextButton>((int)TextButton::KIND_SMALL, scaler), col1 + 210, y);
  off->setPixelSize(180, 0);
  off->setText("Disabled");
  off->setDisabled(true);
  keep(off);
  y += ok->getPixelHeight() + 40;

  // The profile screen's player list: menu buttons in a toggle group.
  ToggleButtonGroup *players = add(dialog, make<ToggleButtonGroup>(scaler), col1, y);
  int row = 0;
  for (const char *name : {"Alice", "Bertrand", "Chloe"}) {
    MenuButton *b = new MenuButton(scaler); // the group owns its buttons
    b->setFontByIndex(2);
    b->setAutoSize(false);
    b->setText(name);
    players->addButton(b);
    // Rows start at 0, 56 and 112: 50 high with a gap of 6.
    b->setPixelOffset(0, row++ * 56);
    b->setPixelSize(400, 50);
  }
  players->select(1);
  // Needed before the height is read below. The last row ends at 112 + 50 = 162, and that is the
  // group's height.
  players->fitToButtons();
  keep(players);
  y += players->getPixelHeight() + 30;
  GraphicButton *pause = add(dialog, make<GraphicButton>(scaler), col1, y);
  // All four pictures are the same, so the pressed colour is what sets the pressed look apart.
  pause->setPictures("gui_goback", "gui_goback", "gui_goback", "gui_goback");
  pause->setPressedColour(0.8f, 0.8f, 0.8f, 1);
  keep(pause);
  Graphic *picture = add(dialog, make<Graphic>(scaler), col1 + 160, y);
  picture->setPicture(ImageMaps::getInstance()->getNamedCell("blob0"));
  picture->setPixelSize(116, 116);
  keep(picture);

  // Second column: settings.
  y = top;
  Label *heading = label(dialog, "Sound and controls", col2, y);
  heading->setFontByIndex(7);
  heading->setShadow(true, 2, 3);
  heading->setShadowColour(0, 0, 0, 0.5);
  keep(heading);
  y += 80;
  CheckBox *effects = add(dialog, make<CheckBox>((int)CheckBox::KIND_NORMAL, scaler), col2, y);
  effects->setText("Sound effects");
  effects->setToggledOn(true);
  keep(effects);
  y += 80;
  CheckBox *music = add(dialog, make<CheckBox>((int)CheckBox::KIND_NORMAL, scaler), col2, y);
  music->setText("Music");
  keep(music);
  y += 80;
  CheckBox *subtitles = add(dialog, make<CheckBox>((int)CheckBox::KIND_SMALL, scaler), col2, y);
  subtitles->setText("Subtitles (small check box)");
  subtitles->setToggledOn(true);
  keep(subtitles);
  y += 90;
  Slider *volume = add(dialog, make<Slider>((int)Slider::KIND_LARGE, scaler), col2, y, 460, 116);
  volume->setValue(0.65);
  volume->setEndLabels("Quiet", "Loud");
  keep(volume);
  y += 130;
  Slider *speed = add(dialog, make<Slider>((int)Slider::KIND_SMALL, scaler), col2, y, 460, 24);
  speed->setValue(0.3);
  keep(speed);
  y += 70;
  Label *nameLabel = label(dialog, "Player name", col2, y);
  keep(nameLabel);
  y += 40;
  TextInput *name = add(dialog, make<TextInput>(scaler), col2, y, 460, 0);
  name->setVerticalPadding(6, 12);
  name->setText("Player 1");
  keep(name);

  // Third column: panels and scrolled content.
  y = top;
  const int colW = 520;
  GroupBox *group = add(dialog, make<GroupBox>(scaler), col3, y, colW, 90);
  // The offset counts from the group box, not from the dialog.
  label(group, "In a group box", 20, 28)->setFontByIndex(2);
  keep(group);
  y += 110;
  GraphicGroupBox *framed = add(dialog, make<GraphicGroupBox>(scaler), col3, y, colW, 120);
  label(framed, "In a framed group box", 40, 46)->setFontByIndex(2);
  keep(framed);
  y += 140;
  ListBox *list = add(dialog, make<ListBox>(scaler), col3, y, colW, 120);
  list->setFontByIndex(3);
  list->addColumn(10, 300, 0);
  list->addColumn(300, colW - 50, 1);
  const char *modes[][2] = {{"800 x 600", "4:3"},   {"1024 x 768", "4:3"},   {"1280 x 720", "16:9"},
                            {"1280 x 800", "16:10"}, {"1366 x 768", "16:9"},  {"1600 x 900", "16:9"},
                            {"1920 x 1080", "16:9"}, {"2560 x 1440", "16:9"}};
  for (auto &mode : modes)
    list->addRow({mode[0], mode[1]});
  list->select(2);
  keep(list);
  y += 140;
  TextBox *text = add(dialog, make<TextBox>(scaler, 0, 2), col3, y, colW, 96);
  text->setFontByIndex(3);
  text->setBackgroundColour(0, 0, 0, 0.25f);
  text->setText("A text box lays its words out over several lines between its edges. When there "
                "is more text than fits, a scroll bar appears beside it and moves the text, as it "
                "does for this paragraph, which runs on for a few more lines than the box can show "
                "at once. Drag its thumb, click its arrows or turn the mouse wheel over it to read "
                "the rest.");
  keep(text);
  y += 116;
  TouchScrollArea *touch = add(dialog, make<TouchScrollArea>(scaler), col3, y, colW, 140);
  // The tiles are wider in total than the area, so without clipping they would be drawn over the
  // dialog.
  touch->setClipping(true);
  touch->setIndicator(true, 1.0f, 70.0f);
  const int tiles = 7;
  for (int i = 0; i < tiles; i++) {
    // Tiles are 116 wide and start every 150, leaving gaps of 34. The seventh ends at 920 + 116 =
    // 1036, far beyond the 520 visible.
    Graphic *tile = add(touch, make<Graphic>(scaler), 20 + i * 150, 12, 116, 116);
    tile->setPicture(ImageMaps::getInstance()->getNamedCell(i % 2 ? "blob1" : "blob0"));
  }
  // Set before scrolling, because it gives the range: 1070 of content in a view of 520 leaves 550
  // to scroll, so 240 is a valid position. The second tile, at 170 to 286, is then cut by the left
  // edge.
  touch->setContentSize(20 + tiles * 150, 140);
  touch->scrollToX(240);
  keep(touch);

  // Several frames let sizes and scroll positions settle before they are read. The pointer at (-1,
  // -1) is off the screen, so nothing shows a hover look.
  for (int i = 0; i < 5; i++)
    frame(-1, -1, false);

  // Positions down the tree are design-canvas units.
  const SDL_Rect box = {dialog->getScreenX(), dialog->getScreenY(), dialog->getPixelWidth(),
                        dialog->getPixelHeight()};
  for (Window *w : widgets) {
    // Names the widget's class in a failure message, since the checks are the same for all.
    SCOPED_TRACE(typeid(*w).name());
    EXPECT_TRUE(w->isVisible());
    int x = w->getScreenX(), wy = w->getScreenY();
    EXPECT_GE(x, box.x);
    EXPECT_GE(wy, box.y);
    // Touching the dialog's edge is allowed; reaching past it is not.
    EXPECT_LE(x + w->getPixelWidth(), box.x + box.w);
    EXPECT_LE(wy + w->getPixelHeight(), box.y + box.h);
  }

  target = static_cast<KGraphicSDL *>(createKGraphic());
  ASSERT_TRUE(target->makeRenderTarget(SCREEN_W, SCREEN_H));
  target->beginRenderToTarget();
  SDL_Renderer *r = window->getRenderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  // An opaque backdrop in a single colour, which adds just one entry to the colour count below.
  SDL_SetRenderDrawColor(r, 40, 44, 60, 255);
  SDL_RenderClear(r);
  root.draw();
  uint32_t *raw = nullptr;
  // Read while the target is still the one being rendered to. The array is allocated by the call
  // and freed below with delete[].
  ASSERT_TRUE(target->readPixels(&raw));
  target->endRenderToTarget();
  ASSERT_NE(raw, nullptr);
  // Every third pixel in both directions is enough: 427 x 240 samples out of the full picture.
  std::set<uint32_t> colours;
  for (int py = 0; py < SCREEN_H; py += 3)
    for (int px = 0; px < SCREEN_W; px += 3)
      colours.insert(raw[(size_t)py * SCREEN_W + px]);
  delete[] raw;
  // A bare backdrop would give 1 colour. The low bound shows that art and text were drawn without
  // tying the test to exact pixels.
  EXPECT_GT(colours.size(), 20u);

  if (const char *png = getenv("MUNCH_GALLERY_PNG")) {
    EXPECT_TRUE(target->savePicture(png, 3)) << png;
  }
}

} // namespace
