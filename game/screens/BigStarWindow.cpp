#include "screens/BigStarWindow.h"

#include <cmath>

#include "atlas/ImageMaps.h"
#include "data/Utilities.h"
#include "widgets/Graphic.h"
#include "widgets/Label.h"

namespace {

int nearest(double x) { return (int)std::floor(x + 0.5); }

// The number stands in the star's widest band, just under its arms; lower
// down the body narrows and a five-digit number ran past it.
const double LABEL_CENTRE = 0.47;
const int NUMBER_FONT = 2;
// A number wider than this share of the star, in the number font, takes
// the small font so that it stays on the star.
const double NUMBER_ROOM = 0.65;
const int SMALL_NUMBER_FONT = 3;

PGUI::Graphic *makeStar(PGUI::CanvasScaler *scaler, int height) {
  PGUI::Graphic *star = new PGUI::Graphic(scaler);
  star->setPicture(ImageMaps::getInstance()->getNamedCell("gui_star"));
  star->setOffsetRelativeFlags(false, false);
  star->setSizeRelativeFlags(false, false);
  star->setPixelSize(BigStarWindow::WIDTH, height);
  star->setAlignment(PGUI::Window::ALIGN_LEFT, PGUI::Window::ALIGN_TOP);
  star->setPixelOffset(0, 0);
  return star;
}

} // namespace

BigStarWindow::BigStarWindow(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  // The height follows the picture's aspect; a missing picture gives a square.
  int height = WIDTH;
  if (NamedCell *cell = ImageMaps::getInstance()->getNamedCell("gui_star")) {
    PGUI::Graphic probe(scaler);
    probe.setPicture(cell);
    if (probe.getPixelWidth() > 0 && probe.getPixelHeight() > 0)
      height = nearest(WIDTH / ((double)probe.getPixelWidth() / probe.getPixelHeight()));
  }
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(WIDTH, height);

  m_star = makeStar(scaler, height);
  addChild(m_star);
  m_overlay = makeStar(scaler, height);
  m_overlay->setColour(1, 1, 1, 0.27f);
  m_overlay->setScale(0.0f);
  addChild(m_overlay);

  m_labelCentre = nearest(height * LABEL_CENTRE);
  m_numberLabel = new PGUI::Label(scaler);
  m_numberLabel->setFontByIndex(NUMBER_FONT);
  m_numberLabel->setOffsetRelativeFlags(false, false);
  m_numberLabel->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_numberLabel->setColour(1, 1, 1, 0.5);
  addChild(m_numberLabel);
}

BigStarWindow::~BigStarWindow() {
  PGUI::Window *widgets[] = {m_numberLabel, m_overlay, m_star};
  for (PGUI::Window *widget : widgets) {
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
}

void BigStarWindow::set(int number, bool lit) {
  m_number = number;
  m_lit = lit;
  if (lit) {
    m_star->setColour(1, 1, 1, 1);
    m_overlay->setVisible(false);
    // The star's own outline colour: a faint black vanished into the yellow.
    m_numberLabel->setColour(0.42, 0.29, 0.0, 1.0);
  } else {
    m_star->setColour(0.4f, 0.4f, 0.4f, 1);
    m_overlay->setVisible(true);
    m_overlay->setScale(m_fill);
    m_numberLabel->setColour(1, 1, 1, 0.7);
  }
  m_numberLabel->setText(intToGroupedString(number));
  // Measured now, so that it is centred on its current height.
  m_numberLabel->setFontByIndex(NUMBER_FONT);
  m_numberLabel->updateSelf();
  if (m_numberLabel->getPixelWidth() > NUMBER_ROOM * WIDTH) {
    m_numberLabel->setFontByIndex(SMALL_NUMBER_FONT);
    m_numberLabel->updateSelf();
  }
  m_numberLabel->setPixelOffset(0, nearest(m_labelCentre - m_numberLabel->getPixelHeight() * 0.5 - 4));
}

void BigStarWindow::setFill(float fill) {
  if (fill < 0.0f)
    fill = 0.0f;
  if (fill > 1.0f)
    fill = 1.0f;
  m_fill = fill;
  m_overlay->setScale(m_fill);
}
