#include "support/TestIsolation.h"
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>
#include <vector>

#include "KEngine.h"
#include "KInput.h"
#include "KWindowSDL.h"

// Headless SDL never reports relative mouse motion, so the test binary stands in
// for SDL's reading while a test arms it; otherwise the call goes to SDL.
namespace {
// While this is true every caller in the process gets the values below, so a test that sets it
// must clear it again.
bool g_fakeRelativeArmed = false;
int g_fakeRelativeX = 0, g_fakeRelativeY = 0;
Uint32 g_fakeButtons = 0;
} // namespace

// A definition in the executable is found before the one in the shared SDL library, so KInput's
// calls land here too. The signature and C linkage have to match SDL's exactly for that to work.
extern "C" Uint32 SDL_GetRelativeMouseState(int *x, int *y) {
  if (g_fakeRelativeArmed) {
    if (x)
      *x = g_fakeRelativeX;
    if (y)
      *y = g_fakeRelativeY;
    return g_fakeButtons;
  }
  typedef Uint32 (*RealFn)(int *, int *);
  // RTLD_NEXT skips this definition and finds SDL's; a plain lookup by name could return this very
  // function and recurse without end. The lookup is done once.
  static RealFn real = (RealFn)dlsym(RTLD_NEXT, "SDL_GetRelativeMouseState");
  // If no other definition is found, report no motion and no buttons. SDL lets callers pass null
  // for either pointer, hence the checks.
  if (!real) {
    if (x)
      *x = 0;
    if (y)
      *y = 0;
    return 0;
  }
  return real(x, y);
}

namespace {

struct CharCase {
  int code;
  int plain;   // -1: no character
  int shifted; // -1: no character
};

TEST(KInputKeys, CharactersPlainAndShifted) {
  // Codes 51 to 60 are the digits of the main row and 61 to 70 those of the number pad, which
  // shift to the same symbols. Code 22 is backspace, character 8. The rows with -1 include keys
  // that type nothing and codes outside the table.
  const CharCase cases[] = {
      {4, ' ', ' '},     {22, 8, 8},        {25, 'a', 'A'},    {50, 'z', 'Z'},    {38, 'n', 'N'},
      {51, '0', ')'},    {52, '1', '!'},    {53, '2', '@'},    {54, '3', '#'},    {55, '4', '$'},
      {56, '5', '%'},    {57, '6', '^'},    {58, '7', '&'},    {59, '8', '*'},    {60, '9', '('},
      {61, '0', ')'},    {63, '2', '@'},    {68, '7', '&'},    {70, '9', '('},    {84, ',', '<'},
      {85, '-', '_'},    {86, '.', '>'},    {100, '=', '+'},   {101, '\'', '"'},  {102, '/', '?'},
      {103, '\\', '|'},  {104, ';', ':'},   {105, '[', '{'},   {106, ']', '}'},   {7, -1, -1},
      {23, -1, -1},      {24, -1, -1},      {0, -1, -1},       {5, -1, -1},       {10, -1, -1},
      {71, -1, -1},      {74, -1, -1},      {82, -1, -1},      {87, -1, -1},      {88, -1, -1},
      {107, -1, -1},     {-1, -1, -1},      {255, -1, -1},     {100000, -1, -1},
  };
  for (const CharCase &c : cases) {
    for (bool shift : {false, true}) {
      int expected = shift ? c.shifted : c.plain;
      // Starting from the wrong answer proves that keyToChar writes the flag in both cases and
      // does not merely leave it alone.
      bool hasChar = !(expected >= 0); // start opposite to the expected answer
      char ch = KInput::keyToChar(c.code, shift, hasChar);
      if (expected >= 0) {
        EXPECT_TRUE(hasChar) << "code " << c.code << " shift " << shift;
        EXPECT_EQ((unsigned char)ch, expected) << "code " << c.code << " shift " << shift;
      } else {
        EXPECT_FALSE(hasChar) << "code " << c.code << " shift " << shift;
        EXPECT_EQ(ch, '?') << "code " << c.code << " shift " << shift;
      }
    }
  }
}

TEST(KInputKeys, ScancodeTableMatchesTheEngineCodes) {
  // Engine code -> SDL scancode value; codes 82, 83, 87, 89..92, 97, 99 have no key.
  const int scancodes[107] = {
      80, 82, 81, 79, 44, 225, 229, 40, 228, 224,          // 0..9
      58, 59, 60, 61, 62, 63, 64, 65, 66, 67,              // 10..19
      68, 69, 42, 43, 41, 4, 5, 6, 7, 8,                   // 20..29
      9, 10, 11, 12, 13, 14, 15, 16, 17, 18,               // 30..39
      19, 20, 21, 22, 23, 24, 25, 26, 27, 28,              // 40..49
      29, 39, 30, 31, 32, 33, 34, 35, 36, 37,              // 50..59
      38, 98, 89, 90, 91, 92, 93, 94, 95, 96,              // 60..69
      97, 85, 87, 86, 220, 84, 156, 118, 227, 231,         // 70..79
      83, 71, 0, 0, 54, 45, 55, 0, 53, 0,                  // 80..89
      0, 0, 0, 77, 74, 76, 73, 0, 157, 0,                  // 90..99
      46, 52, 56, 49, 51, 47, 48,                          // 100..106
  };
  // The tables can be built without a window; null stands for none.
  KInput::initKeyTables(nullptr);
  std::vector<bool> used(KInput::SCANCODE_COUNT, false);
  for (int code = 0; code < 107; code++) {
    // A 0 marks a code without a key. It must not be marked as used, because the next loop expects
    // scancode 0 itself to give 107.
    if (scancodes[code] == 0)
      continue;
    used[scancodes[code]] = true;
    EXPECT_EQ(KInput::scancodeToKey(scancodes[code]), code) << "scancode " << scancodes[code];
  }
  // 107 is the answer for each scancode that no engine code claims.
  for (int sc = 0; sc < KInput::SCANCODE_COUNT; sc++) {
    if (!used[sc]) {
      EXPECT_EQ(KInput::scancodeToKey(sc), 107) << "scancode " << sc;
    }
  }
  // Values outside the table must get the same answer instead of being used as an index.
  for (int sc : {-1, -1000, 512, 513, 100000})
    EXPECT_EQ(KInput::scancodeToKey(sc), 107) << "scancode " << sc;
}

// Needs a process in which no other test has built the tables yet. When handedToFreshProcess()
// returns true there is nothing left to check in this one, so the test returns at once.
TEST(KInputKeys, BeforeSetUpEveryScancodeIsAnOtherKeyAndNothingIsHeld) {
  // The tables stay built once a window of this process made them.
  if (isolation::handedToFreshProcess())
    return;
  for (int sc : {0, 4, 80, 511})
    EXPECT_EQ(KInput::scancodeToKey(sc), 107) << "scancode " << sc;
  for (int code = 0; code < 108; code++)
    EXPECT_FALSE(KInput::isKeyDown(code)) << "code " << code;
  EXPECT_EQ(KInput::getInputWindow(), nullptr);
}

TEST(KInputKeys, KeyStatesOutsideTheTableAreNeverHeld) {
  KInput::initKeyTables(nullptr);
  KInput::setKeyState(106, true);
  // 106 is the last code with a key of its own. 107 is shared by many scancodes, so it must never
  // read as held, even after being set. The codes after it are negative or too large and must be
  // ignored without a write outside the table.
  KInput::setKeyState(107, true);
  KInput::setKeyState(-1, true);
  KInput::setKeyState(256, true);
  KInput::setKeyState(1 << 20, true);
  EXPECT_TRUE(KInput::isKeyDown(106));
  EXPECT_FALSE(KInput::isKeyDown(107));
  EXPECT_FALSE(KInput::isKeyDown(-1));
  EXPECT_FALSE(KInput::isKeyDown(255));
  EXPECT_FALSE(KInput::isKeyDown(256));
  // Key states outlive the test, so the key is released again.
  KInput::setKeyState(106, false);
  EXPECT_FALSE(KInput::isKeyDown(106));

  // Setting the tables up again releases every key.
  KInput::setKeyState(25, true);
  KInput::initKeyTables(nullptr);
  EXPECT_FALSE(KInput::isKeyDown(25));
}

TEST(KInputJoystick, EmptyAndOutOfRangeSlotsAnswerNeutralValues) {
  // The controller subsystem has to be running before initKeyTables looks for pads.
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  KInput::initKeyTables(nullptr);
  // Slots 0 to 15 exist but are empty; 16 and 255 lie past the table. Both groups must give the
  // same answers, and the rumble call has to return without doing anything.
  for (int slot : {0, 3, 15, 16, 255}) {
    SCOPED_TRACE(slot);
    uint8_t s = (uint8_t)slot;
    for (int stick : {0, 1, 2, -1}) {
      // SDL's axis values from -32768 to 32767 are moved up by 32768, so 32768 is a stick at rest.
      // An unknown stick number reads as at rest too.
      EXPECT_EQ(KInput::getJoystickAxisX(s, stick), 32768);
      EXPECT_EQ(KInput::getJoystickAxisY(s, stick), 32768);
    }
    EXPECT_FALSE(KInput::getJoystickButton(s, 0));
    EXPECT_FALSE(KInput::getJoystickButton(s, 200));
    EXPECT_STREQ(KInput::getJoystickName(s), "unknown2");
    EXPECT_STREQ(KInput::getJoystickCompanyName(s), "unknown");
    KInput::rumbleJoystick(s, 1.0f, 0.5f);
  }
  SDL_Quit();
}

// Virtual game controllers stand in for real pads.
class KInputControllerTest : public ::testing::Test {
protected:
  static int s_rumbleCalls;
  static Uint16 s_rumbleLow, s_rumbleHigh;

  // SDL takes a plain function pointer, so the callback is static and records its arguments in
  // static fields. Low and high mean something only once the call count has gone up.
  static int rumble(void *, Uint16 low, Uint16 high) {
    s_rumbleCalls++;
    s_rumbleLow = low;
    s_rumbleHigh = high;
    return 0;
  }

  void SetUp() override {
    s_rumbleCalls = 0;
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    // The pads must be closed while SDL still runs, since SDL_Quit frees what the handles point
    // to.
    KInput::closeGameControllers();
    SDL_Quit();
  }

  // Returns the joystick instance id of a new virtual pad, or -1.
  static SDL_JoystickID attach(bool withRumble = false) {
    SDL_VirtualJoystickDesc desc;
    // Clears the optional callbacks, so a pad has rumble only when it is set below.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    if (withRumble)
      desc.Rumble = &KInputControllerTest::rumble;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
      return -1;
    return SDL_JoystickGetDeviceInstanceID(index);
  }

  // Looks up the current device index for the id, as SDL detaches by index. False means the pad
  // was not found or SDL refused.
  static bool detach(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); i++)
      if (SDL_JoystickGetDeviceInstanceID(i) == id)
        return SDL_JoystickDetachVirtual(i) == 0;
    return false;
  }

  static void setButton(SDL_JoystickID id, int button, bool down) {
    // SDL finds a joystick by id only while it is open, so KInput must have opened the pad before
    // a button or axis can be set. The new value becomes visible with the update that follows.
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), button, down ? 1 : 0);
    SDL_JoystickUpdate();
  }

  static void setAxis(SDL_JoystickID id, int axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id), axis, value);
    SDL_JoystickUpdate();
  }
};
int KInputControllerTest::s_rumbleCalls = 0;
Uint16 KInputControllerTest::s_rumbleLow = 0;
Uint16 KInputControllerTest::s_rumbleHigh = 0;

TEST_F(KInputControllerTest, UnpluggingTheFirstPadMovesTheSecondToSlotZero) {
  SDL_JoystickID first = attach(), second = attach();
  if (first < 0 || second < 0)
    GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  KInput::initKeyTables(nullptr);
  EXPECT_STREQ(KInput::getJoystickName(0), "Virtual");
  EXPECT_STREQ(KInput::getJoystickName(1), "Virtual");
  EXPECT_STREQ(KInput::getJoystickName(2), "unknown2");

  // Holding a button on the second pad alone gives it a mark that can be followed from slot to
  // slot; the names are the same for both.
  setButton(second, SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_FALSE(KInput::getJoystickButton(0, SDL_CONTROLLER_BUTTON_B));
  EXPECT_TRUE(KInput::getJoystickButton(1, SDL_CONTROLLER_BUTTON_B));

  // A re-scan with nothing changed keeps the slots.
  updateConnectedGameControllers();
  EXPECT_TRUE(KInput::getJoystickButton(1, SDL_CONTROLLER_BUTTON_B));

  // The button held before the unplugging is now read from slot 0 without being pressed again, so
  // it is the same pad that moved. A slot number is therefore no lasting name for a pad.
  ASSERT_TRUE(detach(first));
  updateConnectedGameControllers();
  EXPECT_TRUE(KInput::getJoystickButton(0, SDL_CONTROLLER_BUTTON_B));
  EXPECT_STREQ(KInput::getJoystickName(0), "Virtual");
  EXPECT_STREQ(KInput::getJoystickName(1), "unknown2");
  // The unplugged pad is really closed, even after several re-scans.
  EXPECT_EQ(SDL_GameControllerFromInstanceID(first), nullptr);

  ASSERT_TRUE(detach(second));
  updateConnectedGameControllers();
  EXPECT_STREQ(KInput::getJoystickName(0), "unknown2");
  EXPECT_EQ(SDL_GameControllerFromInstanceID(second), nullptr);
}

TEST_F(KInputControllerTest, SticksButtonsAndRumble) {
  SDL_JoystickID pad = attach(true);
  if (pad < 0)
    GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  KInput::initKeyTables(nullptr);

  EXPECT_EQ(KInput::getJoystickAxisX(0, 0), 32768);
  // Each value is shifted by 32768: -32768 becomes 0, 32767 becomes 65535, 1000 becomes 33768 and
  // -1000 becomes 31768.
  setAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  setAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767);
  setAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 1000);
  setAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -1000);
  EXPECT_EQ(KInput::getJoystickAxisX(0, 0), 0);
  EXPECT_EQ(KInput::getJoystickAxisY(0, 0), 65535);
  EXPECT_EQ(KInput::getJoystickAxisX(0, 1), 33768);
  EXPECT_EQ(KInput::getJoystickAxisY(0, 1), 31768);
  // There are two sticks, 0 and 1; number 2 reads as at rest.
  EXPECT_EQ(KInput::getJoystickAxisX(0, 2), 32768);

  setButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(KInput::getJoystickButton(0, SDL_CONTROLLER_BUTTON_A));
  // The first number past SDL's last button must read as not pressed.
  EXPECT_FALSE(KInput::getJoystickButton(0, SDL_CONTROLLER_BUTTON_MAX));

  // SDL takes a duration of 0 as "until stopped": no time means no rumble.
  KInput::rumbleJoystick(0, 0.2f, -3.0f);
  KInput::rumbleJoystick(0, 0.2f, 0.0004f);
  EXPECT_EQ(s_rumbleCalls, 0);
  KInput::rumbleJoystick(0, 0.2f, 0.25f);
  EXPECT_EQ(s_rumbleCalls, 1);
  // Both motors are expected at full strength, although the first value passed is 0.2.
  EXPECT_EQ(s_rumbleLow, 65535);
  EXPECT_EQ(s_rumbleHigh, 65535);
  KInput::rumbleJoystick(1, 0.2f, 0.25f); // empty slot
  EXPECT_EQ(s_rumbleCalls, 1);
}

TEST_F(KInputControllerTest, PadWithoutRumbleIsNotRumbled) {
  if (attach(false) < 0)
    GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  KInput::initKeyTables(nullptr);
  KInput::rumbleJoystick(0, 1.0f, 1.0f);
  EXPECT_EQ(s_rumbleCalls, 0);
}

TEST_F(KInputControllerTest, SeventeenthPadFindsNoSlotAndIsClosed) {
  std::vector<SDL_JoystickID> ids;
  // One pad more than there are slots. The last id in the list belongs to the pad left over.
  for (int i = 0; i < KInput::MAX_CONTROLLERS + 1; i++) {
    ids.push_back(attach());
    if (ids.back() < 0)
      GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  }
  KInput::initKeyTables(nullptr);
  for (int slot = 0; slot < KInput::MAX_CONTROLLERS; slot++)
    EXPECT_STREQ(KInput::getJoystickName((uint8_t)slot), "Virtual") << "slot " << slot;
  // The pad without a slot must not stay open, or its handle would be held with nothing left to
  // close it.
  EXPECT_EQ(SDL_GameControllerFromInstanceID(ids.back()), nullptr);

  // Unplugging the first frees slot 0, which the waiting pad takes at the next re-scan.
  ASSERT_TRUE(detach(ids[0]));
  updateConnectedGameControllers();
  EXPECT_NE(SDL_GameControllerFromInstanceID(ids.back()), nullptr);
  // Setting the button works only now that the re-scan has opened the pad. Slot 1 must not react,
  // which shows that the newcomer went into slot 0 alone.
  setButton(ids.back(), SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(KInput::getJoystickButton(0, SDL_CONTROLLER_BUTTON_X));
  EXPECT_FALSE(KInput::getJoystickButton(1, SDL_CONTROLLER_BUTTON_X));
}

TEST_F(KInputControllerTest, ClosingMarksTheTableUnready) {
  SDL_JoystickID pad = attach();
  if (pad < 0)
    GTEST_SKIP() << "virtual joysticks unavailable: " << SDL_GetError();
  KInput::initKeyTables(nullptr);
  EXPECT_STREQ(KInput::getJoystickName(0), "Virtual");
  // The pad is still plugged in here, so the re-scan below could find it; only the closed state of
  // the table keeps the slot empty until initKeyTables runs again.
  KInput::closeGameControllers();
  EXPECT_STREQ(KInput::getJoystickName(0), "unknown2");
  EXPECT_EQ(SDL_GameControllerFromInstanceID(pad), nullptr);
  // An unready table ignores re-scans.
  updateConnectedGameControllers();
  EXPECT_STREQ(KInput::getJoystickName(0), "unknown2");
}

TEST(KInputHotPlug, ThePumpRescansOnControllerEvents) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  KWindow *w = createKWindow(0);
  // Creating the window sets up the input tables as well, so this test never calls initKeyTables.
  ASSERT_TRUE(w->createGameWindow(320, 240, 32, true, "hot-plug"));
  EXPECT_STREQ(KInput::getJoystickName(0), "unknown2");

  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    // This test has no fixture to clean up for it and GTEST_SKIP returns at once, so everything is
    // shut down by hand first, with the window deleted before SDL quits.
    delete w;
    Mix_CloseAudio();
    SDL_Quit();
    GTEST_SKIP() << "virtual joysticks unavailable";
  }
  // Attaching a pad makes SDL queue an event; the window's loop has to pick it up and re-scan. The
  // detach below is noticed in the same way.
  w->processEvents();
  EXPECT_STREQ(KInput::getJoystickName(0), "Virtual");

  SDL_JoystickDetachVirtual(index);
  w->processEvents();
  EXPECT_STREQ(KInput::getJoystickName(0), "unknown2");
  delete w;
  Mix_CloseAudio();
  SDL_Quit();
}

TEST(KInputMouse, FirstRelativeReadingAfterSwitchingOnIsNoMotion) {
  g_fakeRelativeArmed = true;
  g_fakeRelativeX = 7;
  g_fakeRelativeY = -3;
  g_fakeButtons = SDL_BUTTON_LMASK;

  KInput::setRelativeMouseMode(true);
  // The first reading is taken but its motion is dropped, as it may hold movement from before the
  // switch. The buttons are still passed on.
  EXPECT_EQ(KInput::updateRelativeMouse(), (uint32_t)SDL_BUTTON_LMASK);
  EXPECT_EQ(KInput::getRelativeMouseX(), 0);
  EXPECT_EQ(KInput::getRelativeMouseY(), 0);

  KInput::updateRelativeMouse();
  EXPECT_EQ(KInput::getRelativeMouseX(), 7);
  EXPECT_EQ(KInput::getRelativeMouseY(), -3);

  // Switching off does not skip; switching on again does.
  KInput::setRelativeMouseMode(false);
  // A new value makes sure that the next reading is fresh and not the 7 remembered from before.
  g_fakeRelativeX = 2;
  KInput::updateRelativeMouse();
  EXPECT_EQ(KInput::getRelativeMouseX(), 2);
  KInput::setRelativeMouseMode(true);
  KInput::updateRelativeMouse();
  EXPECT_EQ(KInput::getRelativeMouseX(), 0);
  EXPECT_EQ(KInput::getRelativeMouseY(), 0);
  g_fakeRelativeArmed = false;
}

TEST(KInputMouse, WarpGoesToTheCentreOfTheInputWindow) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  KInput::warpMouseToCentre(); // no input window yet: nothing happens

  KWindow *w = createKWindow(0);
  // Odd sizes show the rounding: 641 / 2 gives 320 and 481 / 2 gives 240.
  ASSERT_TRUE(w->createGameWindow(641, 481, 32, true, "warp"));
  KInput::warpMouseToCentre();
  EXPECT_EQ(KInput::getMouseX(), 320);
  EXPECT_EQ(KInput::getMouseY(), 240);
  // Deleting the window has to clear KInput's pointer to it, or the next warp would use freed
  // memory.
  delete w;
  // The window is gone; the warp must not reach it.
  KInput::warpMouseToCentre();
  Mix_CloseAudio();
  SDL_Quit();
}

} // namespace
