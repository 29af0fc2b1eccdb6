/*
 * Builds a volume dialog whose two sliders start from the stored options and write back to them.
 * Moving the music slider stores and applies its volume at once, while the effect volume waits for
 * the frame's back button, which stores both, applies both and closes the dialog. Showing the
 * window reloads the sliders, so they match the options again. Input and drawing are handed to
 * helpers that cover the whole display.
 */
#include "screens/SoundWindow.h"

#include "containers/FancyWindow.h"
#include "containers/GraphicGroupBox.h"
#include "core/Options.h"
#include "core/audio/IntroLoop.h"
#include "core/audio/MusicSystem.h"
#include "core/audio/SoundEffectSystem.h"
#include "screens/ModalHitTest.h"
#include "screens/OptionDialogs.h"
#include "screens/ScreenBackdrop.h"
#include "widgets/GraphicButton.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace {

PGUI::GraphicGroupBox *makeGroup(PGUI::CanvasScaler *scaler, int y) {
  PGUI::GraphicGroupBox *group = new PGUI::GraphicGroupBox(scaler);
  group->setOffsetRelativeFlags(false, false);
  group->setSizeRelativeFlags(false, false);
  group->setPixelSize(660, 150);
  group->setPixelOffset(30, y);
  group->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  return group;
}

PGUI::Slider *makeSlider(PGUI::CanvasScaler *scaler, int y, double value) {
  PGUI::Slider *slider = new PGUI::Slider(PGUI::Slider::KIND_LARGE, scaler);
  slider->setEndLabels(optiondialog::text("quietlabel"), optiondialog::text("loudlabel"));
  slider->setOffsetRelativeFlags(false, false);
  slider->setSizeRelativeFlags(false, false);
  slider->setPixelOffset(50, y);
  slider->setPixelWidth(620);
  slider->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  slider->setValue(value);
  return slider;
}

PGUI::Label *makeLabel(PGUI::CanvasScaler *scaler, const char *key, int y) {
  PGUI::Label *label = new PGUI::Label(scaler);
  label->setText(optiondialog::text(key));
  label->setOffsetRelativeFlags(false, false);
  label->setPixelOffset(30, y);
  label->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_TOP);
  return label;
}

// The music of the menus and of a level at the stored volume.
void applyMusicVolume() {
  MusicSystem::getInstance()->updateVolume();
  IntroLoop::getInstance()->updateVolume();
}

} // namespace

SoundWindow::SoundWindow() {
  m_frame = optiondialog::setUp(this, "soundwindow", "soundwindowtitle", 740, 546, this);
  PGUI::CanvasScaler *scaler = getCanvasScaler();
  Options *options = Options::peekInstance();

  // Each slider sits inside its group box and its label above it: the effect box spans y 140 to
  // 290, with the slider at 160 and the label at 110. The music set repeats this 200 pixels lower,
  // its box ending at 490 inside the 546-pixel frame.
  m_effectGroup = makeGroup(scaler, 140);
  m_frame->addChild(m_effectGroup);
  m_musicGroup = makeGroup(scaler, 340);
  m_frame->addChild(m_musicGroup);

  // Both sliders start halfway when the options do not exist yet; peekInstance may return null, so
  // every use here is guarded.
  m_effectSlider = makeSlider(scaler, 160, options ? options->getEffectVolume() : 0.5);
  m_effectSlider->setFocusPriority(10);
  m_frame->addChild(m_effectSlider);
  m_musicSlider = makeSlider(scaler, 360, options ? options->getMusicVolume() : 0.5);
  // The music slider alone gets this window as listener, which is what makes its changes audible
  // while it moves.
  m_musicSlider->setListener(this);
  m_frame->addChild(m_musicSlider);

  m_effectLabel = makeLabel(scaler, "soundeffectvolume", 110);
  m_frame->addChild(m_effectLabel);
  m_musicLabel = makeLabel(scaler, "musicvolume", 310);
  m_frame->addChild(m_musicLabel);
}

SoundWindow::~SoundWindow() {
  // The frame comes last because the other six widgets are its children.
  PGUI::Window *widgets[] = {m_effectSlider, m_musicSlider, m_effectLabel, m_musicLabel,
                             m_effectGroup,  m_musicGroup,  m_frame};
  for (PGUI::Window *widget : widgets)
    optiondialog::deleteWidget(widget);
  // Detaches from the parent so that it keeps no pointer to a destroyed window.
  if (m_parent)
    m_parent->removeChild(this);
}

void SoundWindow::onShown() {
  PGUI::Window::onShown();
  if (Options *options = Options::peekInstance()) {
    m_effectSlider->setValue(options->getEffectVolume());
    m_musicSlider->setValue(options->getMusicVolume());
  }
}

// The option is written before the volume is applied, because the update calls take no value and
// work from the stored one.
void SoundWindow::onSliderChanged(PGUI::Window *sender) {
  Options *options = Options::peekInstance();
  if (sender != m_musicSlider || !options)
    return;
  options->setMusicVolume(m_musicSlider->getValue());
  applyMusicVolume();
}

// Stores both volumes first, then has music and effects pick them up, and closes last. Without
// options nothing is stored, but the dialog still closes.
void SoundWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender != m_frame->getBackButton())
    return;
  if (Options *options = Options::peekInstance()) {
    options->setEffectVolume(m_effectSlider->getValue());
    options->setMusicVolume(m_musicSlider->getValue());
  }
  applyMusicVolume();
  SoundEffectSystem::getInstance()->updateVolume();
  optiondialog::close(this);
}

void SoundWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  // The options screen counts as covered from the end of the fade-in, not from its start.
  if (endsVisible)
    optiondialog::setOptionsCovered(true);
}

bool SoundWindow::containsPoint(int x, int y) { return modalHitTest(this, x, y); }

bool SoundWindow::containsPointF(double x, double y) { return modalHitTest(this, x, y); }

void SoundWindow::draw() { drawScreenBackdrop(this); }
