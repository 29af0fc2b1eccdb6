#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class TextBox;
class TextButton;
} // namespace PGUI

// The dialog that confirms deleting a profile, "deleteplayerwindow". Yes
// deletes the profile and its save files in the frame after the loading
// notice was drawn; either answer hands the profile list its input back.
class DeletePlayerWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit DeletePlayerWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~DeletePlayerWindow() override;

  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  void draw() override;
  void onButtonClicked(PGUI::Window *sender) override;

  // The profile asked about; the question and the yes tooltip name it.
  void setPlayer(const std::string &name);
  const std::string &getPlayer() const { return m_playerName; }
  bool isDeletePending() const { return m_deletePending; }

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::TextButton *getYesButton() const { return m_yesButton; }
  PGUI::TextButton *getNoButton() const { return m_noButton; }
  PGUI::TextBox *getMessageBox() const { return m_messageBox; }

private:
  void close();

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::TextButton *m_yesButton = nullptr;
  PGUI::TextButton *m_noButton = nullptr;
  PGUI::TextBox *m_messageBox = nullptr;
  std::string m_playerName;
  bool m_deletePending = false;
  bool m_loadingShown = false;
};
