#pragma once

// The player controller against real devices: SDL's event queue carries the
// keys into the engine's window pump, SDL virtual joysticks stand in for the
// gamepads and the relative mouse reading is faked (headless SDL never
// reports relative motion). The player is a round creature in the level of
// ControllerWorld, whose play screen counts the devices used.

#include "game/entity/control/ControllerTestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "KEngine.h"
#include "KInput.h"
#include "KWindow.h"
#include "game/entity/control/FakeRelativeMouse.h"
#include "entity/control/ControllerGreyGoo.h"
#include "input/Input.h"
#include "input/MultiTouchTracker.h"
#include "text/StringTable.h"

// A play screen whose number of players the test sets.
class PlayerScreen : public PlayClock {
public:
  void setNumPlayers(int count) { m_numPlayers = count; }
  void setMultiLevel(MultiLevel *multiLevel) { m_multiLevel = multiLevel; }
  MultiLevel *takeMultiLevel() {
    MultiLevel *m = m_multiLevel;
    m_multiLevel = nullptr;
    return m;
  }
};

class PlayerControlFixture : public ControllerWorld {
protected:
  void SetUp() override {
    ControllerWorld::SetUp();
    // The headless window never has the focus a player's window has, and
    // SDL drops pad input of unfocused programs.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    clock.reset(new PlayerScreen());
    window = createKWindow(0);
    ASSERT_TRUE(window->createGameWindow(320, 240, 32, true, "player control"));
    FakeRelativeMouse::armed = true;
    FakeRelativeMouse::x = FakeRelativeMouse::y = 0;
    KInput::setRelativeMouseMode(true);
    StringTable::deleteInstance();
    ticks = 1000;
    Timer::getInstance()->update(ticks);
    pump();
  }
  void TearDown() override {
    for (SDL_JoystickID id : pads)
      detach(id);
    pads.clear();
    KInput::setRelativeMouseMode(false);
    FakeRelativeMouse::armed = false;
    for (int k = 0; k < KInput::KEY_STATE_COUNT; k++)
      KInput::setKeyState(k, false);
    player.reset();
    delete window;
    window = nullptr;
    Mix_CloseAudio();
    PGUI::Input::deleteInstance();
    MultiTouchTracker::deleteInstance();
    StringTable::deleteInstance();
    Timer::deleteInstance();
    SDL_Quit();
    ControllerWorld::TearDown();
  }

  PlayerScreen *screen() { return static_cast<PlayerScreen *>(clock.get()); }

  // The player creature with its controller, in the level.
  ControllerGreyGoo *makePlayer(double width = 40.0, double x = 0.0, double y = 0.0) {
    player = place("goo", x, y, width);
    player->setPlayerFlag(true);
    player->setFixedRotation(false);
    player->getBody()->SetFixedRotation(false);
    goo = attach(*player, new ControllerGreyGoo());
    return goo;
  }

  // Puts the body (and the entity) at a point, still.
  static void placeBody(ElementEntity &e, const Point2D &p) {
    e.getBody()->SetTransform(b2Vec2(float(p.x * 0.03), float(p.y * 0.03)),
                              e.getBody()->GetAngle());
    e.getBody()->SetLinearVelocity(b2Vec2(0, 0));
    e.getBody()->SetAngularVelocity(0);
    e.setPosition(p);
  }

  // SDL's queue, as a key press would fill it.
  static void key(SDL_Scancode code, bool down) {
    SDL_Event e;
    SDL_zero(e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  }
  static void mouseMotion(int dx, int dy) {
    FakeRelativeMouse::x = dx;
    FakeRelativeMouse::y = dy;
  }

  // A virtual gamepad; -1 when SDL cannot make one.
  SDL_JoystickID attachPad() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
      return -1;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    pads.push_back(id);
    // The window's pump opens it.
    window->processEvents();
    updateConnectedGameControllers();
    return id;
  }
  static void detach(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); i++)
      if (SDL_JoystickGetDeviceInstanceID(i) == id)
        SDL_JoystickDetachVirtual(i);
  }
  // A stick deflection of -1..1 on each axis.
  static void stick(SDL_JoystickID id, double x, double y) {
    SDL_Joystick *joystick = SDL_JoystickFromInstanceID(id);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x * 32767.0));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y * 32767.0));
    SDL_JoystickUpdate();
  }
  static void button(SDL_JoystickID id, int which, bool down) {
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), which, down ? 1 : 0);
    SDL_JoystickUpdate();
  }

  // One frame of the devices: the window's pump, the input state's poll
  // and a 16 ms tick of the clock.
  void pump() {
    window->processEvents();
    PGUI::Input::getInstance()->update();
    ticks += 16;
    Timer::getInstance()->update(ticks);
  }
  // One update's input side: the devices read as the controller's update
  // reads them, then the wanted direction.
  Point2D read() {
    pump();
    goo->updateBoost();
    goo->updateKeyTimes();
    goo->updateMouseMotion();
    return goo->readInput();
  }

  // The string table made of these key and text pairs.
  void useStrings(const std::vector<std::pair<std::string, std::string>> &rows) {
    const std::string path = Paths::getInstance()->getUserFolder() + "player_strings.xml";
    std::string body;
    for (const auto &row : rows)
      body += "<Row><Cell><Data ss:Type=\"String\">" + row.first +
              "</Data></Cell><Cell><Data ss:Type=\"String\">" + row.second +
              "</Data></Cell></Row>";
    std::ofstream(path) << "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet>"
                           "<Table>"
                        << body << "</Table></ss:Worksheet></Workbook>";
    StringTable::deleteInstance();
    StringTable::getInstance()->loadFile(path);
  }

  KWindow *window = nullptr;
  uint32_t ticks = 0;
  std::vector<SDL_JoystickID> pads;
  boost::shared_ptr<ElementEntity> player;
  ControllerGreyGoo *goo = nullptr;
};
