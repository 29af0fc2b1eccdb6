#pragma once

#include "core/DisplayMode.h"

#include "KEvent.h"

#include <vector>

// The screen modes the program offers, one list for full screen and one for
// a window, each in the order the display reported them. Built once from the
// desktop display; a display change during the run is not seen.
class DisplayModes {
public:
  static const int MAX_MODES = 100;

  // Built on first use from the engine window's desktop and mode list.
  static DisplayModes *getInstance();
  // Builds the list from a given desktop and mode report instead.
  static DisplayModes *createInstance(int desktopWidth, int desktopHeight, const std::vector<KDisplayMode> &reported);
  static void deleteInstance();

  // Depth 16 or 32 needs that depth, -1 takes either; any other depth is
  // never offered.
  bool hasMode(int width, int height, int depth, bool windowed) const;

  int getDesktopWidth() const { return m_desktopWidth; }
  int getDesktopHeight() const { return m_desktopHeight; }
  const std::vector<DisplayMode> &getFullscreenModes() const { return m_fullscreenModes; }
  const std::vector<DisplayMode> &getWindowedModes() const { return m_windowedModes; }

private:
  DisplayModes(int desktopWidth, int desktopHeight);
  DisplayModes(const DisplayModes &) = delete;
  DisplayModes &operator=(const DisplayModes &) = delete;

  void addMode(std::vector<DisplayMode> &list, bool desktopTest, int width, int height, int depth);

  static DisplayModes *s_instance;

  int m_desktopWidth;
  int m_desktopHeight;
  std::vector<DisplayMode> m_fullscreenModes;
  std::vector<DisplayMode> m_windowedModes;
};
