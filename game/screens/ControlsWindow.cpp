/*
 * Edits the control settings in widgets and writes them to Options only when the frame's back
 * button is pressed. onShown loads the widgets from Options, so each showing starts from the
 * stored values. Unticking click-to-go on a probable tablet brings up a confirmation, whose answer
 * updateSelf polls. The same update keeps the sensitivity controls in step with the click-to-go
 * box, so no other method has to enable or grey them.
 */
#include "screens/ControlsWindow.h"

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/Options.h"
#include "screens/ModalHitTest.h"
#include "screens/NotTabletConfirmWindow.h"
#include "screens/OptionDialogs.h"
#include "screens/ScreenBackdrop.h"
#include "widgets/CheckBox.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace {

// Values of the Options control method. The check box can express just these two.
const int CLICK_TO_GO = 2;
const int MOUSE_AND_KEYBOARD = 0;

PGUI::CheckBox *makeBox(PGUI::CanvasScaler *scaler, const char *captionKey, const char *tooltipKey, int y) {
  PGUI::CheckBox *box = new PGUI::CheckBox(PGUI::CheckBox::KIND_NORMAL, scaler);
  box->setText(optiondialog::text(captionKey));
  box->setTooltip(true, optiondialog::text(tooltipKey));
  box->setOffsetRelativeFlags(false, false);
  box->setPixelOffset(40, y);
  box->setAlignment(PGUI::Window::ALIGN_LEFT, PGUI::Window::ALIGN_TOP);
  return box;
}

} // namespace

ControlsWindow::ControlsWindow() {
  // The returned frame holds all the controls except the confirmation, and its back button is the
  // one onButtonClicked compares with.
  m_frame = optiondialog::setUp(this, "controlswindow", "controlswindowtitle", 740, 560, this);
  PGUI::CanvasScaler *scaler = getCanvasScaler();
  Options *options = Options::peekInstance();

  m_clickToGoBox = makeBox(scaler, "clicktogocheckbox", "clicktogocheckboxtip", 330);
  m_clickToGoBox->setListener(this);
  m_frame->addChild(m_clickToGoBox);

  m_sensitivityGroup = new PGUI::GraphicGroupBox(scaler);
  m_sensitivityGroup->setOffsetRelativeFlags(false, false);
  m_sensitivityGroup->setSizeRelativeFlags(false, false);
  m_sensitivityGroup->setPixelOffset(30, 150);
  m_sensitivityGroup->setPixelSize(660, 150);
  m_sensitivityGroup->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_frame->addChild(m_sensitivityGroup);

  m_sensitivitySlider = new PGUI::Slider(PGUI::Slider::KIND_LARGE, scaler);
  m_sensitivitySlider->setFocusPriority(10);
  m_sensitivitySlider->setEndLabels(optiondialog::text("sensitivitylow"), optiondialog::text("sensitivityhigh"));
  m_sensitivitySlider->setOffsetRelativeFlags(false, false);
  m_sensitivitySlider->setSizeRelativeFlags(false, false);
  m_sensitivitySlider->setPixelOffset(50, 170);
  m_sensitivitySlider->setPixelWidth(620);
  m_sensitivitySlider->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  // peekInstance can give null, so the slider falls back to 0.5 here; onShown sets it again
  // whenever Options exists.
  m_sensitivitySlider->setValue(options ? options->getSensitivity() : 0.5);
  m_frame->addChild(m_sensitivitySlider);

  m_sensitivityLabel = new PGUI::Label(scaler);
  m_sensitivityLabel->setText(optiondialog::text("mousesensitivity"));
  m_sensitivityLabel->setOffsetRelativeFlags(false, false);
  m_sensitivityLabel->setPixelOffset(30, 116);
  m_sensitivityLabel->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_frame->addChild(m_sensitivityLabel);

  m_autoAttractBox = makeBox(scaler, "autoattractcheckbox", "autoattractcheckboxtip", 420);
  m_autoAttractBox->setListener(this);
  m_frame->addChild(m_autoAttractBox);

  // A child of this window rather than of the frame, created hidden; onButtonClicked shows it when
  // it is needed.
  m_confirmation = new NotTabletConfirmWindow(scaler);
  m_confirmation->setVisible(false);
  addChild(m_confirmation);
}

ControlsWindow::~ControlsWindow() {
  // The frame stands last because the controls before it are its children and have to go while it
  // still exists.
  PGUI::Window *widgets[] = {m_clickToGoBox,   m_sensitivityGroup, m_sensitivitySlider, m_sensitivityLabel,
                             m_autoAttractBox, m_confirmation,     m_frame};
  for (PGUI::Window *widget : widgets)
    optiondialog::deleteWidget(widget);
  if (m_parent)
    m_parent->removeChild(this);
}

void ControlsWindow::onShown() {
  PGUI::Window::onShown();
  Options *options = Options::peekInstance();
  if (!options)
    return;
  // Any stored method other than 2 shows as an unticked box. Reloading here also drops edits left
  // over from a showing that did not end with the back button.
  m_clickToGoBox->setToggledOn(options->getControlMethod() == CLICK_TO_GO);
  m_sensitivitySlider->setValue(options->getSensitivity());
  m_autoAttractBox->setToggledOn(options->getAllowAttractToEdible());
}

void ControlsWindow::onButtonClicked(PGUI::Window *sender) {
  Options *options = Options::peekInstance();
  if (!options)
    return;
  if (sender == m_clickToGoBox) {
    // The box has already changed when the click arrives, so an unticked box means the tick was
    // just removed. Ticking it needs no question, and neither does a device that is probably not a
    // tablet.
    if (options->getProbablyTablet() && !m_clickToGoBox->isToggledOn())
      m_confirmation->setVisible(true);
  } else if (sender == m_frame->getBackButton()) {
    // All three settings are stored together before the window closes. The slider's value is
    // written even while click-to-go has it disabled, so the sensitivity is kept for a later
    // return to the mouse.
    options->setControlMethod(m_clickToGoBox->isToggledOn() ? CLICK_TO_GO : MOUSE_AND_KEYBOARD);
    options->setSensitivity(m_sensitivitySlider->getValue());
    options->setAllowAttractToEdible(m_autoAttractBox->isToggledOn());
    optiondialog::close(this);
  }
}

void ControlsWindow::updateSelf() {
  PGUI::Window::updateSelf();
  if (m_confirmation->isVisible()) {
    // The dialog's answer is polled on each update. Choosing tablet puts the tick back, undoing
    // the click that raised the question; choosing mouse leaves the box unticked, and both hide
    // the dialog.
    if (m_confirmation->isTabletChosen()) {
      m_clickToGoBox->setToggledOn(true);
      m_confirmation->setVisible(false);
    } else if (m_confirmation->isMouseChosen()) {
      m_confirmation->setVisible(false);
    }
  }
  // Placed after the poll so that a tick just restored greys the slider in the same update.
  // Working from the box's state also covers changes made by onShown.
  if (m_clickToGoBox->isToggledOn()) {
    m_sensitivitySlider->disable();
    // The label is only faded, to an alpha of 0.35, to match the disabled slider.
    m_sensitivityLabel->setColour(1.0, 1.0, 1.0, 0.35);
  } else {
    m_sensitivitySlider->enable();
    m_sensitivityLabel->setColour(1.0, 1.0, 1.0, 1.0);
  }
}

void ControlsWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // The options screen is marked as covered only once this window has fully arrived, so it is not
  // treated as hidden while still partly in view.
  if (endsVisible)
    optiondialog::setOptionsCovered(true);
}

bool ControlsWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool ControlsWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void ControlsWindow::draw() { drawScreenBackdrop(this); }
