/*
 * Forwards calls to the single Options object and keeps no values in these methods, so a change
 * made through either class shows in both. The first call that needs the object creates it, which
 * reads options.xml and tries to write it back.
 */
#include "core/OptionsSettings.h"

#include "core/Options.h"

namespace {
// Looked up on each call instead of being stored, so no stale pointer remains after
// deleteInstance; a call made after that creates the settings anew.
Options *options() { return Options::getInstance(); }
} // namespace

int OptionsSettings::getWidth() const { return options()->getWidth(); }
int OptionsSettings::getHeight() const { return options()->getHeight(); }
int OptionsSettings::getActiveWidth() const { return options()->getActiveWidth(); }
int OptionsSettings::getActiveHeight() const { return options()->getActiveHeight(); }
int OptionsSettings::getFullscreenDepth() const { return options()->getFullscreenDepth(); }
bool OptionsSettings::getVsync() const { return options()->getVsync(); }
bool OptionsSettings::getWindowed() const { return options()->getWindowed(); }
std::string OptionsSettings::getWindowTitle() const { return options()->getWindowTitle(); }
// The design size is static in Options, so asking for it does not create the settings.
int OptionsSettings::getDesignWidth() const { return Options::getDesignWidth(); }
int OptionsSettings::getDesignHeight() const { return Options::getDesignHeight(); }
void OptionsSettings::setDefaultDisplayMode() { options()->setDefaultDisplayMode(); }
bool OptionsSettings::writeXML() { return options()->writeXML(); }
int OptionsSettings::getRunCount() const { return options()->getRunCount(); }
void OptionsSettings::setHighDetail(bool value) { options()->setHighDetail(value); }
bool OptionsSettings::getHighResTextures() const { return options()->getHighResTextures(); }
bool OptionsSettings::getCustomCursor() const { return options()->getCustomCursor(); }
void OptionsSettings::setCustomCursor(bool value) { options()->setCustomCursor(value); }
void OptionsSettings::setControlMethod(int method) { options()->setControlMethod(method); }
void OptionsSettings::setProbablyTablet(bool value) { options()->setProbablyTablet(value); }
bool OptionsSettings::getJoystickOnNew2() const { return options()->getJoystickOnNew2(); }
void OptionsSettings::addPlayTime() { options()->addPlayTime(); }

// Returns a copy where Options hands out a reference, so the caller's text outlives the settings
// object.
std::string OptionsSettings::getAdvertBaseUrl() const { return options()->getAdvertBaseUrl(); }
std::string OptionsSettings::getFirstRunReportUrl() const { return options()->getFirstRunReportUrl(); }
