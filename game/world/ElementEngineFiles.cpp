/*
 * Fills the engine's layers from level data, either by adding one layer for each XML child or by
 * letting the layers already in m_layers read a binary stream in turn.
 */
#include "world/ElementEngine.h"

#include "atlas/ImageMaps.h"
#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/XmlElement.h"
#include "world/ContentRecordState.h"
#include "world/Layer.h"

namespace {

// A picture name is an int32 length and at least its NUL.
const int MIN_PICTURE_NAME_BYTES = 5;

} // namespace

void ElementEngine::readXml(XmlElement &element, Level *level) {
  element.resetChildCursor();
  for (XmlElement child = element.nextChild("layer"); child.isValid();
       child = element.nextChild("layer"))
    addLayer()->readXml(child, level);
}

void ElementEngine::readBinary(BinaryFile &file, int version, Level *level) {
  // Emptied on entry and again on exit, so the layers find this file's cells here while they read
  // and none carry over into the next load.
  std::vector<NamedCell *> &pictures = ContentRecordState::pictureTable;
  pictures.clear();
  const int count = file.readCount(MIN_PICTURE_NAME_BYTES);
  ImageMaps *maps = ImageMaps::getInstance();
  for (int i = 0; i < count && file.ok(); ++i) {
    const std::string name = file.readString();
    if (file.ok())
      pictures.push_back(maps->getNamedCell(name));
  }
  // The value is dropped, but it must be consumed for the first layer to start at its own data.
  file.readInt();
  if (!file.ok()) {
    DebugLog::getInstance()->write("level content file cut short in its picture table");
  } else {
    for (Layer *layer : m_layers)
      if (!layer->readBinary(file, version, level))
        break;
  }
  pictures.clear();
}
