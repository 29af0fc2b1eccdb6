#pragma once

#include "shell/SettingsAccess.h"

// The GUI's view of the game's settings: every member forwards to the
// settings singleton, which must exist while this is installed.
class OptionsSettings : public PGUI::SettingsAccess {
public:
  int getWidth() const override;
  int getHeight() const override;
  int getActiveWidth() const override;
  int getActiveHeight() const override;
  int getFullscreenDepth() const override;
  bool getVsync() const override;
  bool getWindowed() const override;
  std::string getWindowTitle() const override;
  int getDesignWidth() const override;
  int getDesignHeight() const override;
  void setDefaultDisplayMode() override;
  bool writeXML() override;
  int getRunCount() const override;
  void setHighDetail(bool value) override;
  bool getHighResTextures() const override;
  bool getCustomCursor() const override;
  void setCustomCursor(bool value) override;
  void setControlMethod(int method) override;
  void setProbablyTablet(bool value) override;
  bool getJoystickOnNew2() const override;
  void addPlayTime() override;
  std::string getAdvertBaseUrl() const override;
  std::string getFirstRunReportUrl() const override;
};
