/*
 * Shows either a growth bar or a count of eaten entities, with the two modes excluding each other.
 * showGrowthBar or showEatenCounter picks the mode, and updateGrowth and setEatenCount then feed
 * in the values that draw and the labels show. The growth fill depends on the multi-level and
 * start area, so both must be set before updateGrowth can give a useful result. Label texts are
 * cached against the last shown values, and reset puts those caches into states that force a
 * rewrite.
 */
#include "play/LevelStatus.h"

#include <cmath>

#include "atlas/ImageMaps.h"
#include "core/Options.h"
#include "data/Utilities.h"
#include "play/GameWindow.h"
#include "play/UnitConverter.h"
#include "shell/Manager.h"
#include "text/StringTable.h"
#include "widgets/Label.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

const int LABEL_FONT = 2;
const double PANEL_ALPHA = 0.8;
// Past this the bar would read as won while specials are still missing.
const double HOLD_LIMIT = 0.98;

PGUI::Window *makeBox(PGUI::CanvasScaler *scaler, int width, int height) {
  PGUI::Window *box = new PGUI::Window(scaler);
  box->setOffsetRelativeFlags(false, false);
  box->setSizeRelativeFlags(false, false);
  box->setAlignment(PGUI::Window::ALIGN_LEFT, PGUI::Window::ALIGN_TOP);
  box->setPixelOffset(0, 0);
  box->setPixelSize(width, height);
  box->setMouseTransparent(true);
  return box;
}

// Adding the label to the box does not hand over ownership, so the caller must keep the pointer to
// delete it.
PGUI::Label *makeLabel(PGUI::CanvasScaler *scaler, PGUI::Window *box) {
  PGUI::Label *label = new PGUI::Label(scaler);
  label->setOffsetRelativeFlags(false, false);
  label->setAlignment(PGUI::Window::ALIGN_CENTRE, PGUI::Window::ALIGN_CENTRE);
  label->setFontByIndex(LABEL_FONT);
  label->setColour(1.0, 1.0, 1.0, 1.0);
  label->setMouseTransparent(true);
  box->addChild(label);
  return label;
}

} // namespace

LevelStatus::LevelStatus(PGUI::CanvasScaler *scaler) : PGUI::Window(scaler) {
  setName("levelstatus");
  setRaiseOnClick(false);
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setAlpha(1.0);
  setPixelSize(GROWTH_WIDTH, HEIGHT);

  ImageMaps *maps = ImageMaps::getInstance();
  // The widget's 47 canvas units cover 158.5 picture units, about 0.297 each, which is then turned
  // into screen pixels.
  float scale = canvasToScreenLengthF((float)(HEIGHT / PICTURE_HEIGHT));
  m_frame.setPicture(maps->getNamedCell("gui_growthbar"), 163, 525, scale);
  m_frame.build();
  m_countBackground.setPicture(maps->getNamedCell("gui_ingamebar"), 193, 512, scale);
  m_countBackground.build();
  m_fillBar.setPicture(maps->getNamedCell("gui_growthbar_bar"), 121, 154, scale);
  m_fillBar.build();

  m_sizeBox = makeBox(scaler, GROWTH_WIDTH, SIZE_BOX_HEIGHT);
  m_sizeLabel = makeLabel(scaler, m_sizeBox);
  addChild(m_sizeBox);
  m_countBox = makeBox(scaler, COUNT_WIDTH, HEIGHT);
  m_countLabel = makeLabel(scaler, m_countBox);
  addChild(m_countBox);

  placeFor(false, false);
  // The count is already 0, but the shown target of -1 differs from 0, so the text is still
  // written.
  setEatenCount(0);
  m_countLabel->setVisible(false);
}

LevelStatus::~LevelStatus() {
  // A window does not own its children; these four are ours.
  m_sizeBox->removeChild(m_sizeLabel);
  m_countBox->removeChild(m_countLabel);
  removeChild(m_sizeBox);
  removeChild(m_countBox);
  delete m_sizeLabel;
  delete m_countLabel;
  delete m_sizeBox;
  delete m_countBox;
}

void LevelStatus::reset() {
  m_growthMode = false;
  m_countMode = false;
  m_targetCount = 0;
  // No real target is -1, so the setEatenCount call below gets past its early return and rewrites
  // the text.
  m_shownTargetCount = -1;
  m_fudgeFactor = 1.0;
  m_levelScale = 0.0;
  m_sizeText.clear();
  m_currentArea = 0.0;
  m_startArea = 0.0;
  m_eatenCount = 0;
  m_complete = false;
  m_holdBelowFull = false;
  m_fill = 0.0;
  // After a reset the bar stays empty until a multi-level is set again, unless the level is marked
  // complete.
  m_multiLevel = nullptr;
  // A computed length is not negative, so the next updateSizeText rewrites the label.
  m_shownSize = -1.0;
  setEatenCount(0);
  m_countLabel->setVisible(false);
}

void LevelStatus::showGrowthBar() {
  m_growthMode = true;
  m_countMode = false;
  m_countLabel->setVisible(false);
  m_countBox->setVisible(false);
  setPixelWidth(GROWTH_WIDTH);
  m_sizeBox->setPixelSize(GROWTH_WIDTH, SIZE_BOX_HEIGHT);
  m_sizeBox->setPixelOffset(0, 0);
  m_sizeLabel->setVisible(true);
  placeForCameras();
}

void LevelStatus::showEatenCounter(int targetCount) {
  m_targetCount = targetCount;
  m_countMode = true;
  m_growthMode = false;
  m_countLabel->setVisible(true);
  m_countBox->setVisible(true);
  m_sizeLabel->setVisible(false);
  setPixelWidth(COUNT_WIDTH);
  // Runs after the new target is stored, because both the clamp and the text use it.
  setEatenCount(0);
  placeForCameras();
}

// Each of the n sub-levels owns an equal slice of the bar, and the fill is (index + sqrt(t)) / n.
// With 4 sub-levels, index 1, start area 100, target 500 and area 200, t is 0.25, its root 0.5,
// and the fill 0.25 + 0.125 = 0.375.
void LevelStatus::updateGrowth(double area, int) {
  m_currentArea = area;
  if (!m_growthMode) {
    // Count mode keeps the size text current although its label is hidden.
    if (m_countMode)
      updateSizeText();
    return;
  }
  int n = m_multiLevel ? m_multiLevel->getNumLevels() : 0;
  if (n <= 0) {
    // Nothing to measure the growth against: an empty bar, not a division
    // by zero.
    m_fill = 0.0;
  } else {
    int i = m_multiLevel->getCurrentLevelIndex();
    double fill = (double)i / n;
    // Stays 1 when there is no current level, so the slice then counts as full.
    double t = 1.0;
    if (Level *level = m_multiLevel->getCurrentLevel()) {
      double target = level->getTriggerArea();
      if (target > m_startArea) {
        t = (m_currentArea - m_startArea) / (target - m_startArea);
      } else {
        // A target not above the start leaves no range to fill: the slice
        // is full once the target is reached, else empty.
        t = m_currentArea >= target ? 1.0 : 0.0;
      }
      clampDouble(t, 0.0, 1.0);
      // The root makes early growth show more: a quarter of the needed area fills half the slice.
      t = std::sqrt(t);
      clampDouble(t, 0.0, 1.0);
      updateSizeText();
    }
    fill += t / n;
    clampDouble(fill, 0.0, 1.0);
    m_fill = fill;
  }
  // Completion wins over the hold, so a won level shows a full bar even if specials were required.
  if (m_complete)
    m_fill = 1.0;
  else if (m_holdBelowFull)
    clampDouble(m_fill, 0.0, HOLD_LIMIT);
}

void LevelStatus::updateSizeText() {
  // The diameter of a disc of the player's area, in metres.
  double length = 2.0 * std::sqrt(m_currentArea / 3.14159265359) * m_levelScale * m_fudgeFactor;
  if (length == m_shownSize)
    return;
  m_sizeText = UnitConverter::getInstance()->formatSize(length, false);
  m_sizeLabel->setText(m_sizeText);
  m_shownSize = length;
}

void LevelStatus::setEatenCount(int count) {
  // The target is compared too, because a new target changes the text even when the count stays
  // the same.
  if (count == m_eatenCount && m_shownTargetCount == m_targetCount)
    return;
  // With a target of 5, a count of 7 is stored and shown as 5.
  clampInt(count, 0, m_targetCount);
  m_eatenCount = count;
  m_countLabel->setText(StringTable::getInstance()->getString(
      "numberoutofnumbereaten", intToString(m_eatenCount), intToString(m_targetCount)));
  m_shownTargetCount = m_targetCount;
}

void LevelStatus::placeForCameras() {
  GameWindow *game = GameWindow::getInstance();
  bool split = game && game->getCameraCount() >= 2;
  // The orientation option is read only when there is a split; with one view it has no effect.
  placeFor(split, split && Options::getInstance()->isSplitScreenVertical());
}

void LevelStatus::placeFor(bool split, bool sideBySide) {
  PGUI::CanvasScaler *scaler = getCanvasScaler();
  if (split) {
    if (sideBySide) {
      setAlignment(ALIGN_CENTRE, ALIGN_TOP);
      setPixelOffset(0, Manager::getTopMargin(scaler));
    } else {
      setAlignment(ALIGN_LEFT, ALIGN_CENTRE);
      setPixelOffset(Manager::getLeftMargin(scaler), 0);
    }
  } else {
    setAlignment(ALIGN_LEFT, ALIGN_TOP);
    setPixelOffset(Manager::getLeftMargin(scaler), Manager::getTopMargin(scaler));
  }
}

void LevelStatus::draw() {
  if (!isVisible() || !wasVisibleAtLastUpdate())
    return;
  // Turns picture units into canvas units, so the fill's insets of 55 and 119 become about 16.3
  // and 35.3.
  const double s = HEIGHT / PICTURE_HEIGHT;
  float alpha = (float)(PANEL_ALPHA * getEffectiveAlpha());
  float left = canvasToScreenXf((float)getContentLeft());
  float top = canvasToScreenYf((float)getContentTop());
  if (m_growthMode) {
    if (m_frame.isBuilt()) {
      m_frame.setPosition(left, top, canvasToScreenXf((float)getContentRight()));
      m_frame.drawWithAlpha(alpha);
    }
    if (m_fillBar.isBuilt()) {
      float x0 = canvasToScreenXf((float)(getContentLeft() + FILL_INSET_X * s));
      float y = canvasToScreenYf((float)(getContentTop() + FILL_INSET_Y * s));
      // The inset is taken off both ends: at width 280 the full bar is about 247.4 canvas units
      // long.
      float w = canvasToScreenLengthF((float)(getPixelWidth() - 2.0 * FILL_INSET_X * s));
      // The right edge moves with the fill while the full length is passed separately; a fill of
      // 0.5 ends halfway along.
      m_fillBar.setPosition(x0, y, x0 + (float)m_fill * w, w);
      m_fillBar.draw(alpha);
    }
  } else if (m_countMode && m_countBackground.isBuilt()) {
    m_countBackground.setPosition(left, top, canvasToScreenXf((float)(getContentLeft() + COUNT_WIDTH)));
    m_countBackground.drawWithAlpha(alpha);
  }
  // Comes last so that whatever the base class paints lies over the bar pictures.
  PGUI::Window::draw();
}
