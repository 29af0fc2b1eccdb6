/*
 * Builds a dialog with one check box and a line of text, and ties the box to the point pop-ups
 * setting in Options. Showing the window copies the setting into the box, a click on the box
 * copies it back at once, and the back button writes the options file and closes the dialog. Hit
 * tests and drawing are handed to helper functions.
 */
#include "screens/DisplayWindowIOS.h"

#include "containers/FancyWindow.h"
#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/OptionDialogs.h"
#include "screens/ScreenBackdrop.h"
#include "widgets/CheckBox.h"
#include "widgets/GraphicButton.h"
#include "widgets/TextBox.h"

DisplayWindowIOS::DisplayWindowIOS() {
  m_frame = optiondialog::setUp(this, "displaywindowios", "displaywindowtitle", 600, 330, this);
  PGUI::CanvasScaler *scaler = getCanvasScaler();

  m_explanation = new PGUI::TextBox(scaler, ALIGN_CENTRE, ALIGN_CENTRE);
  m_explanation->setFontByIndex(2);
  m_explanation->setText("When turned on, the points that you gain or lose will pop up near your character.");
  m_explanation->setOffsetRelativeFlags(false, false);
  m_explanation->setSizeRelativeFlags(false, false);
  m_explanation->setPixelOffset(0, 174);
  // From offset 174 a height of 130 ends the text at 304, inside the 330 high frame and below the
  // box that starts at 100.
  m_explanation->setPixelSize(500, 130);
  m_explanation->setLineSpacing(10);
  m_explanation->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_explanation->setTextColour(1.0f, 1.0f, 1.0f, 0.7f);
  m_explanation->setBarColour(1.0f, 1.0f, 1.0f, 0.0f);
  m_explanation->setBackgroundColour(1.0f, 1.0f, 1.0f, 0.0f);
  m_frame->addChild(m_explanation);

  m_showPointsBox = new PGUI::CheckBox(PGUI::CheckBox::KIND_NORMAL, scaler);
  m_showPointsBox->setText(optiondialog::text("showpoints"));
  m_showPointsBox->setTooltip(true, optiondialog::text("showpointstip"));
  m_showPointsBox->setOffsetRelativeFlags(false, false);
  m_showPointsBox->setPixelOffset(0, 100);
  m_showPointsBox->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_showPointsBox->setListener(this);
  m_showPointsBox->setFocusPriority(10);
  m_frame->addChild(m_showPointsBox);
}

DisplayWindowIOS::~DisplayWindowIOS() {
  // The box and the text are children of the frame, so they go before it.
  optiondialog::deleteWidget(m_showPointsBox);
  optiondialog::deleteWidget(m_explanation);
  optiondialog::deleteWidget(m_frame);
  if (m_parent)
    m_parent->removeChild(this);
}

void DisplayWindowIOS::onShown() {
  PGUI::Window::onShown();
  // Read at each showing rather than once in the constructor, so a setting changed in between is
  // picked up. Without Options the box keeps its last state.
  if (Options *options = Options::peekInstance())
    m_showPointsBox->setToggledOn(options->getShowPoints());
}

void DisplayWindowIOS::onButtonClicked(PGUI::Window *sender) {
  Options *options = Options::peekInstance();
  if (!options)
    return;
  if (sender == m_showPointsBox) {
    options->setShowPoints(m_showPointsBox->isToggledOn());
  } else if (sender == m_frame->getBackButton()) {
    // The toggle branch above makes no write call of its own; the file is written here, before the
    // dialog closes.
    options->writeXML();
    optiondialog::close(this);
  }
}

void DisplayWindowIOS::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // The covered flag is set once the showing transition has ended, not when it starts. A hiding
  // transition leaves it untouched here.
  if (endsVisible)
    optiondialog::setOptionsCovered(true);
}

bool DisplayWindowIOS::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool DisplayWindowIOS::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void DisplayWindowIOS::draw() { drawScreenBackdrop(this); }
