#pragma once

#include <string>

namespace PGUI {

// What the GUI layer reads of the game's settings. The GUI never sees the
// game's settings class: the game implements this over its settings record
// and installs it with setSettings at start-up, before the manager, the
// first window or the first canvas scaler is made, and clears it (null)
// before it deletes the settings.
//
// Beyond the display size every member has a neutral answer, so a test
// double only overrides what it cares about; the game overrides them all.
class SettingsAccess {
public:
  virtual ~SettingsAccess() {}

  // The configured display size in pixels.
  virtual int getWidth() const = 0;
  virtual int getHeight() const = 0;
  // The display mode in effect, in pixels.
  virtual int getActiveWidth() const = 0;
  virtual int getActiveHeight() const = 0;

  // Read before the game window is made: colour depth (-1 when windowed),
  // vertical sync, windowed flag and the window title.
  virtual int getFullscreenDepth() const { return -1; }
  virtual bool getVsync() const { return false; }
  virtual bool getWindowed() const { return true; }
  virtual std::string getWindowTitle() const { return std::string(); }

  // The design canvas of the screens and of the font sizes.
  virtual int getDesignWidth() const { return 1920; }
  virtual int getDesignHeight() const { return 1080; }

  // Picks a display mode this desktop offers and stores it in the settings.
  virtual void setDefaultDisplayMode() {}
  // Writes the settings file; false when the save failed.
  virtual bool writeXML() { return true; }

  // The run counter; below 2 on the first run.
  virtual int getRunCount() const { return 2; }
  virtual void setHighDetail(bool) {}
  virtual bool getHighResTextures() const { return false; }

  // Whether the program draws its own cursor; the setter also shows or
  // hides the system cursor.
  virtual bool getCustomCursor() const { return false; }
  virtual void setCustomCursor(bool) {}

  // 0 mouse and keyboard, 2 touch.
  virtual void setControlMethod(int) {}
  virtual void setProbablyTablet(bool) {}
  // Whether game controllers 0 and 1 are enabled at start.
  virtual bool getJoystickOnNew2() const { return false; }

  // Adds the frame's time to the total play time.
  virtual void addPlayTime() {}

  // The advert server's base address (a scheme, "//", the host and a
  // closing "/") and the address that receives a failed first run's log.
  // Nothing is shipped for either; without one no request is made.
  virtual std::string getAdvertBaseUrl() const { return std::string(); }
  virtual std::string getFirstRunReportUrl() const { return std::string(); }
};

// The process-wide settings; null until the game installs them. Not owned.
SettingsAccess *getSettings();
void setSettings(SettingsAccess *settings);

} // namespace PGUI
