/*
 * Puts check boxes, graphic buttons, menu buttons and text buttons on the fixture's bench and
 * checks their events, sizes and pixels. Most tests make a widget, set it up and run a bench
 * frame, because parts of the layout are worked out there and not in the setters. Looks are then
 * chosen either by moving the pointer or directly with setVisualState, and read back from the
 * pixels that drawn returns. Tables of cases cover the kinds and the states 0 to 3, where 1 is
 * pressed, 2 is hover and 3 is disabled.
 */
#include "gui/widgets/ButtonArtFixture.h"

#include <string>
#include <vector>

#include "graphics/CanvasScaler.h"
#include "widgets/CheckBox.h"
#include "text/Font.h"
#include "widgets/GraphicButton.h"
#include "widgets/MenuButton.h"
#include "widgets/TextButton.h"
#include "pictures/ThreeSlice.h"

using namespace buttontest;
using PGUI::CheckBox;
using PGUI::GraphicButton;
using PGUI::MenuButton;
using PGUI::TextButton;

namespace {

class ButtonVariantsTest : public ButtonArtFixture {
protected:
  // Scans the half-open rectangle from (x1, y1) up to but not including (x2, y2) and returns the
  // strongest alpha, or 0 when the rectangle is empty. Glyph edges can be partly transparent, so a
  // caption is judged by its peak and not by one chosen pixel.
  static int maxAlpha(const Pixels &px, int x1, int y1, int x2, int y2) {
    int best = 0;
    for (int y = y1; y < y2; y++)
      for (int x = x1; x < x2; x++)
        best = std::max(best, graphictest::alphaOf(px.at(x, y)));
    return best;
  }
};

// --- Check box -------------------------------------------------------------

TEST_F(ButtonVariantsTest, CheckBoxFlipsBeforeItsListenerHearsOfTheClick) {
  CheckBox *box = bench->place(bench->make<CheckBox>(0), 100, 100);
  box->setText("Music");
  bench->frame(0, 0, false);
  Recorder heard;
  std::vector<bool> seen;
  heard.onClick = [&](PGUI::Window *sender) {
    // The state is read inside the callback, so seen shows whether the flip had already happened
    // when the listener was called.
    seen.push_back(static_cast<CheckBox *>(static_cast<PGUI::Button *>(sender))->isToggledOn());
  };
  box->setListener(&heard);
  // The box stays its own listener even after setListener: it hears the click first, flips, and
  // then passes the event to the outer listener.
  EXPECT_EQ(box->getListener(), static_cast<PGUI::Listener *>(box));

  // Two pixels inside the left edge at 100 and halfway down, so the point hits the box whatever
  // its height.
  int x = 102, y = box->getPixelY() + box->getPixelHeight() / 2;
  bench->frame(x, y, false);
  bench->frame(x, y, true);
  bench->frame(x + 3, y, true); // a drag is not passed on
  bench->frame(x + 3, y, false);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"pressed", "clicked"}));
  EXPECT_EQ(seen, std::vector<bool>{true});
  bench->click(x, y);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  // Without an outer listener the click still flips it.
  box->setListener(nullptr);
  // The second click left the box off, so a click that nobody hears must turn it on again.
  bench->click(x, y);
  EXPECT_TRUE(box->isToggledOn());

  // Setting the state tells nobody.
  box->setListener(&heard);
  // The count stays at 2, from the first two clicks: neither the click without a listener nor this
  // call adds to it.
  box->setToggledOn(false);
  EXPECT_FALSE(box->isToggledOn());
  EXPECT_EQ(heard.count("clicked"), 2);
}

TEST_F(ButtonVariantsTest, CheckBoxFlipsOnAGamepadClick) {
  CheckBox *box = bench->place(bench->make<CheckBox>(0), 100, 100);
  Recorder heard;
  box->setListener(&heard);
  bench->takeControlWithThePad();
  ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), box);
  bench->pressAccept();
  EXPECT_TRUE(box->isToggledOn());
  // The pad gives a click with no "pressed" before it, unlike the pointer.
  EXPECT_EQ(heard.summary(), "clicked");
}

TEST_F(ButtonVariantsTest, CheckBoxSizeFollowsItsCaptionEveryFrame) {
  // The width is the box, a gap of 4 and the caption; the height is the larger of box and font.
  // Kind 1 without a caption is 3 + 4 = 7 wide. Kind 5 expects the same values as kind 0.
  struct Case {
    int kind;
    int box;
    int fontIndex;
  } cases[] = {{0, 10, 1}, {1, 3, 3}, {5, 10, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    CheckBox *box = bench->place(bench->make<CheckBox>(c.kind), 10, 10);
    Font *font = Fonts::getInstance()->getFont(c.fontIndex);
    ASSERT_EQ(box->getFont(), font);
    bench->frame(0, 0, false);
    EXPECT_EQ(box->getPixelWidth(), c.box + 4);
    EXPECT_EQ(box->getPixelHeight(), std::max(c.box, font->getHeight()));
    box->setText("Full screen");
    // The new caption is measured during the frame, so the width must be read after it.
    bench->frame(0, 0, false);
    int textWidth = font->getTextWidth("Full screen");
    // Guards the next check: with a font that measures nothing, the width would match even if the
    // caption were ignored.
    ASSERT_GT(textWidth, 20);
    EXPECT_EQ(box->getPixelWidth(), c.box + 4 + textWidth);
  }
}

TEST_F(ButtonVariantsTest, DisabledCheckBoxDrawsTickAndCaptionAtHalfAlpha) {
  CheckBox *box = bench->place(bench->make<CheckBox>(0), 2, 20);
  box->setText("W");
  box->setToggledOn(true);
  bench->frame(100, 100, false);
  int left = box->getContentLeft();
  // The box is 10 high and centred in the content area, so its top lies 5 above the middle.
  int y0 = (box->getContentTop() + box->getContentBottom()) / 2 - 5;
  // 10 for the box plus the gap of 4.
  int captionX = left + 14;

  Pixels on = drawn(box);
  box->setDisabled(true);
  Pixels off = drawn(box);

  // Box alone at its corner, tick alone below-right of the box.
  EXPECT_EQ(on.at(left + 1, y0 + 1), graphictest::RED);
  // The box itself keeps full alpha when disabled; the tick and the caption are what fade.
  EXPECT_EQ(off.at(left + 1, y0 + 1), graphictest::RED);
  EXPECT_EQ(on.at(left + 11, y0 + 12), graphictest::GREEN);
  EXPECT_NEAR(graphictest::alphaOf(off.at(left + 11, y0 + 12)), 128, 2);

  // The caption right of the tick.
  int onCaption = maxAlpha(on, captionX + 6, box->getContentTop(), 64, box->getContentBottom());
  int offCaption = maxAlpha(off, captionX + 6, box->getContentTop(), 64, box->getContentBottom());
  EXPECT_GT(onCaption, 200);
  // Compared with the measured peak and not with 128, since the glyph's strongest pixel need not
  // reach 255.
  EXPECT_NEAR(offCaption, onCaption / 2, 3);
}

// --- Graphic button --------------------------------------------------------

TEST_F(ButtonVariantsTest, GraphicButtonTakesItsPictureSizeUntilSizedFromOutside) {
  GraphicButton *b = bench->place(bench->make<GraphicButton>(), 10, 10);
  b->setPictures("pic_a", "pic_a", "pic_a", "pic_a");
  // The size is taken as soon as the pictures are set, before any frame has run: pic_a measures 30
  // by 20 and pic_b 10 by 12.
  EXPECT_EQ(b->getPixelWidth(), 30);
  EXPECT_EQ(b->getPixelHeight(), 20);
  b->setPictures("pic_b", "pic_b", "pic_b", "pic_b");
  bench->frame(0, 0, false);
  EXPECT_EQ(b->getPixelWidth(), 10);
  EXPECT_EQ(b->getPixelHeight(), 12);
  // The current state's picture gives the size.
  b->setPictures("pic_b", "pic_a", "pic_b", "pic_b");
  // State 1 uses the second name, here the single pic_a among pic_b, so the width goes back to 30.
  b->setVisualState(1);
  bench->frame(0, 0, false);
  EXPECT_EQ(b->getPixelWidth(), 30);

  // An explicit size ends the following of pictures for good: the later pic_a leaves 50 by 40
  // alone.
  b->setPixelSize(50, 40);
  b->setPictures("pic_a", "pic_a", "pic_a", "pic_a");
  bench->frame(0, 0, false);
  EXPECT_EQ(b->getPixelWidth(), 50);
  EXPECT_EQ(b->getPixelHeight(), 40);

  // Unknown names size nothing and draw nothing.
  GraphicButton *unknown = bench->place(bench->make<GraphicButton>(), 10, 10);
  unknown->setPictures("no_such", "no_such", "no_such", "no_such");
  // Given a size by hand, so that an empty drawing comes from the lack of a picture and not from a
  // button of no area.
  unknown->setPixelSize(20, 20);
  EXPECT_EQ(unknown->getPicture(0), nullptr);
  EXPECT_TRUE(opaqueBox(drawn(unknown)).empty());
}

TEST_F(ButtonVariantsTest, GraphicButtonDrawsTheStateTintAndItsShadow) {
  GraphicButton *b = bench->place(bench->make<GraphicButton>(), 10, 10);
  b->setPictures("pic_b", "pic_b", "pic_b", "pic_b");
  // The button covers 10 to 29 on both axes and its shadow, moved by 6, covers 16 to 35. So (15,
  // 15) shows the button before the shadow begins, (33, 33) shows the shadow alone and (40, 40)
  // lies outside both.
  b->setPixelSize(20, 20);
  b->setPressedColour(0.8f, 0.8f, 0.8f, 1.0f);
  b->setColour(1.0f, 1.0f, 1.0f, 0.5f);
  b->setShadow(true, 6, 6);
  bench->frame(100, 100, false);

  struct Case {
    int state;
    int grey, alpha;
  } cases[] = {{0, 255, 255}, {1, 204, 255}, {2, 255, 255}, {3, 128, 128}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    b->setVisualState(c.state);
    // Blended onto a clear target, colours come out times their alpha.
    Pixels px = drawn(b);
    uint32_t inside = px.at(15, 15);
    EXPECT_NEAR(graphictest::redOf(inside), c.grey, 2);
    EXPECT_NEAR(graphictest::alphaOf(inside) , c.alpha, 2);
    // The shadow alone: black at a quarter of the tint's alpha.
    uint32_t shadow = px.at(33, 33);
    EXPECT_EQ(graphictest::redOf(shadow), 0);
    EXPECT_NEAR(graphictest::alphaOf(shadow), c.alpha / 4, 2);
    EXPECT_EQ(px.at(40, 40), graphictest::CLEAR);
  }
  // The picture's tint is left white for other users of the atlas.
  const unsigned char *tint = ImageMaps::getImageMap("gui")->getGraphic()->getBlitColourBytes();
  EXPECT_EQ(std::vector<int>(tint, tint + 4), (std::vector<int>{255, 255, 255, 255}));
}

// --- Menu button -----------------------------------------------------------

TEST_F(ButtonVariantsTest, MenuButtonFitsItsCaptionWhileAutoSized) {
  MenuButton *b = bench->place(bench->make<MenuButton>(), 0, 0);
  Font *font = Fonts::getInstance()->getFont(0);
  ASSERT_EQ(b->getFont(), font);
  b->setText("Player one");
  EXPECT_EQ(b->getText(), "Player one");
  // Setting the text resizes at once, without a frame: 10 pixels of room on either side would make
  // up the 20, and no height is added to the font's.
  EXPECT_EQ(b->getPixelWidth(), font->getTextWidth("Player one") + 20);
  EXPECT_EQ(b->getPixelHeight(), font->getHeight());
  // From here a new caption must not touch the size.
  b->setAutoSize(false);
  b->setPixelSize(300, 40);
  b->setText("P2");
  EXPECT_EQ(b->getPixelWidth(), 300);
  EXPECT_EQ(b->getPixelHeight(), 40);
}

TEST_F(ButtonVariantsTest, MenuButtonFillsAndBordersByState) {
  MenuButton *b = bench->place(bench->make<MenuButton>(), 4, 4);
  b->setAutoSize(false);
  b->setPixelSize(50, 30);
  b->setFillColour(1, 0, 0, 1);
  b->setBorderColour(0, 1, 0, 1);
  b->setPressedFillColour(0, 0, 1, 1);
  b->setPressedBorderColour(1, 1, 0, 1);
  b->setHoverFillColour(0, 1, 1, 1);
  b->setHoverBorderColour(1, 0, 1, 1);
  bench->frame(100, 100, false);
  // Colours are read back as 0xAARRGGBB, so the fill (1, 0, 0, 1) becomes 0xffff0000. The button
  // spans x 4 to 53 and y 4 to 33, which puts (50, 30) just inside the far border.
  struct Case {
    int state;
    uint32_t fill, border;
  } cases[] = {
      {0, 0xffff0000u, 0xff00ff00u},
      {1, 0xff0000ffu, 0xffffff00u},
      {2, 0xff00ffffu, 0xffff00ffu},
      {3, 0xffffffffu, 0xffffffffu}, // the disabled colours keep their defaults
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    b->setVisualState(c.state);
    Pixels px = drawn(b);
    EXPECT_EQ(px.at(50, 30), c.fill);
    EXPECT_EQ(px.at(4, 20), c.border);
    EXPECT_EQ(px.at(5, 20), c.border); // two pixels wide
    EXPECT_EQ(px.at(6, 20), c.fill);
  }
}

// --- Text button -----------------------------------------------------------

TEST_F(ButtonVariantsTest, TextButtonHeightIsAlwaysItsKinds) {
  // Kinds 9 and -1 don't exist and take the height and font of kind 0.
  struct Case {
    int kind, height, fontIndex;
  } cases[] = {{0, 116, 7}, {1, 29, 6}, {2, 130, 7}, {9, 116, 7}, {-1, 116, 7}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    TextButton *b = bench->make<TextButton>(c.kind);
    EXPECT_EQ(b->getPixelHeight(), c.height);
    EXPECT_EQ(b->getFont(), Fonts::getInstance()->getFont(c.fontIndex));
    b->setPixelHeight(50);
    EXPECT_EQ(b->getPixelHeight(), c.height);
    // The width is accepted while the height in the same call is ignored.
    b->setPixelSize(300, 50);
    EXPECT_EQ(b->getPixelWidth(), 300);
    EXPECT_EQ(b->getPixelHeight(), c.height);
  }
}

TEST_F(ButtonVariantsTest, TextButtonCaptionSitsAboveCentreAndShiftsWhenPressed) {
  TextButton *normal = bench->place(bench->make<TextButton>(0), 0, 0);
  normal->setPixelWidth(400);
  normal->setText("Play");
  // The pointer is kept off the button, so the hover look plays no part.
  bench->frame(500, 500, false);
  Font *font = normal->getFont();
  int fh = font->getHeight();
  int x, y;
  normal->getCaptionPosition(x, y);
  EXPECT_EQ(x, (400 - font->getTextWidth("Play")) / 2);
  // The caption sits 4 above centre, and 12 above it once there is a sub text. With a font 20 high
  // that gives 48 - 4 = 44, then 48 - 12 = 36.
  EXPECT_EQ(y, (116 - fh) / 2 - 4);
  normal->setSubText("Level 3");
  EXPECT_TRUE(normal->hasSubText());
  normal->getCaptionPosition(x, y);
  EXPECT_EQ(y, (116 - fh) / 2 - 12);
  // An empty string removes the sub text, and the caption drops back to its old place.
  normal->setSubText("");
  EXPECT_FALSE(normal->hasSubText());
  EXPECT_EQ(normal->getSubText(), "");
  normal->getCaptionPosition(x, y);
  EXPECT_EQ(y, (116 - fh) / 2 - 4);

  // Press shifts in screen pixels; a design canvas on the 800 x 600 screen
  // rounds one canvas unit to nothing, which still shifts one pixel.
  PGUI::CanvasScaler scaler;
  scaler.setCanvasSize(1920, 1080);
  ASSERT_EQ(scaler.toScreenLengthInt(1), 0);
  // Kind 1 is moved down by 1 even when idle, and by (1, 2) when pressed. Under the scaler both
  // pressed offsets end as 1. Kind 2 doesn't move at all when pressed.
  struct Case {
    int kind;
    PGUI::CanvasScaler *scaler;
    int state;
    int dx, dy;
  } cases[] = {
      {0, nullptr, 0, 0, 0}, {0, nullptr, 1, 0, 1}, {0, nullptr, 2, 0, 0},
      {1, nullptr, 0, 0, 1}, {1, nullptr, 1, 1, 2}, {1, &scaler, 0, 0, 1},
      {1, &scaler, 1, 1, 1}, {2, nullptr, 1, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.state));
    TextButton *b = bench->make<TextButton>(c.kind, c.scaler);
    int dx, dy;
    b->getPressShift(c.state, dx, dy);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
  }
}

TEST_F(ButtonVariantsTest, ToggleTextButtonLooksByItsToggledValue) {
  // Kind 2 is the toggle: hover and disabled don't change its look, which is 0 when off and 1 when
  // on. Kind 0 simply follows the visual state.
  TextButton *toggle = bench->make<TextButton>(2);
  toggle->setVisualState(2);
  EXPECT_EQ(toggle->getLookState(), 0);
  toggle->setToggledOn(1);
  toggle->setVisualState(3);
  EXPECT_EQ(toggle->getLookState(), 1);
  TextButton *normal = bench->make<TextButton>(0);
  normal->setVisualState(2);
  EXPECT_EQ(normal->getLookState(), 2);
}

TEST_F(ButtonVariantsTest, TextButtonBuildsItsFourSlicesOnTheFirstDraw) {
  struct Case {
    int kind;
    const char *down;
  } cases[] = {{0, "gui_button_down"}, {1, "gui_button_down"}, {2, "gui_button"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    TextButton *b = bench->place(bench->make<TextButton>(c.kind), 0, 0);
    b->setPixelWidth(60);
    bench->frame(500, 500, false);
    // A frame alone builds no slices; they are made when the button is first drawn, so getSlice
    // may return null before that.
    EXPECT_EQ(b->getSlice(0), nullptr);
    drawn(b);
    for (int s = 0; s < 4; s++) {
      ASSERT_NE(b->getSlice(s), nullptr);
      EXPECT_TRUE(b->getSlice(s)->isBuilt());
      // Slot 1 holds the pressed picture, except for the toggle kind, whose four slots share
      // "gui_button".
      EXPECT_EQ(b->getSlice(s)->getPicture(), cell(s == 1 ? c.down : "gui_button")) << s;
    }
    ThreeSlice *first = b->getSlice(0);
    drawn(b);
    // The same pointer after a second draw shows that the slices are reused and not built anew.
    EXPECT_EQ(b->getSlice(0), first);
  }
}

TEST_F(ButtonVariantsTest, TextButtonDrawsTheSliceOfItsStateAcrossItsWidth) {
  TextButton *b = bench->place(bench->make<TextButton>(1), 0, 8);
  b->setPixelWidth(60);
  bench->frame(500, 500, false);
  Pixels idle = drawn(b);
  b->setVisualState(1);
  Pixels down = drawn(b);
  b->setVisualState(3);
  Pixels disabled = drawn(b);
  EXPECT_EQ(idle.at(30, 9), graphictest::WHITE);
  EXPECT_EQ(down.at(30, 9), graphictest::GREEN);
  // Disabled is drawn at 0.7 alpha: 0.7 * 255 is about 178.
  EXPECT_NEAR(graphictest::alphaOf(disabled.at(30, 9)), 178, 2);
  Box box = opaqueBox(idle);
  EXPECT_EQ(box.x1, 0);
  // The bounds are inclusive, so a width of 60 from x 0 ends at 59.
  EXPECT_EQ(box.x2, 59);
}

} // namespace
