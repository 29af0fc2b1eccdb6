#pragma once

#include <vector>

#include "input/Listener.h"
#include "windows/Window.h"

namespace PGUI {

class Button;

// A window holding buttons of which exactly one shows as selected (down).
// The group owns its buttons and listens to them; it tells nobody of a
// change: screens read the selection when they need it.
class ToggleButtonGroup : public Window, public Listener {
public:
  explicit ToggleButtonGroup(CanvasScaler *scaler = nullptr);
  ~ToggleButtonGroup() override;

  // Takes ownership; the first button becomes the selection.
  void addButton(Button *button);
  int getButtonCount() const { return (int)m_buttons.size(); }
  // Null outside 0 .. count - 1.
  Button *getButton(int index) const;
  Button *getSelectedButton() const;
  int getSelectedIndex() const { return m_selected; }
  // The index is clamped to the buttons; an empty group keeps -1.
  void select(int index);
  // A button not in the group changes nothing.
  void selectButton(Button *button);
  // Sizes the group to enclose its buttons.
  void fitToButtons();
  // Takes out and deletes every button.
  void clear();

  void updateSelf() override;
  void onButtonClicked(Window *sender) override;

private:
  int indexOf(Window *window) const;
  void showAllNormal();

  std::vector<Button *> m_buttons;
  int m_selected = -1;
};

} // namespace PGUI
