/*
 * Draws one world's hub button in layers: a soft shadow, the character picture, then the lock and
 * the new mark where they apply. The flags behind those layers change only in refreshState, so the
 * owner has to call it before showing the button and again when progress or the player count
 * changes. Positions are worked out in canvas units and turned into screen coordinates at the
 * moment of drawing.
 */
#include "screens/HubButton.h"

#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMapCell.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "play/CharWorldGUIDraw.h"
#include "play/PowerHats.h"
#include "shell/Timer.h"

HubButton::HubButton(int world, PGUI::CanvasScaler *scaler) : PGUI::Button(scaler), m_world(world) {
  ImageMaps *maps = ImageMaps::getInstance();
  m_lock = maps->getNamedCell("gui_lock");
  m_new = maps->getNamedCell("gui_new");
}

HubButton::~HubButton() = default;

bool HubButton::refreshState(int players) {
  m_numPlayers = players;
  HubLevels *hub = LevelDefinitions::getInstance()->getHub(m_world);
  // A world missing from the catalogue counts as locked and without new levels, so it can't be
  // entered.
  m_locked = hub ? hub->isWorldLocked(players) : true;
  m_hasNew = hub ? hub->hasHighlightedLevel(players) : false;
  return m_hasNew;
}

float HubButton::centreX() { return (getContentLeft() + getContentRight()) * 0.5f; }
float HubButton::centreY() { return (getContentTop() + getContentBottom()) * 0.5f; }

void HubButton::drawPicture(NamedCell *picture, float cx, float cy, float width, float alpha) {
  if (!picture || !picture->map)
    return;
  const ImageMapCell &cell = picture->map->getCell(picture->index);
  // Height follows the picture's own proportions: a 200 by 100 cell drawn 80 wide becomes 40 high.
  // A cell without a width is drawn square, which avoids dividing by zero.
  const float height = cell.origWidth > 0 ? width * (float)cell.origHeight / (float)cell.origWidth : width;
  picture->select();
  picture->map->drawStretched(canvasToScreenXf(cx - width * 0.5f), canvasToScreenYf(cy - height * 0.5f),
                              canvasToScreenXf(cx + width * 0.5f), canvasToScreenYf(cy + height * 0.5f), alpha);
}

void HubButton::draw() {
  PGUI::Button::draw();
  const float a = (float)getEffectiveAlpha();
  // Brightness is 0.3 when locked, 0.75 while pressed and 1 otherwise. A locked button doesn't
  // darken further when pressed.
  float g = m_locked ? 0.3f : 1.0f;
  if (m_visualState == STATE_DOWN && !m_locked)
    g *= 0.75f;
  if (CharWorldGUIDraw *item = PowerHats::getInstance()->getWorldItem(m_world)) {
    const float left = (float)getContentLeft(), top = (float)getContentTop();
    const float right = (float)getContentRight(), bottom = (float)getContentBottom();
    // The shadow is the same picture in black at 15 percent opacity, shifted by 3 percent of the
    // size: 10.8 units on a 360 button. It has to be drawn first to lie underneath.
    const float dx = 0.03f * (right - left), dy = 0.03f * (bottom - top);
    item->draw(canvasToScreenXf(left + dx), canvasToScreenYf(top + dy), canvasToScreenXf(right + dx),
               canvasToScreenYf(bottom + dy), 0.0f, 0.0f, 0.0f, 0.15f * a);
    item->draw(canvasToScreenXf(left), canvasToScreenYf(top), canvasToScreenXf(right), canvasToScreenYf(bottom), g, g,
               g, a);
  }
  if (m_locked)
    drawLock();
  if (m_hasNew)
    drawNewMarker();
}

void HubButton::drawLock() {
  if (!m_lock || !m_lock->map)
    return;
  const ImageMapCell &cell = m_lock->map->getCell(m_lock->index);
  // The height is needed here just for the offset; drawPicture derives it again. A 100 by 120 lock
  // is 120 high and sits 3.6 units above the centre.
  const float height = cell.origWidth > 0 ? 100.0f * (float)cell.origHeight / (float)cell.origWidth : 100.0f;
  drawPicture(m_lock, centreX(), centreY() - 0.03f * height, 100.0f, (float)getEffectiveAlpha());
}

void HubButton::drawNewMarker() {
  const double t = Timer::getInstance()->getTotalTime();
  // The sine term runs from 0 to 1, so the pulse stays between 0.5 and 1 and the mark never fades
  // out. One beat takes 2π/10, about 0.63 of the timer's units.
  const float pulse = (float)(0.5 + 0.5 * (std::sin(10.0 * t) + 1.0) / 2.0);
  const float w = (float)(getContentRight() - getContentLeft());
  const float h = (float)(getContentBottom() - getContentTop());
  // On a 360 button the mark's centre lies 126 units right of and below the middle, so its 80
  // units of width end 14 short of the edge.
  drawPicture(m_new, centreX() + 0.35f * w, centreY() + 0.35f * h, 80.0f, (float)getEffectiveAlpha() * pulse);
}
