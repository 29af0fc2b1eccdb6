/*
 * Shows a modal tip made of text, an optional picture and two rows of example creatures. The
 * setters and add methods only store content; layoutTip(), run on each activation, passes the text
 * to the text box and sizes the window around everything. While the tip is up, updateSelf()
 * animates the creatures and draw() places the picture area from the text box's height, so a
 * layout has to come before a draw. Return, Escape or the button lead to close(), which starts the
 * slide-out and makes the game window active again.
 */
#include "play/TipWindow.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/DebugLog.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/ElementEntityDefs.h"
#include "graphics/Shapes.h"
#include "input/Input.h"
#include "input/InputEvent.h"
#include "play/GameWindow.h"
#include "shell/Manager.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "text/StringTable.h"
#include "widgets/TextBox.h"
#include "widgets/TextButton.h"
#include "windows/Transition.h"

namespace {

const double TEXT_WIDTH = 730.0;
const int SIDE_MARGIN = 40;
const int SIDE_MARGINS = SIDE_MARGIN + SIDE_MARGIN;
const int TEXT_TOP = 40, BUTTON_BOTTOM = 40, BOTTOM_PART = 116;
const int GAP_ABOVE_PICTURES = 30, GAP_BELOW_TEXT = 30;
const double CELL = 150.0, CELL_MARGIN = 10.0, CELL_GAP = 20.0, COLUMN_GAP = 15.0, CAPTION_GAP = 7.0;
const double IMAGE_SCALE = 0.25;
const int CAPTION_FONT = 2;
// GUI key codes that close the tip.
const int KEY_RETURN = 7, KEY_ESCAPE = 24;

// The tolerance treats a component such as 0.995 as white, so small rounding differences in a
// colour do not count as a tint.
bool offWhite(float c) { return std::fabs(c - 1.0f) > 0.01f; }

double panelWidth(size_t count) {
  // Each cell takes 150 units, with 20 between cells and 10 at both ends: two cells give 300 + 10
  // + 20 + 10 = 340, and three give 510.
  return count == 0 ? 0.0 : count * CELL + CELL_MARGIN + (count - 1.0) * CELL_GAP + CELL_MARGIN;
}

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
int nearest(double x) { return (int)std::floor(x + 0.5); }

NamedCell *findCell(const std::string &name) {
  return name.empty() ? nullptr : ImageMaps::getInstance()->getNamedCell(name);
}

// The picture's size at the tip's scale, canvas units.
void imageSize(NamedCell *image, double &width, double &height) {
  image->select();
  const ImageMap *map = image->map;
  // A missing or negative cell scale counts as 1, which also avoids dividing by zero. A map 800
  // wide at cell scale 2 comes out as 0.25 * 800 / 2 = 100 units.
  const double cellScale = map->getCellScale() > 0.0 ? map->getCellScale() : 1.0;
  width = IMAGE_SCALE * map->getWidth() / cellScale;
  height = IMAGE_SCALE * map->getHeight() / cellScale;
}

} // namespace

TipWindow::TipWindow(PGUI::CanvasScaler *scaler)
    : PGUI::FancyWindow(scaler, 1, true, StringTable::getInstance()->getString("tip")) {
  setName("tipwindow");
  setOffsetRelativeFlags(false, false);
  setSizeRelativeFlags(false, false);
  // This size and the text box's height of 300 only hold until the first layoutTip(), which
  // replaces both.
  setPixelSize(WIDTH, HEIGHT);
  setAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  setModal(true);
  setAlwaysActive(false);
  setRaiseOnClick(false);

  m_textBox = new PGUI::TextBox(scaler, ALIGN_CENTRE, ALIGN_TOP);
  m_textBox->setMouseTransparent(true);
  // The box shows only its text.
  m_textBox->setBackgroundColour(1, 1, 1, 0);
  m_textBox->setBarColour(1, 1, 1, 0);
  m_textBox->setLineSpacing(16);
  m_textBox->setOffsetRelativeFlags(false, false);
  m_textBox->setSizeRelativeFlags(false, false);
  m_textBox->setPixelSize(nearest(TEXT_WIDTH), 300);
  m_textBox->setPixelOffset(0, TEXT_TOP);
  m_textBox->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  addChild(m_textBox);

  m_continueButton = new PGUI::TextButton(0, scaler);
  m_continueButton->setText(StringTable::getInstance()->getString("continue"));
  m_continueButton->setFocusPriority(10);
  m_continueButton->setBackPriority(10);
  m_continueButton->setAlwaysOnTop(true);
  m_continueButton->setOffsetRelativeFlags(false, false);
  m_continueButton->setSizeRelativeFlags(false, false);
  m_continueButton->setPixelWidth(320);
  m_continueButton->setPixelOffset(40, BUTTON_BOTTOM);
  m_continueButton->setAlignment(ALIGN_RIGHT, ALIGN_BOTTOM);
  // Clicks come back through onButtonClicked().
  m_continueButton->setListener(this);
  addChild(m_continueButton);

  // Either circle may be null; drawRows() then leaves it out.
  m_eatCircle = ImageMaps::getInstance()->getNamedCell("eatcircle");
  m_dontEatCircle = ImageMaps::getInstance()->getNamedCell("donteatcircle");
}

TipWindow::~TipWindow() {
  PGUI::Window *widgets[] = {m_continueButton, m_textBox};
  for (PGUI::Window *widget : widgets) {
    // The parent is asked for, not assumed to be this window, so a widget that was detached or
    // moved elsewhere is still unhooked correctly before it is deleted.
    if (PGUI::Window *parent = widget->getParent())
      parent->removeChild(widget);
    delete widget;
  }
}

// Creatures and sizes are emptied together because they are matched by index. The text box and the
// window's size keep their old state until the next layoutTip().
void TipWindow::clear() {
  m_tipTitle.clear();
  m_text.clear();
  m_imageName.clear();
  m_image = nullptr;
  m_eatEntities.clear();
  m_dontEatEntities.clear();
  m_eatSizes.clear();
  m_dontEatSizes.clear();
}

void TipWindow::markImagesUsed() {
  // Only what has been stored by now is marked, so the tip has to be filled before this call.
  m_image = findCell(m_imageName);
  if (m_image)
    m_image->markNeeded();
  for (const boost::shared_ptr<ElementEntity> &entity : m_eatEntities)
    entity->markImagesUsed();
  for (const boost::shared_ptr<ElementEntity> &entity : m_dontEatEntities)
    entity->markImagesUsed();
}

void TipWindow::addEatEntity(const std::string &name, double scale, float r, float g, float b, float a) {
  addEntity(name, scale, r, g, b, a, m_eatEntities, m_eatSizes);
}

void TipWindow::addDontEatEntity(const std::string &name, double scale, float r, float g, float b, float a) {
  addEntity(name, scale, r, g, b, a, m_dontEatEntities, m_dontEatSizes);
}

void TipWindow::addEntity(const std::string &name, double scale, float r, float g, float b, float a,
                          std::vector<boost::shared_ptr<ElementEntity>> &entities, std::vector<float> &sizes) {
  const boost::shared_ptr<ElementEntity> prototype = ElementEntityDefs::getInstance()->find(name);
  if (!prototype) {
    DebugLog::getInstance()->write("Tip entity definition not found: " + name);
    return;
  }
  // Colour, pose and idle rate are changed on a clone, so the shared prototype stays as it was
  // defined.
  boost::shared_ptr<ElementEntity> copy = prototype->cloneShared();
  copy->refreshSkeletonPose();
  copy->randomizeColours(copy->getColourizeKind(), false);
  // The tint is applied after the random colours, and a white one leaves the creature as it is.
  if (offWhite(r) || offWhite(g) || offWhite(b) || offWhite(a))
    copy->setColour(Colour(r, g, b, a));
  const std::string definition = copy->getDefinitionName();
  // A random idle rate between 0.8 and 1.2 keeps creatures of one kind from moving in step. The
  // two definitions named here keep their own rate.
  if (definition != "aircon_off_aircon1_1" && definition != "aircon_on_aircon1_1")
    copy->setIdleRate(randomRange(0.8, 1.2));
  // Both lists grow together, since drawRows() reads the size at the creature's index. A scale of
  // 2 stores 0.5, which draws the creature at 150 * 0.5 = 75 units.
  entities.push_back(copy);
  sizes.push_back((float)(1.0 / scale));
}

double TipWindow::captionHeight() {
  if (Fonts *fonts = Fonts::getInstance())
    if (Font *font = fonts->getFont(CAPTION_FONT))
      return screenToCanvasLengthF((float)font->getHeight());
  // Without a font the captions take no height, and layoutTip() and drawRows() agree on that
  // because both ask here.
  return 0.0;
}

void TipWindow::layoutTip() {
  // The frame's title, not the tip's: the window shows no title.
  PGUI::FancyWindow::setTitle("");
  m_textBox->setText(m_text);
  m_image = findCell(m_imageName);
  // The order matters: the width is fixed and the box updated with the new text before its content
  // height is read, because the height depends on how the text wraps at that width.
  m_textBox->setPixelWidth(nearest(TEXT_WIDTH));
  m_textBox->updateSelf();
  const int textHeight = m_textBox->getContentHeight();
  m_textBox->setPixelHeight(textHeight);
  m_textBox->setPixelOffset(0, TEXT_TOP);
  m_textBox->setAlignment(ALIGN_CENTRE, ALIGN_TOP);
  m_textBox->setTextAlignment(ALIGN_CENTRE, ALIGN_CENTRE);
  // Replaces the constructor's bottom-right placement with a centred one.
  m_continueButton->setPixelOffset(0, BUTTON_BOTTOM);
  m_continueButton->setAlignment(ALIGN_CENTRE, ALIGN_BOTTOM);

  // Zeroed first so that a tip with text alone does not keep the area of an earlier layout.
  m_areaWidth = m_areaHeight = 0;
  if (!m_image && m_eatEntities.empty() && m_dontEatEntities.empty()) {
    // With text alone the window is 80 + 730 = 810 units wide and 226 units taller than the text.
    setPixelSize(SIDE_MARGINS + m_textBox->getPixelWidth(),
                 BOTTOM_PART + GAP_BELOW_TEXT + TEXT_TOP + BUTTON_BOTTOM + textHeight);
    return;
  }
  // Creature rows decide the area even if a picture is set as well. Three creatures beside two
  // need 510 + 15 + 340 = 865 units, and the height is the caption plus 177.
  if (!m_eatEntities.empty() || !m_dontEatEntities.empty()) {
    m_areaWidth = nearest(panelWidth(m_eatEntities.size()) + COLUMN_GAP + panelWidth(m_dontEatEntities.size()));
    m_areaHeight = nearest(captionHeight() + CAPTION_GAP + CELL_MARGIN + CELL + CELL_MARGIN);
  } else {
    double width = 0.0, height = 0.0;
    // m_image cannot be null here: with no creatures either, the method would have returned above.
    imageSize(m_image, width, height);
    m_areaWidth = nearest(width);
    m_areaHeight = nearest(height);
  }
  // The wider of area and text decides: an area of 525 leaves the window at 810, one of 865 widens
  // it to 945.
  const int contentWidth = std::max(m_areaWidth, m_textBox->getPixelWidth());
  setPixelSize(SIDE_MARGINS + contentWidth, BOTTOM_PART + GAP_ABOVE_PICTURES + GAP_BELOW_TEXT + TEXT_TOP +
                                                BUTTON_BOTTOM + textHeight + m_areaHeight);
}

void TipWindow::onActivated() {
  PGUI::FancyWindow::onActivated();
  // Laying out here picks up content stored since the tip was last shown, as the setters do not
  // touch the widgets.
  layoutTip();
}

void TipWindow::updateSelf() {
  PGUI::FancyWindow::updateSelf();
  for (std::vector<boost::shared_ptr<ElementEntity>> *list : {&m_eatEntities, &m_dontEatEntities})
    for (const boost::shared_ptr<ElementEntity> &entity : *list) {
      // The animation is chosen before it is advanced, for each creature in both rows.
      entity->chooseAnimations(true);
      entity->updateAnimation(true);
    }
}

void TipWindow::onKey(PGUI::InputEvent &event) {
  // Closing acts on the key's release, and the event still goes on to the frame's own handling
  // afterwards.
  if (event.kind == PGUI::InputEvent::KEY_UP && (event.key == KEY_ESCAPE || event.key == KEY_RETURN))
    close();
  PGUI::FancyWindow::onKey(event);
}

void TipWindow::onButtonClicked(PGUI::Window *sender) {
  if (sender == m_continueButton)
    close();
}

void TipWindow::close() {
  PGUI::Transition *away = new PGUI::Transition();
  away->setType(PGUI::Transition::SLIDE_OUT);
  away->setSecondType(PGUI::Transition::FADE_OUT);
  away->setAngle(90.0);
  away->setDuration(0.3);
  setTransition(away);
  setAlwaysActive(false);
  // The game window is looked up by name, and the cast gives null if nothing or another kind of
  // window is found. The tip then still slides away, without touching the game.
  PGUI::Window *found = Manager::exists() ? Manager::getInstance()->findWindow("gamewindow") : nullptr;
  if (GameWindow *game = dynamic_cast<GameWindow *>(found)) {
    game->setAlwaysActive(true);
    game->setTipShown(false);
  }
  // Relative mouse mode returns only under control method 0; peekInstance() may give null, in
  // which case the mouse is left alone.
  const Options *options = Options::peekInstance();
  if (options && options->getEffectiveControlMethod() == 0 && PGUI::Input::exists())
    PGUI::Input::getInstance()->setRelativeMouseMode(true);
}

void TipWindow::buildPanels() {
  const float scale = canvasToScreenLengthF(0.5f);
  // Each panel is built on its own, so one that is not built yet is tried again at the next
  // drawRows() while the other is kept.
  if (!m_eatPanel.isBuilt()) {
    m_eatPanel.setPicture(ImageMaps::getInstance()->getNamedCell("eatslice"), 42, 158, 42, 158, scale);
    m_eatPanel.build();
  }
  if (!m_dontEatPanel.isBuilt()) {
    m_dontEatPanel.setPicture(ImageMaps::getInstance()->getNamedCell("donteatslice"), 42, 158, 42, 158, scale);
    m_dontEatPanel.build();
  }
}

void TipWindow::draw() {
  const float alpha = (float)getEffectiveAlpha();
  if (Manager::exists()) {
    Manager *manager = Manager::getInstance();
    // The dimming follows the window's alpha, reaching half black at full alpha, and is drawn
    // first so that it lies behind the dialog.
    Shapes::getInstance()->drawFilledRect(nullptr, 0, 0, manager->getScreenWidth(), manager->getScreenHeight(), 0, 0,
                                          0, 0.5 * alpha);
  }
  PGUI::FancyWindow::draw();
  // Reset on every draw; drawRows() counts up from here.
  m_drawnCreatures = 0;

  // The picture area starts below the text: with a text box 100 units high it lies 100 + 30 + 40 =
  // 170 below the content's top.
  const double top = getContentTop() + m_textBox->getPixelHeight() + GAP_BELOW_TEXT + TEXT_TOP;
  // Looked up again on each draw, so a name set after the layout shows its own picture, though the
  // window keeps its size.
  m_image = findCell(m_imageName);
  if (m_image) {
    // Normally markImagesUsed() has had the map loaded with the level. A picture named later is
    // loaded here, during the draw, before its size is read.
    if (!m_image->map->isLoaded()) {
      m_image->markNeeded();
      ImageMaps::getInstance()->loadNeededMaps(true);
    }
    double width = 0.0, height = 0.0;
    imageSize(m_image, width, height);
    const double centre = (getContentLeft() + getContentRight()) * 0.5;
    m_image->select();
    m_image->map->drawStretched(canvasToScreenXf((float)(centre - width * 0.5)), canvasToScreenYf((float)top),
                                canvasToScreenXf((float)(centre + width * 0.5)),
                                canvasToScreenYf((float)(top + height)), alpha);
  }
  if (!m_eatEntities.empty())
    drawRows(alpha, top);
}

void TipWindow::drawRows(float alpha, double top) {
  buildPanels();
  const double caption = captionHeight();
  const double eatWidth = panelWidth(m_eatEntities.size());
  const double dontEatWidth = panelWidth(m_dontEatEntities.size());
  // Centres both panels and the gap as one block, using the same widths as layoutTip(). Widths of
  // 340 and 170 make 525, so the block starts 262.5 left of the centre.
  const double blockLeft = (getContentLeft() + getContentRight()) * 0.5 - (eatWidth + COLUMN_GAP + dontEatWidth) * 0.5;
  const double panelTop = top + caption + CAPTION_GAP;
  const double panelHeight = CELL_MARGIN + CELL + CELL_MARGIN;

  struct Row {
    // The row refers to the window's own panel and lists instead of copying them, so it is valid
    // only within this call.
    NineSlice &panel;
    NamedCell *circle;
    const std::vector<boost::shared_ptr<ElementEntity>> &entities;
    const std::vector<float> &sizes;
    double left, width;
  };
  Row rows[] = {{m_eatPanel, m_eatCircle, m_eatEntities, m_eatSizes, blockLeft, eatWidth},
                {m_dontEatPanel, m_dontEatCircle, m_dontEatEntities, m_dontEatSizes,
                 blockLeft + eatWidth + COLUMN_GAP, dontEatWidth}};
  for (Row &row : rows) {
    if (row.panel.isBuilt()) {
      row.panel.setRect(canvasToScreenX(nearest(row.left)), canvasToScreenY(nearest(panelTop)),
                        canvasToScreenX(nearest(row.left + row.width)),
                        canvasToScreenY(nearest(panelTop + panelHeight)));
      row.panel.drawWithAlpha(alpha);
    }
    for (size_t i = 0; i < row.entities.size(); ++i) {
      // Cell centres lie 85 units from the panel's left edge and then 170 apart: 85, 255, 425. For
      // two cells, 255 + 75 + 10 gives the panel width of 340.
      const double x = row.left + CELL_MARGIN + CELL * 0.5 + i * (CELL + CELL_GAP);
      const double y = panelTop + CELL_MARGIN + CELL * 0.5;
      ElementEntity &entity = *row.entities[i];
      entity.resetFrameIndices();
      entity.drawEatenList(Point2D(canvasToScreenXf((float)x), canvasToScreenYf((float)y)), 0.0,
                           canvasToScreenLengthF((float)(CELL * row.sizes[i])), 1.0, false, alpha);
      ++m_drawnCreatures;
      if (row.circle) {
        // The circle is drawn after the creature and so lies over it. The map's colour is set to
        // white first, so that a tint left from other drawing does not carry over.
        row.circle->select();
        row.circle->map->setColour(1, 1, 1, 1);
        row.circle->map->drawStretched(canvasToScreenXf((float)(x - CELL * 0.5)), canvasToScreenYf((float)(y - CELL * 0.5)),
                                       canvasToScreenXf((float)(x + CELL * 0.5)),
                                       canvasToScreenYf((float)(y + CELL * 0.5)), alpha);
      }
    }
  }

  Fonts *fonts = Fonts::getInstance();
  Font *font = fonts ? fonts->getFont(CAPTION_FONT) : nullptr;
  // The panels and creatures are already drawn at this point, so a missing font costs only the
  // captions.
  if (!font)
    return;
  // Works back from the panels to the top of the area, leaving the caption its line height and a
  // gap of 7.
  const int captionY = canvasToScreenY(nearest(panelTop - (caption + CAPTION_GAP)));
  font->setColour(0.79f, 1.0f, 0.8f, alpha);
  font->drawText("Eat", canvasToScreenX(nearest(blockLeft)), captionY);
  font->setColour(0.99f, 0.76f, 0.76f, alpha);
  font->drawTextRight("Don't Eat", canvasToScreenX(nearest(blockLeft + eatWidth + COLUMN_GAP + dontEatWidth)),
                      captionY);
  // The font is shared through Fonts, so the caption's colour must not stay set for the next user.
  font->setColour(1.0f, 1.0f, 1.0f, 1.0f);
}
