/*
 * Holds one pointer, null until it is set, so callers check for null.
 */
#include "online/SteamProgressAccess.h"

namespace PGUI {

namespace {
SteamProgressAccess *s_progress = nullptr;
} // namespace

SteamProgressAccess *getSteamProgress() { return s_progress; }

void setSteamProgress(SteamProgressAccess *progress) { s_progress = progress; }

} // namespace PGUI
