/*
 * Checks how engine events become GUI events and where they go. translateEvent() turns a KEvent
 * into an InputEvent, and onEngineEvent() does this for a live manager, updates the button state
 * in Input, ends gamepad navigation on mouse activity, and passes the event to the window tree and
 * then to the game services. Left button events wait in a queue for Input::update(), while the
 * right and middle buttons change at once. Without a manager, or after quit(), events are dropped.
 */
#include "gui/input/ShellInputSupport.h"

#include "input/EventDispatch.h"
#include "windows/Window.h"

using namespace shelltest;
using PGUI::InputEvent;

namespace {

InputEvent translated(const KEvent &e) {
  InputEvent event;
  translateEvent(event, e);
  return event;
}

TEST(EventTranslation, KindTable) {
  struct Case {
    int engineType;
    int wheel;
    int kind;
  };
  const Case cases[] = {
      {0, 0, 0},   {1, 0, 1},   {2, 0, 2},   {3, 0, 3},   {5, 0, 4},   {6, 0, 5},
      {7, 0, 6},   {8, 0, 7},   {11, 3, 8},  {11, 1, 8},  {11, -1, 9}, {11, -120, 9},
      {11, 0, 0},  {13, 0, 13}, {14, 0, 14}, {100, 0, 15}, {101, 0, 16}, {103, 0, 17},
      {104, 0, 18}, {105, 0, 19}, {106, 0, 20},
      // Engine types without a GUI kind.
      {4, 0, -1},  {9, 0, -1},  {12, 0, -1}, {102, 0, -1}, {107, 0, -1}, {-3, 0, -1},
      {1000, 0, -1},
  };
  // The sign of the wheel decides its kind: 3 gives 8, -120 gives 9, and 0 gives the neutral kind
  // 0. The amount itself makes no difference to the kind.
  for (const Case &c : cases) {
    KEvent e = engineEvent(c.engineType);
    e.wheel = (int16_t)c.wheel;
    EXPECT_EQ(translated(e).kind, c.kind) << "engine type " << c.engineType << " wheel " << c.wheel;
  }
  // The forward table is the inverse of the one used above.
  for (int kind = 0; kind <= 20; kind++) {
    int type = guiKindToEngineType(kind);
    // Some GUI kinds have no single engine type and return -1, so the round trip is checked just
    // for those that have one.
    if (type >= 0) {
      EXPECT_EQ(engineTypeToGuiKind(type), kind) << kind;
    }
  }
  EXPECT_EQ(guiKindToEngineType(8), -1); // the wheel is decided by its direction
  EXPECT_EQ(guiKindToEngineType(107), -1);
  EXPECT_EQ(guiKindToEngineType(-1), -1);
}

TEST(EventTranslation, ButtonsOnlyForButtonKinds) {
  struct Case {
    int type, button, expected;
  };
  const Case cases[] = {
      {K_EVENT_MOUSEDOWN, 1, 1}, {K_EVENT_MOUSEDOWN, 2, 2}, {K_EVENT_MOUSEDOWN, 3, 3},
      {K_EVENT_MOUSEDOWN, 4, 0}, {K_EVENT_MOUSEDOWN, -1, 0}, {K_EVENT_MOUSEUP, 2, 2},
      {K_EVENT_MOUSEUP, 0, 0},   {K_EVENT_MOUSEMOVE, 1, 0},  {K_EVENT_KEYDOWN, 2, 0},
  };
  // Buttons 1 to 3 pass through on press and release. Another number, or an event that is not a
  // button event, gives 0.
  for (const Case &c : cases)
    EXPECT_EQ(translated(engineEvent(c.type, 0, 0, c.button)).button, c.expected)
        << "type " << c.type << " button " << c.button;
}

TEST(EventTranslation, CopiesPositionAndCharacter) {
  KEvent e = engineEvent(K_EVENT_MOUSEMOVE, 123, -45);
  e.touchX = 7;
  e.touchY = 8;
  e.touchId = 9;
  InputEvent event = translated(e);
  EXPECT_EQ(event.x, 123);
  EXPECT_EQ(event.y, -45);
  EXPECT_EQ(event.touchX, 7);
  EXPECT_EQ(event.touchY, 8);
  EXPECT_EQ(event.touchId, 9);

  KEvent del = engineEvent(K_EVENT_CHAR);
  // ASCII 127 is delete and 8 is backspace, so a typed delete reaches the GUI as a backspace.
  del.character = 127;
  EXPECT_EQ(translated(del).character, 8);
  KEvent a = engineEvent(K_EVENT_CHAR);
  a.character = 'a';
  EXPECT_EQ(translated(a).character, 'a');
}

TEST(EventTranslation, KeyCodes) {
  struct Case {
    int engineKey, guiKey;
  };
  // Most codes stay the same, but 88 becomes 101 and 107 becomes 100. Engine key 100 is therefore
  // not GUI key 100: it has no GUI code and gives -1.
  const Case cases[] = {{0, 0},    {52, 52},   {87, 87},   {88, 101}, {89, 89}, {99, 99},
                        {107, 100}, {100, -1}, {102, -1}, {104, -1}, {106, -1}};
  for (int type : {K_EVENT_KEYDOWN, K_EVENT_KEYUP}) {
    for (const Case &c : cases) {
      KEvent e = engineEvent(type);
      e.key = c.engineKey;
      EXPECT_EQ(translated(e).key, c.guiKey) << "type " << type << " engine key " << c.engineKey;
    }
  }
  // '=' has no GUI key code, but its typed character still arrives.
  KEvent typed = engineEvent(K_EVENT_CHAR);
  typed.key = 100;
  typed.character = '=';
  InputEvent event = translated(typed);
  EXPECT_EQ(event.kind, InputEvent::CHARACTER);
  EXPECT_EQ(event.character, '=');
}

TEST(EventTranslation, ModifiersFromHeldKeys) {
  struct Case {
    int heldKey;
    bool shift, control;
  };
  const Case cases[] = {{-1, false, false}, {5, true, false}, {6, true, false},
                        {8, false, true},   {9, false, true}, {4, false, false}};
  for (const Case &c : cases) {
    // The held keys are global state, so each case starts by releasing all of them; otherwise the
    // key of the case before would still count.
    for (int k = 0; k < KInput::KEY_STATE_COUNT; k++)
      KInput::setKeyState(k, false);
    if (c.heldKey >= 0)
      KInput::setKeyState(c.heldKey, true);
    // The modifiers are read from the keys held at the moment of translation, which is why even a
    // mouse event carries them. Keys 5 and 6 set shift, 8 and 9 set control.
    InputEvent event = translated(engineEvent(K_EVENT_MOUSEDOWN, 0, 0, 1));
    EXPECT_EQ(event.shift, c.shift) << c.heldKey;
    EXPECT_EQ(event.control, c.control) << c.heldKey;
    EXPECT_FALSE(event.alt);
  }
}

TEST(EventDispatchNoManager, EventsAreDropped) {
  PGUI::setGameServices(nullptr);
  KEvent down = engineEvent(K_EVENT_MOUSEDOWN, 5, 5, 1);
  // The return value is true even though the event is dropped, and a null event is accepted in the
  // same way.
  EXPECT_TRUE(onEngineEvent(&down));
  EXPECT_TRUE(onEngineEvent(nullptr));
  EXPECT_EQ(PGUI::Input::getInstance()->getQueuedButtonCount(), 0u);
  // This test has no fixture, so it deletes the singletons itself and leaves none behind for the
  // tests that follow.
  PGUI::Input::deleteInstance();
  DebugLog::deleteInstance();
  Paths::deleteInstance();
}

// Records the events that reach it through the window tree.
class RecordingWindow : public PGUI::Window {
public:
  std::vector<std::string> *trace = nullptr;
  std::vector<InputEvent> events;
  void onKey(InputEvent &event) override {
    // The copy is made before the base class gets the event by reference, so it holds the event as
    // it arrived.
    events.push_back(event);
    if (trace)
      trace->push_back("window " + std::to_string(event.kind));
    PGUI::Window::onKey(event);
  }
};

class EventDispatchTest : public ShellFixture {
protected:
  Manager *manager = nullptr;
  PGUI::Input *input = nullptr;

  void SetUp() override {
    ShellFixture::SetUp();
    // A failed ASSERT in the base SetUp leaves just that function, so this check is needed to
    // avoid building a manager on a half-made fixture.
    if (HasFatalFailure())
      return;
    manager = makeManager();
    input = PGUI::Input::getInstance();
  }

  // Takes the event by value so that a test can pass a temporary, while onEngineEvent() needs an
  // address.
  void send(KEvent e) { onEngineEvent(&e); }
};

TEST_F(EventDispatchTest, LeftClickWithinOneFrameIsSeenForOneUpdate) {
  send(engineEvent(K_EVENT_MOUSEDOWN, 40, 50, 1));
  send(engineEvent(K_EVENT_MOUSEUP, 40, 50, 1));
  EXPECT_EQ(input->getQueuedButtonCount(), 2u);
  // Each update applies one queued event: the first makes the button read as down, the second as
  // up. If both applied at once, a click shorter than a frame would go unnoticed.
  input->update();
  EXPECT_TRUE(input->isLeftButtonDown());
  input->update();
  EXPECT_FALSE(input->isLeftButtonDown());

  // The game received both events as they were sent; the queue delays the button state and not the
  // events.
  ASSERT_EQ(services.globalEvents.size(), 2u);
  EXPECT_EQ(services.globalEvents[0].kind, InputEvent::MOUSE_DOWN);
  EXPECT_EQ(services.globalEvents[1].kind, InputEvent::MOUSE_UP);
  for (const InputEvent &e : services.globalEvents) {
    EXPECT_EQ(e.button, 1);
    EXPECT_EQ(e.x, 40);
    EXPECT_EQ(e.y, 50);
  }
}

TEST_F(EventDispatchTest, RightAndMiddleButtonsSetAndClearTheirFlags) {
  send(engineEvent(K_EVENT_MOUSEDOWN, 0, 0, 2));
  EXPECT_TRUE(input->isRightButtonDown());
  EXPECT_FALSE(input->isMiddleButtonDown());
  send(engineEvent(K_EVENT_MOUSEDOWN, 0, 0, 3));
  EXPECT_TRUE(input->isMiddleButtonDown());
  send(engineEvent(K_EVENT_MOUSEUP, 0, 0, 2));
  EXPECT_FALSE(input->isRightButtonDown());
  send(engineEvent(K_EVENT_MOUSEUP, 0, 0, 3));
  EXPECT_FALSE(input->isMiddleButtonDown());
  // These two buttons bypass the queue, so their flags were already right after each send, with no
  // update in between.
  EXPECT_EQ(input->getQueuedButtonCount(), 0u);
  ASSERT_EQ(services.globalEvents.size(), 4u);
  EXPECT_EQ(services.globalEvents[0].button, 2);
  EXPECT_EQ(services.globalEvents[2].button, 2);
}

TEST_F(EventDispatchTest, WindowTreeFirstThenTheGame) {
  std::vector<std::string> trace;
  services.trace = &trace;
  RecordingWindow *child = new RecordingWindow();
  child->trace = &trace;
  manager->addWindow(child);
  child->setActive(true);
  // Without this update the tree would not yet count the child as active when the events arrive.
  manager->getRoot()->update(); // takes the child's active snapshot

  KEvent key = engineEvent(K_EVENT_KEYDOWN);
  key.key = 25;
  send(key);
  // The engine event carries no wheel movement, so it is translated to kind 0, and it still
  // travels the whole way.
  send(engineEvent(K_EVENT_WHEEL));
  std::vector<std::string> expected = {"window 5", "global 5", "window 0", "global 0"};
  EXPECT_EQ(trace, expected);
  ASSERT_FALSE(child->events.empty());
  EXPECT_EQ(child->events[0].key, 25);

  // The window is taken out of the tree before it is deleted, so the root keeps no pointer to it.
  manager->getRoot()->removeChild(child);
  delete child;
}

TEST_F(EventDispatchTest, MouseActivityEndsGamepadNavigation) {
  struct Case {
    int type, button;
    bool ends;
  };
  const Case cases[] = {{K_EVENT_MOUSEMOVE, 0, true}, {K_EVENT_MOUSEDOWN, 2, true},
                        {K_EVENT_MOUSEUP, 1, true},   {K_EVENT_KEYDOWN, 0, false},
                        {K_EVENT_CHAR, 0, false},     {K_EVENT_WHEEL, 0, false},
                        {K_EVENT_FOREGROUND, 0, false}};
  for (const Case &c : cases) {
    // Each case starts with a new navigation object, because a case that ended the navigation
    // would otherwise affect the next one.
    PGUI::ControllerOnMenus::deleteInstance();
    activateGamepadNavigation();
    send(engineEvent(c.type, 5, 5, c.button));
    PGUI::ControllerOnMenus *navigation = PGUI::ControllerOnMenus::getInstance();
    // Exactly one side has the control after the event: moving the mouse or using its buttons
    // gives it to the mouse, while keys, characters, the wheel and the foreground event leave the
    // gamepad in charge.
    EXPECT_EQ(navigation->isActive(), !c.ends) << "engine type " << c.type;
    EXPECT_EQ(navigation->isMouseInControl(), c.ends) << "engine type " << c.type;
  }
}

TEST_F(EventDispatchTest, NothingAfterQuit) {
  manager->quit();
  send(engineEvent(K_EVENT_MOUSEDOWN, 1, 1, 1));
  send(engineEvent(K_EVENT_MOUSEDOWN, 1, 1, 2));
  KEvent key = engineEvent(K_EVENT_KEYDOWN);
  key.key = 52;
  send(key);
  // Checks each route separately: the left press is not queued, the right press sets no flag, and
  // the game receives none of the three events.
  EXPECT_EQ(input->getQueuedButtonCount(), 0u);
  EXPECT_FALSE(input->isRightButtonDown());
  EXPECT_TRUE(services.globalEvents.empty());
}

TEST_F(EventDispatchTest, KeysWithoutFocusCarryNoModifiers) {
  // The headless window never has input focus: held keys do not count.
  ASSERT_FALSE(Manager::isWindowFocused());
  KInput::setKeyState(5, true);
  // Key 5 alone would set shift, as the modifier table shows. Here the event for key 52 arrives
  // without it, and the frame rate label stays hidden although 23 is held too.
  KInput::setKeyState(23, true);
  KEvent one = engineEvent(K_EVENT_KEYDOWN);
  one.key = 52;
  send(one);
  ASSERT_EQ(services.globalEvents.size(), 1u);
  EXPECT_FALSE(services.globalEvents[0].shift);
  EXPECT_FALSE(manager->isUpdateFrameRateLabelVisible());
}

} // namespace
