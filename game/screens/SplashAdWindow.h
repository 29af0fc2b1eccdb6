#pragma once

#include <string>
#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class Button;
class CanvasScaler;
} // namespace PGUI

// The advert screen, "splashad": the advert that the advert service has
// ready, fitted to the screen over black, with an invisible button over
// each of its areas. A button returns to the main menu or leaves the game
// for the advert's address, which opens once everything has shut down.
class SplashAdWindow : public PGUI::Window, public PGUI::Listener {
public:
  // Clicks and closing wait this long after the window has shown.
  static constexpr double kGuardSeconds = 0.33;

  explicit SplashAdWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~SplashAdWindow() override;

  void onTransitionFinished(bool endsVisible) override;
  void updateSelf() override;
  // Takes every point while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  void draw() override;
  void onKey(PGUI::InputEvent &event) override;
  void onButtonClicked(PGUI::Window *sender) override;

  // Fits the advert's picture to the screen and lays its buttons out;
  // the main menu calls it before it shows the window.
  void buildButtons();
  // Back to the main menu, once the guard time has passed.
  void closeToMenu();
  // Leaves the game for the address, under the same conditions.
  void exitToUrl(const std::string &url);

  const std::vector<PGUI::Button *> &getButtons() const { return m_buttons; }
  float getPictureLeft() const { return m_pictureLeft; }
  float getPictureTop() const { return m_pictureTop; }
  float getPictureRight() const { return m_pictureRight; }
  float getPictureBottom() const { return m_pictureBottom; }
  double getShownSeconds() const { return m_shownSeconds; }

  // The address the player left the game for; the window itself is gone
  // by the time it opens.
  static void setExitUrl(const std::string &url);
  static void clearExitUrl();
  static bool hasExitUrl() { return s_exitToUrl; }
  static const std::string &getPendingExitUrl() { return s_pendingExitUrl; }
  // Logs "URL: " and the address, opens it and waits 2 s; nothing when
  // no advert was chosen.
  static void openChosenAdvert();
  // The browser call and the wait, replaced by tests.
  typedef void (*UrlOpener)(const std::string &url);
  static void setUrlOpener(UrlOpener opener);

private:
  bool mayLeave();

  std::vector<PGUI::Button *> m_buttons;
  float m_pictureWidth = 0, m_pictureHeight = 0;
  float m_pictureLeft = 0, m_pictureTop = 0, m_pictureRight = 0, m_pictureBottom = 0;
  double m_shownSeconds = 0.0;

  static bool s_exitToUrl;
  static std::string s_pendingExitUrl;
  static UrlOpener s_opener;
};
