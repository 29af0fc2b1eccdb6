/*
 * Collects the screen sizes the system reports and keeps two lists, one for windowed and one for
 * fullscreen use. getInstance queries the window on first use and passes the result to
 * createInstance, which can also be given a list directly. addMode filters and merges the reports,
 * and hasMode answers from the finished lists.
 */
#include "core/DisplayModes.h"

#include "core/Options.h"

#include "KWindowSDL.h"

DisplayModes *DisplayModes::s_instance = nullptr;

namespace {

// The lists are built before the game window exists; the desktop queries
// need no window of their own. The stand-in opens nothing and is never deleted.
KWindowSDL *engineWindow() {
  if (KWindowSDL *window = KWindowSDL::getGraphicsWindow())
    return window;
  static KWindowSDL *standIn = new KWindowSDL(false);
  return standIn;
}

// Shared between getInstance and collectMode, as the callback receives nothing but the mode. It is
// cleared before the query and swapped empty afterwards.
std::vector<KDisplayMode> g_reported;

bool collectMode(const KDisplayMode *mode) {
  if (mode)
    g_reported.push_back(*mode);
  return true;
}

} // namespace

DisplayModes::DisplayModes(int desktopWidth, int desktopHeight)
    : m_desktopWidth(desktopWidth), m_desktopHeight(desktopHeight) {}

DisplayModes *DisplayModes::getInstance() {
  if (!s_instance) {
    KWindowSDL *window = engineWindow();
    int width = window->getDesktopWidth();
    int height = window->getDesktopHeight();
    g_reported.clear();
    window->enumerateDisplayModes(collectMode);
    std::vector<KDisplayMode> reported;
    reported.swap(g_reported);
    createInstance(width, height, reported);
  }
  return s_instance;
}

DisplayModes *DisplayModes::createInstance(int desktopWidth, int desktopHeight,
                                           const std::vector<KDisplayMode> &reported) {
  // Replaces an existing instance, so pointers obtained earlier become invalid.
  delete s_instance;
  s_instance = new DisplayModes(desktopWidth, desktopHeight);
  for (const KDisplayMode &mode : reported) {
    s_instance->addMode(s_instance->m_windowedModes, true, mode.width, mode.height, mode.bitsPerPixel);
    s_instance->addMode(s_instance->m_fullscreenModes, false, mode.width, mode.height, mode.bitsPerPixel);
  }
  // Guarantees at least one fullscreen mode; the windowed list may stay empty. A 1366 x 768
  // desktop gets 1024 x 768, while 1280 x 720 is too low and gets 800 x 600.
  if (s_instance->m_fullscreenModes.empty()) {
    DisplayMode fallback;
    bool small = desktopWidth < 1024 || desktopHeight < 768;
    fallback.width = small ? 800 : 1024;
    fallback.height = small ? 600 : 768;
    fallback.has32 = true;
    s_instance->m_fullscreenModes.push_back(fallback);
  }
  return s_instance;
}

void DisplayModes::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void DisplayModes::addMode(std::vector<DisplayMode> &list, bool desktopTest, int width, int height, int depth) {
  // A size reported at both depths becomes one entry with both flags. This search comes before the
  // limit test, so a full list can still gain a depth for a size it already has.
  for (DisplayMode &mode : list) {
    if (mode.width == width && mode.height == height) {
      if (depth == 16)
        mode.has16 = true;
      else if (depth == 32)
        mode.has32 = true;
      return;
    }
  }
  if (depth != 16 && depth != 32)
    return;
  if (!isDisplayModeAllowed(width, height, desktopTest))
    return;
  // Once the list is full, further new sizes are dropped, so the order of the reports decides
  // which ones stay.
  if ((int)list.size() >= MAX_MODES)
    return;
  DisplayMode mode;
  mode.width = width;
  mode.height = height;
  mode.has16 = depth == 16;
  mode.has32 = depth == 32;
  list.push_back(mode);
}

bool DisplayModes::hasMode(int width, int height, int depth, bool windowed) const {
  // A depth of -1 asks for the size at either depth. Listed entries have at least one depth flag,
  // so for them that answer is true.
  if (depth != -1 && depth != 16 && depth != 32)
    return false;
  const std::vector<DisplayMode> &list = windowed ? m_windowedModes : m_fullscreenModes;
  for (const DisplayMode &mode : list) {
    if (mode.width != width || mode.height != height)
      continue;
    if (depth == -1)
      return mode.has16 || mode.has32;
    return depth == 16 ? mode.has16 : mode.has32;
  }
  return false;
}
