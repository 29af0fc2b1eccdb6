#include "screens/SplashAdWindow.h"

#include <SDL.h>

#include "core/Options.h"
#include "data/DebugLog.h"
#include "screens/ModalHitTest.h"

SplashAdWindow::SplashAdWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("splashad");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(Options::getDesignWidth(), Options::getDesignHeight());
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
  setRaiseOnClick(false);
}

SplashAdWindow::~SplashAdWindow() = default;

bool SplashAdWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool SplashAdWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

namespace {

void openInBrowser(const std::string &url) {
  SDL_OpenURL(url.c_str());
  SDL_Delay(2000);
}

} // namespace

bool SplashAdWindow::s_exitToUrl = false;
std::string SplashAdWindow::s_pendingExitUrl;
SplashAdWindow::UrlOpener SplashAdWindow::s_opener = openInBrowser;

void SplashAdWindow::setExitUrl(const std::string &url) {
  s_exitToUrl = true;
  s_pendingExitUrl = url;
}

void SplashAdWindow::clearExitUrl() {
  s_exitToUrl = false;
  s_pendingExitUrl.clear();
}

void SplashAdWindow::setUrlOpener(UrlOpener opener) { s_opener = opener ? opener : openInBrowser; }

void SplashAdWindow::openChosenAdvert() {
  if (!s_exitToUrl)
    return;
  DebugLog::getInstance()->write("URL: " + s_pendingExitUrl);
  s_opener(s_pendingExitUrl);
}
