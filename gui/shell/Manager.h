#pragma once

#include <list>
#include <string>

class FrameRateCounter;
class KGraphic;
class KWindow;
class MouseCursor;
class ParticleEngine;

namespace PGUI {
class CanvasScaler;
class ConsolePrompt;
class Label;
class PellamSteamworks;
class TextBox;
class TextButton;
class Tooltip;
class Transition;
class Window;
} // namespace PGUI

// The application object: owns the root window under which every screen
// and widget lives, the shared services every screen uses (tooltip,
// particle engines, mouse cursor, frame-rate counters, the Steam wrapper)
// and runs the per-frame update and draw. Screens find each other through
// it by lower-case window name.
//
// Beside the object the class keeps data that exists before and after it:
// the engine window, the display metrics and insets, the dim colour and
// the start-up loading bar.
class Manager {
public:
  // Lifetime.
  static Manager *getInstance();
  static bool exists() { return s_instance != nullptr; }
  // Off-screen measuring hides the game's cursor so it never lands in the
  // picture; nothing happens without a manager or a cursor.
  static void setCursorVisible(bool visible);
  static void deleteInstance();
  static void createEngineWindow();
  static void deleteEngineWindow();
  static KWindow *getEngineWindow() { return s_engineWindow; }

  void readWindowSettings();

  // Whether the game window with its renderer was made (after the retry).
  bool hasGameWindow() const { return m_gameWindowCreated; }

  // The window tree.
  PGUI::Window *getRoot() const { return m_root; }
  void addWindow(PGUI::Window *window);
  PGUI::Window *findWindow(std::string name);
  void bringWindowToFront(PGUI::Window *window);
  void bringWindowToFrontByName(std::string name);
  // Takes ownership of the transition until the next update hands it over.
  void queueTransition(PGUI::Transition *transition, PGUI::Window *window);
  size_t getQueuedTransitionCount() const { return m_queuedTransitions.size(); }
  // Takes ownership; deletes the window once the tree's update is over
  // (PGUI::Window::deleteLater). Asking twice deletes it once.
  void deleteWindowLater(PGUI::Window *window);
  // A window being deleted: drops its queued transitions (a chain on them
  // goes on as when a transition is replaced) and its pending deletion.
  void forgetWindow(PGUI::Window *window);
  // Drops what is queued for the window, chains and all: nothing of it is
  // handed over.
  void dropQueuedTransitionsFor(PGUI::Window *window);
  void cacheMainWindows();
  PGUI::Window *getGameWindow() const { return m_gameWindow; }
  PGUI::Window *getLogoScreens() const { return m_logoScreens; }
  PGUI::Window *getOptionsWindow() const { return m_optionsWindow; }
  int screenToViewX(int x);
  int screenToViewY(int y);

  // Shared members.
  KWindow *getWindow() const { return m_window; }
  int getMouseX() const { return m_mouseX; }
  int getMouseY() const { return m_mouseY; }
  PGUI::PellamSteamworks *getSteamworks() const { return m_steamworks; }
  MouseCursor *getMouseCursor() const { return m_mouseCursor; }
  PGUI::Tooltip *getTooltip() const { return m_tooltip; }
  ParticleEngine *getParticleEngine() const { return m_particleEngine; }
  ParticleEngine *getAdditiveParticleEngine() const { return m_additiveParticleEngine; }
  int getScreenWidth() const { return m_width; }
  int getScreenHeight() const { return m_height; }
  int getDepth() const { return m_depth; }
  bool getVsync() const { return m_vsync; }
  bool isWindowed() const { return m_windowed; }
  const std::string &getTitle() const { return m_title; }
  bool isApplicationActive() const { return m_applicationActive; }
  bool areEventsBlocked() const { return m_eventsBlocked; }
  int getDialogDragBandHeight() const { return m_dialogDragBandHeight; }
  const FrameRateCounter *getUpdateFrameRateCounter() const { return m_updateFrameRateCounter; }
  const FrameRateCounter *getDrawFrameRateCounter() const { return m_drawFrameRateCounter; }

  // The Lua console; closing it saves its history.
  PGUI::ConsolePrompt *getConsolePrompt() const { return m_consolePrompt; }
  bool isConsoleVisible() const;
  void setConsoleVisible(bool visible);

  // The frame-rate labels: hidden at start; showing them shows both.
  void toggleFrameRateLabels();
  bool isUpdateFrameRateLabelVisible() const;
  bool isDrawFrameRateLabelVisible() const;
  std::string getUpdateFrameRateText() const;
  std::string getDrawFrameRateText() const;
  PGUI::Label *getUpdateFrameRateLabel() const { return m_updateFrameRateLabel; }
  PGUI::Label *getDrawFrameRateLabel() const { return m_drawFrameRateLabel; }
  // The debug text: the box is shown exactly while it holds text.
  void setDebugInfoText(std::string text);
  bool isDebugInfoVisible() const;
  PGUI::TextBox *getDebugInfoBox() const { return m_debugInfoBox; }
  // The OK, Yes and No buttons the game's dialogs share; hidden until used.
  PGUI::TextButton *getOkButton() const { return m_okButton; }
  PGUI::TextButton *getYesButton() const { return m_yesButton; }
  PGUI::TextButton *getNoButton() const { return m_noButton; }

  // Application control.
  void quit();
  // True while no manager exists.
  static bool isWindowFocused();
  void openMoreGamesPage();

  // Per-frame work.
  void update();
  void draw();
  void requestBackgroundFill();
  bool isBackgroundFillRequested() const { return m_fillRequested; }
  // The play screen says so from its frame of play; the mark lasts one
  // update and is then read as the last frame's.
  void markGameplayFrame() { m_gameplayFrame = true; }
  bool wasGameplayFrame() const { return m_previousGameplayFrame; }
  // One more step of the start-up loading bar, drawn and presented at once.
  static void drawLoadingBar();
  static int getLoadingBarStep() { return s_loadingBarStep; }
  static bool isLoadingBarStopped() { return s_loadingBarStopped; }
  // The preview bars of a developer preview mode (0 draws nothing).
  static void drawPreviewBars(int mode, int width, int height);
  // The inner corner and the bar opacity of a preview mode; false for mode 0
  // (and any value outside 1..8), which draws nothing.
  static bool getPreviewRect(int mode, int width, int height, int &x1, int &y1, double &alpha);

  // Display metrics.
  static void setScreenMetrics(int a, int b, int pixelsPerInch);
  static double getScreenInches();
  static double getScreenDiagonalInches();
  static float computeUiScale();
  static float getUiScale() { return s_uiScale; }
  static float getTouchButtonScale() { return 1.3f; }
  static void setScreenInsets(int left, int top, int right, int bottom);
  static int getScreenInsetLeft() { return s_insetLeft; }
  static int getScreenInsetTop() { return s_insetTop; }
  static int getScreenInsetRight() { return s_insetRight; }
  static int getScreenInsetBottom() { return s_insetBottom; }
  static int getLeftMargin(PGUI::CanvasScaler *scaler);
  static int getRightMargin(PGUI::CanvasScaler *scaler);
  static int getTopMargin(PGUI::CanvasScaler *scaler);
  static double getDimRed() { return s_dimRed; }
  static double getDimGreen() { return s_dimGreen; }
  static double getDimBlue() { return s_dimBlue; }

private:
  Manager();
  ~Manager();
  Manager(const Manager &) = delete;
  Manager &operator=(const Manager &) = delete;

  bool createGameWindow();
  bool isAnyScreenShown() const;
  void runPendingDeletes();
  void routeMouse();
  void updateFrameRateLabels();

  static Manager *s_instance;
  static KWindow *s_engineWindow;
  static int s_longerSide, s_shorterSide, s_pixelsPerInch;
  static double s_meanSide;
  static float s_uiScale;
  static int s_insetLeft, s_insetTop, s_insetRight, s_insetBottom;
  static double s_dimRed, s_dimGreen, s_dimBlue;
  static int s_loadingBarStep;
  static bool s_loadingBarStopped;
  static KGraphic *s_loadingBarPicture;
  static int s_firstRunFrameCounter;

  KWindow *m_window = nullptr;
  PGUI::Window *m_root = nullptr;
  PGUI::Window *m_gameWindow = nullptr;
  PGUI::Window *m_logoScreens = nullptr;
  PGUI::Window *m_optionsWindow = nullptr;
  int m_previousMouseX = 0, m_previousMouseY = 0, m_mouseX = 0, m_mouseY = 0;
  bool m_previousLeftButton = false, m_leftButton = false;
  int m_width = 0, m_height = 0, m_depth = -1;
  bool m_vsync = false, m_windowed = true;
  std::string m_title;
  bool m_fillRequested = false;
  bool m_gameplayFrame = false;
  bool m_previousGameplayFrame = false;
  double m_fillColour[3] = {0.0, 0.0, 0.0};
  bool m_eventsBlocked = false;
  bool m_applicationActive = false;
  bool m_gameWindowCreated = false;
  PGUI::Label *m_updateFrameRateLabel = nullptr;
  PGUI::Label *m_drawFrameRateLabel = nullptr;
  PGUI::TextBox *m_debugInfoBox = nullptr;
  PGUI::TextButton *m_okButton = nullptr;
  PGUI::TextButton *m_yesButton = nullptr;
  PGUI::TextButton *m_noButton = nullptr;
  MouseCursor *m_mouseCursor = nullptr;
  FrameRateCounter *m_updateFrameRateCounter = nullptr;
  FrameRateCounter *m_drawFrameRateCounter = nullptr;
  PGUI::PellamSteamworks *m_steamworks = nullptr;
  PGUI::Tooltip *m_tooltip = nullptr;
  ParticleEngine *m_particleEngine = nullptr;
  ParticleEngine *m_additiveParticleEngine = nullptr;
  PGUI::ConsolePrompt *m_consolePrompt = nullptr;
  std::list<PGUI::Transition *> m_queuedTransitions;
  std::list<PGUI::Window *> m_queuedTransitionWindows;
  std::list<PGUI::Window *> m_pendingDeletes;
  int m_dialogDragBandHeight = 30;
};
