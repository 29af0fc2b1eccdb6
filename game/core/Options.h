#pragma once

#include <string>
#include <vector>

struct lua_State;

// Control methods; controlMethodName gives their names in options.xml.
enum ControlMethod {
  CONTROL_MOUSEKEYBOARD = 0,
  CONTROL_ACCELEROMETER = 1,
  CONTROL_TOUCH = 2,
  CONTROL_JOYSTICK = 3,
  CONTROL_PHYSICALJOYSTICK = 4,
  CONTROL_THRUST = 5,
  CONTROL_SLIDE = 6,
  CONTROL_TRACKPAD = 7,
  CONTROL_NONE = 8
};

// "mousekeyboard" .. "none"; an unknown number is "accelerometer".
std::string controlMethodName(int method);
// Exact, case-sensitive match against the names of 0..8; 1 when none matches.
int controlMethodFromName(const std::string &name);

// Linear volume to mixing loudness: 0 up to 0.03, 1 from 0.99, x^1.6666 between.
double volumeCurve(double x);
// The music setting through the curve; full before the settings exist.
double musicSettingCurved();
float volumeCurveF(float x);

// Sizes from 800 x 600 to 4096 x 2160; for full screen the desktop must also
// hold the window and 30 pixels more of height.
bool isDisplayModeAllowed(int width, int height, bool fullscreen);

// This platform has no phone devices.
bool isIPhoneDevice();

// The game's settings, kept in the user folder's options.xml. Display
// values come in two sets: the one in effect now and the saved choice of the
// display dialog, which is what the file holds and takes effect at the next
// start.
class Options {
public:
  static Options *getInstance();
  // The settings when they exist; never creates them.
  static Options *peekInstance() { return s_instance; }
  // Does not write the file; the shutdown writes it first.
  static void deleteInstance();

  // True when options.xml was read (also when it has no root element). A
  // file that does not parse is moved aside to options.xml.bad so the
  // defaults written in its place never destroy it; one that cannot be
  // opened is left in place and not written this run.
  bool readXML();
  // Replaces options.xml through a temporary file; false, with a log line,
  // when the save failed.
  bool writeXML();
  // Picks a mode this desktop offers and makes it the saved choice too.
  void setDefaultDisplayMode();

  // Save files: every user-folder file whose name begins with the prefix.
  std::string getSaveFilePrefix() const { return m_saveFilePrefix; }
  void listSaveFiles();
  bool hasMoreSaveFiles() const;
  // The name at the cursor, then the cursor moves on; empty past the end.
  std::string nextSaveFile();

  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }
  bool getVsync() const { return m_vsync; }
  bool getWindowed() const { return m_windowed; }
  void setWindowed(bool value) { m_windowed = value; }
  // -1 when windowed.
  int getFullscreenDepth() const { return m_windowed ? -1 : m_depth; }

  int getSavedWidth() const { return m_savedWidth; }
  int getSavedHeight() const { return m_savedHeight; }
  int getSavedDepth() const { return m_savedDepth; }
  bool getSavedVsync() const { return m_savedVsync; }
  bool getSavedWindowed() const { return m_savedWindowed; }
  void setSavedWidth(int value) { m_savedWidth = value; }
  void setSavedHeight(int value) { m_savedHeight = value; }
  void setSavedDepth(int value) { m_savedDepth = value; }
  void setSavedVsync(bool value) { m_savedVsync = value; }
  void setSavedWindowed(bool value) { m_savedWindowed = value; }

  int getActiveWidth() const { return m_activeWidth; }
  int getActiveHeight() const { return m_activeHeight; }
  void setActiveWidth(int value) { m_activeWidth = value; }
  void setActiveHeight(int value) { m_activeHeight = value; }

  // The design canvas of the screens and font sizes.
  static int getDesignWidth() { return 1920; }
  static int getDesignHeight() { return 1080; }
  bool isScreenRotated() const { return false; }

  bool getSplitScreen() const { return m_splitScreen; }
  bool isSplitScreenVertical() const { return !m_splitScreenHorizontal; }
  bool getSavedSplitScreen() const { return m_savedSplitScreen; }
  void setSavedSplitScreen(bool value) { m_savedSplitScreen = value; }
  bool getSavedSplitScreenHorizontal() const { return m_savedSplitScreenHorizontal; }
  void setSavedSplitScreenHorizontal(bool value) { m_savedSplitScreenHorizontal = value; }
  // The split-screen choice takes effect at a level load.
  void applyDisplayChoice();

  bool getHighResTextures() const { return m_highResTextures; }
  bool getSavedHighResTextures() const { return m_savedHighResTextures; }
  void setSavedHighResTextures(bool value) { m_savedHighResTextures = value; }
  int getTextureLevel() const { return m_highResTextures ? 2 : 0; }

  bool getHighDetail() const { return m_highDetail; }
  // A changed value also sets every detail flag; an equal one changes nothing.
  void setHighDetail(bool value);
  bool getDetailFlag0() const { return m_detailFlags[0]; }
  bool getDetailFlag1() const { return m_detailFlags[1]; }
  bool getDetailFlag2() const { return m_detailFlags[2]; }
  void applyDetailFlagsOnePlayer();
  void applyDetailFlagsTwoPlayers();

  bool getShowPoints() const { return m_showPoints; }
  void setShowPoints(bool value) { m_showPoints = value; }
  int getDifficulty() const { return m_difficulty; }
  void setDifficulty(int value) { m_difficulty = value; }
  // Points scale of the difficulty.
  double getDifficultyValue() const;
  bool getCustomCursor() const { return m_customCursor; }
  // Also hides the system cursor (true) or shows it (false).
  void setCustomCursor(bool value);
  bool getPlayedCredits() const { return m_playedCredits; }
  void setPlayedCredits(bool value) { m_playedCredits = value; }
  bool getProbablyTablet() const { return m_probablyTablet; }
  void setProbablyTablet(bool value) { m_probablyTablet = value; }
  bool getAllowAttractToEdible() const { return m_allowAttractToEdible; }
  void setAllowAttractToEdible(bool value) { m_allowAttractToEdible = value; }
  bool getJoystickOnNew2() const { return m_joystickOnNew2; }
  bool getBloodOn() const { return m_blood; }
  double getSensitivity() const { return m_sensitivity; }
  void setSensitivity(double value) { m_sensitivity = value; }
  double getTrackpadSensitivity() const { return m_trackpadSensitivity; }
  int getControlMethod() const { return m_controlMethod; }
  void setControlMethod(int value) { m_controlMethod = value; }
  // Mouse and keyboard while two players share a level, else the choice.
  int getEffectiveControlMethod() const;
  int getPlayer1Control() const { return m_player1Control; }
  int getPlayer2Control() const { return m_player2Control; }
  void setPlayer1Control(int control) { m_player1Control = control; }
  void setPlayer2Control(int control) { m_player2Control = control; }
  int getNumPlayers() const { return m_numPlayers; }
  void setNumPlayers(int value) { m_numPlayers = value; }

  double getMusicVolume() const { return m_musicVolume; }
  void setMusicVolume(double value) { m_musicVolume = value; }
  double getEffectVolume() const { return m_effectVolume; }
  void setEffectVolume(double value) { m_effectVolume = value; }
  double getMusicVolumeCurved() const;
  double getEffectVolumeCurved() const;

  int getNumRuns() const { return m_numRuns; }
  // The same counter; below 2 on the first run.
  int getRunCount() const { return m_numRuns; }
  int getNumLevelsPlayed() const { return m_numLevelsPlayed; }
  void countLevelPlayed();
  // Both add the game clock's current simulation step.
  void addPlayTime();
  void addInGameTime();
  double getTotalPlayTime() const { return m_totalPlayTime; }
  double getTotalInGameTime() const { return m_totalInGameTime; }
  std::string getBuildTag() const { return m_buildTag; }
  // The string table's ASCII-safe title when it has one, else its title.
  std::string getWindowTitle() const;

  // The access text the script host's website check posts; options.xml's
  // "websiterequest" may replace it.
  std::string getWebsiteRequestText() const { return m_websiteRequestText; }
  static const char *defaultWebsiteRequestText() { return "munchoraclient@pellamgameshub"; }
  // The advert server's base address and the first-run report address:
  // empty unless options.xml names them ("advertbaseurl", "firstrunreporturl").
  const std::string &getAdvertBaseUrl() const { return m_advertBaseUrl; }
  const std::string &getFirstRunReportUrl() const { return m_firstRunReportUrl; }

  // Lua globals, registered by the script host with the settings as receiver.
  static int luaGetWidth(lua_State *L);
  static int luaGetHeight(lua_State *L);
  static int luaGetMusicVolume(lua_State *L);
  static int luaSetMusicVolume(lua_State *L);
  static int luaGetControlMethod(lua_State *L);
  static int luaGetEffectiveControlMethod(lua_State *L);
  static int luaSetControlMethod(lua_State *L);
  static int luaGetNumLevelsPlayed(lua_State *L);
  static int luaIsSplitScreen(lua_State *L);
  static int luaIsThreeFingerTapPauseOnlyMode(lua_State *L);
  static int luaGetGraphicsQuality(lua_State *L);
  static int luaSetBloodOn(lua_State *L);
  static int luaIsIPad(lua_State *L);
  static int luaIsIPhone(lua_State *L);
  static int luaIs0_5DeviceByWindowSize(lua_State *L);
  static int luaIsInternational(lua_State *L);

private:
  Options();
  Options(const Options &) = delete;
  Options &operator=(const Options &) = delete;

  std::string filePath() const;
  void setDetailFlags(bool value);
  bool tryDisplayMode(int width, int height);

  static Options *s_instance;

  std::string m_fileName;
  int m_width;
  int m_height;
  int m_depth = 32;
  bool m_vsync = true;
  bool m_windowed = false;
  int m_desktopWidth = 0;
  int m_desktopHeight = 0;
  int m_savedWidth = 0;
  int m_savedHeight = 0;
  int m_savedDepth = 32;
  bool m_savedVsync = true;
  bool m_savedWindowed = false;
  bool m_splitScreen = false;
  bool m_savedSplitScreen = false;
  bool m_splitScreenHorizontal = false;
  bool m_savedSplitScreenHorizontal = false;
  bool m_highResTextures = false;
  bool m_savedHighResTextures = false;
  int m_numRuns = 0;
  int m_numLevelsPlayed = 0;
  bool m_shownUnlockedBonus = false;
  int m_numThreeFing = 0;
  double m_totalPlayTime = 0.0;
  double m_totalInGameTime = 0.0;
  int m_activeWidth = 0;
  int m_activeHeight = 0;
  std::string m_saveFilePrefix;
  int m_prefixDigits = 5;
  int m_prefixCompareLength = 5;
  std::string m_buildTag;
  std::string m_websiteRequestText = defaultWebsiteRequestText();
  std::string m_advertBaseUrl;
  std::string m_firstRunReportUrl;
  double m_sensitivity = 0.5;
  double m_musicVolume = 0.7;
  double m_effectVolume = 0.7;
  bool m_joystickOnNew2 = true;
  bool m_blood = true;
  bool m_allowAttractToEdible = true;
  int m_player1Control = 1;
  int m_player2Control = 4;
  bool m_highDetail = true;
  bool m_showPoints = false;
  int m_difficulty = 2;
  bool m_customCursor = true;
  bool m_playedCredits = false;
  int m_numPlayers = 1;
  bool m_detailFlags[3] = {true, true, true};
  bool m_detailFlagsOnePlayer[3] = {true, true, true};
  bool m_detailFlagsTwoPlayers[3] = {true, true, true};
  int m_saveFileCursor = -1;
  std::vector<std::string> m_saveFiles;
  int m_controlMethod = CONTROL_MOUSEKEYBOARD;
  double m_tiltCalibrationAngle = 35.0;
  double m_tiltSensitivity = 0.271;
  double m_joystickSize = 0.5;
  bool m_floatingJoystick = true;
  double m_trackpadSensitivity = 0.25;
  int m_defaultControlMethod = CONTROL_NONE;
  bool m_probablyTablet = false;
  // Set when options.xml could not be opened, or could not be read nor moved
  // aside: it is then left alone rather than replaced.
  bool m_keepUnreadableFile = false;
};
