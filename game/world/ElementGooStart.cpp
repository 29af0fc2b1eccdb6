/*
 * Turns a start's entity type into a creature definition name and uses that name to keep width and
 * area in step through EntityKindSizes. World lookups go from type to name, then to the first
 * world with the same name, then to its display index. Changing the entity type converts nothing
 * by itself, so the width or area has to be set again to fit the new creature.
 */
#include "world/ElementGooStart.h"

#include "core/WorldNames.h"
#include "data/XmlElement.h"
#include "world/EntityKindSizes.h"

namespace {

const int kWorldCount = 7;


} // namespace

// Several types share a name: 0, 1, 2 and 5 give "goo", 6 and 8 give "octopusplayer". A name
// therefore can't be turned back into one type.
std::string playerEntityDefinitionName(int entityType) {
  switch (entityType) {
  case 0:
  case 1:
  case 2:
  case 5:
    return "goo";
  case 3:
    return "bee";
  case 4:
    return "cat";
  case 6:
  case 8:
    return "octopusplayer";
  case 7:
    return "rat";
  case 9:
    return "baskingshark";
  case 10:
    return "pellam";
  case 11:
    return "penguin";
  case 12:
    return "paperclipball";
  case 13:
    return "clay_ufo";
  case 14:
    return "clay_goo";
  case 15:
    return "dragon";
  case 16:
    return "hippo";
  case 17:
    return "ufo";
  case 18:
    return "cetus";
  default:
    return "none";
  }
}

// Compares names, not numbers, so types that share a name land in the same world.
int worldOfPlayerEntityType(int entityType) {
  const std::string name = playerEntityDefinitionName(entityType);
  for (int world = 0; world < kWorldCount; ++world)
    if (worldPlayerEntityName(world) == name)
      return world;
  return -1;
}

int worldDisplayIndexOfPlayerEntityType(int entityType) {
  const int world = worldOfPlayerEntityType(entityType);
  // Keeps -1 from reaching worldDisplayIndex as if it were a world.
  return world < 0 ? -1 : worldDisplayIndex(world);
}

ElementGooStart::ElementGooStart() : ElementRect(10.0, 10.0) {}

boost::shared_ptr<Element> ElementGooStart::clone() const {
  return boost::shared_ptr<Element>(new ElementGooStart(*this));
}

void ElementGooStart::scale(double factor) { setWidth(m_width * factor); }

void ElementGooStart::setWidth(double width) {
  // Stored before the lookup, so the new width holds even when there is no registry; the area then
  // stays as it was.
  m_width = width;
  if (const EntityKindSizes *sizes = EntityKindSizes::get())
    sizes->areaAtWidth(getEntityDefinitionName(), width, m_area);
}

void ElementGooStart::setArea(double area) {
  m_area = area;
  if (const EntityKindSizes *sizes = EntityKindSizes::get())
    sizes->widthAtArea(getEntityDefinitionName(), area, m_width);
}

std::string ElementGooStart::getEntityDefinitionName() const {
  return playerEntityDefinitionName(m_entityType);
}

// Types 0, 1 and 2 map to 1, 2 and 0, and 6 joins 8. The result is itself used as an entity type
// by getPlayerDefinitionName. An unknown type such as 99 gives 2, so its player name is "goo"
// although its entity name is "none".
int ElementGooStart::getPlayerType() const {
  switch (m_entityType) {
  case 0:
    return 1;
  case 1:
    return 2;
  case 2:
    return 0;
  case 6:
  case 8:
    return 8;
  case 3:
  case 4:
  case 5:
  case 7:
  case 9:
  case 10:
  case 11:
  case 12:
  case 13:
  case 14:
  case 15:
  case 16:
  case 17:
  case 18:
    return m_entityType;
  default:
    return 2;
  }
}

std::string ElementGooStart::getPlayerDefinitionName() const {
  return playerEntityDefinitionName(getPlayerType());
}

void ElementGooStart::readXml(XmlElement &element) {
  if (!element.isValid())
    return;
  double x = 0.0, y = 0.0, area = 10.0;
  element.getDouble("x", x);
  element.getDouble("y", y);
  m_position.set(x, y);
  element.getDouble("area", area);
  setArea(area);
  // Has to follow setArea, because it copies the width just derived from the area into the height.
  recalcSize();
  element.getBool("singleplayer", m_singlePlayer);
  element.getBool("multiplayer1", m_multiplayer1);
  element.getBool("multiplayer2", m_multiplayer2);
  element.getInt("entitytype", m_entityType);
  int priority = getPriority();
  // A return of 0 means the value was read; otherwise the current priority stays.
  if (element.getInt("priority", priority) == 0)
    setPriority(priority);
}

void ElementGooStart::writeXml(XmlElement &element) {
  element.setDouble("x", m_position.x);
  element.setDouble("y", m_position.y);
  element.setDouble("area", m_area);
  element.setBool("singleplayer", m_singlePlayer);
  element.setBool("multiplayer1", m_multiplayer1);
  element.setBool("multiplayer2", m_multiplayer2);
  element.setInt("entitytype", m_entityType);
  element.setInt("priority", getPriority());
}

// Leaves out the player flags, the entity type and the priority, so this form can't stand in for
// writeXml when a start is to be read back.
void ElementGooStart::writeAsEntityXml(XmlElement &element) const {
  element.setDouble("x", m_position.x);
  element.setDouble("y", m_position.y);
  element.setDouble("area", m_area);
  element.setInt("shadowx", 3);
  element.setInt("shadowy", 3);
}
