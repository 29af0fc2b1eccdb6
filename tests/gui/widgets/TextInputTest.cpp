/*
 * Tests a single-line text field: which bytes it accepts, how the caret moves, how text is limited
 * to the width, and what the listener hears. Most tests feed events straight to the field through
 * type() and press(), so focus plays no part in them. The activation test goes through root
 * instead, to show that only an active field receives keys. Time comes from the Timer singleton,
 * which the tests advance by hand, so caret blinking does not depend on real time.
 */
#include "generic/KGraphicTestFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "data/DebugLog.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "input/InputEvent.h"
#include "input/Listener.h"
#include "data/Paths.h"
#include "graphics/Shapes.h"
#include "text/StringTable.h"
#include "widgets/TextInput.h"
#include "shell/Timer.h"
#include "windows/Window.h"

using namespace graphictest;

namespace {

const char *const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Both notifications go into one list, so a test can check their order and number as well as their
// kind.
struct RecordingListener : PGUI::Listener {
  std::vector<std::string> calls;
  void onTextChanged(PGUI::Window *) override { calls.push_back("changed"); }
  void onTextSubmitted(PGUI::Window *) override { calls.push_back("submitted"); }
};

PGUI::InputEvent typed(unsigned char c) {
  PGUI::InputEvent e;
  e.kind = PGUI::InputEvent::CHARACTER;
  e.character = c;
  return e;
}

PGUI::InputEvent key(int code) {
  PGUI::InputEvent e;
  e.kind = PGUI::InputEvent::KEY_DOWN;
  e.key = code;
  return e;
}

const int KEY_LEFT = 0, KEY_RIGHT = 3, KEY_RETURN = 7;

// A field in screen pixels (no canvas scaler) at (20, 10) of a root, with
// the fixture font at 20 pixels.
class TextInputTest : public PictureFixture {
protected:
  void SetUp() override {
    PictureFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so this one has to stop
    // by itself.
    if (HasFatalFailure())
      return;
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    font.reset(new Font());
    font->loadTrueTypeFont(FONT, 0);
    font->setPixelHeight(20);
    ASSERT_NE(font->getFace(), nullptr) << FONT << " (fonts-dejavu-core) is missing";
    // The clock starts at a fixed 1000 ms; the blink test counts on from this value.
    Timer::getInstance()->update(1000);
    root = new PGUI::Window();
    root->setParentPixelSize(64, 64);
    root->setRelativeSize(1, 1);
    field = new PGUI::TextInput();
    field->setFont(font.get());
    field->setPixelOffset(20, 10);
    field->setPixelWidth(300);
    field->setListener(&listener);
    root->addChild(field);
    root->update();
  }

  void TearDown() override {
    // The field is taken out of the tree before it is deleted, so root holds no pointer to it when
    // root is deleted. The font goes after the field that was using it.
    root->removeChild(field);
    delete field;
    delete root;
    font.reset();
    Fonts::deleteInstance();
    Shapes::deleteInstance();
    StringTable::deleteInstance();
    Timer::deleteInstance();
    DebugLog::deleteInstance();
    Paths::deleteInstance();
    PictureFixture::TearDown();
  }

  void type(const std::string &text) {
    for (char c : text) {
      // Plain char may be signed, so the cast keeps a byte such as 0xc3 at 195 instead of a
      // negative number.
      PGUI::InputEvent e = typed((unsigned char)c);
      field->onKey(e);
    }
  }
  void press(int code) {
    PGUI::InputEvent e = key(code);
    field->onKey(e);
  }
  int width(const std::string &text) { return font->getTextWidth(text); }

  std::unique_ptr<Font> font;
  PGUI::Window *root = nullptr;
  PGUI::TextInput *field = nullptr;
  RecordingListener listener;
};

TEST_F(TextInputTest, TypedBytesAreFiltered) {
  struct Case {
    unsigned char byte;
    bool alphanumericOnly;
    bool inserted;
  } cases[] = {
      {'a', true, true},   {'Z', true, true},   {'5', true, true},   {' ', true, true},
      {'_', true, false},  {'-', true, false},  {'.', true, false},  {'_', false, true},
      {'~', false, true},  {'!', false, true},  {'\\', false, false}, {'\\', true, false},
      {0x7f, false, false}, {0x01, false, false}, {0xc3, false, false}, {'\t', false, false},
  };
  // Restricted mode takes letters, digits and the space. Free mode adds other printable
  // characters, but the backslash, control bytes, 0x7f and bytes above ASCII are still refused. An
  // accepted byte causes exactly one notification, a refused one none.
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.byte) + (c.alphanumericOnly ? " restricted" : " free"));
    field->setText("");
    field->setAlphanumericOnly(c.alphanumericOnly);
    listener.calls.clear();
    type(std::string(1, (char)c.byte));
    EXPECT_EQ(field->getText(), c.inserted ? std::string(1, (char)c.byte) : std::string());
    EXPECT_EQ(field->getCaret(), c.inserted ? 1 : 0);
    EXPECT_EQ(listener.calls.size(), c.inserted ? 1u : 0u);
  }
}

TEST_F(TextInputTest, TypingInsertsAtTheCaretAndAFullBoxDropsTheByte) {
  // Exactly four M between the margins.
  field->setPixelWidth(width("MMMM") + 2 * field->getMargin());
  // The caret goes from 3 to 2 with the left key and back to 3 with the inserted letter. Since all
  // letters are equal, the caret is what shows that the insertion was not at the end.
  type("MMM");
  press(KEY_LEFT);
  type("M");
  EXPECT_EQ(field->getText(), "MMMM");
  EXPECT_EQ(field->getCaret(), 3);
  listener.calls.clear();
  // Even a narrow letter has no room left, because four M fill the width exactly. A dropped byte
  // moves no caret and tells the listener nothing.
  type("i");
  EXPECT_EQ(field->getText(), "MMMM");
  EXPECT_EQ(field->getCaret(), 3);
  EXPECT_TRUE(listener.calls.empty());
  // Backspace still works in a full box.
  type("\b");
  // Backspace arrives as a character, not as a key code, and removes the byte before the caret, so
  // 3 becomes 2 and the last M stays.
  EXPECT_EQ(field->getText(), "MMM");
  EXPECT_EQ(field->getCaret(), 2);
  EXPECT_EQ(listener.calls, std::vector<std::string>{"changed"});
}

TEST_F(TextInputTest, EdgesOfTheCaretChangeNothing) {
  type("ab");
  listener.calls.clear();
  press(KEY_RIGHT); // at the end
  EXPECT_EQ(field->getCaret(), 2);
  // Two presses bring the caret from 2 to 0, and the third must leave it there.
  press(KEY_LEFT);
  press(KEY_LEFT);
  press(KEY_LEFT); // at 0
  EXPECT_EQ(field->getCaret(), 0);
  type("\b");
  EXPECT_EQ(field->getText(), "ab");
  EXPECT_EQ(field->getCaret(), 0);
  EXPECT_TRUE(listener.calls.empty());
  press(KEY_RETURN);
  EXPECT_EQ(listener.calls, std::vector<std::string>{"submitted"});
}

TEST_F(TextInputTest, ClickPutsTheCaretAtTheNearestByteBoundary) {
  field->setText("WiW");
  // Clicks are given in root pixels, so the field's offset of 20 and its margin come before the
  // first glyph.
  int left = 20 + field->getMargin();
  // The caret changes sides at the middle of a glyph. If W were 19 wide, a click 8 pixels in would
  // give caret 0 and one 10 pixels in would give 1. Clicks outside the text go to the nearer end.
  int w1 = width("W"), w2 = width("Wi"), w3 = width("WiW");
  struct Case {
    int x;
    int caret;
  } cases[] = {
      {left - 5, 0},
      {left + w1 / 2 - 1, 0},
      {left + w1 - w1 / 2, 1},
      {left + w2 - (w2 - w1) / 2, 2},
      {left + w3 - (w3 - w2) / 2 - 1, 2},
      {left + w3 + 40, 3},
  };
  for (const Case &c : cases) {
    field->onMouseDown(c.x, 20, 1);
    EXPECT_EQ(field->getCaret(), c.caret) << "x " << c.x;
  }
  field->setText("");
  field->onMouseDown(left + 50, 20, 1);
  EXPECT_EQ(field->getCaret(), 0);
}

TEST_F(TextInputTest, SetTextKeepsTheLongestFittingStart) {
  field->setPixelWidth(width("abc") + 2 * field->getMargin());
  EXPECT_TRUE(field->setText("abc"));
  // The caret is put at 3 so that the shorter text below has to pull it back to 1. The false
  // result in between means that the text was cut, not that it was rejected.
  field->moveCaretToEnd();
  EXPECT_FALSE(field->setText("abcdef"));
  EXPECT_EQ(field->getText(), "abc");
  EXPECT_TRUE(field->setText("a"));
  EXPECT_EQ(field->getCaret(), 1);
  EXPECT_EQ(field->fitTextToWidth("abcdef"), "abc");
}

TEST_F(TextInputTest, HeightFollowsTheFontAndStaysAbsolute) {
  // The paddings add up to 6 + 12 = 18 on top of the font height. The height of 500 and the
  // relative flag must both have no effect, even after the root grows to 640.
  field->setVerticalPadding(6, 12);
  field->setSizeRelativeFlags(false, true);
  field->setPixelHeight(500);
  root->update();
  EXPECT_EQ(field->getPixelHeight(), font->getHeight() + 18);
  root->setParentPixelSize(64, 640);
  root->setRelativeSize(1, 1);
  root->update();
  EXPECT_EQ(field->getPixelHeight(), font->getHeight() + 18);
}

TEST_F(TextInputTest, ClickActivatesTheFieldWhichThenTakesKeysAndBlinks) {
  field->setText("abc");
  EXPECT_FALSE(field->isActive());
  // Press and release go to root, as a real click would, so the field has to be found by position
  // and made active. The point lies past the text, which puts the caret at 3.
  root->onMouseDown(20 + field->getMargin() + width("abc") + 10, 15, 1);
  root->onMouseUpInside(20 + field->getMargin() + width("abc") + 10, 15, 1);
  EXPECT_TRUE(field->isActive());
  EXPECT_TRUE(field->isCaretShown());
  EXPECT_EQ(field->getCaret(), 3);
  // This first step of 40 ms already counts towards the blink. With the eleven steps below it
  // makes 12 x 0.04 = 0.48 s, and one more gives 0.52 s. The typed letter in between does not
  // restart the count.
  uint32_t now = 1040;
  Timer::getInstance()->update(now);
  root->update();
  PGUI::InputEvent e = typed('d');
  root->onKey(e);
  EXPECT_EQ(field->getText(), "abcd");

  // The caret flips after more than half a second of clamped frame time.
  for (int i = 0; i < 11; i++) {
    now += 40;
    Timer::getInstance()->update(now);
    root->update();
  }
  EXPECT_TRUE(field->isCaretShown()); // 0.48 s
  now += 40;
  Timer::getInstance()->update(now);
  root->update();
  EXPECT_FALSE(field->isCaretShown());

  // Losing the active state hides the caret at the next update and also stops keys sent through
  // root from reaching the text.
  field->setActive(false);
  root->update();
  EXPECT_FALSE(field->isCaretShown());
  e = typed('e');
  root->onKey(e);
  EXPECT_EQ(field->getText(), "abcd");
}

TEST_F(TextInputTest, DrawsTheBoxTextAndCaret) {
  // At offset 2 and 60 wide, the field fits into the 64 pixel target. The text is empty, so the
  // caret stands right at the margin with no glyph near the tested pixels.
  field->setPixelOffset(2, 2);
  field->setPixelWidth(60);
  field->setText("");
  field->setActive(true);
  root->update();
  KGraphicSDL *t = target(64, 64);
  field->draw();
  Pixels px = read(t);
  EXPECT_EQ(px.at(2, 2), WHITE);          // frame
  EXPECT_EQ(px.at(30, 10), argb(255, 204, 204, 204)); // fill
  EXPECT_EQ(px.at(5, 10), BLACK);        // caret at the margin
  EXPECT_FALSE(field->isNavigable());    // no floating keyboard here
}

} // namespace
