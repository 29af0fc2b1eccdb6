/*
 * Draws one gallery tile and moves it a step at a time. updateSelf decides whether the tile is
 * highlighted, feeds the entity's animation, rocks the tile through stepWobble and eases
 * m_highlight between 0 and 1. draw then reads that one value for the picture's size and the
 * text's opacity, so both grow and fade together. It shows the entity for a kind that was eaten
 * and passes a kind with a count of zero to drawNotYetEaten. The entry is borrowed and may be
 * null, in which case the tile stays empty.
 */
#include "screens/GalleryItem.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/Utilities.h"
#include "entity/EatenEntityDef.h"
#include "entity/EatenEntityDefs.h"
#include "entity/ElementEntity.h"
#include "input/ControllerOnMenus.h"
#include "maths/Colour.h"
#include "maths/Geometry.h"
#include "core/EatenEntry.h"
#include "shell/Timer.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "text/StringTable.h"

namespace {

const int TEXT_FONT = 2;
// Canvas units from the tile's centre down to the name, and the line pitch.
const double TEXT_DROP = 50.0;
// Goes with the 190-unit tiles GalleryWindow uses under the same texture-level test; 50 goes with
// the 130-unit ones. The name thus sits 25 or 15 units above the tile's lower edge.
const double TEXT_DROP_HIGH_RES = 70.0;
const float LINE_PITCH = 28.0f;

// The brightness a never-eaten kind's question mark has at least, so that
// it shows on the gallery's dark tiles: darker kind colours are lifted
// towards white, keeping their hue.
const float MIN_MARK_BRIGHTNESS = 0.6f;

Colour visibleOnDarkTiles(Colour c) {
  const float brightness = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  if (brightness >= MIN_MARK_BRIGHTNESS)
    return c;
  // Mixing in white by this share lands exactly on the minimum, as the three weights add up to 1.
  // Pure blue has brightness 0.114, so lift is 0.486 / 0.886 = 0.55 and the result is about (0.55,
  // 0.55, 1). The divisor is above 0.4 here, because brighter colours have already returned.
  const float lift = (MIN_MARK_BRIGHTNESS - brightness) / (1.0f - brightness);
  c.r += (1.0f - c.r) * lift;
  c.g += (1.0f - c.g) * lift;
  c.b += (1.0f - c.b) * lift;
  return c;
}

bool highResolution() {
  const Options *options = Options::peekInstance();
  return options && options->getTextureLevel() != 0;
}

} // namespace

GalleryItem::GalleryItem(EatenEntry *entry, PGUI::CanvasScaler *scaler) : PGUI::Window(scaler), m_entry(entry) {
  m_questionMark = ImageMaps::getInstance()->getNamedCell("gui_question_mark");
  setFont(Fonts::getInstance()->getFont(TEXT_FONT));
}

GalleryItem::~GalleryItem() {
  // updateSelf compares the navigation's focused widget with this, so the navigation works with
  // plain pointers and must drop the tile before its memory goes.
  if (PGUI::ControllerOnMenus::exists())
    PGUI::ControllerOnMenus::getInstance()->forgetWidget(this);
}

void GalleryItem::stepWobble(bool highlighted, double dt) {
  if (highlighted) {
    if (m_spinAccel == 0.0)
      m_spinAccel = 200.0;
    // Degrees per second. The push turns round only past 10 degrees, and braking from 60 at 200
    // per second squared takes 0.3 s and 9 more degrees, so the tile swings to about 19 degrees on
    // either side.
    m_spinSpeed = std::max(-60.0, std::min(60.0, m_spinSpeed + m_spinAccel * dt));
    m_angle += m_spinSpeed * dt;
    normalizeAngle(m_angle);
    if (m_angle > 10.0)
      m_spinAccel = -200.0;
    else if (m_angle < -10.0)
      m_spinAccel = 200.0;
    // Stored in 0 to 360, so a tilt of -5 rests as 355; the tests against 10 and -10 above
    // therefore have to come before this.
    m_angle -= std::floor(m_angle / 360.0) * 360.0;
  } else {
    double d = wrapAngleDifference(0.0, m_angle);
    // The speed falls with the distance left: 20 degrees off gives 5 * 20 + 10 = 110 degrees per
    // second. The constant 10 keeps the last degrees from creeping, and the snap below ends the
    // movement within one degree of rest. The spin speed and push are left alone, so a tile
    // highlighted again carries on with its last swing.
    m_angle += (d > 0.0 ? 5.0 * d + 10.0 : 5.0 * d - 10.0) * dt;
    m_angle -= std::floor(m_angle / 360.0) * 360.0;
    if (std::fabs(wrapAngleDifference(0.0, m_angle)) < 1.0)
      m_angle = 0.0;
  }
}

void GalleryItem::updateSelf() {
  PGUI::Window::updateSelf();
  const double dt = Timer::getInstance()->getStepTime();
  m_highlighted = isHovered() ||
                  (PGUI::ControllerOnMenus::exists() && PGUI::ControllerOnMenus::getInstance()->getFocused() == this);

  if (m_entry && m_entry->entity) {
    ElementEntity *entity = m_entry->entity.get();
    entity->createSkeletonPose();
    entity->chooseAnimations(false);
    // An idle tile is animated just once, which gives it a first pose to draw; after that it
    // stands still until highlighted.
    if (m_highlighted || !m_animatedOnce) {
      entity->updateAnimation(true);
      m_animatedOnce = true;
    }
  }

  stepWobble(m_highlighted, dt);
  // Ten per second, so the highlight is fully in or out after 0.1 s.
  m_highlight += (m_highlighted ? 10.0 : -10.0) * dt;
  m_highlight = std::max(0.0, std::min(1.0, m_highlight));
}

void GalleryItem::drawShadowedText(const std::string &text, float x, float y, double alpha) {
  Font *font = getFont();
  if (!font)
    return;
  // Bounds this far out on both sides centre the text on x without the tile's width limiting it.
  const int wide = 100000;
  font->setColour(0.0f, 0.0f, 0.0f, (float)alpha);
  font->drawTextCentred(text, (int)(x + 2.0f) - wide, (int)(x + 2.0f) + wide, (int)(y + 2.0f));
  font->setColour(1.0f, 1.0f, 1.0f, (float)alpha);
  font->drawTextCentred(text, (int)x - wide, (int)x + wide, (int)y);
}

void GalleryItem::draw() {
  PGUI::Window::draw();
  if (!m_entry)
    return;
  const float centreX = canvasToScreenXf((getContentLeft() + getContentRight()) / 2.0f);
  const float centreY = canvasToScreenYf((getContentTop() + getContentBottom()) / 2.0f);
  const double h = m_highlight;
  const double textDrop = canvasToScreenLengthF((float)(highResolution() ? TEXT_DROP_HIGH_RES : TEXT_DROP));

  if (m_entry->count <= 0) {
    drawNotYetEaten(centreX, centreY, textDrop);
    return;
  }
  ElementEntity *entity = m_entry->entity.get();
  if (!entity)
    return;

  // Share of the tile's width: a 130-unit tile shows the entity at 52 units at rest and 104 when
  // highlighted, or 39 and 52 with the gallery flag.
  const double fraction = entity->getGalleryFlag() ? 0.3 + 0.1 * h : 0.4 + 0.4 * h;
  const double size = canvasToScreenLengthF((float)(getPixelWidth() * fraction));
  const float alpha = (float)getEffectiveAlpha();
  const Point2D at(centreX, centreY);
  entity->resetFrameIndices();
  entity->drawEatenList(at, m_angle, size, 1.0, true, alpha);
  entity->drawEatenList(at, m_angle, size, 1.0, false, alpha);

  if (h > 0.01) {
    const double textAlpha = h * alpha;
    const float nameY = (float)(centreY + textDrop);
    drawShadowedText(entity->getDisplayName(), centreX, nameY, textAlpha);
    drawShadowedText(StringTable::getInstance()->getString("gallerynumeaten", intToGroupedString(m_entry->count)),
                     centreX, nameY + LINE_PITCH, textAlpha);
  }
}

void GalleryItem::drawNotYetEaten(float centreX, float centreY, double textDrop) {
  if (!m_questionMark || !m_questionMark->map)
    return;
  Colour tint(1.0f, 1.0f, 1.0f, 1.0f);
  // The mark stays white if the kind has no definition or the definition has no entity.
  if (boost::shared_ptr<EatenEntityDef> def = EatenEntityDefs::getInstance()->get(m_entry->kindIndex))
    if (boost::shared_ptr<ElementEntity> entity = def->getEntity())
      tint = visibleOnDarkTiles(entity->getTintedBodyColour());

  ImageMap *map = m_questionMark->map;
  m_questionMark->select();
  const double h = m_highlight;
  const int w = map->getWidth();
  const int h0 = map->getHeight();
  const int size = (int)((0.4 + 0.4 * h) * getPixelWidth());
  const int longest = std::max(w, h0);
  if (longest <= 0)
    return;
  // Fits the picture's longer side to size, keeping its proportions: at size 52 a picture 104 wide
  // and 80 high is scaled by 0.5.
  const float scale = canvasToScreenLengthF((float)size / (float)longest);
  const double alpha = getEffectiveAlpha();
  map->setColour(0.0f, 0.0f, 0.0f, 0.2f);
  map->drawCentred(centreX, centreY, (float)m_angle, scale, (float)(alpha * h));
  map->setColour(tint.r, tint.g, tint.b, tint.a);
  map->drawCentred(centreX, centreY, (float)m_angle, scale, (float)(alpha * (0.75 + 0.25 * h)));

  if (h > 0.01)
    drawShadowedText(StringTable::getInstance()->getString("galleryunknownitem"), centreX,
                     (float)(centreY + textDrop), h * alpha);
}
