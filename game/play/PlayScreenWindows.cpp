/*
 * Holds one pointer to the installed windows; a later install replaces it, and remove then ignores
 * the earlier one.
 */
#include "play/PlayScreenWindows.h"

PlayScreenWindows *PlayScreenWindows::s_windows = nullptr;

PlayScreenWindows *PlayScreenWindows::get() { return s_windows; }

void PlayScreenWindows::install(PlayScreenWindows *windows) { s_windows = windows; }

void PlayScreenWindows::remove(PlayScreenWindows *windows) {
  if (s_windows == windows)
    s_windows = nullptr;
}
