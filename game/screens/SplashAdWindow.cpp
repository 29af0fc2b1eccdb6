/*
 * Shows an advert picture with clickable areas and leads the player on to the main menu or out of
 * the game. buildButtons computes the picture's place and the buttons, which draw and
 * onButtonClicked then rely on. Leaving by escape, controller back or a button passes through
 * mayLeave and starts a fade-out; onTransitionFinished does the rest when the fade ends. An
 * address chosen on the way out is kept in static members, so openChosenAdvert can still use it
 * after the window is destroyed.
 */
#include "screens/SplashAdWindow.h"

#include <SDL.h>

#include <algorithm>

#include "KGraphic.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/Utilities.h"
#include "graphics/Shapes.h"
#include "input/ControllerOnMenus.h"
#include "input/InputEvent.h"
#include "online/SplashAds.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "widgets/Button.h"
#include "windows/Transition.h"

namespace {

// Kinds of PGUI::Transition.
const int FADE_OUT = 5;
const int FADE_IN = 6;
const double FADE_SECONDS = 0.25;
const int KEY_ESCAPE = 24;

PGUI::Transition *makeTransition(int kind) {
  PGUI::Transition *t = new PGUI::Transition();
  t->setType(kind);
  t->setDuration(FADE_SECONDS);
  return t;
}

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

} // namespace

SplashAdWindow::SplashAdWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("splashad");
  setAlwaysActive(false);
  setRaiseOnClick(false);
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  Options *options = Options::peekInstance();
  setPixelSize(options ? options->getWidth() : Options::getDesignWidth(),
               options ? options->getHeight() : Options::getDesignHeight());
  setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
}

SplashAdWindow::~SplashAdWindow() {
  // The window owns its buttons; each is taken out of its parent before it is deleted, so no child
  // list keeps a dead pointer.
  for (PGUI::Button *button : m_buttons) {
    if (PGUI::Window *parent = button->getParent())
      parent->removeChild(button);
    delete button;
  }
  m_buttons.clear();
  if (m_parent)
    m_parent->removeChild(this);
}

// The side that limits the picture sets the scale, and 0.98 leaves a thin border. A 1000 by 500
// picture on an 800 by 600 screen is wider in shape than the screen, so the scale is 800 / 1000 *
// 0.98 = 0.784; it becomes 784 by 392, with its left edge at 8 and its top at 104.
void SplashAdWindow::buildButtons() {
  KGraphic *picture = SplashAds::getInstance()->getImage();
  m_pictureWidth = picture ? picture->getWidth() : 0.0f;
  m_pictureHeight = picture ? picture->getHeight() : 0.0f;
  const float W = Manager::exists() ? (float)Manager::getInstance()->getScreenWidth() : (float)getPixelWidth();
  const float H = Manager::exists() ? (float)Manager::getInstance()->getScreenHeight() : (float)getPixelHeight();
  float scale = 0.0f;
  // Without a picture the scale stays 0, which avoids a division by zero; all edges then fall on
  // the screen's centre and the buttons get no size.
  if (m_pictureWidth > 0 && m_pictureHeight > 0)
    scale = m_pictureHeight / m_pictureWidth > H / W ? H / m_pictureHeight : W / m_pictureWidth;
  scale *= 0.98f;
  m_pictureLeft = (W - m_pictureWidth * scale) * 0.5f;
  m_pictureTop = (H - m_pictureHeight * scale) * 0.5f;
  m_pictureRight = m_pictureLeft + m_pictureWidth * scale;
  m_pictureBottom = m_pictureTop + m_pictureHeight * scale;
  m_shownSeconds = 0.0;

  SplashAds *ads = SplashAds::getInstance();
  // Buttons are stored in the service's order, since onButtonClicked uses a button's position in
  // m_buttons as its advert index.
  for (int i = 0; i < ads->getButtonCount(); ++i) {
    const SplashButton *advert = ads->getButton(i);
    // Areas are given in picture pixels and go through the picture's own scale and offset: with
    // the scale 0.784 and left edge 8 above, x1 = 100 lands at 86.4, rounded to 86.
    const float left = advert->x1 * scale + m_pictureLeft, top = advert->y1 * scale + m_pictureTop;
    const float right = advert->x2 * scale + m_pictureLeft, bottom = advert->y2 * scale + m_pictureTop;
    PGUI::Button *button = new PGUI::Button(getCanvasScaler());
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelOffset(roundToInt(left), roundToInt(top));
    button->setPixelSize(roundToInt(right - left), roundToInt(bottom - top));
    button->setAlignment(ALIGN_LEFT, ALIGN_TOP);
    addChild(button);
    button->setListener(this);
    m_buttons.push_back(button);
  }
}

void SplashAdWindow::draw() {
  const double alpha = getEffectiveAlpha();
  const double W = Manager::exists() ? Manager::getInstance()->getScreenWidth() : getPixelWidth();
  const double H = Manager::exists() ? Manager::getInstance()->getScreenHeight() : getPixelHeight();
  Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, W, H, 0, 0, 0, alpha);
  if (KGraphic *picture = SplashAds::getInstance()->getImage()) {
    const float x = (float)getContentLeft(), y = (float)getContentTop();
    picture->blitArbitraryQuad(0, 0, m_pictureWidth, 0, m_pictureWidth, m_pictureHeight, 0, m_pictureHeight,
                               x + m_pictureLeft, y + m_pictureTop, x + m_pictureRight, y + m_pictureTop,
                               x + m_pictureRight, y + m_pictureBottom, x + m_pictureLeft, y + m_pictureBottom);
  }
  // State 2 lightens a button's area and state 1 darkens it; other states draw nothing. Ten
  // centred rectangles, shrinking from full size to 73 percent, give a soft edge: each adds 1.5
  // percent, so with ordinary alpha blending the middle reaches about 14 percent.
  for (PGUI::Button *button : m_buttons) {
    const int state = button->getVisualState();
    if (state != 1 && state != 2)
      continue;
    const double c = state == 2 ? 1.0 : 0.0;
    const double cx = button->getContentLeft() + button->getPixelWidth() * 0.5;
    const double cy = button->getContentTop() + button->getPixelHeight() * 0.5;
    for (int k = 0; k < 10; ++k) {
      const double f = 1.0 - 0.03 * k;
      const double hw = button->getPixelWidth() * f * 0.5, hh = button->getPixelHeight() * f * 0.5;
      Shapes::getInstance()->drawFilledRect(nullptr, cx - hw, cy - hh, cx + hw, cy + hh, c, c, c, 0.015 * alpha);
    }
  }
  PGUI::Window::draw();
}

void SplashAdWindow::updateSelf() {
  PGUI::Window::updateSelf();
  m_shownSeconds += Timer::getInstance()->getStepTime();
  // The back press is consumed even while mayLeave refuses, so it is not acted on later.
  if (PGUI::ControllerOnMenus::getInstance()->consumeUnhandledBack())
    closeToMenu();
}

void SplashAdWindow::onKey(PGUI::InputEvent &event) {
  if (event.kind == PGUI::InputEvent::KEY_DOWN && event.key == KEY_ESCAPE)
    closeToMenu();
  PGUI::Window::onKey(event);
}

void SplashAdWindow::onButtonClicked(PGUI::Window *sender) {
  // Finds the sender by pointer; a sender that is not one of the advert buttons is ignored.
  auto it = std::find(m_buttons.begin(), m_buttons.end(), sender);
  if (it == m_buttons.end())
    return;
  SplashAds *ads = SplashAds::getInstance();
  const SplashButton *advert = ads->getButton((int)(it - m_buttons.begin()));
  if (!advert)
    return;
  if (advert->returnsToMenu == 1) {
    closeToMenu();
  } else if (!ads->isAcceptableLink(advert->url)) {
    // A link the advert host could not vouch for is not opened.
    log("advert link refused: " + advert->url.substr(0, 200));
    closeToMenu();
  } else {
    exitToUrl(advert->url);
  }
}

// Refusing while a transition runs means a second click or key during the fade cannot start
// another exit.
bool SplashAdWindow::mayLeave() { return isVisible() && !getTransition() && m_shownSeconds > kGuardSeconds; }

void SplashAdWindow::closeToMenu() {
  if (!mayLeave())
    return;
  PGUI::Transition *out = makeTransition(FADE_OUT);
  PGUI::Window *menu = Manager::exists() ? Manager::getInstance()->findWindow("mainmenu") : nullptr;
  if (menu) {
    // Chains the two fades: this window goes out in 0.25 s, then the menu comes in for another
    // 0.25 s. With no menu to be found, the window just fades out.
    out->setNext(makeTransition(FADE_IN));
    out->setNextWindow(menu);
    menu->setAlwaysActive(true);
    Manager::getInstance()->bringWindowToFrontByName("mainmenu");
  }
  setTransition(out);
  setAlwaysActive(false);
}

void SplashAdWindow::exitToUrl(const std::string &url) {
  if (!mayLeave())
    return;
  setTransition(makeTransition(FADE_OUT));
  setAlwaysActive(false);
  // Recorded after the mayLeave check, so a click that comes too early leaves no address behind.
  // The game itself quits when the fade-out has finished.
  setExitUrl(url);
}

void SplashAdWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  if (endsVisible) {
    // The guard time starts again when the fade-in ends, so time spent fading in does not count
    // towards it.
    m_shownSeconds = 0.0;
    return;
  }
  // Reached when the window has faded out: the service hears of the close first, then the game
  // quits if an address was chosen.
  SplashAds::getInstance()->onSplashClosed();
  if (s_exitToUrl && Manager::exists())
    Manager::getInstance()->quit();
}

// An active window claims every point, even with input blocked. When it is inactive, blocked input
// lets the point through to others, and otherwise being visible is enough.
bool SplashAdWindow::containsPoint(int x, int y) {
  if (isAlwaysActive())
    return true;
  if (isInputBlocked())
    return false;
  return isVisible() ? true : PGUI::Window::containsPoint(x, y);
}

bool SplashAdWindow::containsPointF(double x, double y) {
  if (isAlwaysActive())
    return true;
  if (isInputBlocked())
    return false;
  return isVisible() ? true : PGUI::Window::containsPointF(x, y);
}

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

// Null restores the browser opener, so s_opener can be called without a check.
void SplashAdWindow::setUrlOpener(UrlOpener opener) { s_opener = opener ? opener : openInBrowser; }

void SplashAdWindow::openChosenAdvert() {
  if (!s_exitToUrl)
    return;
  DebugLog::getInstance()->write("URL: " + s_pendingExitUrl);
  s_opener(s_pendingExitUrl);
}
