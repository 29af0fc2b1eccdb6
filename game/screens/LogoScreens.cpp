/*
 * Plays a fixed list of logos one after another and then hands over to the main menu. Showing the
 * window starts the first logo; updateSelf() steps the current one, and moveOn() unloads it and
 * starts the next, or calls leave() after the last. Keys, clicks and the pad only set a flag,
 * which the next update acts on.
 */
#include "screens/LogoScreens.h"

#include "core/audio/IntroLoop.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "input/Input.h"
#include "input/InputEvent.h"
#include "screens/LogoEntry.h"
#include "shell/Manager.h"
#include "windows/Transition.h"

LogoScreens::LogoScreens(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("logoscreens");
  setAlwaysActive(false);
  setRaiseOnClick(false);
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(800, 600);
  setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  setViewMinX(-400);
  setViewMaxX(400);
  setViewMinY(-300);
  setViewMaxY(300);
  setModal(true);

  std::string graphics = Paths::getInstance()->getGraphicsFolder();
  m_logos.emplace_back(new LogoEntry(graphics, "pellamlogo", true));
  const char *slots[] = {"distributorlogo1/", "distributorlogo2/", "distributorlogo3/"};
  for (const char *slot : slots)
    m_logos.emplace_back(new LogoEntry(graphics + slot, "distributor_logo", false));
}

LogoScreens::~LogoScreens() = default;

bool LogoScreens::moveOn() {
  if (m_current + 1 < (int)m_logos.size()) {
    m_logos[m_current]->unload();
    ++m_current;
    m_logos[m_current]->start();
    return true;
  }
  // On the last logo a running transition may be the one leave() set, so leave() is not called
  // again and the music and fade are not restarted.
  if (getTransition())
    return false;
  leave();
  return true;
}

void LogoScreens::updateSelf() {
  if (PGUI::Input::getInstance()->wasAcceptPressed())
    m_skipRequested = true;
  // The request is cleared only when the step was taken, so a skip that had to wait is tried again
  // in the next update.
  if (m_skipRequested && moveOn())
    m_skipRequested = false;
  // Fetched after the skip, which may have changed m_current.
  LogoEntry *logo = m_logos[m_current].get();
  logo->update();
  if (logo->isFinished())
    moveOn();
  PGUI::Window::updateSelf();
}

void LogoScreens::draw() {
  if (isVisible() && wasVisibleAtLastUpdate())
    m_logos[m_current]->draw();
  PGUI::Window::draw();
}

void LogoScreens::onMouseUpInside(int, int, int) { m_skipRequested = true; }

void LogoScreens::onShown() {
  m_current = 0;
  m_logos[0]->start();
}

void LogoScreens::onHidden() { m_logos[m_current]->unload(); }

void LogoScreens::onKey(PGUI::InputEvent &event) {
  if (event.kind == PGUI::InputEvent::KEY_UP)
    m_skipRequested = true;
}

void LogoScreens::leave() {
  DebugLog::getInstance()->write("Play IntroLoop");
  IntroLoop::getInstance()->play();
  // A zero-length hide comes first and the half-second transition for the menu is chained to it,
  // so this screen has no fade of its own here.
  PGUI::Transition *hide = new PGUI::Transition();
  hide->setType(PGUI::Transition::STILL_HIDE);
  hide->setDuration(0.0);
  PGUI::Transition *fadeIn = new PGUI::Transition();
  fadeIn->setType(PGUI::Transition::OVERLAY_OUT);
  fadeIn->setDuration(0.5);
  hide->setNext(fadeIn);
  hide->setNextWindow(Manager::getInstance()->findWindow("mainmenu"));
  setTransition(hide);
  setAlwaysActive(false);
}
