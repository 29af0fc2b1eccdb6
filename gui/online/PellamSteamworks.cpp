#include "online/PellamSteamworks.h"

#include "data/DebugLog.h"

namespace PGUI {

namespace {

// The accessors of Steam's interfaces; no client runs on this platform.
bool steamUserStatsAvailable() { return false; }
bool steamUtilsAvailable() { return false; }

} // namespace

int PellamSteamworks::s_beaverBiteRequests = 0;
bool PellamSteamworks::s_beaverBiteUnlocked = false;

PellamSteamworks::PellamSteamworks() {}

PellamSteamworks::~PellamSteamworks() {}

void PellamSteamworks::initUserStats() {
  if (!steamUserStatsAvailable())
    return;
}

void PellamSteamworks::runCallbacks() {}

bool PellamSteamworks::canShowFloatingKeyboard() const { return steamUtilsAvailable(); }

bool PellamSteamworks::consumeKeyboardDismissed() { return false; }

void PellamSteamworks::showFloatingKeyboard(int, int, int, int) {
  if (!canShowFloatingKeyboard()) {
    DebugLog::getInstance()->write("FAILED!!!");
    return;
  }
  m_floatingKeyboardShown = true;
}

void PellamSteamworks::unlockBeaverBite() {
  ++s_beaverBiteRequests;
  if (s_beaverBiteUnlocked)
    return;
  s_beaverBiteUnlocked = true;
  // A store client would be told here; this platform has none.
  if (!steamUserStatsAvailable())
    return;
}

void PellamSteamworks::resetBeaverBite() {
  s_beaverBiteRequests = 0;
  s_beaverBiteUnlocked = false;
}

} // namespace PGUI
