/*
 * Checks the SDL window by pushing synthetic events into SDL's queue, by setting transforms and
 * clips, and by asking SDL, the mixer and the renderer what state results. Pushed events pass
 * through processEvents, whose callback copies the records into g_events for comparison. The
 * fixture starts SDL before it makes the window and deletes the window before it stops SDL,
 * because deleting a window leaves SDL and the mixer running. Tests outside the fixture need a
 * different start, such as no video, a failing audio driver or a process of their own.
 */
#include "support/TestIsolation.h"
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KInput.h"
#include "KVertexListSDL.h"
#include "KWindowSDL.h"
#include "support/LogCapture.h"

namespace {

// The callback gets only the event, so records collect in a global. They are stored by value,
// which lets a test read them after processEvents has returned; SetUp and TearDown empty the list.
std::vector<KEvent> g_events;
void recordEvent(KEvent *e) { g_events.push_back(*e); }

// Only the scancode is filled in; the keycode and the modifier bits stay zero. A shifted character
// can therefore come only from a shift key event pushed earlier, not from this event's own fields.
void pushKey(Uint32 type, int scancode) {
  SDL_Event e;
  SDL_zero(e);
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = (SDL_Scancode)scancode;
  SDL_PushEvent(&e);
}

void pushMouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e;
  SDL_zero(e);
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void pushMotion(int x, int y) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void pushWheel(int y) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  SDL_PushEvent(&e);
}

void pushType(Uint32 type) {
  SDL_Event e;
  SDL_zero(e);
  e.type = type;
  SDL_PushEvent(&e);
}

float mapX(const KAffine2D &t, float x, float y) {
  float ox, oy;
  t.apply(x, y, ox, oy);
  return ox;
}
float mapY(const KAffine2D &t, float x, float y) {
  float ox, oy;
  t.apply(x, y, ox, oy);
  return oy;
}

// As the end of the program does: windows leave SDL and the mixer running.
void shutDownSDL() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

// Mix_QuerySpec returns how many times the device has been opened, and 0 when it is closed. Each
// open needs its own Mix_CloseAudio, and shutDownSDL calls it once, so tests expect this count to
// stay at 1.
int audioOpenCount() { return Mix_QuerySpec(nullptr, nullptr, nullptr); }

class KWindowSDLTest : public ::testing::Test {
protected:
  KWindowSDL *window = nullptr;

  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0); // headless audio unless the run chose otherwise
    // A failed assertion here skips the test body, but TearDown still runs. The window pointer
    // starts as null, so the delete there is harmless.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    KWindow *w = createKWindow(0);
    window = dynamic_cast<KWindowSDL *>(w);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->createGameWindow(640, 480, 32, true, "window test"));
    window->processEvents(); // drop the window's own start-up events
    g_events.clear();
    window->setEventCallback(recordEvent);
  }
  void TearDown() override {
    // The window goes before SDL does, since its renderer belongs to SDL. Tests that delete the
    // window themselves set the pointer to null or to a new window, so nothing is deleted twice.
    delete window;
    g_events.clear();
    shutDownSDL();
  }
};

// Nine events go in and seven records come out, because the two "will enter" events are dropped.
// Fields that an event does not carry must read as zero, not as leftovers of the previous record:
// the wheel record has mouseX 0 although the button event before it had 7.
TEST_F(KWindowSDLTest, QueuedEventsArriveInOrderWithUnsetFieldsZero) {
  pushMotion(5, 6);
  pushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 7, 8);
  pushWheel(3);
  pushType(SDL_APP_WILLENTERBACKGROUND); // dropped
  pushType(SDL_APP_DIDENTERBACKGROUND);
  pushType(SDL_APP_WILLENTERFOREGROUND); // dropped
  pushType(SDL_APP_DIDENTERFOREGROUND);
  pushWheel(70000); // cut to 16 bits
  pushKey(SDL_KEYUP, SDL_SCANCODE_B);
  window->processEvents();

  ASSERT_EQ(g_events.size(), 7u);
  const int expected[] = {1, 3, 11, 14, 13, 11, 7};
  for (size_t i = 0; i < g_events.size(); i++)
    EXPECT_EQ(g_events[i].type, expected[i]) << "event " << i;

  EXPECT_EQ(g_events[0].mouseX, 5);
  EXPECT_EQ(g_events[0].mouseY, 6);
  EXPECT_EQ(g_events[0].button, 0);
  EXPECT_EQ(g_events[0].key, 0);
  EXPECT_EQ(g_events[1].mouseX, 7);
  EXPECT_EQ(g_events[1].mouseY, 8);
  EXPECT_EQ(g_events[1].button, 1);
  EXPECT_EQ(g_events[2].wheel, 3);
  EXPECT_EQ(g_events[2].mouseX, 0);
  // 70000 does not fit in 16 bits and wraps to 70000 - 65536 = 4464.
  EXPECT_EQ(g_events[5].wheel, (int16_t)70000);
  // Records carry the program's own key numbers beside SDL's scancode: B is key 26 here, while the
  // scancode is passed on unchanged.
  EXPECT_EQ(g_events[6].key, 26);
  EXPECT_EQ(g_events[6].scancode, (int)SDL_SCANCODE_B);
  EXPECT_EQ(g_events[6].character, 'b');
  EXPECT_EQ(g_events[6].mouseX, 0);
}

struct ExpectedKeyEvent {
  int type;
  int key;
  int character;
};

struct KeyCase {
  const char *name;
  int scancode;
  int shiftScancode; // 0: no shift held
  std::vector<ExpectedKeyEvent> events;
};

// A press first gives a record of type 6 with the unshifted character. Keys that produce text then
// give a second one of type 5 with shift applied, so shift and 2 deliver '2' and then '@'. Keys
// without a character give only the first record, with '?' as its character.
TEST_F(KWindowSDLTest, KeyPressDeliversKeyThenCharacterRecords) {
  const KeyCase cases[] = {
      {"letter", SDL_SCANCODE_A, 0, {{6, 25, 'a'}, {5, 25, 'a'}}},
      {"letter, left shift", SDL_SCANCODE_A, SDL_SCANCODE_LSHIFT, {{6, 25, 'a'}, {5, 25, 'A'}}},
      {"letter, right shift", SDL_SCANCODE_Z, SDL_SCANCODE_RSHIFT, {{6, 50, 'z'}, {5, 50, 'Z'}}},
      {"digit, shift", SDL_SCANCODE_2, SDL_SCANCODE_LSHIFT, {{6, 53, '2'}, {5, 53, '@'}}},
      {"keypad 7, shift", SDL_SCANCODE_KP_7, SDL_SCANCODE_RSHIFT, {{6, 68, '7'}, {5, 68, '&'}}},
      {"space", SDL_SCANCODE_SPACE, 0, {{6, 4, ' '}, {5, 4, ' '}}},
      {"backspace", SDL_SCANCODE_BACKSPACE, 0, {{6, 22, 8}, {5, 22, 8}}},
      {"function key", SDL_SCANCODE_F1, 0, {{6, 10, '?'}}},
      {"function key, shift", SDL_SCANCODE_F12, SDL_SCANCODE_LSHIFT, {{6, 21, '?'}}},
      {"enter", SDL_SCANCODE_RETURN, 0, {{6, 7, '?'}}},
      {"key outside the table", SDL_SCANCODE_F13, 0, {{6, 107, '?'}}},
  };
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.shiftScancode)
      pushKey(SDL_KEYDOWN, c.shiftScancode);
    // Shift is handled in a round of its own and its records are thrown away, so that the list
    // below holds only what the tested key produced.
    window->processEvents();
    g_events.clear();

    pushKey(SDL_KEYDOWN, c.scancode);
    window->processEvents();
    // Stops the test on a mismatch, since the loop and the checks on record 0 index into the list.
    ASSERT_EQ(g_events.size(), c.events.size());
    for (size_t i = 0; i < c.events.size(); i++) {
      EXPECT_EQ(g_events[i].type, c.events[i].type) << "record " << i;
      EXPECT_EQ(g_events[i].character, (uint8_t)c.events[i].character) << "record " << i;
    }
    EXPECT_EQ(g_events[0].key, c.events[0].key);
    EXPECT_EQ(g_events[0].scancode, c.scancode);

    // Both keys are released so that a held shift does not change the characters of the next case.
    pushKey(SDL_KEYUP, c.scancode);
    if (c.shiftScancode)
      pushKey(SDL_KEYUP, c.shiftScancode);
    window->processEvents();
    g_events.clear();
  }
}

// Two presses without a release stand for a key repeat. Each gives the full pair, so records 2 and
// 3 belong to the second press.
TEST_F(KWindowSDLTest, HeldKeyRepeatsBothRecords) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_Q);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_Q);
  window->processEvents();
  ASSERT_EQ(g_events.size(), 4u);
  EXPECT_EQ(g_events[2].type, 6);
  EXPECT_EQ(g_events[3].type, 5);
  EXPECT_EQ(g_events[3].character, 'q');
}

TEST_F(KWindowSDLTest, KeyStateFollowsPressAndReleaseWithoutCallback) {
  // The held state must be kept even when nobody listens for events, as isKeyDown is asked
  // separately from the callback.
  window->setEventCallback(nullptr);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_F13);
  window->processEvents();
  EXPECT_TRUE(KInput::isKeyDown(25));
  EXPECT_FALSE(KInput::isKeyDown(107)); // no held state for keys outside the table

  pushKey(SDL_KEYUP, SDL_SCANCODE_A);
  window->processEvents();
  EXPECT_FALSE(KInput::isKeyDown(25));
  EXPECT_TRUE(g_events.empty());
}

// Shift is still down when M is released, yet the release reports 'm'. Only the type 5 record of a
// press applies shift. Key 37 is then up, while key 5, the left shift, stays held.
TEST_F(KWindowSDLTest, KeyReleaseDeliversUnshiftedCharacter) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_M);
  window->processEvents();
  g_events.clear();
  pushKey(SDL_KEYUP, SDL_SCANCODE_M);
  window->processEvents();
  ASSERT_EQ(g_events.size(), 1u);
  EXPECT_EQ(g_events[0].type, 7);
  EXPECT_EQ(g_events[0].key, 37);
  EXPECT_EQ(g_events[0].scancode, (int)SDL_SCANCODE_M);
  EXPECT_EQ(g_events[0].character, 'm');
  EXPECT_FALSE(KInput::isKeyDown(37));
  EXPECT_TRUE(KInput::isKeyDown(5));
}

// SDL numbers the middle button 2 and the right one 3, so these two change places in the records.
// The extra buttons are still delivered, as button 0, which is why five cases give ten records.
TEST_F(KWindowSDLTest, MouseButtonsAreNumberedLeftRightMiddle) {
  struct Case {
    Uint8 sdlButton;
    int expected;
  };
  const Case cases[] = {
      {SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 3}, {SDL_BUTTON_X1, 0}, {SDL_BUTTON_X2, 0}};
  for (const Case &c : cases) {
    pushMouseButton(SDL_MOUSEBUTTONDOWN, c.sdlButton, 30, 40);
    pushMouseButton(SDL_MOUSEBUTTONUP, c.sdlButton, 31, 41);
  }
  window->processEvents();
  ASSERT_EQ(g_events.size(), 10u);
  for (size_t i = 0; i < 5; i++) {
    const KEvent &down = g_events[2 * i], &up = g_events[2 * i + 1];
    EXPECT_EQ(down.type, 3) << "case " << i;
    EXPECT_EQ(down.button, cases[i].expected) << "case " << i;
    EXPECT_EQ(down.mouseX, 30);
    EXPECT_EQ(down.mouseY, 40);
    EXPECT_EQ(up.type, 2) << "case " << i;
    EXPECT_EQ(up.button, cases[i].expected) << "case " << i;
    EXPECT_EQ(up.mouseX, 31);
    EXPECT_EQ(up.mouseY, 41);
  }
}

// The callback is installed here, so the empty list shows that a quit request reaches the program
// only through isQuitRequested.
TEST_F(KWindowSDLTest, QuitSetsTheFlagWithoutCallback) {
  EXPECT_FALSE(window->isQuitRequested());
  pushType(SDL_QUIT);
  window->processEvents();
  EXPECT_TRUE(window->isQuitRequested());
  EXPECT_TRUE(g_events.empty());
}

// The point (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved to (100, 52).
// With y pointing down this turn looks clockwise. The comparison allows a small error because the
// sine and cosine of the angle are not exact in floats.
TEST_F(KWindowSDLTest, SetTransformRotatesThenScales) {
  window->setTransform(100, 50, 90, 2, false);
  const KAffine2D &t = window->getCurrentTransform();
  EXPECT_NEAR(mapX(t, 1, 0), 100.0f, 1e-3f);
  EXPECT_NEAR(mapY(t, 1, 0), 52.0f, 1e-3f);
  EXPECT_NEAR(mapX(t, 0, 1), 98.0f, 1e-3f);
  EXPECT_NEAR(mapY(t, 0, 1), 50.0f, 1e-3f);

  window->resetTransform();
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 3, 4), 3.0f);
  EXPECT_FLOAT_EQ(mapY(window->getCurrentTransform(), 3, 4), 4.0f);
}

// The pushed matrix works on the point before the transform already in place: (1, 1) is scaled to
// (2, 2) and then moved to (12, 22). The other order would give (22, 42).
TEST_F(KWindowSDLTest, PushAppliesTheMatrixFirstAndPopRestores) {
  window->setTransform(10, 20, 0, 1, false);
  KMatrix4 scale;
  scale.setScale(2, 2, 1);
  window->pushTransform(scale);
  EXPECT_EQ(window->getTransformDepth(), 1);
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 1, 1), 12.0f);
  EXPECT_FLOAT_EQ(mapY(window->getCurrentTransform(), 1, 1), 22.0f);

  window->popTransform();
  EXPECT_EQ(window->getTransformDepth(), 0);
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 1, 1), 11.0f);
  EXPECT_FLOAT_EQ(mapY(window->getCurrentTransform(), 1, 1), 21.0f);
}

// Matrices have y pointing up and the screen has it pointing down, so the conversion turns a move
// by +7 into -7 and reverses the direction of rotations. A plain scale comes through unchanged.
TEST_F(KWindowSDLTest, MatricesAreReadAsYUp) {
  KMatrix4 move;
  move.setTranslation(5, 7, 0);
  window->pushTransform(move);
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 0, 0), 5.0f);
  EXPECT_FLOAT_EQ(mapY(window->getCurrentTransform(), 0, 0), -7.0f);
  window->popTransform();

  // A quarter turn counter-clockwise in y-up space points +x at the top of the screen.
  KMatrix4 turn;
  turn.setRotationZ(3.14159265358979f / 2.0f);
  window->pushTransform(turn);
  EXPECT_NEAR(mapX(window->getCurrentTransform(), 1, 0), 0.0f, 1e-6f);
  EXPECT_NEAR(mapY(window->getCurrentTransform(), 1, 0), -1.0f, 1e-6f);
  window->popTransform();

  // Replacing, not multiplying.
  window->setTransform(10, 20, 0, 1, false);
  KMatrix4 scale;
  scale.setScale(3, 3, 1);
  // Starting from a move by (10, 20) shows the difference: replacing gives (3, 3) for the point
  // (1, 1), while multiplying would give (13, 23). No stack entry is used.
  window->setTransformFromMatrix(scale);
  EXPECT_EQ(window->getTransformDepth(), 0);
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 1, 1), 3.0f);
  EXPECT_FLOAT_EQ(mapY(window->getCurrentTransform(), 1, 1), 3.0f);
}

TEST_F(KWindowSDLTest, UnbalancedPushAndPopStayInsideTheStack) {
  window->setTransform(10, 20, 0, 1, false);
  // A pop at depth 0 must keep the current transform and not read below the stack.
  window->popTransform();
  EXPECT_EQ(window->getTransformDepth(), 0);
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 0, 0), 10.0f);

  KMatrix4 move;
  move.setTranslation(1, 0, 0);
  for (int i = 0; i < KWindowSDL::TRANSFORM_STACK_SIZE + 2; i++)
    window->pushTransform(move);
  EXPECT_EQ(window->getTransformDepth(), KWindowSDL::TRANSFORM_STACK_SIZE - 1);
  // Each accepted push moves x by 1, so 14 is the starting 10 plus four moves; the pushes beyond
  // the limit change neither depth nor transform. The number depends on TRANSFORM_STACK_SIZE and
  // has to change with it.
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 0, 0), 14.0f);

  // More pops than accepted pushes: the surplus ones are ignored, and the transform from before
  // the first push comes back.
  for (int i = 0; i < KWindowSDL::TRANSFORM_STACK_SIZE + 2; i++)
    window->popTransform();
  EXPECT_EQ(window->getTransformDepth(), 0);
  EXPECT_FLOAT_EQ(mapX(window->getCurrentTransform(), 0, 0), 10.0f);
  EXPECT_FLOAT_EQ(mapY(window->getCurrentTransform(), 0, 0), 20.0f);
}

TEST_F(KWindowSDLTest, ClipRectIsTruncatedAndScaledClipUsesTheTransform) {
  SDL_Renderer *r = window->getRenderer();
  // The values are the left, top, right and bottom edges, not a size. 10.7 and 110.9 become 10 and
  // 110, which gives x 10 and width 100.
  window->setClipRect(true, 10.7f, 20.2f, 110.9f, 70.5f);
  SDL_Rect clip;
  SDL_RenderGetClipRect(r, &clip);
  EXPECT_TRUE(SDL_RenderIsClipEnabled(r));
  EXPECT_EQ(clip.x, 10);
  EXPECT_EQ(clip.y, 20);
  EXPECT_EQ(clip.w, 100);
  EXPECT_EQ(clip.h, 50);

  window->setClipRect(false, 0, 0, 0, 0);
  EXPECT_FALSE(SDL_RenderIsClipEnabled(r));

  window->setTransform(0, 0, 0, 2, false);
  // Both corners go through the current transform: (5, 6) becomes (10, 12) and (15, 26) becomes
  // (30, 52), so the size is 20 by 40.
  window->setClipRectScaled(true, 5, 6, 15, 26);
  SDL_RenderGetClipRect(r, &clip);
  EXPECT_EQ(clip.x, 10);
  EXPECT_EQ(clip.y, 12);
  EXPECT_EQ(clip.w, 20);
  EXPECT_EQ(clip.h, 40);
}

// Components are clamped to 0..1 and truncated, as vertex colours are: 0.5 * 255 = 127.5 gives 127
// and 0.25 * 255 = 63.75 gives 63.
TEST_F(KWindowSDLTest, ClearingUsesTheClearColourAsBytes) {
  struct Case {
    float r, g, b;
    Uint8 er, eg, eb;
  };
  const Case cases[] = {
      {1.0f, 0.0f, 0.5f, 255, 0, 127},
      {2.0f, -1.0f, 0.25f, 255, 0, 63},
  };
  for (const Case &c : cases) {
    window->setClearColor(c.r, c.g, c.b, 1.0f);
    // The last argument asks for the clear, so the new colour reaches the pixels only with this
    // call. The other tests pass false and leave the picture alone.
    window->setTransform(0, 0, 0, 1, true);
    Uint32 pixel = 0;
    SDL_Rect one = {3, 3, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(window->getRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
        << SDL_GetError();
    EXPECT_EQ((pixel >> 16) & 0xFF, c.er);
    EXPECT_EQ((pixel >> 8) & 0xFF, c.eg);
    EXPECT_EQ(pixel & 0xFF, c.eb);
  }
}

// Other classes find the window through static pointers. Creation sets them, and destruction has
// to null them so that none is left pointing at a deleted window or texture.
TEST_F(KWindowSDLTest, CreationPublishesTheWindowAndDestructionClearsIt) {
  EXPECT_EQ(window->getWindowWidth(), 640);
  EXPECT_EQ(window->getWindowHeight(), 480);
  EXPECT_EQ(KWindowSDL::getGraphicsWindow(), window);
  EXPECT_EQ(KWindowSDL::getRendererWindow(), window);
  EXPECT_EQ(KInput::getInputWindow(), window);
  EXPECT_NE(KWindowSDL::getWhiteTexture(), nullptr);

  int frequency = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
  EXPECT_EQ(frequency, 44100);
  EXPECT_EQ(format, AUDIO_S16LSB);
  EXPECT_EQ(channels, 2);

  delete window;
  // Keeps TearDown from deleting the window a second time.
  window = nullptr;
  EXPECT_EQ(KWindowSDL::getGraphicsWindow(), nullptr);
  EXPECT_EQ(KWindowSDL::getRendererWindow(), nullptr);
  EXPECT_EQ(KInput::getInputWindow(), nullptr);
  EXPECT_EQ(KWindowSDL::getWhiteTexture(), nullptr);
}

// Testing for acceleration involves a window of its own. The static pointers, the audio device and
// the current render target must come through it unchanged, as a game may ask in the middle of
// drawing.
TEST_F(KWindowSDLTest, AccelerationTestLeavesTheGameWindowAlone) {
  SDL_Renderer *renderer = window->getRenderer();
  SDL_Texture *white = KWindowSDL::getWhiteTexture();
  ASSERT_EQ(audioOpenCount(), 1);
  KGraphicSDL *into = static_cast<KGraphicSDL *>(createKGraphic());
  ASSERT_TRUE(into->makeRenderTarget(8, 8));
  // The picture stays the render target while the test runs, so the check further down can tell
  // whether the target was lost.
  into->beginRenderToTarget();

  bool answer = window->testAcceleration();
  EXPECT_EQ(window->testAcceleration(), answer) << "the answer is remembered";
  EXPECT_EQ(audioOpenCount(), 1) << "the test window opens no audio";
  EXPECT_EQ(KWindowSDL::getGraphicsWindow(), window);
  EXPECT_EQ(KWindowSDL::getRendererWindow(), window);
  EXPECT_EQ(KInput::getInputWindow(), window);
  EXPECT_EQ(window->getRenderer(), renderer);
  EXPECT_EQ(SDL_GetRenderTarget(renderer), into->getTexture()) << "drawing still goes to the target";
  ASSERT_EQ(KWindowSDL::getWhiteTexture(), white);
  // An equal pointer does not prove that the texture still exists; SDL fails this query for one
  // that was destroyed.
  ASSERT_EQ(SDL_QueryTexture(white, nullptr, nullptr, nullptr, nullptr), 0) << SDL_GetError();
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0u);

  // The white texture still fills quads on the game window's renderer.
  into->drawTriangleQuad(0, 0, 8, 0, 8, 8, 0, 8, 0, 1, 0, 1);
  uint32_t *pixels = nullptr;
  ASSERT_TRUE(into->readPixels(&pixels));
  // Row 4, column 4 of the 8 by 8 target, well inside the quad. The colour passed above is opaque
  // green, which reads as ff00ff00 in alpha, red, green, blue order.
  EXPECT_EQ(pixels[4 * 8 + 4], 0xff00ff00u);
  // readPixels hands over an array that the caller must free with delete[].
  delete[] pixels;
  into->endRenderToTarget();
  delete into;

  // The game window still pumps events.
  pushMotion(1, 2);
  window->processEvents();
  ASSERT_EQ(g_events.size(), 1u);
  EXPECT_EQ(g_events[0].type, 1);
}

TEST_F(KWindowSDLTest, WindowNameIsCutToTheBuffer) {
  // The title is given at creation, so the fixture's window is replaced by one with a name of 300
  // characters.
  delete window;
  const std::string title(300, 'n');
  window = static_cast<KWindowSDL *>(createKWindow(0));
  ASSERT_TRUE(window->createGameWindow(320, 200, 32, true, title.c_str()));
  // The length passed in includes the terminator, so 4 leaves room for 3 characters. The window
  // keeps at most 255 characters of its name, which is why 256 and 300 give the same result.
  struct Case {
    int length;
    size_t expected; // characters of the name that fit
  } const cases[] = {{1, 0}, {4, 3}, {200, 199}, {256, 255}, {300, 255}};
  for (const Case &c : cases) {
    // One byte more than the length passed on, filled with 'x', shows a write past the end.
    std::vector<char> buffer(c.length + 1, 'x');
    window->getWindowName(buffer.data(), c.length);
    EXPECT_EQ(strlen(buffer.data()), c.expected) << "length " << c.length;
    EXPECT_EQ(std::string(buffer.data()), title.substr(0, c.expected)) << "length " << c.length;
    EXPECT_EQ(buffer[c.length], 'x') << "nothing written past length " << c.length;
  }
  char untouched = 'x';
  // With length 0 there is no room even for the terminator, so nothing may be written.
  window->getWindowName(&untouched, 0);
  EXPECT_EQ(untouched, 'x');
}

TEST_F(KWindowSDLTest, DeletingAGameWindowLeavesSDLAndTheMixerRunning) {
  // SDL_Quit clears all hints, so a hint that survives the deletion shows that SDL was not shut
  // down and started again.
  SDL_SetHint("MUNCH_TEST_HINT", "kept");
  ASSERT_EQ(audioOpenCount(), 1);
  delete window;
  window = nullptr;
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  EXPECT_STREQ(SDL_GetHint("MUNCH_TEST_HINT"), "kept");
  EXPECT_EQ(audioOpenCount(), 1);

  // A second game window, as the fallback makes, uses the device that is open.
  window = static_cast<KWindowSDL *>(createKWindow(0));
  ASSERT_TRUE(window->createGameWindow(320, 200, 32, true, "second"));
  // The count stays at 1 because the second window did not open the device again; a second open
  // would need a second close at shutdown.
  EXPECT_EQ(audioOpenCount(), 1);
  EXPECT_EQ(KWindowSDL::getGraphicsWindow(), window);
}

// 30 pixels of the desktop height are kept free. A window of h - 30 just fits and one of h - 29
// does not, while the full width may be used.
TEST_F(KWindowSDLTest, DesktopFitsLeavesRoomForTheTitleBar) {
  int w = window->getDesktopWidth(), h = window->getDesktopHeight();
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 30);
  EXPECT_TRUE(window->desktopFits(w, h - 30));
  EXPECT_FALSE(window->desktopFits(w, h - 29));
  EXPECT_FALSE(window->desktopFits(w + 1, 100));
}

TEST(KWindowSDLStandalone, DesktopQueriesAnswerDefaultsWhenSDLFails) {
  // Video is not initialised, so SDL has no display to ask.
  KWindowSDL w(false);
  LogCapture log;
  EXPECT_EQ(w.getDesktopWidth(), 1920);
  EXPECT_EQ(w.getDesktopHeight(), 1080);
  EXPECT_EQ(w.getDesktopRefreshRate(), 60);
  // With the desktop size unknown, any size is said to fit, so a failed query never rules out a
  // window.
  EXPECT_TRUE(w.desktopFits(100000, 100000));
  EXPECT_TRUE(log.has("SDL_GetDesktopDisplayMode failed: "));
  EXPECT_EQ(w.getWindowWidth(), -1);
  EXPECT_EQ(w.getWindowHeight(), -1);
}

// An unknown driver name makes opening the device fail. The window must still be created, with the
// failure only logged and the device left closed.
TEST(KWindowSDLStandalone, WindowOpensWithoutAudio) {
  setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  LogCapture log;
  KWindow *w = createKWindow(0);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->createGameWindow(320, 200, 32, true, "no audio"));
  EXPECT_TRUE(log.has("SDL_mixer could not initialize! SDL_mixer Error: "));
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  EXPECT_NE(KWindowSDL::getGraphicsWindow(), nullptr);
  delete w;
  shutDownSDL();
}

TEST(KWindowSDLStandalone, TheAudioHookRunsOnceTheDeviceIsOpen) {
  // The hook is a lambda without captures, so what it changes must be static. openAtCall starts at
  // -1 to tell "never ran" from "ran with the device closed", which would be 0.
  static int calls = 0, openAtCall = -1;
  const char *chosen = getenv("SDL_AUDIODRIVER");
  // Copied because a later setenv may invalidate the pointer that getenv returned. The variable is
  // restored, or removed if it was not set, at the end.
  const std::string before = chosen ? chosen : "";
  struct Case {
    const char *driver;
    int calls;
  } cases[] = {{"dummy", 1}, {"no_such_audio_driver", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    calls = 0;
    openAtCall = -1;
    KWindowSDL::setAudioOpenedHook([] {
      calls++;
      openAtCall = Mix_QuerySpec(nullptr, nullptr, nullptr);
    });
    KWindow *w = createKWindow(0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->createGameWindow(320, 200, 32, true, "hook"));
    EXPECT_EQ(calls, c.calls);
    if (c.calls) {
      EXPECT_EQ(openAtCall, 1) << "the device was open when the hook ran";
    }
    delete w;
    // Cleared, it is not called again.
    KWindowSDL::setAudioOpenedHook(nullptr);
    w = createKWindow(0);
    EXPECT_TRUE(w->createGameWindow(320, 200, 32, true, "no hook"));
    // The count still equals the first window's result, so the second window did not call the
    // cleared hook.
    EXPECT_EQ(calls, c.calls);
    delete w;
    // SDL reads the driver name when audio starts, so it has to be stopped fully before the next
    // case can use another driver.
    shutDownSDL();
  }
  if (chosen)
    setenv("SDL_AUDIODRIVER", before.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// True when SDL can make an accelerated renderer with the current video driver.
bool acceleratedRendererExists() {
  SDL_Window *w = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  if (!w)
    return false;
  // Index -1 takes the first render driver that supports the requested flags, so null means that
  // none is accelerated.
  SDL_Renderer *r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
  if (r)
    SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  // The renderer is already destroyed; only the pointer's value is compared.
  return r != nullptr;
}

// Ends the process: 0 when the game window's answer matches what SDL can make
// with this video driver, or when the driver does not start.
void exitWithAccelerationCheck(const char *driver) {
  // Must come before SDL_Init, which picks the video driver.
  setenv("SDL_VIDEODRIVER", driver, 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "%s does not start: %s\n", driver, SDL_GetError());
    // The dummy driver needs no hardware or display, so its failure counts as an error. The other
    // driver may be absent on a machine, and that passes. _exit ends the child at once, without
    // exit handlers or static destructors.
    _exit(strcmp(driver, "dummy") == 0 ? 1 : 0);
  }
  bool expected = acceleratedRendererExists();
  KWindowSDL *w = static_cast<KWindowSDL *>(createKWindow(0));
  if (!w->createGameWindow(320, 200, 32, true, "acceleration"))
    _exit(2);
  bool answer = w->testAcceleration();
  fprintf(stderr, "%s: accelerated renderer %d, answer %d, software %d\n", driver, expected, answer,
          w->isSoftwareRenderer());
  // The answer must match the probe, and the software flag must be its opposite. Code 3 means a
  // mismatch and 2 means that the window could not be made, so a failure tells which step went
  // wrong.
  _exit(answer == expected && w->isSoftwareRenderer() == !expected ? 0 : 3);
}

// SDL's offscreen driver renders through GL where Mesa is installed; the dummy
// driver has only the software renderer. Each runs in a process of its own, as
// the driver is chosen for the process and GL keeps allocations until exit.
TEST(KWindowSDLAcceleration, AnswerSaysWhetherAnAcceleratedRendererWasMade) {
  for (const char *driver : {"offscreen", "dummy"})
    EXPECT_EXIT(exitWithAccelerationCheck(driver), ::testing::ExitedWithCode(0), "") << driver;
}

// Ends the process: 0 when a software renderer named from outside, on a
// driver that also has GL, is known as software and shows its frame through
// the driver's own image rather than an OpenGL texture (SDL keeps such a
// texture as the window's data); 0 too when the driver does not start.
void exitWithNamedSoftwareCheck() {
  // Both variables are set before SDL starts: the first selects a driver that may offer GL, the
  // second forces the software renderer on it.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    _exit(0);
  KWindowSDL *w = static_cast<KWindowSDL *>(createKWindow(0));
  if (!w->createGameWindow(320, 200, 32, true, "named software"))
    _exit(2);
  const bool texture = SDL_GetWindowData(w->getSDLWindow(), "_SDL_WindowTextureData") != nullptr;
  fprintf(stderr, "software %d, shown through a texture %d\n", w->isSoftwareRenderer(), texture);
  _exit(w->isSoftwareRenderer() && !texture ? 0 : 3);
}

// The check runs in a child process, so the variables it sets do not reach the other tests.
TEST(KWindowSDLAcceleration, NamedSoftwareRendererIsSoftwareAndSkipsTheTexture) {
  EXPECT_EXIT(exitWithNamedSoftwareCheck(), ::testing::ExitedWithCode(0), "");
}

// SDL keeps state for the current render target; a renderer destroyed while a
// picture is the target must not leave it behind.
TEST(KWindowSDLRenderTarget, DeletingTheWindowDuringRenderToTargetFreesEverything) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  auto cycle = [](bool endFirst) {
    KWindow *w = createKWindow(0);
    ASSERT_TRUE(w->createGameWindow(64, 64, 32, true, "target"));
    KGraphicSDL *target = static_cast<KGraphicSDL *>(createKGraphic());
    ASSERT_TRUE(target->makeRenderTarget(8, 8));
    target->beginRenderToTarget();
    target->drawRect(0, 0, 4, 4, 1, 1, 1, 1);
    if (endFirst)
      target->endRenderToTarget();
    // The window goes first, while the picture still exists. Without endFirst the picture is also
    // still the render target at this point, which is the case under test; deleting the picture
    // afterwards must work too.
    delete w;
    delete target;
    // The queue keeps its entries for reuse; the window's own events are dropped.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  };
  cycle(true); // SDL's first-use allocations
  int base = SDL_GetNumAllocations();
  cycle(true);
  // An ordinary cycle must leave the allocation count unchanged. Only then can a difference after
  // the next cycle be put down to the missing endRenderToTarget.
  ASSERT_EQ(SDL_GetNumAllocations(), base);
  cycle(false);
  EXPECT_EQ(SDL_GetNumAllocations(), base);
  shutDownSDL();
}

// Pictures and vertex lists can be made only after a window of kind 0. Until then the guard is -1
// and their factories return null; a request for another kind returns null as well and leaves the
// guard closed.
TEST(KWindowSDLFactory, GuardHoldsUntilAWindowOfKindZero) {
  // The guard opens for the rest of the process with its first window.
  if (isolation::handedToFreshProcess())
    return;
  EXPECT_EQ(getKFactoryGuard(), -1);
  EXPECT_EQ(createKGraphic(), nullptr);
  EXPECT_EQ(createKVertexList(), nullptr);

  EXPECT_EQ(createKWindow(1), nullptr);
  EXPECT_EQ(createKWindow(-1), nullptr);
  EXPECT_EQ(getKFactoryGuard(), -1);
  EXPECT_EQ(createKGraphic(), nullptr);
  EXPECT_EQ(createKVertexList(), nullptr);

  KWindow *w = createKWindow(0, true);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(getKFactoryGuard(), 0);
  KGraphic *g = createKGraphic();
  KVertexList *v = createKVertexList();
  EXPECT_NE(g, nullptr);
  EXPECT_NE(v, nullptr);
  delete g;
  delete v;
  delete w;
}

} // namespace
