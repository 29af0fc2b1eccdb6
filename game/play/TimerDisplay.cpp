/*
 * Builds the level's score and time bar from two boxes that each hold one label, and draws a
 * sliced picture behind them. The constructor starts with the single-camera position, and
 * placeForCameras() moves the bar to suit the current split. The setters remember what they last
 * showed and skip writing it again. draw() paints the picture and the divider itself before the
 * base class draws the boxes.
 */
#include "play/TimerDisplay.h"

#include <cmath>
#include <cstdlib>

#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "data/Utilities.h"
#include "graphics/Shapes.h"
#include "play/GameWindow.h"
#include "shell/Manager.h"
#include "text/Font.h"
#include "widgets/Label.h"

namespace {

const int LABEL_FONT = 1;
const double PANEL_ALPHA = 0.8;
// The level status bar's height and the gap below it over a side-by-side
// split, where both sit at the top centre.
const int BELOW_STATUS = 47 + 4;

// The caller has to add the box to a parent and delete it later; the destructor does both halves
// of that clean-up.
PGUI::Window *makeBox(PGUI::CanvasScaler *scaler, int width, int height, int horizontal) {
  PGUI::Window *box = new PGUI::Window(scaler);
  box->setOffsetRelativeFlags(false, false);
  box->setSizeRelativeFlags(false, false);
  box->setAlignment(horizontal, PGUI::Window::ALIGN_TOP);
  box->setPixelOffset(TimerDisplay::BOX_OFFSET, 0);
  box->setPixelSize(width, height);
  box->setMouseTransparent(true);
  return box;
}

PGUI::Label *makeLabel(PGUI::CanvasScaler *scaler, PGUI::Window *box, const std::string &text) {
  PGUI::Label *label = new PGUI::Label(scaler);
  label->setOffsetRelativeFlags(false, false);
  label->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_CENTRE);
  label->setFontByIndex(LABEL_FONT);
  label->setColour(1.0, 1.0, 1.0, 1.0);
  label->setText(text);
  label->setMouseTransparent(true);
  box->addChild(label);
  return label;
}

// Decimal digits of |amount|, counted up to five.
int digitCount(int amount) {
  // Widening to long long first keeps the lowest int from overflowing when its sign is dropped.
  long long magnitude = std::llabs((long long)amount);
  if (magnitude < 10)
    return 1;
  if (magnitude < 100)
    return 2;
  if (magnitude < 1000)
    return 3;
  if (magnitude < 10000)
    return 4;
  // 10000 and 2500000 both count as five, which limits the text measured in popupAnchor() to seven
  // characters: five digits, a separator and a sign.
  return 5;
}

} // namespace

TimerDisplay::TimerDisplay(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("timerdisplay");
  setRaiseOnClick(false);
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setAlpha(1.0);
  setPixelSize(WIDTH, HEIGHT);

  // The scale 47 / 158.5, about 0.297, is turned into screen units here once, so the picture keeps
  // the canvas scale in force at construction.
  m_background.setPicture(ImageMaps::getInstance()->getNamedCell("gui_ingamebar"), 193, 512,
                          canvasToScreenLengthF((float)(HEIGHT / PICTURE_HEIGHT)));
  m_background.build();

  m_scoreBox = makeBox(scaler, SCORE_BOX_WIDTH, HEIGHT, ALIGN_LEFT);
  m_scoreLabel = makeLabel(scaler, m_scoreBox, "0");
  addChild(m_scoreBox);
  m_timeBox = makeBox(scaler, TIME_BOX_WIDTH, HEIGHT, ALIGN_RIGHT);
  m_timeLabel = makeLabel(scaler, m_timeBox, formatTime(0.0, false));
  addChild(m_timeBox);

  placeFor(false, false);
}

TimerDisplay::~TimerDisplay() {
  // A window does not own its children; these four are ours.
  m_scoreBox->removeChild(m_scoreLabel);
  m_timeBox->removeChild(m_timeLabel);
  // Detaching comes before deleting, so that no parent still lists a deleted window when the base
  // destructor runs.
  removeChild(m_scoreBox);
  removeChild(m_timeBox);
  delete m_scoreLabel;
  delete m_timeLabel;
  delete m_scoreBox;
  delete m_timeBox;
}

void TimerDisplay::placeForCameras() {
  GameWindow *game = GameWindow::getInstance();
  // Without a game window the bar is placed as for one camera.
  bool split = game && game->getCameraCount() >= 2;
  placeFor(split, split && Options::getInstance()->isSplitScreenVertical());
}

void TimerDisplay::placeFor(bool split, bool sideBySide) {
  PGUI::CanvasScaler *scaler = getCanvasScaler();
  if (split) {
    if (sideBySide) {
      setAlignment(ALIGN_CENTRE, ALIGN_TOP);
      setPixelOffset(0, Manager::getTopMargin(scaler) + BELOW_STATUS);
    } else {
      setAlignment(ALIGN_RIGHT, ALIGN_CENTRE);
      setPixelOffset(Manager::getRightMargin(scaler), 0);
    }
  } else {
    setAlignment(ALIGN_RIGHT, ALIGN_TOP);
    setPixelOffset(Manager::getRightMargin(scaler), Manager::getTopMargin(scaler));
  }
}

void TimerDisplay::setTime(double seconds) {
  m_time = seconds;
  // The label shows whole seconds: within one, while the label still holds
  // the text set last, there is nothing new to write.
  const double whole = std::trunc(seconds);
  // m_shownWhole starts as NaN, which equals nothing, so the first call writes the text. Later
  // 61.2 and 61.9 both truncate to 61 and share one text, while a text changed through
  // getTimeLabel() is put back.
  if (whole == m_shownWhole && m_timeLabel->getText() == m_shownText)
    return;
  m_shownText = formatTime(seconds, false);
  m_shownWhole = whole;
  m_timeLabel->setText(m_shownText);
}

void TimerDisplay::setPoints(int points) {
  // The label is built with "0" and m_shownPoints starts at 0, so a first score of 0 can be
  // skipped too.
  if (points == m_shownPoints)
    return;
  // The colour changes only when the sign does: 10 to -5 halves the alpha, -5 to -20 leaves it,
  // and -20 to 0 restores it.
  const Colour &c = m_scoreColour;
  if (points < 0 && m_shownPoints >= 0)
    m_scoreLabel->setColour(c.r, c.g, c.b, c.a * 0.5);
  else if (points >= 0 && m_shownPoints < 0)
    m_scoreLabel->setColour(c.r, c.g, c.b, c.a);
  m_shownPoints = points;
  m_scoreLabel->setText(intToGroupedString(points));
}

double TimerDisplay::getPointsFontHeight() const {
  Font *font = m_scoreLabel->getFont();
  return font ? (double)font->getHeight() : 0.0;
}

std::pair<double, double> TimerDisplay::popupAnchor(int amount) const {
  int digits = digitCount(amount);
  // Counts the characters the amount takes up: 1500 has four digits and a separator, so n is 5;
  // -250 has three digits and a sign, so n is 4.
  int n = digits + (digits > 3 ? 1 : 0) + (amount < 0 ? 1 : 0);
  std::string text = m_scoreLabel->getText();
  // Zeros in front let a short score supply the tail: "0" with n = 5 gives "00000". Eleven zeros
  // exceed the largest n, so the cut below cannot start before the text.
  if ((int)text.size() < n)
    text = "00000000000" + text;
  std::string tail = text.substr(text.size() - (size_t)n);
  Font *font = m_scoreLabel->getFont();
  int width = font ? m_scoreLabel->screenToCanvasLength(font->getTextWidth(tail)) : 0;
  double x = m_scoreLabel->getContentRight() - width / 2.0;
  double y = (m_scoreLabel->getContentTop() + m_scoreLabel->getContentBottom()) / 2.0;
  return {m_scoreLabel->canvasToScreenXf((float)x), m_scoreLabel->canvasToScreenYf((float)y)};
}

void TimerDisplay::draw() {
  if (!isVisible() || !wasVisibleAtLastUpdate())
    return;
  float alpha = (float)(PANEL_ALPHA * getEffectiveAlpha());
  if (m_background.isBuilt()) {
    m_background.setPosition(canvasToScreenXf((float)getContentLeft()),
                             canvasToScreenYf((float)getContentTop()),
                             canvasToScreenXf((float)getContentRight()));
    m_background.drawWithAlpha(alpha);
  }
  // The divider covers 158 to 162 units from the left, centred on 160, where the score box ends (5
  // + 155).
  float x = (float)(getContentLeft() + BOX_OFFSET + SCORE_BOX_WIDTH - 2);
  Shapes::getInstance()->drawFilledRect(nullptr, canvasToScreenXf(x), canvasToScreenYf((float)(getContentTop() + 1)),
                                        canvasToScreenXf(x + 4.0f),
                                        canvasToScreenYf((float)(getContentBottom() - 1)), 0.353, 0.635,
                                        0.831, alpha);
  PGUI::Window::draw();
}
