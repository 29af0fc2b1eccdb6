/*
 * Collects a title, a text and either a picture or two rows of example creatures, and works out a
 * window size that has room for them. Creatures are stored as copies of catalogue entries, each
 * with its display size in a vector that runs parallel to its row. layout reads what the setters
 * and add methods have stored, so it has to run again after a change to the picture or the rows.
 * markImagesUsed likewise reaches only what was added before the call.
 */
#include "screens/TipWindow.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "text/Font.h"
#include "text/Fonts.h"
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

namespace {

const double TEXT_WIDTH = 730.0;
const int SIDE_MARGINS = 40 + 40;
const int TEXT_TOP = 40, BUTTON_BOTTOM = 40, BOTTOM_PART = 116;
const int GAP_ABOVE_PICTURES = 30, GAP_BELOW_TEXT = 30;
const double CELL = 150.0, CELL_MARGIN = 10.0, CELL_GAP = 20.0, COLUMN_GAP = 15.0, CAPTION_GAP = 7.0;
const double IMAGE_SCALE = 0.25;

// The slack of 0.01 lets a rounded value such as 0.995 still count as white.
bool offWhite(float c) { return std::fabs(c - 1.0f) > 0.01f; }

// Two creatures take 2 * 150 + 10 + 20 + 10 = 340. An empty row takes no width at all, not even
// its margins.
double panelWidth(size_t count) {
  return count == 0 ? 0.0 : count * CELL + CELL_MARGIN + (count - 1.0) * CELL_GAP + CELL_MARGIN;
}

int nearest(double x) { return (int)std::floor(x + 0.5); }

} // namespace

void TipWindow::addEatEntity(const std::string &name, double scale, float r, float g, float b, float a) {
  addEntity(name, scale, r, g, b, a, m_eatEntities, m_eatSizes);
}

void TipWindow::addDontEatEntity(const std::string &name, double scale, float r, float g, float b, float a) {
  addEntity(name, scale, r, g, b, a, m_dontEatEntities, m_dontEatSizes);
}

void TipWindow::addEntity(const std::string &name, double scale, float r, float g, float b, float a,
                          std::vector<boost::shared_ptr<ElementEntity>> &entities, std::vector<float> &sizes) {
  const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
  // Leaving before both pushes keeps the row and its sizes at the same length.
  if (!prototype)
    return;
  boost::shared_ptr<ElementEntity> copy = prototype->cloneShared();
  copy->refreshSkeletonPose();
  copy->randomizeColours(copy->getColourizeKind(), false);
  // Set after the random colours, so that a given tint has the last word.
  if (offWhite(r) || offWhite(g) || offWhite(b) || offWhite(a))
    copy->setColour(Colour(r, g, b, a));
  entities.push_back(copy);
  sizes.push_back((float)(1.0 / scale));
}

void TipWindow::layout() {
  setTitle("");
  NamedCell *image = m_imageName.empty() ? nullptr : ImageMaps::getInstance()->getNamedCell(m_imageName);
  const double textHeight = 0.0;
  // Past this return there is a creature or a picture, so the else branch below can use image
  // untested.
  if (!image && m_eatEntities.empty() && m_dontEatEntities.empty()) {
    setPixelSize(SIDE_MARGINS + nearest(TEXT_WIDTH), nearest(BOTTOM_PART + GAP_BELOW_TEXT + TEXT_TOP + BUTTON_BOTTOM + textHeight));
    return;
  }
  int areaWidth = 0, areaHeight = 0;
  // Creatures win over a picture: with both set, only the rows are measured.
  if (!m_eatEntities.empty() || !m_dontEatEntities.empty()) {
    double captionHeight = 0.0;
    if (Fonts *fonts = Fonts::getInstance())
      if (Font *font = fonts->getFont(2))
        captionHeight = screenToCanvasLengthF((float)font->getHeight());
    areaWidth = nearest(panelWidth(m_eatEntities.size()) + COLUMN_GAP + panelWidth(m_dontEatEntities.size()));
    areaHeight = nearest(captionHeight + CAPTION_GAP + CELL_MARGIN + CELL + CELL_MARGIN);
  } else {
    image->select();
    const ImageMap *map = image->map;
    // A cell scale of 0 or less counts as 1, which keeps the divisions below valid.
    const double cellScale = map->getCellScale() > 0.0 ? map->getCellScale() : 1.0;
    areaWidth = nearest(IMAGE_SCALE * map->getWidth() / cellScale);
    areaHeight = nearest(IMAGE_SCALE * map->getHeight() / cellScale);
  }
  // Rows of three and two creatures need 510 + 15 + 340 = 865, more than the text's 730, so the
  // window becomes 945 wide.
  const int contentWidth = std::max(areaWidth, nearest(TEXT_WIDTH));
  setPixelSize(SIDE_MARGINS + contentWidth, nearest(BOTTOM_PART + GAP_ABOVE_PICTURES + GAP_BELOW_TEXT + TEXT_TOP +
                                                    BUTTON_BOTTOM + textHeight + areaHeight));
}
