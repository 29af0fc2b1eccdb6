// The host's own globals: arithmetic, the clock and string table, the
// settings, the play-screen queries and developer tools, the console and
// the sound effects.

#include "core/script/ScriptManager.h"

#include <lua.hpp>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/RandomNumbers.h"
#include "data/Utilities.h"
#include "online/HttpRequest.h"
#include "online/PellamSteamworks.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/Languages.h"
#include "text/StringTable.h"
#include "widgets/ConsolePrompt.h"
#include "core/Options.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffect.h"
#include "core/audio/SoundEffectSystem.h"
#include "entity/ElementEntity.h"
#include "entity/looks/VisualRep.h"
#include "play/GameWindow.h"
#include "core/Cheats.h"

namespace {

// The caller owns the returned request. A replacement maker must also return an object made with
// new, because hostPrintWebsite deletes it through a unique_ptr.
HttpRequest *makeHttpRequest() { return new HttpRequest(10, 64 * 1024); }

// Shared by all ScriptManager objects, so a maker set once serves each later printWebsite call.
ScriptManager::HttpRequestMaker s_httpRequestMaker = makeHttpRequest;

// A missing argument or one that can't be converted reads as 0, and the null pointer means that
// failure goes unreported. Numeric text converts, so "12" gives 12. Where a default other than 0
// is wanted, callers test lua_isnumber first.
double numberArgument(lua_State *state, int index) { return lua_tonumberx(state, index, nullptr); }

// Passing the length keeps text with embedded zero bytes whole. The returned 1 is the number of
// Lua results, so callers can return this call directly.
int pushText(lua_State *state, const std::string &text) {
  lua_pushlstring(state, text.data(), text.size());
  return 1;
}

// ---- Plain ----

int plainAssert(lua_State *state) {
  (void)lua_toboolean(state, 1);
  // The value is read and dropped, so DASSERT(false) lets the script carry on.
  return 0;
}

int plainNothing(lua_State *) { return 0; }

// ---- Game clock and string table: their own functions reach their
// singletons themselves ----

int timerGetDeltaT(void *, lua_State *state) { return Timer::luaGetDeltaT(state); }
int timerGetSpeed(void *, lua_State *state) { return Timer::luaGetSpeed(state); }
int timerSetSpeed(void *, lua_State *state) { return Timer::luaSetSpeed(state); }
int stringTableGetString(void *, lua_State *state) { return StringTable::luaGetString(state); }
int stringTablePrintUnusedStrings(void *, lua_State *state) { return StringTable::luaPrintUnusedStrings(state); }

// ---- Settings: without the settings they answer defaults and keep
// nothing ----

template <int (*Body)(lua_State *)> int optionsBody(void *, lua_State *state) {
  // Returning 0 means no results, so without settings a script gets nil from getWidth(). The
  // settings are looked up on each call, not taken from the bound pointer.
  return Options::peekInstance() ? Body(state) : 0;
}

// More than one player on the play screen steer with mouse and keyboard.
bool twoPlayersPlaying() {
  GameWindow *gameWindow = GameWindow::getInstance();
  // No play screen counts as not having two players.
  return gameWindow && gameWindow->getNumPlayers() > 1;
}

int optionsGetEffectiveControlMethod(void *, lua_State *state) {
  Options *options = Options::peekInstance();
  // The condition groups as (two players or no settings), so the settings are read only when they
  // exist. With touch stored and two players on screen this still answers mouse and keyboard,
  // while getControlMethod answers touch.
  const int method = twoPlayersPlaying() || !options ? CONTROL_MOUSEKEYBOARD : options->getControlMethod();
  return pushText(state, controlMethodName(method));
}

int optionsGetControlMethod(void *, lua_State *state) {
  Options *options = Options::peekInstance();
  return pushText(state, controlMethodName(options ? options->getControlMethod() : CONTROL_MOUSEKEYBOARD));
}

int optionsSetControlMethod(void *, lua_State *state) {
  // Without settings the requested method is dropped and the script is not told.
  if (Options *options = Options::peekInstance())
    options->setControlMethod(controlMethodFromName(ScriptManager::textArgument(state, 1)));
  return 0;
}

int optionsPushFalse(void *, lua_State *state) {
  // Shared by several platform questions. It pushes a real false and not nothing, so a script's
  // "isIOS() == false" holds.
  lua_pushboolean(state, 0);
  return 1;
}

// This platform has no Steam client, so it never runs on a Steam Deck.
int optionsIsSteamDeck(void *, lua_State *state) {
  PGUI::PellamSteamworks *steam = Manager::exists() ? Manager::getInstance()->getSteamworks() : nullptr;
  lua_pushboolean(state, steam && steam->isRunningOnSteamDeck());
  return 1;
}

int optionsIsThreeFingerTapPauseOnlyMode(void *, lua_State *state) {
  Options *options = Options::peekInstance();
  const int method = options ? options->getControlMethod() : CONTROL_MOUSEKEYBOARD;
  // True only without a second player and with touch or trackpad as the method. Missing settings
  // count as mouse and keyboard, which gives false.
  lua_pushboolean(state, !twoPlayersPlaying() && (method == CONTROL_TOUCH || method == CONTROL_TRACKPAD));
  return 1;
}

int optionsIsJapanese(void *, lua_State *state) {
  lua_pushboolean(state, Languages::getInstance()->isJapanese());
  return 1;
}

int optionsIsFrench(void *, lua_State *state) {
  // Depends on the language's number, so renumbering the languages would change this answer
  // without a compile error.
  lua_pushboolean(state, Languages::getInstance()->getLanguage() == 1);
  return 1;
}

int optionsGetGraphicsQuality(void *, lua_State *state) {
  // A fixed answer that no setting changes.
  lua_pushnumber(state, 100);
  return 1;
}

int optionsSetBloodOn(void *, lua_State *state) {
  (void)lua_toboolean(state, 1);
  return 0;
}

// ---- Play-screen queries and developer tools ----

// The rounded player index of that argument, or the fallback when it is no
// number.
int playerIndexArgument(lua_State *state, int index, int fallback) {
  // Numeric text counts as a number too. The fallback carries the caller's meaning for a missing
  // argument: -1 stands for every player in bigger and mult, 0 for the first player in getGooArea.
  return lua_isnumber(state, index) ? roundToInt(numberArgument(state, index)) : fallback;
}

// Marks the run as cheated and multiplies the area of one player (or of
// every player, for -1) by the factor.
void multiplyPlayerArea(double factor, int playerIndex) {
  GameWindow *gameWindow = GameWindow::getInstance();
  if (!gameWindow)
    return;
  // Set before the loop, so the run is marked even if the index matches no player, as with index 7
  // in a two-player game.
  gameWindow->setCheated(true);
  for (int i = 0; i < gameWindow->getPlayerEntityCount(); ++i) {
    if (playerIndex != -1 && playerIndex != i)
      continue;
    // A player slot can be empty and is then passed over.
    if (boost::shared_ptr<ElementEntity> player = gameWindow->getPlayer(i))
      player->setArea(player->getArea() * factor);
  }
}

int hostBigger(void *, lua_State *state) {
  // bigger() triples the area of every player, bigger(1) only that of the second, since indexes
  // start at 0.
  multiplyPlayerArea(3.0, playerIndexArgument(state, 1, -1));
  return 0;
}

int hostMult(void *, lua_State *state) {
  // The factor comes first here, so mult(2, 0) doubles the first player's area.
  multiplyPlayerArea(numberArgument(state, 1), playerIndexArgument(state, 2, -1));
  return 0;
}

int hostGetGooArea(void *, lua_State *state) {
  const int index = playerIndexArgument(state, 1, 0);
  double area = 0.0;
  GameWindow *gameWindow = GameWindow::getInstance();
  // An index out of range, an empty slot or no screen leaves the area at 0, so the script always
  // gets a number. Here -1 is simply out of range and does not mean every player.
  if (gameWindow && index >= 0 && index < gameWindow->getPlayerEntityCount())
    if (boost::shared_ptr<ElementEntity> player = gameWindow->getPlayer(index))
      area = player->getArea();
  lua_pushnumber(state, area);
  return 1;
}

int hostResetPaperclipsForRecording(void *, lua_State *) {
  GameWindow *gameWindow = GameWindow::getInstance();
  if (!gameWindow || gameWindow->getPlayerEntityCount() == 0)
    return 0;
  boost::shared_ptr<ElementEntity> player = gameWindow->getPlayer(0);
  if (!player)
    return 0;
  // Serves the first player only and passes that player's present width, so the result follows its
  // current size.
  player->createStartingPaperclips(player->getWidth());
  return 0;
}

int hostAddSpecialEaten(void *, lua_State *state) {
  // A count of 3 makes three separate calls on the screen; zero or a negative count makes none.
  const int count = roundToInt(numberArgument(state, 1));
  if (GameWindow *gameWindow = GameWindow::getInstance())
    for (int i = 0; i < count; ++i)
      gameWindow->addSpecialEaten();
  return 0;
}

int hostLevels(void *, lua_State *) {
  Cheats::getInstance()->unlockAllLevels();
  return 0;
}

int hostFps(void *, lua_State *) {
  if (Manager::exists())
    Manager::getInstance()->toggleFrameRateLabels();
  return 0;
}

// Posts the settings' request text to the address given by the script and returns the reply as
// text. No request object or a failed transfer gives the empty string, so the script can't tell
// these from an empty reply.
int hostPrintWebsite(void *, lua_State *state) {
  const std::string address = ScriptManager::textArgument(state, 1);
  Options *options = Options::peekInstance();
  const std::string body = options ? options->getWebsiteRequestText() : Options::defaultWebsiteRequestText();
  // Holds the request until the function ends, so it is freed after the reply has been copied out.
  std::unique_ptr<HttpRequest> request(s_httpRequestMaker ? s_httpRequestMaker() : nullptr);
  std::string answer;
  if (request) {
    request->post(address, body, 0);
    // Blocks the frame and drives the transfer itself; its own wall-clock
    // limit ends the wait.
    while (request->getStatus() == HttpRequest::PENDING)
      request->pump(5);
    if (request->getStatus() == HttpRequest::SUCCEEDED)
      answer = request->getResponseText();
  }
  return pushText(state, answer);
}

int hostAngleDifference(void *, lua_State *state) {
  // Corrects by one full turn at most: 350 and 10 give 340, which becomes -20, and 10 and 350 give
  // 20. The result lies within -180 to 180 as long as the plain difference is within -540 to 540.
  double d = numberArgument(state, 1) - numberArgument(state, 2);
  if (d > 180.0)
    d -= 360.0;
  if (d < -180.0)
    d += 360.0;
  lua_pushnumber(state, d);
  return 1;
}

int hostNormalizeVector(void *, lua_State *state) {
  const double x = numberArgument(state, 1);
  const double y = numberArgument(state, 2);
  const double length = std::sqrt(x * x + y * y);
  // Written as a negated comparison so that a length that is not a number also counts as tiny.
  // Both results are then 0 and nothing is divided by a length near zero. For 3 and 4 the length
  // is 5 and the results are 0.6 and 0.8.
  const bool tiny = !(length > 0.0001);
  lua_pushnumber(state, tiny ? 0.0 : x / length);
  lua_pushnumber(state, tiny ? 0.0 : y / length);
  return 2;
}

int hostWhatMusic(void *, lua_State *state) {
  return pushText(state, songName(MusicSystem::getInstance()->getCurrentSongId()));
}

// Does the same as plainNothing, but has the extra object parameter that bound functions need.
int hostNothing(void *, lua_State *) { return 0; }

int hostPlayTestSong(void *, lua_State *state) {
  const int id = roundToInt(numberArgument(state, 1));
  MusicSystem *music = MusicSystem::getInstance();
  // The volume is set before the song starts, on the shared music system. Leaving out the second
  // argument sets it to 0.
  music->setVolume(numberArgument(state, 2));
  music->playSong(id, true);
  return 0;
}

int hostIsLua53(void *, lua_State *state) {
  // Answers the number 1 and not true, so "if isLua53()" succeeds but "isLua53() == true" does
  // not.
  lua_pushnumber(state, 1);
  return 1;
}

int hostPellamAlert(void *, lua_State *state) {
  // Only the last argument is logged: of PellamAlert("a", "b") the log gets b. The test for a
  // count above 0 comes first because index 0 is no valid stack position, and a last argument that
  // is neither text nor number logs nothing.
  const int last = lua_gettop(state);
  if (last > 0 && (lua_type(state, last) == LUA_TSTRING || lua_type(state, last) == LUA_TNUMBER))
    DebugLog::getInstance()->write("Lua alert: " + ScriptManager::textArgument(state, last));
  return 0;
}

// ---- Console: its globals do nothing while no console was there to
// bind ----

int consoleCout(void *console, lua_State *state) {
  // The cast is right only because registerHostFunctions binds exactly a ConsolePrompt pointer. A
  // pointer to another type would pass through void without a compile error.
  return console ? static_cast<PGUI::ConsolePrompt *>(console)->luaCout(state) : 0;
}
int consoleReload(void *console, lua_State *state) {
  return console ? static_cast<PGUI::ConsolePrompt *>(console)->luaReload(state) : 0;
}
int consoleLoad(void *console, lua_State *state) {
  return console ? static_cast<PGUI::ConsolePrompt *>(console)->luaLoad(state) : 0;
}

// ---- Sound effects: the bodies ask for the live table, which may have
// been made anew since the host bound them ----

SoundEffectSystem *liveSounds() {
  return SoundEffectSystem::hasInstance() ? SoundEffectSystem::getInstance() : nullptr;
}

void playNamedSound(const std::string &name, double volume) {
  SoundEffectSystem *sounds = liveSounds();
  SoundEffect *sound = sounds ? sounds->findSound(name) : nullptr;
  // An unknown name, a sound not yet loaded and a missing sound table all end in silence, with no
  // error for the script.
  if (sound && sound->isLoaded())
    sound->play((float)volume, 0.0f);
}

int soundPlay(void *, lua_State *state) {
  const double volume = lua_isnumber(state, 2) ? numberArgument(state, 2) : 1.0;
  playNamedSound(ScriptManager::textArgument(state, 1), volume);
  return 0;
}

int soundPlayAtPos(void *, lua_State *state) {
  // The script's order is name, x, y, volume, range; the last two may be left out.
  const Point2D position(numberArgument(state, 2), numberArgument(state, 3));
  double volume = lua_isnumber(state, 4) ? numberArgument(state, 4) : 1.0;
  const double range = lua_isnumber(state, 5) ? numberArgument(state, 5) : 333.0;
  if (GameWindow *gameWindow = GameWindow::getInstance()) {
    const Point2D nearest = gameWindow->getNearestPlayerPos(position);
    const double distance = std::hypot(nearest.x - position.x, nearest.y - position.y);
    // Loudness falls with distance once beyond the range. With the default 333, a distance of 666
    // gives 0.5, so a volume of 0.8 becomes 0.4. A distance of 100 gives 3.33, which the next line
    // cuts to 1, and a distance of zero skips the division.
    double factor = distance > 0.0 ? range / distance : 1.0;
    // Keeps the factor within 0 to 1, so nearness never raises the requested volume and a negative
    // range gives silence. Without a play screen this whole step is skipped and the volume stays
    // as asked.
    factor = factor > 0.0 ? (factor < 1.0 ? factor : 1.0) : 0.0;
    volume *= factor;
  }
  playNamedSound(ScriptManager::textArgument(state, 1), volume);
  return 0;
}

int soundPrintUnreferenced(void *, lua_State *) {
  if (SoundEffectSystem *sounds = liveSounds())
    sounds->printUnreferencedSounds();
  return 0;
}

} // namespace

void ScriptManager::setHttpRequestMaker(HttpRequestMaker maker) {
  // Null brings back the default maker, so the stored pointer is never null.
  s_httpRequestMaker = maker ? maker : makeHttpRequest;
}

// Has to run after Lua's base library is opened, since that library sets its own load and would
// overwrite the one bound at the end.
void ScriptManager::registerHostFunctions() {
  registerPlainFunction("rotatePoint", luaRotatePoint);
  registerPlainFunction("randomInt", luaRandomInt);
  registerPlainFunction("randomDouble", luaRandomDouble);
  registerPlainFunction("distanceBetweenPoints", luaDistanceBetweenPoints);
  registerPlainFunction("intToFrancs", luaIntToFrancs);
  registerPlainFunction("intToCommaString", luaIntToCommaString);
  registerPlainFunction("DASSERT", plainAssert);
  registerPlainFunction("DEBUG_OUTPUT", plainNothing);

  // The pointers bound for the clock, string table, settings and host are ignored by their
  // functions, which look up what they need on each call. Only the console functions use theirs.
  Timer *timer = Timer::getInstance();
  registerBoundFunction("getDeltaT", timer, timerGetDeltaT);
  registerBoundFunction("getSpeed", timer, timerGetSpeed);
  registerBoundFunction("setSpeed", timer, timerSetSpeed);
  StringTable *strings = StringTable::getInstance();
  registerBoundFunction("getString", strings, stringTableGetString);
  registerBoundFunction("printUnusedStrings", strings, stringTablePrintUnusedStrings);

  // The start-up makes the settings before the host; the file is never read
  // from here.
  Options *options = Options::peekInstance();
  // Binding null is fine here: if the settings are made later, the next call finds them.
  registerBoundFunction("getWidth", options, optionsBody<Options::luaGetWidth>);
  registerBoundFunction("getHeight", options, optionsBody<Options::luaGetHeight>);
  registerBoundFunction("setMusicVolume", options, optionsBody<Options::luaSetMusicVolume>);
  registerBoundFunction("getMusicVolume", options, optionsBody<Options::luaGetMusicVolume>);
  registerBoundFunction("getEffectiveControlMethod", options, optionsGetEffectiveControlMethod);
  registerBoundFunction("getControlMethod", options, optionsGetControlMethod);
  registerBoundFunction("setControlMethod", options, optionsSetControlMethod);
  registerBoundFunction("isIOS", options, optionsPushFalse);
  registerBoundFunction("isSteamDeck", options, optionsIsSteamDeck);
  registerBoundFunction("isIPad", options, optionsPushFalse);
  registerBoundFunction("isIPhone", options, optionsPushFalse);
  registerBoundFunction("is0_5DeviceByWindowSize", options, optionsPushFalse);
  registerBoundFunction("isThreeFingerTapPauseOnlyMode", options, optionsIsThreeFingerTapPauseOnlyMode);
  registerBoundFunction("isJapanese", options, optionsIsJapanese);
  registerBoundFunction("isInternational", options, optionsPushFalse);
  registerBoundFunction("isFrench", options, optionsIsFrench);
  registerBoundFunction("getGraphicsQuality", options, optionsGetGraphicsQuality);
  registerBoundFunction("setBloodOn", options, optionsSetBloodOn);
  registerBoundFunction("isSplitScreen", options, optionsBody<Options::luaIsSplitScreen>);
  registerBoundFunction("getNumLevelsPlayed", options, optionsBody<Options::luaGetNumLevelsPlayed>);

  registerBoundFunction("bigger", this, hostBigger);
  registerBoundFunction("mult", this, hostMult);
  registerBoundFunction("getGooArea", this, hostGetGooArea);
  registerBoundFunction("resetPaperclipsForRecording", this, hostResetPaperclipsForRecording);
  registerBoundFunction("addSpecialEaten", this, hostAddSpecialEaten);
  registerBoundFunction("levels", this, hostLevels);
  registerBoundFunction("fps", this, hostFps);
  registerBoundFunction("printWebsite", this, hostPrintWebsite);
  registerBoundFunction("angleDifference", this, hostAngleDifference);
  registerBoundFunction("normalizeVector", this, hostNormalizeVector);
  registerBoundFunction("whatMusic", this, hostWhatMusic);
  // These four names do nothing but stay registered, so a script calling them goes on where
  // calling an undefined name would raise an error.
  registerBoundFunction("levelPlayDataWriteCSV", this, hostNothing);
  registerBoundFunction("levelGrowthWriteCSV", this, hostNothing);
  registerBoundFunction("ensurePlayerDamagerHasDamageSet", this, hostNothing);
  registerBoundFunction("printImageMapCellUsage", this, hostNothing);
  registerBoundFunction("playTestSong", this, hostPlayTestSong);
  registerBoundFunction("isLua53", this, hostIsLua53);
  registerBoundFunction("PellamAlert", this, hostPellamAlert);

  // Fixed at this moment: a console made later stays unknown to cout, reload and load until they
  // are registered again.
  PGUI::ConsolePrompt *console = Manager::exists() ? Manager::getInstance()->getConsolePrompt() : nullptr;
  registerBoundFunction("cout", console, consoleCout);
  registerBoundFunction("reload", console, consoleReload);
  // The console's load takes the place of Lua's own: a script's
  // load('return 1') asks for a progress load, which finds no such files
  // and does nothing.
  registerBoundFunction("load", console, consoleLoad);
}

void ScriptManager::registerSoundFunctions() {
  // Only fills the record. The functions go through liveSounds() on each call, so a sound table
  // made anew needs no second registration.
  SoundEffectSystem *sounds = SoundEffectSystem::getInstance();
  registerBoundFunction("playSound", sounds, soundPlay);
  registerBoundFunction("playSoundAtPos", sounds, soundPlayAtPos);
  registerBoundFunction("printUnreferencedSounds", sounds, soundPrintUnreferenced);
}
