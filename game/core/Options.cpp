/*
 * Loads, holds and saves the game's settings as one object created on first use, and answers Lua
 * scripts from it. Construction runs in a fixed order: pick a mode the desktop offers, overlay
 * what options.xml holds, check the resulting mode, count the run and write the file back.
 * Display, split-screen and texture choices exist twice, in effect and saved, and the file is
 * written from the saved ones. A file that can neither be read nor moved aside blocks writing for
 * the object's whole life. Control methods are numbers in memory but names in the file and in Lua.
 */
#include "core/Options.h"
#include "core/SaveFileCopy.h"

#include "core/Difficulty.h"
#include "core/PlayersInPlay.h"
#include "core/DisplayModes.h"

#include "KEngine.h"
#include "KInput.h"
#include "KWindowSDL.h"
#include "data/Paths.h"
#include "text/StringTable.h"
#include "shell/Timer.h"
#include "data/Utilities.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

#include <lua.hpp>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

Options *Options::s_instance = nullptr;

namespace {

const char *const kControlMethodNames[] = {"mousekeyboard", "accelerometer", "touch", "joystick", "physicaljoystick",
                                           "thrust",        "slide",         "trackpad", "none"};

// See DisplayModes: the desktop is asked before the game window exists.
KWindowSDL *engineWindow() {
  if (KWindowSDL *window = KWindowSDL::getGraphicsWindow())
    return window;
  // Created at most once and not deleted here, so repeated queries before the game window exists
  // share one object; the real window is used as soon as there is one.
  static KWindowSDL *standIn = new KWindowSDL(false);
  return standIn;
}

// A number from the file, held to its range; text that is no number, or not
// a finite one, keeps the value as it was.
void readClamped(const XmlElement &element, const char *key, double &value, double low, double high) {
  double read = value;
  // NaN has to leave before the clamp: both comparisons are false for it, so it would be stored as
  // it is. Other numbers are pulled to the nearer bound, so a music volume of 1.7 becomes 1.0.
  if (element.getDouble(key, read) != 0 || std::isnan(read))
    return;
  value = read < low ? low : (read > high ? high : read);
}

// Stays at INT_MAX, since adding one to it would be signed overflow, which is undefined; the
// counters passed in come from a file and may hold any int.
int incrementSaturated(int value) { return value < INT_MAX ? value + 1 : value; }

} // namespace

std::string controlMethodName(int method) {
  // The 8 here and in controlMethodFromName is the last index of the name table, whose order
  // follows ControlMethod; a new method has to extend all of these together.
  if (method < 0 || method > 8)
    return "accelerometer";
  return kControlMethodNames[method];
}

int controlMethodFromName(const std::string &name) {
  for (int i = 0; i <= 8; ++i)
    if (name == kControlMethodNames[i])
      return i;
  return CONTROL_ACCELEROMETER;
}

double volumeCurve(double x) {
  // The ends snap, so a slider stopping just short of either one still gives silence or full
  // volume. Between them the result lies below the setting: 0.5 gives about 0.315.
  if (x <= 0.03)
    return 0.0;
  if (x >= 0.99)
    return 1.0;
  return std::pow(x, 1.6666);
}

double musicSettingCurved() {
  // Peeks instead of calling getInstance, so asking for the volume never runs the constructor,
  // which reads and rewrites options.xml.
  const Options *options = Options::peekInstance();
  return options ? options->getMusicVolumeCurved() : 1.0;
}

float volumeCurveF(float x) {
  if (x <= 0.03f)
    return 0.0f;
  if (x >= 0.99f)
    return 1.0f;
  return std::pow(x, 1.6666f);
}

bool isDisplayModeAllowed(int width, int height, bool fullscreen) {
  if (fullscreen && !engineWindow()->desktopFits(width, height))
    return false;
  return width >= 800 && width <= 4096 && height >= 600 && height <= 2160;
}

bool isIPhoneDevice() { return false; }

Options *Options::getInstance() {
  // The pointer is set only after the constructor returns. Anything the constructor reaches must
  // therefore not call getInstance, which would start a second construction.
  if (!s_instance)
    s_instance = new Options();
  return s_instance;
}

void Options::deleteInstance() {
  delete s_instance;
  // Cleared so that peekInstance reports no settings and a later getInstance builds a new object
  // from the file instead of handing out a dangling pointer.
  s_instance = nullptr;
}

Options::Options() : m_fileName("options.xml"), m_width(800), m_height(600) {
  // The display-mode list read the desktop from the engine window.
  DisplayModes *modes = DisplayModes::getInstance();
  // The desktop size must be known before setDefaultDisplayMode, which chooses by it.
  m_desktopWidth = modes->getDesktopWidth();
  m_desktopHeight = modes->getDesktopHeight();
  setDefaultDisplayMode();

  // Copies the default mode's size; a size that readXML loads afterwards reaches m_width and
  // m_height but not these two.
  m_activeWidth = m_width;
  m_activeHeight = m_height;
  m_saveFilePrefix = hashStringToDigits("pellamgamesinstall", m_prefixDigits);
  m_buildTag = "st";

  // Read after the defaults are set, so a missing or damaged file leaves a complete, usable set of
  // values.
  bool loaded = readXML();
  // The file may name a mode this desktop does not offer, for example after a monitor change.
  // Falling back also replaces the saved mode, so the write below does not put the rejected one
  // back.
  if (!DisplayModes::getInstance()->hasMode(m_width, m_height, m_depth, m_windowed)) {
    logMessage("failed resolution, setting to default");
    setDefaultDisplayMode();
  }
  // Counted after the load, which would otherwise overwrite the new count; with no file the
  // counter goes from 0 to 1.
  m_numRuns = incrementSaturated(m_numRuns);
  if (!loaded)
    m_windowed = false;
  writeXML();
}

std::string Options::filePath() const { return Paths::getInstance()->getUserFolder() + m_fileName; }

// Prefers 32-bit colour to 16-bit. The size is stored even when neither is offered, so after a
// false result the caller must try another size or set one itself.
bool Options::tryDisplayMode(int width, int height) {
  DisplayModes *modes = DisplayModes::getInstance();
  m_width = width;
  m_height = height;
  if (modes->hasMode(width, height, 32, m_windowed)) {
    m_depth = 32;
    return true;
  }
  if (modes->hasMode(width, height, 16, m_windowed)) {
    m_depth = 16;
    return true;
  }
  return false;
}

void Options::setDefaultDisplayMode() {
  // Set before the attempts, because tryDisplayMode passes m_windowed to the mode lookup.
  m_windowed = false;
  bool found = false;
  if (m_desktopWidth == 1280 && m_desktopHeight == 800)
    found = tryDisplayMode(1280, 800);
  if (!found && m_desktopWidth == 1440 && m_desktopHeight == 900)
    found = tryDisplayMode(1440, 900);
  if (!found && m_desktopWidth == 1366 && m_desktopHeight == 768)
    found = tryDisplayMode(1366, 768);
  // The height test guards the division. A 2560 x 1440 desktop has a ratio of about 1.78 and tries
  // 1920 x 1080 first; a 1280 x 1024 one, at 1.25, goes on to 1024 x 768.
  if (!found && m_desktopHeight > 0 && (double)m_desktopWidth / (double)m_desktopHeight >= 1.6)
    found = tryDisplayMode(1920, 1080) || tryDisplayMode(1366, 768);
  if (!found)
    found = tryDisplayMode(1024, 768) || tryDisplayMode(800, 600) || tryDisplayMode(1366, 768);
  // Nothing matched, so the last failed attempt's size is still in the members and is replaced by
  // a fixed mode that is not looked up.
  if (!found) {
    m_width = 800;
    m_height = 600;
    m_depth = 32;
    m_windowed = false;
  }
  m_savedWidth = m_width;
  m_savedHeight = m_height;
  m_savedDepth = m_depth;
  m_savedVsync = m_vsync;
  m_savedWindowed = m_windowed;
}

bool Options::readXML() {
  const std::string path = filePath();
  XmlDocument doc;
  doc.loadFile(path);
  // Tested before isLoaded, because the branch below moves the file aside and one that merely
  // could not be opened must stay put.
  if (doc.isUnreadable()) {
    // Perhaps only for now (its mode, its owner): the player's file stays
    // where it is, and this run's defaults are never written over it.
    logMessage("options.xml could not be opened; the defaults are used and the file is left as it is");
    m_keepUnreadableFile = true;
    return false;
  }
  if (!doc.isLoaded()) {
    // A file that is simply absent, as on a first run, sets no flag, so the constructor's writeXML
    // can create it.
    if (fileExists(path)) {
      // Keep the player's file for inspection; the defaults go in its place.
      // A numbered name, so a second damaged file never replaces the first.
      const std::string badPath = damagedCopyName(path);
      if (std::rename(path.c_str(), badPath.c_str()) == 0) {
        logMessage("options.xml could not be read; kept as %s", badPath.c_str());
      } else {
        logMessage("options.xml could not be read nor moved to %s (%s); it is left as it is", badPath.c_str(),
                   strerror(errno));
        m_keepUnreadableFile = true;
      }
    }
    return false;
  }

  XmlElement root = doc.getRoot();
  if (!root.isValid())
    return true;

  readClamped(root, "tpt", m_totalPlayTime, 0.0, 1e9);
  readClamped(root, "tigt", m_totalInGameTime, 0.0, 1e9);

  // The child cursor is reset before each lookup, so finding an element does not depend on where
  // an earlier search stopped.
  root.resetChildCursor();
  XmlElement display = root.nextChild("display");
  if (display.isValid()) {
    display.getInt("width", m_width);
    display.getInt("height", m_height);
    display.getInt("depth", m_depth);
    display.getBool("vsync", m_vsync);
    display.getBool("windowed", m_windowed);
    // Without these copies the saved set would keep the defaults, and the constructor's writeXML
    // would replace the player's choice with them.
    m_savedWidth = m_width;
    m_savedHeight = m_height;
    m_savedDepth = m_depth;
    m_savedVsync = m_vsync;
    m_savedWindowed = m_windowed;
    display.getBool("splitscreen", m_splitScreen);
    m_savedSplitScreen = m_splitScreen;
    display.getBool("splitscreenhorizontal", m_splitScreenHorizontal);
    m_savedSplitScreenHorizontal = m_splitScreenHorizontal;
    display.getInt("numruns", m_numRuns);
    display.getInt("numthreefing", m_numThreeFing);
  }

  root.resetChildCursor();
  XmlElement control = root.nextChild("control");
  if (control.isValid()) {
    readClamped(control, "sensitivity", m_sensitivity, 0.0, 1.0);
    control.getBool("joystickonnew2", m_joystickOnNew2);
  }

  root.getInt("numlevelsplayed", m_numLevelsPlayed);
  root.getBool("shownunlockedbonus", m_shownUnlockedBonus);
  root.getBool("probablytablet", m_probablyTablet);
  root.getBool("allowattracttoedible", m_allowAttractToEdible);
  root.getBool("highrestextures", m_highResTextures);
  m_savedHighResTextures = m_highResTextures;
  root.getBool("highdetail", m_highDetail);
  // Called directly because m_highDetail already holds the loaded value, so setHighDetail would
  // see no change and leave the flags alone.
  setDetailFlags(m_highDetail);
  root.getBool("showpoints", m_showPoints);
  root.getBool("customcursor", m_customCursor);

  std::string difficulty;
  root.getString("difficulty", difficulty);
  m_difficulty = difficultyFromName(difficulty);

  root.getBool("playedcredits", m_playedCredits);
  root.getString("websiterequest", m_websiteRequestText);
  root.getString("advertbaseurl", m_advertBaseUrl);
  root.getString("firstrunreporturl", m_firstRunReportUrl);

  root.resetChildCursor();
  XmlElement sound = root.nextChild("sound");
  if (sound.isValid()) {
    readClamped(sound, "musicvolume", m_musicVolume, 0.0, 1.0);
    readClamped(sound, "effectvolume", m_effectVolume, 0.0, 1.0);
  }

  root.resetChildCursor();
  XmlElement method = root.nextChild("controlmethod");
  if (method.isValid()) {
    std::string name;
    method.getString("type", name);
    // An unknown name gives the accelerometer; the mouse and keyboard default survives only when
    // the element is absent.
    m_controlMethod = controlMethodFromName(name);
  }
  root.resetChildCursor();
  XmlElement defaultMethod = root.nextChild("defaultcontrolmethod");
  if (defaultMethod.isValid()) {
    std::string name;
    defaultMethod.getString("type", name);
    m_defaultControlMethod = controlMethodFromName(name);
  }

  root.resetChildCursor();
  XmlElement tilt = root.nextChild("tilt");
  if (tilt.isValid()) {
    tilt.getDouble("calangle", m_tiltCalibrationAngle);
    readClamped(tilt, "sens", m_tiltSensitivity, 0.0, 1.0);
  }
  root.resetChildCursor();
  XmlElement joystick = root.nextChild("controljoystick");
  if (joystick.isValid()) {
    joystick.getBool("floating", m_floatingJoystick);
    joystick.getDouble("joysticksize", m_joystickSize);
  }

  readClamped(root, "trackpadsensitivity", m_trackpadSensitivity, 0.0, 1.0);
  return true;
}

bool Options::writeXML() {
  const std::string path = filePath();
  // The flag is never cleared, so later saves by this object are refused too, even if the file
  // becomes readable meanwhile.
  if (m_keepUnreadableFile) {
    logMessage("options.xml not written: the unreadable file there is kept");
    return false;
  }

  XmlElement root("options");
  root.setString("lih", m_saveFilePrefix);
  root.setDouble("tpt", m_totalPlayTime);
  root.setDouble("tigt", m_totalInGameTime);

  XmlElement display("display");
  // The saved set is written, not the one in effect, so a choice waiting for the next start is
  // kept and a temporary setWindowed is not stored.
  display.setInt("width", m_savedWidth);
  display.setInt("height", m_savedHeight);
  display.setInt("depth", m_savedDepth);
  display.setBool("vsync", m_savedVsync);
  display.setBool("windowed", m_savedWindowed);
  display.setBool("splitscreen", m_savedSplitScreen);
  display.setBool("splitscreenhorizontal", m_savedSplitScreenHorizontal);
  display.setInt("numruns", m_numRuns);
  display.setInt("numthreefing", m_numThreeFing);
  root.addChild(display);

  XmlElement control("control");
  control.setDouble("sensitivity", m_sensitivity);
  control.setBool("joystickonnew2", m_joystickOnNew2);
  root.addChild(control);

  root.setInt("numlevelsplayed", m_numLevelsPlayed);
  root.setBool("shownunlockedbonus", m_shownUnlockedBonus);
  root.setBool("probablytablet", m_probablyTablet);
  root.setBool("allowattracttoedible", m_allowAttractToEdible);
  root.setBool("highrestextures", m_savedHighResTextures);
  root.setBool("highdetail", m_highDetail);
  root.setBool("showpoints", m_showPoints);
  root.setBool("customcursor", m_customCursor);
  root.setString("difficulty", difficultyToName(m_difficulty));
  root.setBool("playedcredits", m_playedCredits);
  // Written back only when set, so a file without them stays without.
  if (!m_advertBaseUrl.empty())
    root.setString("advertbaseurl", m_advertBaseUrl);
  if (!m_firstRunReportUrl.empty())
    root.setString("firstrunreporturl", m_firstRunReportUrl);

  XmlElement sound("sound");
  sound.setDouble("musicvolume", m_musicVolume);
  sound.setDouble("effectvolume", m_effectVolume);
  root.addChild(sound);

  XmlElement method("controlmethod");
  method.setString("type", controlMethodName(m_controlMethod));
  root.addChild(method);

  XmlElement defaultMethod("defaultcontrolmethod");
  defaultMethod.setString("type", controlMethodName(m_defaultControlMethod));
  root.addChild(defaultMethod);

  XmlElement tilt("tilt");
  tilt.setDouble("calangle", m_tiltCalibrationAngle);
  tilt.setDouble("sens", m_tiltSensitivity);
  root.addChild(tilt);

  XmlElement joystick("controljoystick");
  joystick.setBool("floating", m_floatingJoystick);
  joystick.setDouble("joysticksize", m_joystickSize);
  root.addChild(joystick);

  root.setDouble("trackpadsensitivity", m_trackpadSensitivity);

  XmlDocument doc;
  doc.setRoot(root);
  if (!doc.saveFile(path)) {
    logMessage("options.xml could not be saved; the settings stay as they are in memory");
    return false;
  }
  return true;
}

void Options::listSaveFiles() {
  m_saveFiles.clear();
  std::vector<std::string> names;
  Paths::listFiles(Paths::getInstance()->getUserFolder(), names);
  // A name shorter than the compared length yields a shorter substring, which cannot match a
  // full-length prefix. The prefix itself must be exactly m_prefixCompareLength characters long,
  // or no file would match.
  for (const std::string &name : names)
    if (name.substr(0, (size_t)m_prefixCompareLength) == m_saveFilePrefix)
      m_saveFiles.push_back(name);
  m_saveFileCursor = 0;
}

bool Options::hasMoreSaveFiles() const {
  // The cursor is -1 until listSaveFiles has run, so the lower bound makes an unlisted state look
  // like an empty list.
  return m_saveFileCursor >= 0 && m_saveFileCursor < (int)m_saveFiles.size();
}

std::string Options::nextSaveFile() {
  if (!hasMoreSaveFiles())
    return std::string();
  return m_saveFiles[(size_t)m_saveFileCursor++];
}

void Options::applyDisplayChoice() {
  m_splitScreen = m_savedSplitScreen;
  m_splitScreenHorizontal = m_savedSplitScreenHorizontal;
}

// Fills the set in effect and both per-player-count sets alike, so a later switch between one and
// two players keeps the chosen detail level.
void Options::setDetailFlags(bool value) {
  for (int i = 0; i < 3; ++i) {
    m_detailFlags[i] = value;
    m_detailFlagsOnePlayer[i] = value;
    m_detailFlagsTwoPlayers[i] = value;
  }
}

void Options::setHighDetail(bool value) {
  if (value == m_highDetail)
    return;
  m_highDetail = value;
  setDetailFlags(value);
}

void Options::applyDetailFlagsOnePlayer() {
  for (int i = 0; i < 3; ++i)
    m_detailFlags[i] = m_detailFlagsOnePlayer[i];
}

void Options::applyDetailFlagsTwoPlayers() {
  for (int i = 0; i < 3; ++i)
    m_detailFlags[i] = m_detailFlagsTwoPlayers[i];
}

// The default difficulty, 2, gives 250; a number outside 0 to 4, such as -1, gives 200.
double Options::getDifficultyValue() const {
  switch (m_difficulty) {
  case 0:
    return 30.0;
  case 1:
    return 100.0;
  case 2:
    return 250.0;
  case 3:
    return 400.0;
  case 4:
    return 500.0;
  default:
    return 200.0;
  }
}

void Options::setCustomCursor(bool value) {
  // readXML fills this field directly, so loading a file does not touch the system pointer; that
  // takes a call here.
  m_customCursor = value;
  if (value)
    KInput::hidePointer();
  else
    KInput::showPointer();
}

int Options::getEffectiveControlMethod() const {
  // Two players on one level share the mouse and the keyboard.
  const PlayersInPlay *players = PlayersInPlay::get();
  // The stored choice is left alone, so it applies again once fewer than two players are in play.
  // With no PlayersInPlay object the choice is used too.
  if (players && players->getNumPlayers() >= 2)
    return CONTROL_MOUSEKEYBOARD;
  return m_controlMethod;
}

double Options::getMusicVolumeCurved() const { return volumeCurve(m_musicVolume); }

// The 0.7 is applied before the curve, so a full setting of 1.0 gives about 0.55 and settings up
// to roughly 0.042 are silent.
double Options::getEffectVolumeCurved() const { return volumeCurve(m_effectVolume * 0.7); }

void Options::countLevelPlayed() { m_numLevelsPlayed = incrementSaturated(m_numLevelsPlayed); }

// Adds one step per call, so the total is right only when this is called once for each simulation
// step.
void Options::addPlayTime() { m_totalPlayTime += g_stepTime; }

void Options::addInGameTime() { m_totalInGameTime += g_stepTime; }

std::string Options::getWindowTitle() const {
  StringTable *strings = StringTable::getInstance();
  const char *key = strings->hasString("windowtitleasciisafe") ? "windowtitleasciisafe" : "windowtitle";
  return strings->getString(key, "", "", "", "", "");
}

int Options::luaGetWidth(lua_State *L) {
  // As in the other Lua functions here, the returned int is the number of results pushed on the
  // stack.
  lua_pushnumber(L, getInstance()->getWidth());
  return 1;
}

int Options::luaGetHeight(lua_State *L) {
  lua_pushnumber(L, getInstance()->getHeight());
  return 1;
}

int Options::luaGetMusicVolume(lua_State *L) {
  lua_pushnumber(L, getInstance()->getMusicVolume());
  return 1;
}

int Options::luaSetMusicVolume(lua_State *L) {
  double volume = lua_tonumber(L, 1);
  // NaN would pass the clamp below unchanged, so it becomes silence. An argument that is no number
  // also mutes, as lua_tonumber gives 0 for it.
  if (std::isnan(volume))
    volume = 0.0;
  getInstance()->setMusicVolume(volume < 0.0 ? 0.0 : (volume > 1.0 ? 1.0 : volume));
  return 0;
}

int Options::luaGetControlMethod(lua_State *L) {
  // Lua makes its own copy of the string, so the temporary may end with this statement.
  lua_pushstring(L, controlMethodName(getInstance()->getControlMethod()).c_str());
  return 1;
}

int Options::luaGetEffectiveControlMethod(lua_State *L) {
  lua_pushstring(L, controlMethodName(getInstance()->getEffectiveControlMethod()).c_str());
  return 1;
}

int Options::luaSetControlMethod(lua_State *L) {
  const char *name = lua_tostring(L, 1);
  // lua_tostring gives null for a value that is neither string nor number, and a std::string must
  // not be built from null; the empty name then selects the accelerometer.
  getInstance()->setControlMethod(controlMethodFromName(name ? name : ""));
  return 0;
}

int Options::luaGetNumLevelsPlayed(lua_State *L) {
  lua_pushnumber(L, getInstance()->getNumLevelsPlayed());
  return 1;
}

int Options::luaIsSplitScreen(lua_State *L) {
  lua_pushboolean(L, getInstance()->getSplitScreen());
  return 1;
}

int Options::luaIsThreeFingerTapPauseOnlyMode(lua_State *L) {
  int method = getInstance()->getEffectiveControlMethod();
  // Goes by the effective method, so it is false while two players share a level, whatever the
  // stored choice.
  lua_pushboolean(L, method == CONTROL_TOUCH || method == CONTROL_TRACKPAD);
  return 1;
}

int Options::luaGetGraphicsQuality(lua_State *L) {
  // A fixed answer that does not follow the detail or texture settings.
  lua_pushnumber(L, 100);
  return 1;
}

int Options::luaSetBloodOn(lua_State *L) {
  // The blood effect is always on; the argument is taken and ignored.
  (void)lua_toboolean(L, 1);
  return 0;
}

int Options::luaIsIPad(lua_State *L) {
  lua_pushboolean(L, 0);
  return 1;
}

int Options::luaIsIPhone(lua_State *L) {
  lua_pushboolean(L, isIPhoneDevice());
  return 1;
}

int Options::luaIs0_5DeviceByWindowSize(lua_State *L) {
  lua_pushboolean(L, 0);
  return 1;
}

int Options::luaIsInternational(lua_State *L) {
  lua_pushboolean(L, 0);
  return 1;
}
