#include "game/play/PlayScreenFixture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "DemoLevels.h"
#include "DemoRoom.h"
#include "KGraphicSDL.h"
#include "KInput.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/script/ScriptManager.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerGreyGoo.h"
#include "entity/looks/IndexedCellColours.h"
#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/parts/EntityColourModifier.h"
#include "entity/parts/EntityEmitter.h"
#include "entity/parts/EntityTrail.h"
#include "entity/water/WaterTileImages.h"
#include "game/entity/control/SyntheticInput.h"
#include "input/Input.h"
#include "input/MultiTouchTracker.h"
#include "play/BitmapNumberManager.h"
#include "world/Camera.h"
#include "play/GameWindow.h"
#include "play/LevelStatus.h"
#include "entity/SpawnEntityFromCatalogue.h"
#include "play/TimerDisplay.h"
#include "play/TipWindow.h"
#include "core/DisplayModes.h"
#include "play/PowerHats.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

#include <lua.hpp>

using namespace graphictest;

namespace {

// The demo multi-level "pc_ants1" played as a player plays it: started
// through the play screen's level start on a 1920 x 1080 display, its
// frames run through the screen's own update with the devices pumped as the
// program's main loop pumps them (SDL's queue for the keys, a virtual
// gamepad, the relative mouse stood in for), and drawn through the screen's
// own drawing into a picture of the display.
class DemoPlayThroughTest : public PlayScreenFixture {
protected:
  void SetUp() override {
    PlayScreenFixture::SetUp();
    if (HasFatalFailure())
      return;
    // The headless window never has the focus a player's window has, and
    // SDL drops pad input of unfocused programs.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // The HUD's labels read the tree's strings.
    StringTable::getInstance()->reload();
    ASSERT_NE(StringTable::getInstance()->getString("meters_abr"), "#####");
    m_screen.reset(new GameWindow());
  }
  void TearDown() override {
    for (SDL_JoystickID id : m_pads)
      detach(id);
    m_pads.clear();
    m_screen.reset();
    StringTable::deleteInstance();
    PlayScreenFixture::TearDown();
  }

  // The level start for that many players; two share the display side by
  // side. The tip window's script functions stand in as a recording: the
  // boost tip's script writes its calls into "tipCalls".
  void start(int players) {
    Options *options = Options::getInstance();
    options->setSavedSplitScreen(players > 1);
    options->setSavedSplitScreenHorizontal(false);
    m_screen->loadLevel(DemoLevels::kPlayMultiLevelName, players, -1);
    ASSERT_TRUE(m_screen->hasMultiLevel());
    ASSERT_EQ(m_screen->getPlayerEntityCount(), players);
    m_screen->setVisible(true);
    // The level's tip script opens the tip window at the start and play
    // waits; the player closes it.
    TipWindow *tip = m_screen->getTipWindow();
    tip->setTransition(nullptr);
    tip->setVisible(false);
    tip->setAlwaysActive(false);
    m_screen->setTipShown(false);
    runLua("tipCalls = {}\n"
           "for _, name in ipairs({'clearTipVars', 'setTipTitle', 'setTipText', 'activateTipWindow'}) do\n"
           "  _G[name] = function(...) tipCalls[#tipCalls + 1] = name .. '(' .. table.concat({...}, ',') .. ')' end\n"
           "end\n"
           "function isTipWindowVisible() return false end");
  }

  void runLua(const std::string &chunk) {
    lua_State *s = ScriptManager::getInstance()->getState();
    const int top = lua_gettop(s);
    EXPECT_EQ(luaL_dostring(s, chunk.c_str()), LUA_OK) << lua_tostring(s, -1);
    lua_settop(s, top);
  }
  std::string tipCalls() {
    lua_State *s = ScriptManager::getInstance()->getState();
    const int top = lua_gettop(s);
    std::string text;
    if (luaL_dostring(s, "return table.concat(tipCalls, ' ')") == LUA_OK && lua_isstring(s, -1))
      text = lua_tostring(s, -1);
    lua_settop(s, top);
    return text;
  }

  boost::shared_ptr<ElementEntity> player(int index = 0) const { return m_screen->getPlayer(index); }
  ControllerGreyGoo *goo(int index = 0) const {
    boost::shared_ptr<ElementEntity> p = player(index);
    return p && p->getNumControllers() > 0 ? dynamic_cast<ControllerGreyGoo *>(p->getController(0))
                                           : nullptr;
  }

  // ---- Devices ----
  static void key(SDL_Scancode code, bool down) { synthetic::key(code, down); }
  static void mouseMotion(int dx, int dy) { synthetic::mouseMotion(dx, dy); }
  SDL_JoystickID attachPad() { return synthetic::attachPad(window, m_pads); }
  static void detach(SDL_JoystickID id) { synthetic::detach(id); }
  static void stick(SDL_JoystickID id, double x, double y) { synthetic::stick(id, x, y); }

  // ---- Frames ----
  // One frame as the main loop runs it: the clock's tick, the window's
  // event pump and the input state's poll, then the play screen's update.
  void frame() {
    pumpFrame();
    // The whole tree, as the manager updates it: the HUD lays out there.
    m_screen->update();
  }
  // Frames for that many seconds of play, each after the callback; the
  // callback may end the play early by answering true.
  void play(double seconds, const std::function<bool()> &each = nullptr) {
    for (int i = 0; i * kFrame < seconds; ++i) {
      if (each && each())
        return;
      frame();
    }
  }
  // The frames of letting go: everything released, the player at rest.
  void letGo() {
    mouseMotion(0, 0);
    play(1.5);
  }

  // ---- Pictures ----
  // The display as the play screen draws it this frame.
  Pixels picture(const std::string &name) { return drawnPicture(*m_screen, name); }
  // Distinct colours in a region, sampled every fourth pixel.
  static size_t colours(const Pixels &p, int left, int top, int right, int bottom) {
    std::set<uint32_t> seen;
    for (int y = top; y < bottom; y += 4)
      for (int x = left; x < right; x += 4)
        seen.insert(p.at(x, y) & 0xffffffu);
    return seen.size();
  }
  // Share of pixels, sampled, that are black in a region.
  static double blackShare(const Pixels &p, int left, int top, int right, int bottom) {
    int black = 0, all = 0;
    for (int y = top; y < bottom; y += 4)
      for (int x = left; x < right; x += 4, ++all)
        black += (p.at(x, y) & 0xffffffu) == 0;
    return all ? (double)black / all : 0.0;
  }
  // Share of pixels, sampled, that differ between two pictures.
  static double changed(const Pixels &a, const Pixels &b) {
    int count = 0, all = 0;
    for (int y = 0; y < a.h; y += 4)
      for (int x = 0; x < a.w; x += 4, ++all) {
        const uint32_t p = a.at(x, y), q = b.at(x, y);
        if (std::abs(redOf(p) - redOf(q)) + std::abs(greenOf(p) - greenOf(q)) + std::abs(blueOf(p) - blueOf(q)) > 24)
          ++count;
      }
    return all ? (double)count / all : 0.0;
  }

  std::vector<SDL_JoystickID> m_pads;
  std::unique_ptr<GameWindow> m_screen;
};

TEST_F(DemoPlayThroughTest, KeysThenMouseThenPadSteerThePlayer) {
  start(1);
  ControllerGreyGoo *control = goo();
  ASSERT_NE(control, nullptr);
  const SDL_JoystickID pad = attachPad();
  ASSERT_GE(pad, 0) << SDL_GetError();
  letGo();

  // Keys: the right arrow rolls the player right.
  double x = player()->getPosition().x;
  key(SDL_SCANCODE_RIGHT, true);
  play(1.0);
  EXPECT_TRUE(control->didKeysWin());
  key(SDL_SCANCODE_RIGHT, false);
  EXPECT_GT(player()->getPosition().x, x + 20.0) << "the keys steer";
  EXPECT_TRUE(m_screen->wasKeyboardUsed());
  letGo();

  // The mouse: motion to the left takes it back left.
  x = player()->getPosition().x;
  play(1.0, [&] {
    mouseMotion(-30, 0);
    return false;
  });
  EXPECT_TRUE(control->didMouseWin());
  EXPECT_LT(player()->getPosition().x, x - 20.0) << "the mouse steers";
  EXPECT_GT(m_screen->getMouseUseTime(), 0.5);
  letGo();

  // The pad: the stick to the right rolls it right again.
  x = player()->getPosition().x;
  stick(pad, 1.0, 0.0);
  play(1.0);
  EXPECT_TRUE(control->didPadWin());
  stick(pad, 0.0, 0.0);
  EXPECT_GT(player()->getPosition().x, x + 20.0) << "the pad steers";
  EXPECT_TRUE(m_screen->wasGamepadUsed());
}

// Right of the starts a wall leaves only a slot over the floor lower than
// the player's body. The player hops over the thumb tack on the floor with
// the right and up arrows, comes down with right and down, and squeezes
// under the wall to the other side.
TEST_F(DemoPlayThroughTest, ThePlayerSqueezesThroughTheSlotLowerThanItself) {
  start(1);
  const boost::shared_ptr<ElementEntity> ball = player();
  ASSERT_TRUE(ball);
  ASSERT_NE(ball->getTrail(), nullptr);
  ASSERT_TRUE(ball->getBody());
  const double body = 2.0 * firstCircleRadius(*ball);
  ASSERT_LT(ball->getPosition().x, DemoRoom::kGapLeft);
  const double tack = -570.0; // right of the tack on the floor

  bool squeezed = false, overTheWall = false;
  double lowestInSlot = 0.0;
  key(SDL_SCANCODE_RIGHT, true);
  key(SDL_SCANCODE_UP, true);
  bool down = false;
  play(20.0, [&] {
    const Point2D at = ball->getPosition();
    if (!down && at.x > tack) {
      down = true;
      key(SDL_SCANCODE_UP, false);
      key(SDL_SCANCODE_DOWN, true);
    }
    if (ball->getTrail()->isSqueezing()) {
      squeezed = true;
      EXPECT_LT(2.0 * firstCircleRadius(*ball), body * 0.81) << "the squeezed body";
    }
    // Between the wall's sides the body's top stays in the slot.
    if (at.x > DemoRoom::kGapLeft && at.x < DemoRoom::kGapRight) {
      const double top = at.y - firstCircleRadius(*ball);
      overTheWall = overTheWall || top < DemoRoom::kFloorTop - body;
      lowestInSlot = std::max(lowestInSlot, at.y);
    }
    return ball->isOutOfPlay() || at.x - body > DemoRoom::kGapRight;
  });
  for (SDL_Scancode k : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN})
    key(k, false);
  ASSERT_FALSE(ball->isOutOfPlay());
  EXPECT_TRUE(squeezed) << "the trail squeezed the player";
  EXPECT_FALSE(overTheWall);
  EXPECT_GT(lowestInSlot, DemoRoom::kFloorTop - body * 0.5) << "it passed lower than its own radius";
  EXPECT_GT(ball->getPosition().x - body, DemoRoom::kGapRight) << "through the slot";
  play(0.5);
  EXPECT_FALSE(ball->getTrail()->isSqueezing()) << "out of the slot it takes its size back";
  EXPECT_NEAR(2.0 * firstCircleRadius(*ball), body, 1e-3);
}

// The spawner on the right floor adopts the two clips placed there and emits
// more while the player is big enough, up to its five.
TEST_F(DemoPlayThroughTest, TheEmitterSpawnsCopiesIntoTheRoom) {
  start(1);
  boost::shared_ptr<ElementEntity> spawner;
  std::vector<boost::shared_ptr<ElementEntity>> all;
  m_screen->getCurrentLevel()->getElementEngine()->collectEntities(all);
  for (const boost::shared_ptr<ElementEntity> &entity : all)
    if (entity->getScriptName() == "clip_spawner")
      spawner = entity;
  ASSERT_TRUE(spawner);
  ASSERT_TRUE(spawner->getEmitter());
  const EntityEmitter &emitter = *spawner->getEmitter();

  play(0.1);
  const size_t adopted = emitter.getEmitted().size();
  EXPECT_EQ(adopted, 2u) << "the two clips placed beside it";
  play(30.0, [&] { return emitter.getEmitted().size() >= 5; });
  ASSERT_EQ(emitter.getEmitted().size(), 5u);
  for (size_t i = adopted; i < emitter.getEmitted().size(); ++i) {
    SCOPED_TRACE(i);
    const boost::shared_ptr<ElementEntity> &copy = emitter.getEmitted()[i];
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getDefinitionName(), spawner->getDefinitionName());
    EXPECT_EQ(copy->getLevel(), m_screen->getCurrentLevel());
    EXPECT_NEAR(copy->getPosition().x, spawner->getPosition().x, 150.0) << "within its emit width";
    EXPECT_FALSE(copy->isOutOfPlay());
  }
  play(10.0);
  EXPECT_EQ(emitter.getEmitted().size(), 5u) << "no more than its five";
}

// The first room shows the boost tip once: after 30 s of the sub-level in
// which the player steered by keys but never boosted, the level script
// "boostTipLaterInGame" fills and opens the tip window; a player who boosts
// now and then never sees it.
TEST_F(DemoPlayThroughTest, ThirtySecondsWithoutBoostRunTheBoostTipScript) {
  struct Case {
    const char *what;
    bool boost;
    bool shows;
  } cases[] = {{"steering without boost", false, true}, {"boosting every ten seconds", true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    start(1);
    ControllerGreyGoo *control = goo();
    ASSERT_NE(control, nullptr);
    int frames = 0;
    double firstCall = -1.0;
    bool boosted = false;
    play(36.0, [&] {
      // Left and right for two seconds each, now and then with the space
      // bar held for half a second.
      const int phase = frames / 125 % 2;
      key(SDL_SCANCODE_LEFT, phase == 1);
      key(SDL_SCANCODE_RIGHT, phase == 0);
      if (c.boost)
        key(SDL_SCANCODE_SPACE, frames % 625 > 560);
      boosted = boosted || control->isBoosting();
      if (firstCall < 0.0 && !tipCalls().empty())
        firstCall = m_screen->getSubLevelTime();
      ++frames;
      return false;
    });
    for (SDL_Scancode k : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_SPACE})
      key(k, false);
    frame();
    EXPECT_EQ(boosted, c.boost);
    if (c.shows) {
      EXPECT_EQ(tipCalls(),
                "clearTipVars() setTipTitle(tip_boost_title) setTipText(tip_boost_text) activateTipWindow()");
      EXPECT_GT(firstCall, 30.0);
      EXPECT_LT(firstCall, 31.0);
    } else {
      EXPECT_EQ(tipCalls(), "");
      EXPECT_LT(control->getTimeSinceStrongInput(), 30.0);
    }
  }
}

// The frames drawn through the play screen: one view, two players side by
// side with the divider between, and the change into the second room.
TEST_F(DemoPlayThroughTest, FramesDrawOneViewASplitScreenAndATransition) {
  start(1);
  play(0.5);
  const Pixels one = picture("play_one_view");
  ASSERT_EQ(one.w, W);
  EXPECT_GT(colours(one, 0, 0, W, H), 20u) << "the room is drawn";
  // The HUD laid out as the manager lays it: status at the left, the timer
  // at the right, the two apart.
  EXPECT_LT(m_screen->getLevelStatus()->getScreenX(), W / 4);
  EXPECT_GT(m_screen->getTimerDisplay()->getScreenX(), W / 2);

  start(2);
  ASSERT_EQ(m_screen->getCameraCount(), 2);
  play(0.5);
  const Pixels split = picture("play_split_screen");
  const uint32_t bar = argb(255, 102, 118, 139);
  // Below the status bar, which the HUD draws over the divider.
  for (int y : {200, 540, 1070}) {
    SCOPED_TRACE(y);
    EXPECT_NEAR(redOf(split.at(959, y)), redOf(bar), 2);
    EXPECT_NEAR(greenOf(split.at(960, y)), greenOf(bar), 2);
    EXPECT_NEAR(blueOf(split.at(960, y)), blueOf(bar), 2);
  }
  // Each view fills its own half: none is left black, none spills over.
  EXPECT_GT(colours(split, 0, 0, 958, H), 20u) << "the left view is drawn";
  EXPECT_GT(colours(split, 962, 0, W, H), 20u) << "the right view is drawn";
  EXPECT_LT(blackShare(split, 0, 0, 958, H), 0.01);
  EXPECT_LT(blackShare(split, 962, 0, W, H), 0.01);

  start(1);
  play(0.5);
  const Pixels before = picture("play_before_transition");
  m_screen->nextSubLevel();
  ASSERT_TRUE(m_screen->getMultiLevel()->isInTransition());
  play(0.25, [&] { return m_screen->getMultiLevel()->getTransitionProgress() >= 0.5; });
  ASSERT_TRUE(m_screen->getMultiLevel()->isInTransition());
  const Pixels during = picture("play_transition");
  EXPECT_GT(colours(during, 0, 0, W, H), 20u);
  EXPECT_GT(changed(before, during), 0.02) << "the change shows";
  play(1.0);
  EXPECT_FALSE(m_screen->getMultiLevel()->isInTransition());
  const Pixels after = picture("play_after_transition");
  EXPECT_GT(colours(after, 0, 0, W, H), 20u);
}

// Every player creature's look runs with the frames of the demo room: the
// ball blinks and shows its crowd, the goo and the saucers write their cell
// colours. With MUNCH_PLAY_PNG set, the frame is kept as a picture.
TEST_F(DemoPlayThroughTest, EveryPlayerCreaturesLookRunsInTheRoom) {
  start(1);
  boost::shared_ptr<ElementEntity> ball = player();
  ASSERT_TRUE(ball);
  VisualRepPaperclipBall *look = ball->getPaperclipBallRep();
  ASSERT_NE(look, nullptr);
  ball->createStartingPaperclips(ball->getWidth());
  const Point2D at = ball->getPosition();
  const char *names[] = {"clay_goo", "ufo", "clay_ufo", "ufo_top_down"};
  std::vector<boost::shared_ptr<ElementEntity>> creatures;
  for (size_t i = 0; i < sizeof(names) / sizeof(names[0]); ++i) {
    boost::shared_ptr<ElementEntity> creature;
    spawnEntityFromCatalogue(creature, nullptr, names[i], m_screen->getCurrentLevel(), 0, 0,
                             Point2D(at.x + 180.0 * (i + 1), at.y - 120.0), 0.0, 0.0,
                             ball->getWidth() * 1.5, 0.0, 0.0, false);
    ASSERT_TRUE(creature) << names[i];
    EXPECT_NE(creature->getColourModifier(), nullptr);
    creatures.push_back(creature);
  }
  play(3.5);
  picture("play_creatures");
  EXPECT_GE(look->getDynamicCount(), 19);
  EXPECT_NE(look->getNextBlink(), 0.0);
  for (size_t i = 0; i < creatures.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_NE(creatures[i]->getCellColours(), nullptr);
    EXPECT_GE(creatures[i]->getCellColours()->getCount(), i == 0 ? 1 : (i == 3 ? 17 : 26));
  }
}

} // namespace
