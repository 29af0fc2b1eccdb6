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
#include "game/entity/control/SyntheticInput.h"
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

  static void key(SDL_Scancode code, bool down) { synthetic::key(code, down); }
  static void mouseMotion(int dx, int dy) { synthetic::mouseMotion(dx, dy); }
  SDL_JoystickID attachPad() { return synthetic::attachPad(window, pads); }
  static void detach(SDL_JoystickID id) { synthetic::detach(id); }
  static void stick(SDL_JoystickID id, double x, double y) { synthetic::stick(id, x, y); }
  static void button(SDL_JoystickID id, int which, bool down) { synthetic::button(id, which, down); }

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
