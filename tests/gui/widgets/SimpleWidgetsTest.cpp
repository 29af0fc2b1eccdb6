/*
 * Exercises small widgets one at a time by placing them in a window tree under root, changing them
 * and reading the result back. Layout is mostly checked after root.update(), which applies sizes
 * and positions, while looks are checked by rendering a widget with drawn() and testing single
 * pixels. Where neither shows enough, Probe and OrderRecorder count the calls that reach them.
 * Expected numbers are worked out from the sizes and offsets that each test sets itself.
 */
#include "gui/widgets/WidgetAssetSupport.h"

#include "graphics/CanvasScaler.h"
#include "containers/DrawOrderWindow.h"
#include "containers/DrawOrderWindowCallback.h"
#include "widgets/Graphic.h"
#include "containers/GraphicGroupBox.h"
#include "containers/GroupBox.h"
#include "widgets/Label.h"

using namespace widgettest;
using PGUI::Window;

namespace {

// Counts what the tree does to it.
struct Probe : Window {
  int draws = 0, updates = 0, keys = 0, downs = 0;
  // Each override counts first and then calls Window, so a Probe still behaves as a normal window
  // in the tree.
  void draw() override {
    draws++;
    Window::draw();
  }
  void updateSelf() override {
    updates++;
    Window::updateSelf();
  }
  void onKey(PGUI::InputEvent &e) override {
    keys++;
    Window::onKey(e);
  }
  void onMouseDown(int x, int y, int button) override {
    downs++;
    Window::onMouseDown(x, y, button);
  }
};

class SimpleWidgetsTest : public AssetWidgetTest {};

TEST_F(SimpleWidgetsTest, LabelSizeFollowsItsTextAtEveryUpdate) {
  PGUI::Label *label = place(make<PGUI::Label>(), 10, 10);
  label->setFont(textFont.get());
  label->setText("Hi");
  root.update();
  EXPECT_EQ(label->getPixelWidth(), textFont->getTextWidth("Hi"));
  EXPECT_EQ(label->getPixelHeight(), textFont->getHeight());

  label->setText("A much longer caption");
  EXPECT_EQ(label->getPixelWidth(), textFont->getTextWidth("Hi")) << "changes at the next update";
  root.update();
  EXPECT_EQ(label->getPixelWidth(), textFont->getTextWidth("A much longer caption"));

  // A width set from outside and relative size flags must both lose to the text. Resizing the root
  // gives the relative flags something to act on, so a label that obeyed them would change here.
  label->setPixelWidth(5);
  label->setSizeRelativeFlags(true, true);
  makeRoot(root, 400, 300);
  root.update();
  EXPECT_EQ(label->getPixelWidth(), textFont->getTextWidth("A much longer caption"));
  EXPECT_EQ(label->getPixelHeight(), textFont->getHeight());
}

TEST_F(SimpleWidgetsTest, LabelShadowIsDrawnFirstOffsetAndInGreyAtHalfOpacity) {
  PGUI::Label *label = place(make<PGUI::Label>(), 0, 0);
  label->setFont(textFont.get());
  label->setText("I");
  label->setColour(1, 0, 0, 1);
  label->setShadow(true, 3, 3);
  root.update();
  Pixels px = drawn(label, 60, 40);

  // The red text covers the shadow where they overlap; the shadow shows
  // three units right and below.
  int redMaxX = -1, redMaxY = -1, greyMaxX = -1, greyMaxY = -1, greyPeak = 0;
  for (int y = 0; y < px.h; y++)
    for (int x = 0; x < px.w; x++) {
      // Red is tested first, so a pixel where text and shadow mix counts as text. Grey then means
      // equal red, green and blue with some opacity.
      uint32_t p = px.at(x, y);
      if (px.isReddish(x, y)) {
        redMaxX = std::max(redMaxX, x);
        redMaxY = std::max(redMaxY, y);
      } else if (alphaOf(p) > 0 && redOf(p) == greenOf(p) && greenOf(p) == blueOf(p)) {
        greyMaxX = std::max(greyMaxX, x);
        greyMaxY = std::max(greyMaxY, y);
        // Glyph edges are only partly covered and have lower alpha, so the highest value stands
        // for the shadow's real opacity, about 0.5 x 255 = 128.
        greyPeak = std::max(greyPeak, alphaOf(p));
      }
    }
  // The maxima start at -1, so these two checks prove that both colours were found before their
  // edges are compared.
  ASSERT_GE(redMaxX, 0);
  ASSERT_GE(greyMaxX, 0);
  EXPECT_EQ(greyMaxX, redMaxX + 3);
  EXPECT_EQ(greyMaxY, redMaxY + 3);
  EXPECT_NEAR(greyPeak, 128, 8) << "half opacity";
}

TEST_F(SimpleWidgetsTest, GraphicTakesEachPictureSizeUntilSizedFromOutside) {
  PGUI::Graphic *g = make<PGUI::Graphic>();
  g->setPicture(cell("gui_up_scroll_up"));
  EXPECT_EQ(g->getPixelWidth(), UP_W);
  EXPECT_EQ(g->getPixelHeight(), UP_H);
  g->setPicture(cell("gui_left_scroll_up"));
  EXPECT_EQ(g->getPixelWidth(), LEFT_W);
  EXPECT_EQ(g->getPixelHeight(), LEFT_H);

  // An explicit size ends the following of pictures: the next picture leaves 50 x 40 alone.
  g->setPixelSize(50, 40);
  g->setPicture(cell("gui_down_scroll_up"));
  EXPECT_EQ(g->getPixelWidth(), 50);
  EXPECT_EQ(g->getPixelHeight(), 40);

  g->setPicture(nullptr);
  EXPECT_EQ(g->getImageMap(), nullptr);
  EXPECT_EQ(g->getCellIndex(), -1);
}

TEST_F(SimpleWidgetsTest, GraphicWithoutPictureHidesItsChildren) {
  PGUI::Graphic *g = place(make<PGUI::Graphic>(), 0, 0, 40, 40);
  Probe *child = make<Probe>();
  g->addChild(child);
  root.update();
  drawn(g, 40, 40);
  EXPECT_EQ(child->draws, 0);
  g->setPicture(cell("solid_red"));
  drawn(g, 40, 40);
  // The count is exactly 1, so the earlier drawing without a picture added nothing and one drawn()
  // call draws the child once.
  EXPECT_EQ(child->draws, 1);
}

TEST_F(SimpleWidgetsTest, FillFractionDrawsTheLeftPartOfThePicture) {
  PGUI::Graphic *g = place(make<PGUI::Graphic>(), 0, 0, 80, 40);
  g->setPicture(cell("solid_red"));
  Pixels whole = drawn(g, 100, 50);
  EXPECT_TRUE(whole.isReddish(10, 20));
  EXPECT_TRUE(whole.isReddish(70, 20));

  // A quarter of 80 units is 20, so x 18 lies just inside the filled part and x 22 just outside
  // it.
  g->setFillFraction(0.25f);
  Pixels quarter = drawn(g, 100, 50);
  EXPECT_TRUE(quarter.isReddish(2, 20));
  EXPECT_TRUE(quarter.isReddish(18, 20));
  EXPECT_TRUE(quarter.isClear(22, 20));
  EXPECT_TRUE(quarter.isClear(70, 20));
}

TEST_F(SimpleWidgetsTest, GroupBoxChildLivesInTheContentWindowOneUnitIn) {
  PGUI::GroupBox *box = place(make<PGUI::GroupBox>(), 50, 60, 200, 100);
  Window *child = make<Window>();
  child->setPixelSize(10, 10);
  box->addChild(child);
  root.update();

  // addChild on the box hands the child to the content window. That window starts at 50 + 1 and 60
  // + 1 and loses one unit on each side, which makes 200 x 100 into 198 x 98.
  EXPECT_EQ(child->getParent(), box->getContentWindow());
  EXPECT_EQ(child->getScreenX(), 51);
  EXPECT_EQ(child->getScreenY(), 61);
  EXPECT_EQ(box->getContentWindow()->getPixelWidth(), 198);
  EXPECT_EQ(box->getContentWindow()->getPixelHeight(), 98);

  // A border line and no fill.
  Pixels px = drawn(box, 300, 200);
  EXPECT_FALSE(px.isClear(50, 100));
  EXPECT_FALSE(px.isClear(150, 60));
  EXPECT_TRUE(px.isClear(150, 100));

  // Removal goes through the box too and has to reach the content window, where the child really
  // hangs.
  box->removeChild(child);
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_TRUE(box->getContentWindow()->getChildren().empty());
}

TEST_F(SimpleWidgetsTest, GraphicGroupBoxFrameKeepsTheScaleOfItsFirstDraw) {
  Window *screen = make<Window>();
  screen->createCanvasScaler(1600, 1200); // half a unit per pixel on 800 x 600
  screen->setPixelSize(1600, 1200);
  root.addChild(screen);
  // The box is built with the scaler of screen, so createCanvasScaler has to run before this line.
  PGUI::GraphicGroupBox *box = make<PGUI::GraphicGroupBox>(screen->getCanvasScaler());
  screen->addChild(box);
  box->setPixelSize(400, 300);
  root.update();

  drawn(box, 300, 200);
  ASSERT_TRUE(box->getFrame().isBuilt());
  float scale = box->getFrame().getBorderScale();
  EXPECT_FLOAT_EQ(scale, box->canvasToScreenLengthF(1.0f) / (0.1f * 2.0f));

  // The new canvas size changes the ratio of units to pixels. The second drawing is compared with
  // the saved scale, because working the formula out again would use the new ratio.
  screen->getCanvasScaler()->setCanvasSize(800, 600);
  root.update();
  drawn(box, 300, 200);
  EXPECT_FLOAT_EQ(box->getFrame().getBorderScale(), scale);
}

struct OrderRecorder : PGUI::DrawOrderWindowCallback {
  int calls = 0;
  void drawWindows() override { calls++; }
};

TEST_F(SimpleWidgetsTest, DrawOrderWindowDrawsOnlyThroughItsCallback) {
  PGUI::DrawOrderWindow *w = place(make<PGUI::DrawOrderWindow>(), 0, 0, 200, 200);
  Probe *child = make<Probe>();
  w->addChild(child);
  root.update();

  drawn(w, 10, 10);
  EXPECT_EQ(child->draws, 0);

  // The callback only counts and draws no window, so the child stays undrawn even though the
  // callback ran once.
  OrderRecorder order;
  w->setDrawOrderCallback(&order);
  drawn(w, 10, 10);
  EXPECT_EQ(order.calls, 1);
  EXPECT_EQ(child->draws, 0);
}

TEST_F(SimpleWidgetsTest, DrawOrderWindowSubtreeTakesNoMouseButStillUpdatesAndHearsEvents) {
  PGUI::DrawOrderWindow *w = place(make<PGUI::DrawOrderWindow>(), 0, 0, 200, 200);
  Probe *child = make<Probe>();
  child->setPixelSize(100, 100);
  w->addChild(child);
  root.update();
  int updates = child->updates;

  // The point lies inside the child's 100 x 100 area, so a normal child would get the press. The
  // update count must grow during click() itself, as no root.update() stands between the two
  // readings.
  click(50, 50);
  EXPECT_EQ(child->downs, 0);
  EXPECT_GT(child->updates, updates);

  w->setActive(true);
  child->setActive(true);
  root.update();
  send(PGUI::InputEvent::KEY_DOWN, 7);
  EXPECT_EQ(child->keys, 1);
}

} // namespace
