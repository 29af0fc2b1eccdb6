#include "screens/TipWindow.h"

#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "text/StringTable.h"

TipWindow::TipWindow(PGUI::CanvasScaler *scaler)
    : PGUI::FancyWindow(scaler, 1, true, StringTable::getInstance()->getString("tip")) {
  setName("tipwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  setPixelSize(WIDTH, HEIGHT);
  setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  setModal(true);
  setAlwaysActive(false);
  setRaiseOnClick(false);
}

TipWindow::~TipWindow() = default;

void TipWindow::clear() {
  m_tipTitle.clear();
  m_text.clear();
  m_imageName.clear();
  m_eatEntities.clear();
  m_dontEatEntities.clear();
  m_eatSizes.clear();
  m_dontEatSizes.clear();
}

void TipWindow::markImagesUsed() {
  if (!m_imageName.empty())
    if (NamedCell *cell = ImageMaps::getInstance()->getNamedCell(m_imageName))
      cell->markNeeded();
  for (const boost::shared_ptr<ElementEntity> &entity : m_eatEntities)
    entity->markImagesUsed();
  for (const boost::shared_ptr<ElementEntity> &entity : m_dontEatEntities)
    entity->markImagesUsed();
}
