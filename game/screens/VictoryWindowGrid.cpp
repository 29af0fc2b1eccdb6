// The victory window's grid of eaten kinds: counting the kinds in as the
// eaten count rises, their bursts, and the drawing of grid and new-record text.

#include "screens/VictoryWindow.h"

#include <algorithm>
#include <cmath>

#include "containers/GraphicGroupBox.h"
#include "data/RandomNumbers.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "entity/looks/ParticleEngine.h"
#include "core/EatenEntry.h"
#include "shell/Manager.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "widgets/Label.h"

namespace {

// Burst speed and size are in canvas units and pass through canvasToScreenLengthF before use.
const double BURST_SPEED = 450.0;
const double BURST_SIZE = 30.0;
const float BURST_LIFETIME = 0.3f;
const double CELL_FILL = 0.9;
const double COUNT_INSET = 0.42;
const float SHADOW_OFFSET = 5.0f;
// The new-record text keeps clear of the score box's rim.
const int NEW_RECORD_INSET = 2;

int nearestPixel(float x) { return (int)std::floor(x + 0.5f); }

// Null when the Fonts instance does not exist, so both drawing methods test the result before
// using it.
Font *font(int index) { return Fonts::getInstance() ? Fonts::getInstance()->getFont(index) : nullptr; }

} // namespace

// Spends m_shownEaten on the entries in list order. With counts 3, 5 and 4 and 6 shown, the first
// entry is full, the second stops at 3 of its 5, and the third is not reached: m_countedEntry
// becomes 1 and m_countedInEntry 3. drawGrid takes its last cell and that cell's number from these
// two fields.
void VictoryWindow::countGrid() {
  // Reset before the early return, because drawGrid reads -1 as nothing to draw.
  m_countedEntry = -1;
  m_countedInEntry = 0;
  if (!m_eatenList || m_shownEaten <= 0)
    return;
  int sum = 0;
  for (size_t i = 0; i < m_eatenList->size(); ++i) {
    EatenEntry *entry = (*m_eatenList)[i];
    if (!entry)
      continue;
    // Equality stops here too, so an entry that is exactly filled stays the last one; with counts
    // 3 and 5 and 3 shown, the second cell does not appear yet with a 0.
    if (entry->count + sum >= m_shownEaten) {
      m_countedInEntry = m_shownEaten - sum;
      // talliedCount remembers what the last call reached, so repeated calls with the same
      // m_shownEaten start no further burst.
      if (entry->talliedCount != m_countedInEntry) {
        const int before = entry->talliedCount;
        entry->talliedCount = m_countedInEntry;
        burstEntry(entry, m_countedInEntry - before);
      }
      m_countedEntry = (int)i;
      return;
    }
    // An entry that the rising count has passed since the last call catches up here. Going from 2
    // to 6 shown with counts 3 and 5, it gains its last 1 before the next entry gains 3.
    if (entry->talliedCount < entry->count) {
      const int before = entry->talliedCount;
      entry->talliedCount = entry->count;
      burstEntry(entry, entry->count - before);
    }
    sum += entry->count;
  }
}

// Needs the position that drawGrid stores when it sets tallyDone. Until then the call does
// nothing, and as countGrid has already raised talliedCount, that gain gets no burst later.
void VictoryWindow::burstEntry(EatenEntry *entry, int amount) {
  if (!entry->tallyDone || !Manager::exists())
    return;
  ParticleEngine *engine = Manager::getInstance()->getParticleEngine();
  if (!engine)
    return;
  // One to three particles however large the step: a gain of 40 gives 3, and a drop in the count
  // still gives 1.
  amount = std::max(1, std::min(3, amount));
  const double speed = canvasToScreenLengthF((float)BURST_SPEED);
  const double size = canvasToScreenLengthF((float)BURST_SIZE);
  const Colour colour = entry->entity ? entry->entity->getTintedBodyColour() : Colour(1.0f, 1.0f, 1.0f, 1.0f);
  for (int k = 0; k < amount; ++k) {
    Particle *particle = engine->takeParticle();
    if (!particle)
      continue;
    particle->setImageSet(m_cellStyle ? 15 : 13);
    particle->position = entry->position;
    // Rows are laid out with y growing downwards, so the negative y sends the particle up, at half
    // to full speed.
    particle->velocity = Point2D(0.0, -randomRange(0.5 * speed, speed));
    particle->angle = randomRangeF(0.0f, 360.0f);
    particle->red = (float)colour.r;
    particle->green = (float)colour.g;
    particle->blue = (float)colour.b;
    particle->alpha = (float)colour.a;
    particle->scale = (float)randomRange(0.8 * size, size);
    particle->lifetime = BURST_LIFETIME;
    engine->addParticle(particle);
  }
}

void VictoryWindow::drawAfterChildren() {
  drawNewRecord();
  drawGrid();
}

// The place is worked out in canvas units and turned into screen pixels only for the drawing.
void VictoryWindow::drawNewRecord() {
  if (!m_newRecord || !m_newRecordVisible || (m_state != STATE_EATEN && m_state != STATE_DONE))
    return;
  Font *text = font(2);
  if (!text)
    return;
  const std::string record = StringTable::getInstance()->getString("newrecord");
  // The font measures in screen pixels; the width has to be in canvas units to be compared with
  // the edges of the label and the box.
  const float width = screenToCanvasLengthF((float)text->getTextWidth(record));
  float left = (float)(m_totalLabel->getContentRight() + 4);
  float middle = (m_totalLabel->getContentTop() + m_totalLabel->getContentBottom()) * 0.5f;
  // Beside the total, unless a total of six digits or more leaves too little
  // of the score box: then it stands over the total's right end, inside the
  // box, one line up so that it covers none of the digits.
  const float boxRight = (float)(m_scoreBox->getContentRight() - NEW_RECORD_INSET);
  // With the box ending at 200, a width of 60 and a left edge of 150, the text would reach 210, so
  // it moves to 140.
  if (left + width > boxRight) {
    left = boxRight - width;
    middle = m_totalLabel->getContentTop() - screenToCanvasLengthF((float)text->getHeight());
  }
  const float x = canvasToScreenXf(left);
  const float y = canvasToScreenYf(middle);
  text->setColour(1.0f, 1.0f, 1.0f, 0.5f * (float)getEffectiveAlpha());
  text->drawText(record, nearestPixel(x), nearestPixel(y - text->getHeight() * 0.5f));
  // The colour stays on the font after drawing, so white is put back for whoever uses that font
  // next.
  text->setColour(1.0f, 1.0f, 1.0f, 1.0f);
}

// Draws the entries up to m_countedEntry and also records where burstEntry starts its particles. A
// null entry takes up no cell.
void VictoryWindow::drawGrid() {
  if (!m_eatenList || m_countedEntry < 0)
    return;
  Font *countFont = font(m_gridColumns >= 6 ? 3 : 2);
  const float alpha = (float)getEffectiveAlpha();
  const float box = canvasToScreenLengthF((float)(CELL_FILL * m_cellSize));
  // Shrinks only entities with the gallery flag, and less so as columns are added: 0.66 up to
  // three, 0.8 at four, full size from five.
  const float smallFactor = m_gridColumns <= 3 ? 0.66f : m_gridColumns == 4 ? 0.8f : 1.0f;
  const float shadowStep = (float)std::max(1, canvasToScreenLength(1));
  int column = 0, row = 0;
  for (int i = 0; i <= m_countedEntry && i < (int)m_eatenList->size(); ++i) {
    EatenEntry *entry = (*m_eatenList)[i];
    if (!entry)
      continue;
    const int shown = i == m_countedEntry ? m_countedInEntry : entry->count;
    const float cx = canvasToScreenXf(m_gridBox->getContentLeft() + m_cellSize * column + m_cellSize * 0.5f);
    const float cy = canvasToScreenYf(m_gridBox->getContentTop() + m_cellSize * row + m_cellSize * 0.5f);
    if (ElementEntity *entity = entry->entity.get()) {
      const float size = entity->getGalleryFlag() ? box * smallFactor : box;
      // Despite its name, spinAngle is used here as a vertical shift in canvas units.
      const Point2D at(cx, cy + canvasToScreenLengthF((float)entry->spinAngle));
      entity->resetFrameIndices();
      // The shifted drawing comes first so that the entity covers it; in the other order it would
      // lie on top.
      entity->drawEatenList(Point2D(at.x + SHADOW_OFFSET, at.y + SHADOW_OFFSET), entry->wobbleAngle, size, 1.0,
                            true, alpha);
      entity->drawEatenList(at, entry->wobbleAngle, size, 1.0, false, alpha);
    }
    if (countFont) {
      const std::string text = intToGroupedString(shown);
      // The number's lower right corner sits 0.42 of the box from the cell's centre: with a box of
      // 100 that is 42 right and 42 down, inside the box's half of 50.
      const float right = cx + (float)COUNT_INSET * box;
      const float top = cy + (float)COUNT_INSET * box - countFont->getHeight();
      countFont->setColour(0.0f, 0.0f, 0.0f, 0.7f * alpha);
      countFont->drawTextRightF(text, right + shadowStep, top + shadowStep);
      countFont->setColour(1.0f, 1.0f, 1.0f, alpha);
      countFont->drawTextRightF(text, right, top);
      countFont->setColour(1.0f, 1.0f, 1.0f, 1.0f);
      // The centre of the number is kept once, at the first drawing with no transition under way;
      // a number that later grows wider does not move the bursts.
      if (!getTransition() && !entry->tallyDone) {
        entry->position = Point2D(right - countFont->getTextWidth(text) * 0.5, top + countFont->getHeight() * 0.5);
        entry->tallyDone = true;
      }
    }
    if (++column >= m_gridColumns) {
      column = 0;
      ++row;
    }
  }
}
