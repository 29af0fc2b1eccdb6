#include "entity/water/WaterTileImages.h"

#include <filesystem>
#include <string>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "KVertexList.h"
#include "atlas/ImageMap.h"
#include "data/DebugLog.h"
#include "data/Paths.h"

WaterTileImages *WaterTileImages::s_instance = nullptr;

namespace {

// One picture file of the graphics folder with one cell over all of it;
// null when it cannot be loaded.
ImageMap *loadWholePicture(const char *name) {
  const std::string base = Paths::getInstance()->getGraphicsFolder() + name;
  std::error_code ignored;
  if (!std::filesystem::exists(base + ".png", ignored) &&
      !std::filesystem::exists(base + ".jpg", ignored)) {
    DebugLog::getInstance()->write(std::string("water picture missing: ") + name);
    return nullptr;
  }
  ImageMap *map = new ImageMap(name);
  map->load();
  if (!map->isLoaded()) {
    DebugLog::getInstance()->write(std::string("water picture missing: ") + name);
    delete map;
    return nullptr;
  }
  map->addFullImageCell();
  map->setCell(0);
  return map;
}

} // namespace

WaterTileImages *WaterTileImages::getInstance() {
  if (!s_instance)
    s_instance = new WaterTileImages();
  s_instance->loadPictures();
  return s_instance;
}

void WaterTileImages::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

WaterTileImages::~WaterTileImages() {
  delete m_vertexList;
  delete m_tileClay;
  delete m_tileCell;
  delete m_foamClay;
  delete m_foamCell;
  delete m_ownWhite;
}

void WaterTileImages::loadPictures() {
  if (m_picturesTried)
    return;
  // Before the engine window there is nothing to load into; the next use
  // tries again.
  KGraphic *probe = createKGraphic();
  if (!probe)
    return;
  delete probe;
  m_picturesTried = true;
  m_tileClay = loadWholePicture("tilewaterclay");
  m_tileCell = loadWholePicture("tilewatercell");
  m_foamClay = loadWholePicture("waterfoamclay");
  m_foamCell = loadWholePicture("waterfoamcell");
  m_ownWhite = loadWholePicture("white");
  if (!m_white)
    m_white = m_ownWhite;
}

KVertexList *WaterTileImages::getVertexList() {
  // Null before the engine window exists; asked again on the next use.
  if (!m_vertexList) {
    m_vertexList = createKVertexList();
    if (m_vertexList) {
      m_vertexList->resize(32);
      KGraphic *white = m_white ? m_white->getGraphic() : nullptr;
      for (int i = 0; i < 32; ++i)
        m_vertexList->setTexCoord(i, white, 2.0f, 2.0f);
    }
  }
  return m_vertexList;
}
