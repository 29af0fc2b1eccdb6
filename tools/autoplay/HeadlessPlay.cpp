/*
 * Plays a level through the game's own screen by setting the clock and a virtual gamepad by hand.
 * The constructor builds the surroundings in order: environment, SDL, engine window, clock, pad,
 * screen. play then loads a level and repeats steering, stick and step until the level ends or the
 * limit is reached, and the destructor takes everything down again. The game's singletons belong
 * to the whole process and are deleted at both ends, so two of these objects must not live at
 * once.
 */
#include "autoplay/HeadlessPlay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "KInput.h"
#include "KMiscTools.h"
#include "KWindowSDL.h"
#include "animation/AnimationDefs.h"
#include "atlas/ImageMaps.h"
#include "autoplay/PlayerSteering.h"
#include "core/DifficultyCurveManager.h"
#include "core/LevelDefinitions.h"
#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/Options.h"
#include "core/script/ScriptManager.h"
#include "entity/ScriptableEntities.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/RandomNumbers.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "world/GrowthCurveManager.h"
#include "entity/looks/SkeletonManager.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/Shapes.h"
#include "input/Input.h"
#include "input/MultiTouchTracker.h"
#include "play/BitmapNumberManager.h"
#include "play/GameWindow.h"
#include "play/PointsRecord.h"
#include "world/SpecialZoom.h"
#include "core/Cheats.h"
#include "core/DisplayModes.h"
#include "play/PowerHats.h"
#include "play/SwitchToTabletWindow.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "widgets/TextButton.h"
#include "entity/CombineEffects.h"

namespace {

// The display most players have: the camera's view, and with it which
// creatures are awake, follows its shape.
const int kWidth = 1920, kHeight = 1080;
// The same frame twice, in milliseconds for the Timer and in seconds for g_stepTime. Change both
// together, or the clock and the game's step drift apart.
const unsigned int kFrameTicks = 16;
const double kFrame = 0.016;
const int kNormal = 2;

// Looks up by instance id and finds only a joystick that has been opened, so null also tells the
// constructor that the pad did not open.
SDL_Joystick *padJoystick(int id) { return id < 0 ? nullptr : SDL_JoystickFromInstanceID(id); }

} // namespace

// A failure sets m_error and returns instead of throwing, so the destructor still runs and must
// cope with any half-built state.
HeadlessPlay::HeadlessPlay(const std::string &treeBase) {
  // Only where the caller has not chosen drivers itself.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  char pattern[] = "/tmp/munch_play_XXXXXX";
  if (!mkdtemp(pattern)) {
    m_error = "no folder for the program's own files";
    return;
  }
  m_userFolder = pattern;
  // The options, the log and the profile of these plays are no player's.
  setenv("XDG_DATA_HOME", m_userFolder.c_str(), 1);
  // The window without a display never has the focus, and SDL drops the
  // pad input of a program without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The driver variables and the hint are set above because SDL chooses its drivers here.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) < 0) {
    m_error = std::string("SDL: ") + SDL_GetError();
    return;
  }
  std::string base = treeBase;
  if (!base.empty() && base.back() != '/')
    base += '/';
  // Has to come before the base path and the window are set, since it deletes Paths, Manager and
  // the engine window.
  releaseGame();
  KMiscTools::initialize();
  KMiscTools::setBasePath(base.c_str());
  Manager::createEngineWindow();
  m_window = static_cast<KWindowSDL *>(Manager::getEngineWindow());
  if (!m_window || !m_window->createGameWindow(64, 64, 32, true, "play")) {
    m_error = std::string("no window: ") + SDL_GetError();
    return;
  }
  ImageMaps::getInstance();
  // Saved only once the window exists. A value still at 0 tells the destructor that g_stepTime was
  // never replaced.
  m_savedStep = g_stepTime;
  g_stepTime = kFrame;
  DisplayModes::createInstance(kWidth, kHeight, {KDisplayMode{kWidth, kHeight, 32, 60}});
  // Starts the clock at 1000, so the first step, at 1016, is one ordinary frame long.
  Timer::getInstance()->update(m_ticks);
  StringTable::getInstance()->reload();

  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // With the full controller counts, the SDL_CONTROLLER_AXIS numbers serve as the axis numbers in
  // setStick.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    m_error = std::string("no virtual gamepad: ") + SDL_GetError();
    return;
  }
  // A device index can shift when devices come or go; the instance id stays with the pad.
  m_pad = SDL_JoystickGetDeviceInstanceID(index);
  m_window->processEvents();
  updateConnectedGameControllers();
  if (!padJoystick(m_pad)) {
    m_error = "the virtual gamepad did not open";
    return;
  }
  m_screen.reset(new GameWindow());
  m_screen->setVisible(true);
  // Reached only when everything above worked; until then play returns an empty result.
  m_ready = true;
}

HeadlessPlay::~HeadlessPlay() {
  // The screen goes first, while the singletons and the window it was built on still exist.
  m_screen.reset();
  // Detaching takes a device index, so the pad's present one is looked up by its id. Without a
  // pad, m_pad is -1 and the loop does not run.
  for (int i = 0; m_pad >= 0 && i < SDL_NumJoysticks(); i++)
    if (SDL_JoystickGetDeviceInstanceID(i) == m_pad)
      SDL_JoystickDetachVirtual(i);
  releaseGame();
  if (m_savedStep > 0.0)
    g_stepTime = m_savedStep;
  SDL_Quit();
  if (!m_userFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(m_userFolder, ignored);
  }
}

// Every singleton a play makes, the textures before the window's renderer.
// A play begins with none of them either: what another part of the program
// left in them, a writer of the tree say, would change how the level plays.
void HeadlessPlay::releaseGame() {
  // A singleton missing from this list would carry its state from one HeadlessPlay into the next.
  StringTable::deleteInstance();
  ScriptManager::deleteInstance();
  MidLevelProgress::deleteInstance();
  LevelProgress::deleteInstance();
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  PowerHats::deleteInstance();
  BitmapNumberManager::deleteInstance();
  PGUI::Input::deleteInstance();
  MultiTouchTracker::deleteInstance();
  Timer::deleteInstance();
  DisplayModes::deleteInstance();
  WaterTileImages::deleteInstance();
  ScriptableEntities::deleteInstance();
  SkeletonManager::deleteInstance();
  ElementEntityDefs::deleteInstance();
  EatenEntityDefs::deleteInstance();
  EntityAICategories::deleteInstance();
  ElementEntityRefVarsManager::deleteInstance();
  GrowthCurveManager::deleteInstance();
  SpecialZoom::deleteInstance();
  AnimationDefs::deleteInstance();
  Fonts::deleteInstance();
  Shapes::deleteInstance();
  ImageMaps::deleteInstance();
  Cheats::deleteInstance();
  CombineEffects::deleteInstance();
  Options::deleteInstance();
  Manager::deleteInstance();
  Manager::deleteEngineWindow();
  DebugLog::deleteInstance();
  Paths::deleteInstance();
}

void HeadlessPlay::setStick(double x, double y) {
  SDL_Joystick *joystick = padJoystick(m_pad);
  // Clipped first so that the result fits Sint16: 0.5 gives 16384, and 3.0 gives 32767 just as 1.0
  // does.
  const auto axis = [](double v) { return (Sint16)std::lround(std::min(1.0, std::max(-1.0, v)) * 32767.0); };
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, axis(x));
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, axis(y));
  // SDL takes over virtual axis values only in an update, so this comes before the event pump in
  // step.
  SDL_JoystickUpdate();
}

// The clock's tick, the window's event pump, the input's poll and the
// screen's update, in the main loop's order.
void HeadlessPlay::step() {
  // The ticks run on from one play to the next, so the clock never jumps back between levels.
  m_ticks += kFrameTicks;
  Timer::getInstance()->update(m_ticks);
  m_window->processEvents();
  PGUI::Input::getInstance()->update();
  m_screen->update();
}

HeadlessPlay::Result HeadlessPlay::play(const std::string &levelName, const MakePlayer &makePlayer,
                                        double limitSeconds, unsigned seed) {
  Result result;
  if (!m_ready)
    return result;
  // Seeded before the level loads, so that random numbers drawn while loading follow the seed too.
  seedRandomNumbers(seed);
  Options::getInstance()->setDifficulty(kNormal);
  setStick(0.0, 0.0);
  m_screen->loadLevel(levelName, 1, -1);
  // A level that did not load shows only by its name. The result then has neither won nor lost
  // set, and zeros elsewhere.
  if (!m_screen->hasMultiLevel() || m_screen->getMultiLevelName() != levelName)
    return result;
  // Made after loading, so the player can look at the level it is going to play.
  std::unique_ptr<PlayerSteering> player = makePlayer(*m_screen);
  // Rounded up to whole frames: one second is 62.5 frames and gives 63.
  const int limitFrames = (int)std::ceil(limitSeconds / kFrame);
  for (int frame = 0; frame < limitFrames; ++frame) {
    // The player reads a tip and closes it; the steady stick is no touch
    // screen.
    if (m_screen->isTipShown())
      m_screen->setTipShown(false);
    if (SwitchToTabletWindow *offer = m_screen->getSwitchToTabletWindow())
      if (offer->isVisible() && !offer->isAnswered())
        offer->onButtonClicked(offer->getMouseButton());
    // Steers by what the last step left on the screen. Without a player the stick gets a default
    // Steer.
    const Steer want = player ? player->steer() : Steer();
    setStick(want.x, want.y);
    step();
    if (m_screen->isWon() || m_screen->isFailed())
      break;
  }
  // Both stay false when the limit ended the play.
  result.won = m_screen->isWon();
  result.lost = m_screen->isFailed();
  // Rounds to the nearest millisecond: 12.3456 s becomes 12346.
  result.levelTimeMs = (int)std::floor(m_screen->getLevelTime() * 1000.0 + 0.5);
  result.eatScore = m_screen->getPointsRecord() ? m_screen->getPointsRecord()->getPoints() : 0;
  // Without a player entity at the end, the area stays 0.
  if (const boost::shared_ptr<ElementEntity> me = m_screen->getPlayer(0))
    result.playerArea = me->getArea();
  player.reset();
  setStick(0.0, 0.0);
  return result;
}
