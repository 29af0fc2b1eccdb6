/*
 * Lets the player pick one of five difficulties and stores the pick when the back button is
 * pressed. Showing the dialog selects the stored value. Back writes the selected index, refreshes
 * the level states if the value changed, and then closes, or first shows a notice if a paused game
 * runs at another difficulty. updateSelf() polls that notice and closes the dialog after its OK.
 * update() also moves the tooltip off the button under the pointer.
 */
#include "screens/DifficultyWindow.h"

#include <cmath>

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/LevelDefinitions.h"
#include "core/Options.h"
#include "play/GameWindow.h"
#include "screens/ModalHitTest.h"
#include "screens/NotifyOkWindow.h"
#include "screens/OptionDialogs.h"
#include "screens/ScreenBackdrop.h"
#include "shell/Manager.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/TextButton.h"
#include "widgets/ToggleButtonGroup.h"
#include "widgets/Tooltip.h"

namespace {

// One button of the group: the string keys of its caption and tooltip, and its offset from the
// group's top.
struct Choice {
  const char *captionKey;
  const char *tooltipKey;
  int y;
};

// Screen pixels between a choice button and the tooltip below it.
const int TOOLTIP_GAP = 4;
// How far below the pointer the tooltip places its box.
const int TOOLTIP_DROP = 35;

// The row number is the difficulty value, 0 to 4, that goes into the options, so the order of the
// rows matters. They stand 130 units apart.
const Choice kChoices[5] = {{"veryeasy", "veryeasybuttontip", 20},
                            {"easy", "easybuttontip", 150},
                            {"normal", "normalbuttontip", 280},
                            {"hard", "hardbuttontip", 410},
                            {"veryhard", "veryhardbuttontip", 540}};

// Half transparent and centred across the frame, so only the height differs between the notes.
PGUI::Label *makeNote(PGUI::CanvasScaler *scaler, const char *key, int y) {
  PGUI::Label *note = new PGUI::Label(scaler);
  note->setText(optiondialog::text(key));
  note->setOffsetRelativeFlags(false, false);
  note->setPixelOffset(0, y);
  note->setFontByIndex(2);
  note->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  note->setColour(1.0, 1.0, 1.0, 0.5);
  return note;
}

} // namespace

DifficultyWindow::DifficultyWindow() {
  m_frame = optiondialog::setUp(this, "difficultywindow", "difficultywindowtitle", 640, 854, this);
  PGUI::CanvasScaler *scaler = getCanvasScaler();

  m_firstNote = makeNote(scaler, "difficultysavelabel1", 80);
  m_frame->addChild(m_firstNote);
  m_secondNote = makeNote(scaler, "difficultysavelabel2", 112);
  m_frame->addChild(m_secondNote);

  m_groupBox = new PGUI::GraphicGroupBox(scaler);
  m_groupBox->setOffsetRelativeFlags(false, false);
  m_groupBox->setSizeRelativeFlags(false, false);
  m_groupBox->setPixelOffset(30, 148);
  m_groupBox->setPixelSize(580, 680);
  m_groupBox->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_frame->addChild(m_groupBox);

  m_choiceGroup = new PGUI::ToggleButtonGroup(scaler);
  m_choiceGroup->setOffsetRelativeFlags(false, false);
  m_choiceGroup->setSizeRelativeFlags(false, false);
  m_choiceGroup->setPixelOffset(0, 0);
  m_choiceGroup->setPixelSize(0, 0);
  m_choiceGroup->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_choiceGroup->setAlpha(1.0);
  m_groupBox->addChild(m_choiceGroup);

  for (int i = 0; i < 5; ++i) {
    PGUI::TextButton *button = new PGUI::TextButton(0, scaler);
    button->setText(optiondialog::text(kChoices[i].captionKey));
    button->setTooltip(true, optiondialog::text(kChoices[i].tooltipKey));
    button->setOffsetRelativeFlags(false, false);
    button->setSizeRelativeFlags(false, false);
    button->setPixelWidth(540);
    button->setPixelOffset(0, kChoices[i].y);
    // Adding the buttons in row order is what makes the group's selected index equal the
    // difficulty.
    m_choiceGroup->addButton(button);
    m_buttons[i] = button;
  }
  m_buttons[0]->setFocusPriority(10);
  // The group was made 0 by 0, so it can be fitted only now that its buttons are in.
  m_choiceGroup->fitToButtons();

  m_notice = new NotifyOkWindow(scaler);
  m_notice->setVisible(false);
  m_frame->addChild(m_notice);
  m_mode = 1;
}

DifficultyWindow::~DifficultyWindow() {
  // Contents go before their containers: the group before its box, and the frame last.
  optiondialog::deleteWidget(m_firstNote);
  optiondialog::deleteWidget(m_secondNote);
  // The group deletes its buttons.
  optiondialog::deleteWidget(m_choiceGroup);
  optiondialog::deleteWidget(m_groupBox);
  optiondialog::deleteWidget(m_notice);
  optiondialog::deleteWidget(m_frame);
  if (m_parent)
    m_parent->removeChild(this);
}

PGUI::TextButton *DifficultyWindow::getButton(int difficulty) const {
  return difficulty >= 0 && difficulty < 5 ? m_buttons[difficulty] : nullptr;
}

void DifficultyWindow::onShown() {
  PGUI::Window::onShown();
  Options *options = Options::peekInstance();
  if (!options)
    return;
  int difficulty = options->getDifficulty();
  // A stored value outside 0 to 4 leaves the group's selection as it was.
  if (difficulty >= 0 && difficulty < 5)
    m_choiceGroup->selectButton(m_buttons[difficulty]);
}

void DifficultyWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender != m_frame->getBackButton())
    return;
  Options *options = Options::peekInstance();
  if (!options)
    return;
  const int before = options->getDifficulty();
  // With no button selected the stored difficulty stays, and the test below sees no change.
  if (m_choiceGroup->getSelectedButton())
    options->setDifficulty(m_choiceGroup->getSelectedIndex());
  const int chosen = options->getDifficulty();
  if (chosen != before)
    refreshLevelStates();
  GameWindow *game = Manager::exists() ? dynamic_cast<GameWindow *>(Manager::getInstance()->getGameWindow()) : nullptr;
  // Compares with the running game, not with the value stored before: with a game at 2, choosing 3
  // brings the notice, and going back to 2 closes at once. The dialog stays open behind the notice
  // until updateSelf() sees its OK.
  if (m_mode == 0 && game && chosen != game->getDifficulty()) {
    m_notice->setText(optiondialog::text("difficultychange"));
    m_notice->setVisible(true);
    return;
  }
  close();
}

void DifficultyWindow::refreshLevelStates() { LevelDefinitions::getInstance()->refreshLevelStates(); }

void DifficultyWindow::close() { optiondialog::close(this); }

void DifficultyWindow::update() {
  PGUI::Window::update();
  keepTooltipOffItsButton();
}

// The tooltip stands a little below the pointer, which on these tall buttons
// is still on the button: its caption would be hidden. The buttons' own
// update showed it, so it is moved below the button here, after them.
void DifficultyWindow::keepTooltipOffItsButton() {
  PGUI::Tooltip *tooltip = Manager::exists() ? Manager::getInstance()->getTooltip() : nullptr;
  if (!tooltip || !tooltip->isShown())
    return;
  for (PGUI::TextButton *button : m_buttons) {
    if (!button->isHovering())
      continue;
    // The top is cut to a whole pixel and the bottom rounded up, so a pixel row that the button
    // covers only in part still counts as the button.
    const int top = (int)button->canvasToScreenYf((float)button->getContentTop());
    const int bottom = (int)std::ceil(button->canvasToScreenYf((float)button->getContentBottom()));
    // The box's outline lies one pixel outside it.
    if (tooltip->getTop() + tooltip->getBoxHeight() + 1 < top || tooltip->getTop() - 1 > bottom)
      return;
    const int left = tooltip->getLeft();
    const int oldTop = tooltip->getTop();
    // The box lands TOOLTIP_DROP below the given point, so the drop is taken off first: with the
    // button's bottom at 400 the point is 370 and the box starts at 405.
    tooltip->place(left, bottom + 1 + TOOLTIP_GAP - TOOLTIP_DROP);
    // Near the screen's bottom the box turns above the anchor, over the
    // button again: it then stays where the pointer put it.
    if (tooltip->getTop() < bottom)
      tooltip->place(left, oldTop - TOOLTIP_DROP);
    // The first hovered button settles the matter, so the others are not looked at.
    return;
  }
}

void DifficultyWindow::updateSelf() {
  PGUI::Window::updateSelf();
  if (m_notice->isVisible() && m_notice->isOkRequested()) {
    // Hidden before closing, so that the notice is not still up when the dialog is shown again.
    m_notice->setVisible(false);
    close();
  }
}

void DifficultyWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // Only the end of the opening counts here; the end of a closing transition leaves the covered
  // state alone.
  if (endsVisible)
    optiondialog::setOptionsCovered(true);
}

bool DifficultyWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DifficultyWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void DifficultyWindow::draw() { drawScreenBackdrop(this); }
