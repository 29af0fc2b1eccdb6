/*
 * Draws one level button from state that setLevel looks up once and stores. draw only reads those
 * stored fields, so new progress shows after the next setLevel and not before. Positions are
 * worked out in canvas units around the button's centre and turned into screen pixels just before
 * each picture or text is drawn. The face comes first, then either the lock or the number with its
 * stars, and the new mark last.
 */
#include "screens/LevelButton.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"
#include "core/LevelProgress.h"
#include "core/LevelResult.h"
#include "core/Options.h"
#include "shell/Timer.h"
#include "text/Font.h"
#include "text/Fonts.h"

namespace {

const int NUMBER_FONT = 5;
const int NEEDED_FONT = 1;

} // namespace

// The pictures are looked up by name once and kept as plain pointers, which the button does not
// delete. The drawing code tests each for null, so a picture that is not found is left out.
LevelButton::LevelButton(PGUI::CanvasScaler *scaler) : PGUI::Button(scaler) {
  ImageMaps *maps = ImageMaps::getInstance();
  m_face = maps->getNamedCell("gui_slider_button_up");
  m_star = maps->getNamedCell("gui_star_small");
  m_lock = maps->getNamedCell("gui_lock");
  m_new = maps->getNamedCell("gui_new");
}

LevelButton::~LevelButton() = default;

// The level select reuses its buttons, so the fields are reset before the lookups. Otherwise a
// level without a result would still show the stars of the level the button held before.
void LevelButton::setLevel(int number, bool isBonus, const std::string &name, int numPlayers, int world) {
  m_number = number;
  m_isBonus = isBonus;
  m_levelName = name;
  m_numPlayers = numPlayers;
  m_world = world;
  m_stars = -1;
  m_locked = m_isNew = false;
  m_starsNeeded = -1;

  const int difficulty = Options::getInstance()->getDifficulty();
  LevelResult *result = LevelProgress::getInstance()->findLevelResult(difficulty, name, numPlayers);
  LevelEntry *entry = LevelDefinitions::getInstance()->findLevel(name, numPlayers);
  // Without a completed result the stars stay at -1, which hides the row. That differs from 0,
  // which draws three dim stars.
  if (entry && result && result->isCompleted())
    m_stars = entry->starsForResult(*result);
  if (!entry)
    return;
  // Both flags are asked for by player count. A level without an entry never gets here and so
  // counts as open and not new.
  m_locked = entry->getStateFlag(numPlayers);
  m_isNew = entry->getSecondStateFlag(numPlayers);
  // Stays at -1 for open levels and for locked main levels.
  if (m_locked && isBonus)
    m_starsNeeded = entry->getStarsRequired();
}

float LevelButton::centreX() { return (getContentLeft() + getContentRight()) * 0.5f; }
float LevelButton::centreY() { return (getContentTop() + getContentBottom()) * 0.5f; }

// Scales the cell's original height with the width: a 60 by 80 cell drawn 90 wide becomes 120
// high. The square fallback also keeps the division away from zero.
float LevelButton::aspectHeight(NamedCell *picture, float width) const {
  if (!picture || !picture->map)
    return width;
  const ImageMapCell &cell = picture->map->getCell(picture->index);
  if (cell.origWidth <= 0)
    return width;
  return width * (float)cell.origHeight / (float)cell.origWidth;
}

void LevelButton::drawPicture(NamedCell *picture, float cx, float cy, float width, float r, float g, float b,
                              float a) {
  if (!picture || !picture->map)
    return;
  const float height = aspectHeight(picture, width);
  picture->select();
  // The tint belongs to the map, which other pictures may share, so it is reset after drawing. The
  // fade goes in separately as the last argument.
  picture->map->setColour(r, g, b, 1.0f);
  picture->map->drawStretched(canvasToScreenXf(cx - width * 0.5f), canvasToScreenYf(cy - height * 0.5f),
                              canvasToScreenXf(cx + width * 0.5f), canvasToScreenYf(cy + height * 0.5f), a);
  picture->map->resetColour();
}

void LevelButton::draw() {
  PGUI::Button::draw();
  const float alpha = (float)getEffectiveAlpha();
  // A pressed button darkens its face, number and stars to 0.7; the lock and the new mark keep
  // full brightness.
  const float c = m_visualState == STATE_DOWN ? 0.7f : 1.0f;
  if (m_face && m_face->map) {
    const float left = (float)getContentLeft(), top = (float)getContentTop();
    const float right = (float)getContentRight(), bottom = (float)getContentBottom();
    ImageMap *map = m_face->map;
    m_face->select();
    // The shadow is the same cell in black, 5 canvas units lower. It has to come before the face,
    // which then covers all but its lower edge.
    map->setColour(0.0f, 0.0f, 0.0f, 0.25f);
    map->drawStretched(canvasToScreenXf(left), canvasToScreenYf(top + 5), canvasToScreenXf(right),
                       canvasToScreenYf(bottom + 5), alpha);
    map->setColour(c, c, c, 1.0f);
    map->drawStretched(canvasToScreenXf(left), canvasToScreenYf(top), canvasToScreenXf(right),
                       canvasToScreenYf(bottom), alpha);
    map->resetColour();
  }
  if (m_locked) {
    drawLocked();
  } else {
    drawNumber(c, c, c, 1.0f);
    drawStars(c, c, c, 1.0f);
  }
  // Independent of the lock, so a locked level can carry the mark too, drawn over the lock.
  if (m_isNew)
    drawNewMarker();
}

void LevelButton::drawNumber(float r, float g, float b, float a) {
  Font *font = Fonts::getInstance()->getFont(NUMBER_FONT);
  if (!font)
    return;
  const float alpha = (float)getEffectiveAlpha();
  const std::string text = std::to_string(m_number);
  const int x1 = canvasToScreenX(getContentLeft()), x2 = canvasToScreenX(getContentRight());
  // The font's height is in screen pixels, so half of it is taken off after the centre has been
  // converted.
  const int y = (int)std::floor(canvasToScreenYf(centreY()) - font->getHeight() * 0.5f);
  font->setColour(0.0f, 0.0f, 0.0f, a * 0.5f * alpha);
  font->drawTextCentred(text, x1 - 1, x2 - 1, y - 1);
  font->setColour(r, g, b, a * alpha);
  font->drawTextCentred(text, x1, x2, y);
}

void LevelButton::drawStars(float r, float g, float b, float a) {
  if (m_stars == -1)
    return;
  // With 2 stars the first two are lit and the third is dim. The middle star hangs 10 units lower
  // than its neighbours.
  drawStar(m_stars > 0, -40.5f, 40.0f, r, g, b, a);
  drawStar(m_stars > 1, -0.5f, 50.0f, r, g, b, a);
  drawStar(m_stars > 2, 39.5f, 40.0f, r, g, b, a);
}

void LevelButton::drawStar(bool lit, float dx, float dy, float r, float g, float b, float a) {
  // A star not earned is darkened, not left out, so the row keeps its shape.
  const float dim = lit ? 1.0f : 0.3f;
  drawPicture(m_star, centreX() + dx, centreY() + dy, 45.0f, r * dim, g * dim, b * dim,
              a * (float)getEffectiveAlpha());
}

void LevelButton::drawLocked() { drawLock(); }

void LevelButton::drawLock() {
  const float alpha = (float)getEffectiveAlpha();
  const float lockHeight = aspectHeight(m_lock, 90.0f);
  const float lockCentre = centreY() - 0.03f * lockHeight;
  drawPicture(m_lock, centreX(), lockCentre, 90.0f, 1.0f, 1.0f, 1.0f, alpha);
  if (!m_isBonus)
    return;
  Font *font = Fonts::getInstance()->getFont(NEEDED_FONT);
  if (!font)
    return;
  const float s = aspectHeight(m_star, 30.0f);
  // Converted to canvas units so that it can be added to the star's height and the gap of 4.
  const float fontHeight = screenToCanvasLengthF((float)font->getHeight());
  // Number, gap and star form one block centred 23 units below the lock's centre. With a star 30
  // high and text 26 high the block is 60, so the text starts 7 above the lock's centre and the
  // star runs from 23 to 53 below it.
  const float textTop = lockCentre + 23.0f - (s + 4.0f + fontHeight) * 0.5f;
  // Shadows move at least one screen pixel, however small the canvas.
  const float textShift = std::max(canvasToScreenLengthF(1.4f), 1.0f);
  const float starShift = std::max(canvasToScreenLengthF(1.0f), 1.0f);
  const std::string text = std::to_string(m_starsNeeded);
  const float x1 = canvasToScreenXf((float)getContentLeft()), x2 = canvasToScreenXf((float)getContentRight());
  const float y = canvasToScreenYf(textTop);
  font->setColour(0.0f, 0.0f, 0.0f, 0.5f * alpha);
  font->drawTextCentred(text, (int)std::floor(x1 - textShift), (int)std::floor(x2 - textShift),
                        (int)std::floor(y - textShift));
  font->setColour(1.0f, 1.0f, 1.0f, alpha);
  font->drawTextCentred(text, (int)std::floor(x1), (int)std::floor(x2), (int)std::floor(y));

  // Without the star picture the number still stands alone.
  if (!m_star || !m_star->map)
    return;
  const float starTop = textTop + fontHeight + 4.0f;
  const float left = centreX() - 15.0f;
  ImageMap *map = m_star->map;
  m_star->select();
  map->setColour(0.0f, 0.0f, 0.0f, 1.0f);
  map->drawStretched(canvasToScreenXf(left) - starShift, canvasToScreenYf(starTop) - starShift,
                     canvasToScreenXf(left + 30.0f) - starShift, canvasToScreenYf(starTop + s) - starShift,
                     0.3f * alpha);
  map->setColour(1.0f, 1.0f, 1.0f, 1.0f);
  map->drawStretched(canvasToScreenXf(left), canvasToScreenYf(starTop), canvasToScreenXf(left + 30.0f),
                     canvasToScreenYf(starTop + s), alpha);
  map->resetColour();
}

void LevelButton::drawNewMarker() {
  const double t = Timer::getInstance()->getTotalTime();
  // Maps the sine from -1..1 to 0.5..1, so the mark never fades out fully. The buttons share one
  // timer and so pulse in step.
  const float pulse = (float)(0.5 + 0.5 * (std::sin(10.0 * t) + 1.0) / 2.0);
  drawPicture(m_new, centreX() + 50.0f, centreY() - 50.0f, 70.0f, 1.0f, 1.0f, 1.0f,
              (float)getEffectiveAlpha() * pulse);
}
