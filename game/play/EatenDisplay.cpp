/*
 * Shows the last meal's kind as a sliding bar with a picture and a name. addEaten resets the meal
 * clock, refreshes the copy and its name, and calls show to bring the bar in; updateSelf runs the
 * clock and starts the slide out. The two directions meet in the window's single transition, so
 * each checks what is already running before it sets a new one.
 */
#include "play/EatenDisplay.h"

#include <cmath>

#include "atlas/ImageMaps.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "core/EatenEntry.h"
#include "play/GameWindow.h"
#include "shell/Manager.h"
#include "shell/Timer.h"
#include "text/Font.h"
#include "widgets/Label.h"
#include "windows/Transition.h"

namespace {

const int LABEL_FONT = 2;
const double BAR_ALPHA = 0.8;
const double SLIDE_TIME = 0.2;
const double SLIDE_ANGLE = 90.0;
// Where the bar starts right of the level status bar, by its mode.
const int GROWTH_STATUS_WIDTH = 280;
const int SPECIALS_STATUS_WIDTH = 180;
const int STATUS_GAP = 6;

PGUI::Transition *makeSlide(int kind, int secondKind) {
  PGUI::Transition *slide = new PGUI::Transition();
  slide->setType(kind);
  slide->setSecondType(secondKind);
  slide->setDuration(SLIDE_TIME);
  slide->setAngle(SLIDE_ANGLE);
  return slide;
}

// Rounds halves upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
int roundToInt(double x) { return (int)std::floor(x + 0.5); }

} // namespace

EatenDisplay::EatenDisplay(GameWindow *playScreen, PGUI::CanvasScaler *scaler)
    : PGUI::Window(scaler), m_playScreen(playScreen), m_wobbleAngle(randomRange(-5.0, 5.0)) {
  setName("eatendisplay");
  setRaiseOnClick(false);
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelOffset(10, 10);
  setAlignment(ALIGN_LEFT, ALIGN_BOTTOM);
  setAlpha(1.0);
  setVisible(false);
  setPixelSize(WIDTH, HEIGHT);

  // The scale turns picture units into canvas units, 47 / 158.5 or about 0.297, before the
  // conversion to screen length.
  m_bar.setPicture(ImageMaps::getInstance()->getNamedCell("gui_ingamebar"), 193, 512,
                   canvasToScreenLengthF((float)(HEIGHT / PICTURE_HEIGHT)));
  m_bar.build();

  m_labelBox = new PGUI::Window(scaler);
  m_labelBox->setOffsetRelativeFlags(false, false);
  m_labelBox->setSizeRelativeFlags(false, false);
  m_labelBox->setPixelSize(LABEL_BOX_WIDTH, LABEL_BOX_HEIGHT);
  m_labelBox->setPixelOffset(0, 0);
  m_labelBox->setAlignment(ALIGN_RIGHT, ALIGN_CENTRE);
  m_labelBox->setMouseTransparent(true);
  addChild(m_labelBox);

  m_label = new PGUI::Label(scaler);
  m_label->setText("");
  m_label->setOffsetRelativeFlags(false, false);
  m_label->setPixelOffset(0, 15);
  m_label->setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  m_label->setColour(1.0, 1.0, 1.0, 1.0);
  m_label->setFontByIndex(LABEL_FONT);
  m_label->setMouseTransparent(true);
  // Kept out of the normal child drawing because draw paints the label itself, after the entity
  // copy.
  m_label->setDrawn(false);
  m_labelBox->addChild(m_label);

  layout();
}

EatenDisplay::~EatenDisplay() {
  // A window does not own its children; these two are ours.
  m_labelBox->removeChild(m_label);
  removeChild(m_labelBox);
  delete m_label;
  delete m_labelBox;
}

// Replaces the constructor's provisional place at the bottom left. Beyond the margin, the bar
// starts 280 + 6 = 286 units in, or 180 + 6 = 186 in specials mode.
void EatenDisplay::layout() {
  PGUI::CanvasScaler *scaler = getCanvasScaler();
  const int statusWidth = m_specialsMode ? SPECIALS_STATUS_WIDTH : GROWTH_STATUS_WIDTH;
  setPixelOffset(Manager::getLeftMargin(scaler) + statusWidth + STATUS_GAP, Manager::getTopMargin(scaler));
  setAlignment(ALIGN_LEFT, ALIGN_TOP);
}

void EatenDisplay::setSpecialMode(bool specials) {
  if (specials == m_specialsMode)
    return;
  m_specialsMode = specials;
  layout();
}

void EatenDisplay::addEaten(ElementEntity *eaten) {
  if (!eaten)
    return;
  m_timeSinceMeal = 0.0;
  // The eaten entity may have no shared owner; lend it one that owns nothing.
  const boost::shared_ptr<ElementEntity> meal(boost::shared_ptr<ElementEntity>(), eaten);
  // The copy is rebuilt only when the definition name changes, so repeated meals of one kind keep
  // its animation going and only renew the colours. While no copy could be made, each meal comes
  // through here and sets the name again.
  if (!m_shownCopy || m_shownCopy->getDefinitionName() != eaten->getDefinitionName()) {
    m_shownCopy.reset();
    boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(eaten->getDefinitionName());
    if (prototype) {
      m_shownCopy = boost::dynamic_pointer_cast<ElementEntity>(prototype->clone());
      if (m_shownCopy) {
        m_shownCopy->refreshSkeletonPose();
        m_shownCopy->chooseAnimations(false);
        m_shownCopy->takeCellColours(meal);
        m_shownCopy->setColour(m_copyColour);
      }
    }
    m_label->setText(eaten->getDisplayName());
    Font *font = m_label->getFont();
    const int width = font ? screenToCanvasLength(font->getTextWidth(eaten->getDisplayName())) : 0;
    // The bar needs room for the picture as well as the name: a name 100 units wide gives 100 +
    // 32.4 + 25, rounded to 157, and a label box of 125.
    setPixelWidth(roundToInt(width + ICON_SIZE * 0.9 + 25.0));
    m_labelBox->setPixelWidth(roundToInt(width + 25.0));
  } else {
    m_shownCopy->takeCellColours(meal);
    m_shownCopy->setColour(m_copyColour);
  }
  show();
}

void EatenDisplay::show() {
  PGUI::Transition *running = getTransition();
  if (running) {
    // A meal during the slide out queues one slide in behind it; the check for a next transition
    // keeps further meals from queueing more. A slide in already running is left alone, and a bar
    // at rest on screen needs only the clock reset made by addEaten.
    if (running->endsHidden() && !running->getNext()) {
      running->setNext(makeSlide(PGUI::Transition::SLIDE_IN, PGUI::Transition::FADE_IN));
      running->setNextWindow(this);
    }
  } else if (!isVisible()) {
    setTransition(makeSlide(PGUI::Transition::SLIDE_IN, PGUI::Transition::FADE_IN));
  }
}

void EatenDisplay::updateSelf() {
  PGUI::Window::updateSelf();
  layout();
  // A pause stops the animation, the meal clock and the wobble, but the base update and the layout
  // above still run.
  if (m_playScreen && m_playScreen->isPaused())
    return;
  if (m_shownCopy)
    m_shownCopy->updateAnimation(true);
  const double dt = g_stepTime;
  m_timeSinceMeal += dt;
  // The clock keeps growing past the limit, so if a transition is running at that moment, the
  // slide out starts at a later update once it has ended.
  if (m_timeSinceMeal > SHOW_TIME && isVisible() && !getTransition())
    setTransition(makeSlide(PGUI::Transition::SLIDE_OUT, PGUI::Transition::FADE_OUT));
  stepWobble(m_wobbleAngle, m_wobbleSpeed, m_wobbleAccel, dt, randomRange(0.9, 1.1));
}

void EatenDisplay::draw() {
  if (!isVisible() || !wasVisibleAtLastUpdate())
    return;
  // With more than one camera nothing is drawn, though meals and updates still change the state.
  if (m_playScreen && m_playScreen->getCameraCount() > 1)
    return;
  const float alpha = (float)getEffectiveAlpha();
  if (m_bar.isBuilt()) {
    m_bar.setPosition(canvasToScreenXf((float)getContentLeft()), canvasToScreenYf((float)getContentTop()),
                      canvasToScreenXf((float)getContentRight()));
    // The bar's own opacity multiplies the window's: halfway through a fade, 0.5 * 0.8 gives 0.4.
    m_bar.drawWithAlpha((float)(alpha * BAR_ALPHA));
  }
  PGUI::Window::draw();
  if (m_shownCopy) {
    m_shownCopy->resetFrameIndices();
    // Half the height is used both across and down, which centres the picture in a square at the
    // bar's left end.
    const float half = getPixelHeight() / 2.0f;
    const Point2D at(canvasToScreenXf(getContentLeft() + half), canvasToScreenYf(getContentTop() + half));
    m_shownCopy->drawEatenList(at, m_wobbleAngle, canvasToScreenLengthF((float)ICON_SIZE), 1.0, false);
  }
  m_label->draw();
}
