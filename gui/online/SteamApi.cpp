/*
 * Keeps one started flag; a start sets it, yet still answers false.
 */
#include "online/SteamApi.h"

namespace PGUI {

namespace {
bool s_started = false;
} // namespace

bool steamApiInit() {
  s_started = true;
  return false;
}

void steamApiShutdown() { s_started = false; }

bool isSteamApiStarted() { return s_started; }

} // namespace PGUI
