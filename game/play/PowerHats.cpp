/*
 * Builds a table of hats keyed by world and player plus one picture record per world, then
 * overlays placements read from an XML file. The constructor must create every entry before the
 * file is read, because reading only fills in entries that exist. While it lives, the object is
 * installed as the hat drawer, so entity code can reach drawHat through the HatDrawing interface.
 * Drawing chains the screen matrix, the bone's matrix and the hat's own placement, and tints the
 * picture for that one draw.
 */
#include "play/PowerHats.h"

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "core/WorldNames.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "entity/ElementEntity.h"
#include "entity/looks/BonePose.h"
#include "entity/looks/SkeletonPose.h"
#include "maths/Colour.h"
#include "maths/FloatMatrix.h"
#include "maths/Matrix.h"
#include "play/CharWorldGUIDraw.h"
#include "play/PowerHat.h"

PowerHats *PowerHats::s_instance = nullptr;

namespace {

// Indexed by world: worlds 0, 2 and 4 use the top view, 1 and 3 the side view, 5 and 6 the clay
// one.
const int kHatStyles[PowerHats::WORLD_COUNT] = {0, 1, 0, 1, 0, 2, 2};

// Joins player and style, so "player2" with style 1 gives "player2_side"; an unknown style gives
// an empty name, which the constructor treats as no picture.
std::string pictureName(const std::string &player, int style) {
  switch (style) {
  case PowerHats::STYLE_TOP:
    return player + "_top";
  case PowerHats::STYLE_SIDE:
    return player + "_side";
  case PowerHats::STYLE_CLAY:
    return player + "_clay";
  default:
    return std::string();
  }
}

} // namespace

PowerHats *PowerHats::getInstance() {
  if (!s_instance)
    s_instance = new PowerHats();
  return s_instance;
}

// Clearing the pointer lets the next getInstance build afresh and read the file again. Hats and
// world items handed out earlier are destroyed here, so callers must not keep them past this call.
void PowerHats::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

PowerHats::PowerHats() {
  HatDrawing::install(this);
  ImageMaps *maps = ImageMaps::getInstance();
  for (int world = 0; world < WORLD_COUNT; ++world) {
    m_worldItems[world].reset(new CharWorldGUIDraw());
    const std::string name = "worlds_" + worldInternalName(world);
    // The record exists even when its picture does not, so readPositions can fill all the worlds
    // without a null check.
    if (maps->namedCellExists(name))
      m_worldItems[world]->picture = maps->getNamedCell(name);
  }
  for (int world = 0; world < WORLD_COUNT; ++world)
    m_hatStyle[world] = kHatStyles[world];
  m_fileName = "hatsposdata.xml";

  for (const char *player : {"player1", "player2"}) {
    for (int world = 0; world < WORLD_COUNT; ++world) {
      std::unique_ptr<PowerHat> hat(new PowerHat());
      hat->key = hatKey(world, player);
      hat->world = world;
      const std::string name = pictureName(player, m_hatStyle[world]);
      // The top and side views draw at many sizes; the clay hats at one.
      if (m_hatStyle[world] == STYLE_TOP || m_hatStyle[world] == STYLE_SIDE)
        hat->mipPicture = maps->getMipSet(name);
      else if (!name.empty())
        hat->picture = maps->getNamedCell(name);
      // The key is read before the unique_ptr is emptied: std::move is only a cast, and the
      // transfer happens in the assignment after the index is evaluated.
      m_hats[hat->key] = std::move(hat);
    }
  }
  // Must stay last: it looks up the hats and world items made above and needs the file name.
  readPositions();
}

PowerHats::~PowerHats() { HatDrawing::remove(this); }

CharWorldGUIDraw *PowerHats::getWorldItem(int world) const {
  if (world < 0 || world >= WORLD_COUNT)
    return nullptr;
  return m_worldItems[world].get();
}

std::string PowerHats::hatKey(int world, const std::string &player) {
  return worldPlayerEntityName(world) + "_" + player;
}

// Uses find rather than operator[], so a lookup with an unknown key adds no empty entry to the
// map.
PowerHat *PowerHats::findHat(const std::string &key) const {
  auto found = m_hats.find(key);
  return found == m_hats.end() ? nullptr : found->second.get();
}

int PowerHats::getHatStyle(int world) const {
  return world >= 0 && world < WORLD_COUNT ? m_hatStyle[world] : -1;
}

void PowerHats::readPositions() {
  // A file that is there but does not parse is logged by the document.
  XmlDocument doc;
  doc.loadFile(Paths::getInstance()->getEditableDirectFolder() + m_fileName);
  if (!doc.isLoaded())
    return;
  XmlElement root = doc.getRoot();
  if (!root.isValid())
    return;

  XmlElement hats = root.nextChild("hats");
  if (hats.isValid()) {
    // Each nextChild call moves the parent's cursor on, so the same call both starts and continues
    // the loop. Entries may come in any order because they are matched by key.
    for (XmlElement entry = hats.nextChild("hat"); entry.isValid(); entry = hats.nextChild("hat")) {
      std::string key;
      entry.getString("thatname", key);
      PowerHat *hat = findHat(key);
      // An entry naming an unknown hat is skipped and the rest are still read.
      if (!hat)
        continue;
      entry.getFloat("posx", hat->posX);
      entry.getFloat("posy", hat->posY);
      entry.getFloat("angle", hat->angle);
      entry.getFloat("scale", hat->scale);
      entry.getFloat("guiposx", hat->guiPosX);
      entry.getFloat("guiposy", hat->guiPosY);
      entry.getFloat("guiangle", hat->guiAngle);
      entry.getFloat("guiscale", hat->guiScale);
      entry.getFloat("charguiposx", hat->charGuiPosX);
      entry.getFloat("charguiposy", hat->charGuiPosY);
      entry.getFloat("charguiangle", hat->charGuiAngle);
      entry.getFloat("charguiscale", hat->charGuiScale);
    }
  }

  // Sought only after "hats": the root's cursor has moved past it.
  XmlElement worlds = root.nextChild("charworlds");
  if (!worlds.isValid())
    return;
  int world = 0;
  // These entries carry no key here: their order is the world number, so the third "charworld"
  // fills world 2. Reordering them in the file would swap the worlds' placements; entries past the
  // seventh are ignored.
  for (XmlElement entry = worlds.nextChild("charworld"); entry.isValid() && world < WORLD_COUNT;
       entry = worlds.nextChild("charworld"), ++world) {
    CharWorldGUIDraw &item = *m_worldItems[world];
    entry.getDouble("worldposx", item.worldPosX);
    entry.getDouble("worldposy", item.worldPosY);
    entry.getDouble("worldangle", item.worldAngle);
    entry.getDouble("worldscale", item.worldScale);
    entry.getDouble("charposx", item.charPosX);
    entry.getDouble("charposy", item.charPosY);
    entry.getDouble("charangle", item.charAngle);
    entry.getDouble("charscale", item.charScale);
  }
}

void PowerHats::drawHat(PowerHat *hat, ElementEntity &entity, float alpha, const Matrix &matrix, int level) {
  if (!hat)
    return;
  // Without a skeleton or a "hat" bone this matrix stays as constructed, and the hat is still
  // drawn.
  Matrix bone;
  if (SkeletonPose *pose = entity.getSkeletonPose())
    if (BonePose *node = pose->findBone("hat"))
      bone = node->getTipMatrix().toMatrix();

  const Colour colour = entity.getColour();
  // Squeezes each channel into the upper quarter, so 0 becomes 0.75, 0.4 becomes 0.85 and 1 stays
  // 1. The entity's own alpha is squeezed too, so only the alpha argument can fade the hat out
  // completely.
  const float r = colour.r * 0.25f + 0.75f;
  const float g = colour.g * 0.25f + 0.75f;
  const float b = colour.b * 0.25f + 0.75f;
  const float a = (colour.a * 0.25f + 0.75f) * alpha;

  // Turned first, then moved, then scaled: the offset scales with the hat.
  Matrix placement;
  placement.scale(hat->scale);
  placement.translate(hat->posX, hat->posY);
  placement.rotate(hat->angle);
  // With scale 0.5 and posX 10 the hat sits 5 units from the bone's origin, before the bone and
  // screen matrices apply.
  const Matrix drawing = matrix.multiply(bone).multiply(placement);

  ImageMap *map = nullptr;
  // A plain picture wins over a multi-resolution one, and the level then has no effect.
  if (hat->picture) {
    hat->picture->select();
    map = hat->picture->map;
  } else if (hat->mipPicture) {
    int clamped = level;
    hat->mipPicture->clampLevel(clamped);
    hat->mipPicture->selectLevel(clamped);
    // Read only after selectLevel, so that it matches the level just chosen.
    map = hat->mipPicture->currentMap;
  }
  if (!map)
    return;
  map->setColour(r, g, b, a);
  map->drawWithMatrix(drawing);
  // The tint is undone because the map comes from the shared image store and may be drawn
  // elsewhere.
  map->resetColour();
}
