/*
 * Shows a star count on a bar: a star at the left, and a right-aligned number in the space beside
 * it. The star, number area and label are child widgets that the constructor builds and the
 * destructor deletes, while the bar is a sliced picture that draw paints itself. The number does
 * not follow the player's progress by itself; it changes when refresh or setShownStars is called.
 */
#include "screens/StarDisplay.h"

#include <cmath>

#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/LevelProgress.h"
#include "core/Options.h"
#include "data/Utilities.h"
#include "shell/Manager.h"
#include "widgets/Graphic.h"
#include "widgets/Label.h"

namespace {
// The bar's picture in canvas units per raw picture pixel.
const float BAR_SCALE = 0.36593059f;
const int NUMBER_GAP = 19;
} // namespace

StarDisplay::StarDisplay(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("stardisplay");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(WIDTH, HEIGHT);
  setAlignment(ALIGN_RIGHT, ALIGN_TOP);
  setPixelOffset(Manager::getRightMargin(scaler), Manager::getTopMargin(scaler));
  setAlpha(1.0);
  setRaiseOnClick(false);

  m_bar.setPicture(ImageMaps::getInstance()->getNamedCell("gui_ingamebar"), 193, 512, BAR_SCALE);
  m_bar.build();

  NamedCell *starCell = ImageMaps::getInstance()->getNamedCell("gui_star_small");
  m_star = new PGUI::Graphic(scaler);
  m_star->setPicture(starCell);
  // Scales the star to the bar's height in its own proportions, rounded to the nearest pixel: a 30
  // by 40 picture gives 0.75 * 58 = 43.5, so 44. A picture with no height falls back to a square,
  // avoiding a division by zero.
  int starWidth = HEIGHT;
  if (m_star->getPixelHeight() > 0)
    starWidth = (int)std::floor((double)m_star->getPixelWidth() / m_star->getPixelHeight() * HEIGHT + 0.5);
  m_star->setOffsetRelativeFlags(false, false);
  m_star->setSizeRelativeFlags(false, false);
  m_star->setPixelSize(starWidth, HEIGHT);
  m_star->setAlignment(ALIGN_LEFT, ALIGN_CENTRE);
  m_star->setPixelOffset(m_starInnerOffset, 0);
  m_star->setColour(1, 1, 1, 1);
  addChild(m_star);

  m_numberArea = new PGUI::Window(scaler);
  m_numberArea->setOffsetRelativeFlags(false, false);
  m_numberArea->setSizeRelativeFlags(false, false);
  // With a 44-pixel star the area is 168 - 44 - 19 = 105 wide and ends at 149, so the number stops
  // 19 pixels short of the bar's right end.
  m_numberArea->setPixelSize(WIDTH - starWidth - NUMBER_GAP, HEIGHT);
  m_numberArea->setAlignment(ALIGN_LEFT, ALIGN_TOP);
  m_numberArea->setPixelOffset(starWidth, 0);
  addChild(m_numberArea);

  m_numberLabel = new PGUI::Label(scaler);
  m_numberLabel->setFontByIndex(5);
  m_numberLabel->setOffsetRelativeFlags(false, false);
  m_numberLabel->setAlignment(ALIGN_RIGHT, ALIGN_CENTRE);
  m_numberLabel->setPixelOffset(0, 0);
  m_numberLabel->setShadow(true, 1, 1);
  m_numberLabel->setShadowColour(0, 0, 0, 0.4);
  m_numberLabel->setText("0");
  m_numberArea->addChild(m_numberLabel);
}

StarDisplay::~StarDisplay() {
  // Innermost first: the label is a child of the number area, so it goes before it.
  PGUI::Window *widgets[] = {m_numberLabel, m_numberArea, m_star};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
}

void StarDisplay::setShownStars(int stars) {
  // The early return relies on the label starting as "0", the same as the initial m_shownStars.
  if (stars == m_shownStars)
    return;
  m_shownStars = stars;
  m_numberLabel->setText(intToGroupedString(stars));
}

void StarDisplay::refresh() {
  Options *options = Options::getInstance();
  setShownStars(LevelProgress::getInstance()->getStarTotal(options->getDifficulty(), options->getNumPlayers()));
}

void StarDisplay::draw() {
  // The bar is painted before the children so that the star and number lie on top, and hiding the
  // star hides the bar too. ThreeSlice is given screen coordinates, hence the conversions from
  // canvas units.
  if (m_star->isVisible() && m_bar.isBuilt()) {
    float left = (float)(getContentLeft() + m_barInnerOffset);
    m_bar.setPosition(canvasToScreenXf(left), canvasToScreenYf((float)getContentTop()),
                      canvasToScreenXf(left + (float)m_barWidth));
    m_bar.drawWithAlpha((float)getEffectiveAlpha());
  }
  PGUI::Window::draw();
}
