/*
 * Keeps a list of buttons and the index of the chosen one, with -1 for none. Clicks arrive through
 * the listener interface that addButton registers, and they set both the index and the looks at
 * once. The select methods only reset the looks and store the index; the next update then shows
 * the chosen button down.
 */
#include "widgets/ToggleButtonGroup.h"

#include <algorithm>

#include "widgets/Button.h"

namespace PGUI {

ToggleButtonGroup::ToggleButtonGroup(CanvasScaler *scaler) : Window(scaler) {}

// Clearing here takes the buttons out of the child list before the base destructor runs.
ToggleButtonGroup::~ToggleButtonGroup() { clear(); }

void ToggleButtonGroup::addButton(Button *button) {
  if (!button)
    return;
  m_buttons.push_back(button);
  button->setListener(this);
  addChild(button);
  if (m_buttons.size() == 1)
    m_selected = 0;
}

Button *ToggleButtonGroup::getButton(int index) const {
  if (index < 0 || index >= (int)m_buttons.size())
    return nullptr;
  return m_buttons[index];
}

Button *ToggleButtonGroup::getSelectedButton() const { return getButton(m_selected); }

int ToggleButtonGroup::indexOf(Window *window) const {
  for (size_t i = 0; i < m_buttons.size(); i++)
    if (static_cast<Window *>(m_buttons[i]) == window)
      return (int)i;
  return -1;
}

void ToggleButtonGroup::showAllNormal() {
  for (Button *button : m_buttons)
    button->setVisualState(Button::STATE_NORMAL);
}

void ToggleButtonGroup::select(int index) {
  showAllNormal();
  // An empty group needs its own case: the clamp alone would yield 0. With three buttons, 9
  // becomes 2 and -4 becomes 0.
  if (m_buttons.empty())
    m_selected = -1;
  else
    m_selected = std::max(0, std::min(index, (int)m_buttons.size() - 1));
}

void ToggleButtonGroup::selectButton(Button *button) {
  int index = indexOf(button);
  if (index < 0)
    return;
  showAllNormal();
  m_selected = index;
}

void ToggleButtonGroup::fitToButtons() {
  int width = 0, height = 0;
  for (Button *button : m_buttons) {
    // Each button is laid out before its position and size are read. Buttons 100 wide at x 0 and
    // 110 give a width of 210.
    button->layout();
    width = std::max(width, button->getPixelX() + button->getPixelWidth());
    height = std::max(height, button->getPixelY() + button->getPixelHeight());
  }
  setPixelSize(width, height);
}

void ToggleButtonGroup::clear() {
  std::vector<Button *> buttons;
  // The list is emptied before anything is deleted, so a call into the group during removal finds
  // no buttons and no selection.
  buttons.swap(m_buttons);
  m_selected = -1;
  for (Button *button : buttons) {
    removeChild(button);
    delete button;
  }
}

void ToggleButtonGroup::updateSelf() {
  // The selection shows down every frame, whatever the button's own hover
  // and release handling did.
  if (Button *selected = getSelectedButton())
    selected->setVisualState(Button::STATE_DOWN);
  Window::updateSelf();
}

void ToggleButtonGroup::onButtonClicked(Window *sender) {
  // A sender that is not in the list gives -1, which leaves every button normal.
  m_selected = indexOf(sender);
  for (size_t j = 0; j < m_buttons.size(); j++)
    m_buttons[j]->setVisualState((int)j == m_selected ? Button::STATE_DOWN : Button::STATE_NORMAL);
}

} // namespace PGUI
