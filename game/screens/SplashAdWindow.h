#pragma once

#include <string>

#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// The advert screen, "splashad": shows the advert that the advert service
// has ready. Leaving the game through an advert opens its address once
// everything else has shut down.
class SplashAdWindow : public PGUI::Window {
public:
  explicit SplashAdWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~SplashAdWindow() override;

  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;

  // Lays the advert's buttons out before the window shows.
  void buildButtons() { ++m_buildCount; }
  int getBuildCount() const { return m_buildCount; }

  // The address the player left the game for; the window itself is gone
  // by the time it opens.
  static void setExitUrl(const std::string &url);
  static void clearExitUrl();
  static bool hasExitUrl() { return s_exitToUrl; }
  // Logs "URL: " and the address, opens it and waits 2 s; nothing when
  // no advert was chosen.
  static void openChosenAdvert();
  // The browser call and the wait, replaced by tests.
  typedef void (*UrlOpener)(const std::string &url);
  static void setUrlOpener(UrlOpener opener);

private:
  int m_buildCount = 0;

  static bool s_exitToUrl;
  static std::string s_pendingExitUrl;
  static UrlOpener s_opener;
};
