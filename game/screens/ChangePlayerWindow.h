#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class TextButton;
class ToggleButtonGroup;
} // namespace PGUI

// The profile list, "changeplayerwindow": one row per profile and the
// buttons that rename, delete or create one. Done makes the selected row the
// active profile, loading its saves in the frame after the loading notice
// was drawn, and returns to the main menu.
class ChangePlayerWindow : public PGUI::Window, public PGUI::Listener {
public:
  explicit ChangePlayerWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~ChangePlayerWindow() override;

  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  void draw() override;
  void onButtonClicked(PGUI::Window *sender) override;

  // Rebuilds the rows from the profile list, keeping the selected place.
  void refreshList();
  // Selects the active profile's row, when it has one.
  void selectActiveProfile();
  // Selects the last row (a profile just made).
  void selectLastRow();
  int getRefreshCount() const { return m_refreshCount; }
  int getSelectCount() const { return m_selectCount; }

  int getRowCount() const;
  // The caption of a row; empty outside the rows.
  std::string getRowName(int index) const;
  int getSelectedIndex() const;
  std::string getSelectedName() const;
  PGUI::Window *getRow(int index) const;
  bool isSwitchPending() const { return m_switchPending; }

  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::TextButton *getEditNameButton() const { return m_editNameButton; }
  PGUI::TextButton *getDeletePlayerButton() const { return m_deletePlayerButton; }
  PGUI::TextButton *getNewPlayerButton() const { return m_newPlayerButton; }
  PGUI::TextButton *getDoneButton() const { return m_doneButton; }

private:
  void addPlayerRow(const std::string &name);
  // Hands over to one of the profile dialogs.
  void openDialog(PGUI::Window *dialog);
  void switchProfile();

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::TextButton *m_editNameButton = nullptr;
  PGUI::TextButton *m_deletePlayerButton = nullptr;
  PGUI::TextButton *m_newPlayerButton = nullptr;
  PGUI::TextButton *m_doneButton = nullptr;
  bool m_switchPending = false;
  bool m_loadingShown = false;
  PGUI::ToggleButtonGroup *m_playerList = nullptr;
  int m_refreshCount = 0;
  int m_selectCount = 0;
};
