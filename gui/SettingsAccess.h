#pragma once

namespace PGUI {

// What the GUI layer reads of the game's settings. The GUI never sees the
// game's settings class: the game implements this over its settings record
// and installs it with setSettings at start-up, before the manager, the
// first window or the first canvas scaler is made, and clears it (null)
// before it deletes the settings.
class SettingsAccess {
public:
  virtual ~SettingsAccess() {}

  // The configured display size in pixels.
  virtual int getWidth() const = 0;
  virtual int getHeight() const = 0;
  // The display mode in effect, in pixels.
  virtual int getActiveWidth() const = 0;
  virtual int getActiveHeight() const = 0;
};

// The process-wide settings; null until the game installs them. Not owned.
SettingsAccess *getSettings();
void setSettings(SettingsAccess *settings);

} // namespace PGUI
