#include "online/PellamSteamworks.h"

#include "data/DebugLog.h"

namespace PGUI {

namespace {

// The accessors of Steam's interfaces; no client runs on this platform.
bool steamUserStatsAvailable() { return false; }
bool steamUtilsAvailable() { return false; }

} // namespace

PellamSteamworks::PellamSteamworks() {}

PellamSteamworks::~PellamSteamworks() {}

void PellamSteamworks::initUserStats() {
  if (!steamUserStatsAvailable())
    return;
}

void PellamSteamworks::runCallbacks() {}

bool PellamSteamworks::canShowFloatingKeyboard() const { return steamUtilsAvailable(); }

void PellamSteamworks::showFloatingKeyboard(int, int, int, int) {
  if (!canShowFloatingKeyboard()) {
    DebugLog::getInstance()->write("FAILED!!!");
    return;
  }
  m_floatingKeyboardShown = true;
}

} // namespace PGUI
