#pragma once

#include <string>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {
class CanvasScaler;
class FancyWindow;
class Label;
class TextButton;
class TextInput;
} // namespace PGUI

// The dialog that names a new or renamed profile, "enternamewindow". A name
// is refused while a profile has it or would share its save files, or while
// save files of that name lie in the user folder; renaming to the unchanged
// name passes. The accepted change is made in the frame after the loading
// notice was drawn; a change the profiles refuse leaves the dialog open.
class EnterNameWindow : public PGUI::Window, public PGUI::Listener {
public:
  enum { MODE_NEW = 0, MODE_RENAME = 1 };

  explicit EnterNameWindow(PGUI::CanvasScaler *scaler = nullptr);
  ~EnterNameWindow() override;

  void onTransitionFinished(bool endsVisible) override;
  void updateSelf() override;
  // Takes every click while it shows.
  bool containsPoint(int x, int y) override;
  bool containsPointF(double x, double y) override;
  void draw() override;
  void onKey(PGUI::InputEvent &event) override;
  void onButtonClicked(PGUI::Window *sender) override;
  void onTextChanged(PGUI::Window *sender) override;

  void setMode(int mode) { m_mode = mode; }
  int getMode() const { return m_mode; }
  void setOldName(const std::string &name) { m_oldName = name; }
  const std::string &getOldName() const { return m_oldName; }
  // Into the field (cut from its end until it fits), caret after it.
  void setText(const std::string &text);
  std::string getText() const;

  bool isRenamePending() const { return m_renamePending; }
  bool isCreatePending() const { return m_createPending; }
  PGUI::FancyWindow *getFrame() const { return m_frame; }
  PGUI::TextButton *getOkButton() const { return m_okButton; }
  PGUI::TextButton *getCancelButton() const { return m_cancelButton; }
  PGUI::TextInput *getNameField() const { return m_nameField; }
  PGUI::Label *getPromptLabel() const { return m_promptLabel; }
  PGUI::Label *getExistsLabel() const { return m_existsLabel; }

private:
  void confirm();
  void commitRename();
  void commitCreate();
  // Slides the dialog away and gives the profile list its input back.
  void close(bool refreshList, bool selectLast);

  PGUI::FancyWindow *m_frame = nullptr;
  PGUI::TextButton *m_okButton = nullptr;
  PGUI::TextButton *m_cancelButton = nullptr;
  PGUI::TextInput *m_nameField = nullptr;
  PGUI::Label *m_promptLabel = nullptr;
  PGUI::Label *m_existsLabel = nullptr;
  int m_mode = MODE_NEW;
  std::string m_oldName;
  bool m_renamePending = false;
  bool m_createPending = false;
  bool m_loadingShown = false;
};
