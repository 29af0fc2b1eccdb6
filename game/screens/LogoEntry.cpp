/*
 * Runs one timed picture. start() loads it and zeroes the clock, update() turns the elapsed time
 * into an opacity, and draw() paints the picture at full strength under a black cover that
 * supplies the fade. isFinished() tells the owner when to go on; after unload() it answers true,
 * since no picture is held.
 */
#include "screens/LogoEntry.h"

#include <algorithm>
#include <cmath>

#include "core/audio/IntroLoop.h"
#include "data/DebugLog.h"
#include "graphics/Shapes.h"
#include "pictures/TiledPicture.h"
#include "shell/Manager.h"
#include "shell/SettingsAccess.h"
#include "shell/Timer.h"

LogoEntry::LogoEntry(std::string folder, std::string name, bool playsMenuMusic, double fadeIn, double hold,
                     double fadeOut)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_fadeIn(fadeIn), m_hold(hold), m_fadeOut(fadeOut),
      m_playsMenuMusic(playsMenuMusic) {}

LogoEntry::~LogoEntry() { unload(); }

void LogoEntry::start() {
  if (!m_name.empty() && !m_picture) {
    m_picture = new TiledPicture();
    // Decoded while the start-up ends and the first frame waits its turn.
    m_picture->load(m_folder, m_name, true);
    // A failed load drops the picture, so isFinished() is true at once and the screen does not
    // stay black for the full time.
    if (!m_picture->isLoaded())
      unload();
  }
  m_elapsed = 0.0;
  if (m_playsMenuMusic) {
    DebugLog::getInstance()->write("Play IntroLoop");
    IntroLoop::getInstance()->play();
  }
}

void LogoEntry::unload() {
  delete m_picture;
  m_picture = nullptr;
}

void LogoEntry::update() { update(Timer::getInstance()->getStepTime()); }

void LogoEntry::update(double step) {
  m_elapsed += step;
  double t = m_elapsed;
  double alpha;
  // With fades of 0.5 and a hold of 3, t = 0.25 gives 0.5, t = 2 gives 1 and t = 3.75 gives (4 -
  // 3.75) / 0.5 = 0.5. A fade of zero length fails its own test, so it is not divided by.
  if (t < m_fadeIn)
    alpha = t / m_fadeIn;
  else if (t < m_fadeIn + m_hold)
    alpha = 1.0;
  else if (t < m_fadeIn + m_hold + m_fadeOut)
    alpha = (m_fadeIn + m_hold + m_fadeOut - t) / m_fadeOut;
  else
    alpha = 0.0;
  m_alpha = std::min(1.0, std::max(0.0, alpha));
}

bool LogoEntry::isFinished() const {
  if (!m_picture)
    return true;
  return m_elapsed >= m_fadeIn + m_hold + m_fadeOut;
}

void LogoEntry::placePicture(int w, int h, int sw, int sh, int &x, int &y, int &drawnW, int &drawnH) {
  drawnW = w;
  drawnH = h;
  // Only the height is tested: 1000 by 1200 in a window of 800 by 600 has scale 0.5 and lands as
  // 500 by 600 at (150, 0).
  if (h > sh) {
    double scale = (double)sh / h;
    drawnW = (int)std::ceil(w * scale);
    drawnH = (int)std::ceil(h * scale);
  }
  x = (sw - drawnW) / 2;
  y = (sh - drawnH) / 2;
}

void LogoEntry::draw() {
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  int width = settings ? settings->getWidth() : 0;
  int height = settings ? settings->getHeight() : 0;
  Shapes *shapes = Shapes::getInstance();
  shapes->drawFilledRect(nullptr, 0, 0, width, height, 0, 0, 0, 1);
  Manager *manager = Manager::exists() ? Manager::getInstance() : nullptr;
  if (m_picture && manager) {
    int x, y, w, h;
    int pw = m_picture->getWidth(), ph = m_picture->getHeight();
    placePicture(pw, ph, manager->getScreenWidth(), manager->getScreenHeight(), x, y, w, h);
    if (w != pw || h != ph)
      m_picture->drawScaled(x, y, w, h, 1.0f);
    else
      m_picture->draw(x, y, 1.0f);
  }
  shapes->drawFilledRect(nullptr, 0, 0, width, height, 0, 0, 0, 1.0 - m_alpha);
}
