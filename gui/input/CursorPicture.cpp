#include "input/CursorPicture.h"

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "shell/SettingsAccess.h"

CursorPicture::CursorPicture(const std::string &cellName, int hotSpotX, int hotSpotY)
    : m_hotSpotX(hotSpotX), m_hotSpotY(hotSpotY) {
  // A copy: the registry may replace its own entry when it reads its maps again.
  if (NamedCell *cell = ImageMaps::getInstance()->getNamedCell(cellName)) {
    m_cell = *cell;
    // Drawn from the first frame on: the atlas's whole texture can wait.
    if (m_cell.map)
      m_cell.map->keepCellApart(m_cell.index);
  }
}

void CursorPicture::draw(int x, int y, float alpha) const {
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  if (!settings || !settings->getCustomCursor() || !m_cell.map)
    return;
  m_cell.select();
  m_cell.map->drawAt(x - m_hotSpotX, y - m_hotSpotY, 0.0f, 1.0f, alpha, false, false);
}
