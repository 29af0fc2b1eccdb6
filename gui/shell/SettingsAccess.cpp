/*
 * Stores one plain pointer; setSettings replaces it without deleting the previous object.
 */
#include "shell/SettingsAccess.h"

namespace PGUI {

namespace {
SettingsAccess *s_settings = nullptr;
}

SettingsAccess *getSettings() { return s_settings; }

void setSettings(SettingsAccess *settings) { s_settings = settings; }

} // namespace PGUI
