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

PellamSteamworks *PellamSteamworks::s_current = nullptr;

PellamSteamworks::PellamSteamworks() { s_current = this; }

PellamSteamworks::~PellamSteamworks() {
  if (s_current == this)
    s_current = nullptr;
}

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

void PellamSteamworks::unlockBeaverBite() {
  ++s_beaverBiteRequests;
  s_beaverBiteUnlocked = true;
  if (s_current)
    s_current->grantBeaverBite();
}

void PellamSteamworks::grantBeaverBite() {
  if (m_beaverBiteReported)
    return;
  m_beaverBiteReported = true;
  setAchievement("beaverbite", true);
}

void PellamSteamworks::setAchievement(const std::string &, bool) {
  // A store client would be told here; this platform has none.
  if (!steamUserStatsAvailable())
    return;
}

void PellamSteamworks::resetBeaverBite() {
  s_beaverBiteRequests = 0;
  s_beaverBiteUnlocked = false;
}

} // namespace PGUI
