#include "world/Layer.h"

#include <cstdint>
#include <functional>
#include <string>

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/XmlElement.h"
#include "world/LevelWater.h"
#include "world/SubLevelGlobals.h"
#include "world/ContentRecordState.h"
#include "world/Element.h"
#include "world/ElementDecoration.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementGooStart.h"
#include "world/ElementPath.h"
#include "world/ElementPointList.h"
#include "world/ElementSnow.h"
#include "world/ElementWall.h"
#include "world/ElementWater.h"
#include "world/LayerEntityRecords.h"
#include "world/Level.h"

namespace {

const int PRIORITY_SHIFT = 1000;
const int VIEW_TYPE_TOP_DOWN = 2;
// Every record holds at least one int32, so a count can never be more than
// the rest of the file over four.
const int MIN_RECORD_BYTES = 4;

bool cutShort(const char *section) {
  DebugLog::getInstance()->write(std::string("level content file cut short in the ") + section +
                                 "; the rest of the file is not read");
  return false;
}

// One section of plain records: each is read into a new element, which
// joins the layer only when it was read whole and after(element) keeps it.
template <class T, class After>
bool readSection(Layer &layer, BinaryFile &file, int version, const Level *level,
                 const char *section, After after) {
  ContentRecordState::resetRunning();
  const int count = file.readCount(MIN_RECORD_BYTES);
  if (!file.ok())
    return cutShort(section);
  for (int i = 0; i < count; ++i) {
    boost::shared_ptr<T> element(new T());
    element->readBinary(file, version);
    if (!file.ok())
      return cutShort(section);
    layer.adjustLoadedPriority(*element, level);
    if (after(element))
      layer.add(element);
  }
  return true;
}

// Appends to one of the level's lists when there is a level.
template <class T, class List>
std::function<bool(const boost::shared_ptr<T> &)> appendTo(Level *level, List list) {
  return [level, list](const boost::shared_ptr<T> &element) {
    if (level)
      (level->*list)().push_back(element);
    return true;
  };
}

} // namespace

void Layer::readXml(XmlElement &element, Level *level) {
  element.getString("name", m_name);
  element.getBool("sorteddraw", m_sortedDraw);
  element.getBool("drawabove", m_drawAbove);
  element.getDouble("parx", m_parallaxX);
  element.getDouble("pary", m_parallaxY);
  element.getBool("horlock", m_horizontalLock);

  element.resetChildCursor();
  for (XmlElement child = element.nextChild("goostart"); child.isValid();
       child = element.nextChild("goostart")) {
    boost::shared_ptr<ElementGooStart> start(new ElementGooStart());
    start->readXml(child);
    adjustLoadedPriority(*start, level);
    add(start);
    if (level)
      level->addGooStart(start);
  }
}

bool Layer::readBinary(BinaryFile &file, int version, Level *level) {
  auto keep = [](const boost::shared_ptr<Element> &) { return true; };
  if (!readSection<ElementWall>(*this, file, version, level, "walls", keep) ||
      !readSection<ElementSnow>(*this, file, version, level, "snow areas",
                                appendTo<ElementSnow>(level, &Level::getSnowAreas)) ||
      !readSection<ElementDefinedArea>(
          *this, file, version, level, "defined areas",
          appendTo<ElementDefinedArea>(level, &Level::getDefinedAreas)) ||
      !readSection<ElementPath>(*this, file, version, level, "paths",
                                appendTo<ElementPath>(level, &Level::getPaths)) ||
      !readSection<ElementPointList>(*this, file, version, level, "point lists",
                                     appendTo<ElementPointList>(level, &Level::getPointLists)))
    return false;

  // The spawners take over what was placed even when the file ends inside
  // the entities, so that they do not spawn on top of it.
  const bool entitiesWhole = readEntities(file, version, level);
  linkEmitters();
  if (!entitiesWhole)
    return false;

  // A water whose rectangle the level's water list refuses is no water in
  // play, and would only show in the debug view: it stays out of the layer.
  LevelWater *water = level ? level->getWater() : nullptr;
  return readSection<ElementDecoration>(*this, file, version, level, "decorations", keep) &&
         readSection<ElementWater>(*this, file, version, level, "waters",
                                   [water, level](const boost::shared_ptr<ElementWater> &area) {
                                     return !water || water->addArea(area, level);
                                   });
}

bool Layer::readEntities(BinaryFile &file, int version, Level *level) {
  ContentRecordState::resetRunning();
  const int count = file.readCount(MIN_RECORD_BYTES);
  if (!file.ok())
    return cutShort("entities");
  LayerEntityRecords *records = LayerEntityRecords::get();
  if (count > 0 && !records)
    return cutShort("entities");
  for (int i = 0; i < count; ++i) {
    const std::string name = file.readString();
    if (!file.ok())
      return cutShort("entities");
    boost::shared_ptr<Element> entity;
    if (!records->readEntity(file, version, level, name, entity))
      return cutShort("entities");
    if (!entity)
      continue;
    adjustLoadedPriority(*entity, level);
    if (!m_editing)
      records->enterPlay(entity);
    add(entity);
  }
  return true;
}

void Layer::adjustLoadedPriority(Element &element, const Level *level) const {
  if (m_editing)
    return;
  // The level's own view type: the play screen publishes it only once the
  // level's files have been read, so its value then is the previous level's.
  const int viewType = level ? level->getViewType() : SubLevelGlobals::getViewType();
  // A file can hold any priority; near the ends of the range the shift wraps
  // as the records' priority differences do instead of overflowing.
  const uint32_t shift = static_cast<uint32_t>(
      viewType == VIEW_TYPE_TOP_DOWN ? PRIORITY_SHIFT : -PRIORITY_SHIFT);
  element.setPriority(
      static_cast<int32_t>(static_cast<uint32_t>(element.getPriority()) + shift));
}

void Layer::linkEmitters() {
  if (LayerEntityRecords *records = LayerEntityRecords::get())
    records->linkEmitters(*this);
}
