#include "entity/water/WaterTileImages.h"

#include "KEngine.h"
#include "KVertexList.h"

WaterTileImages *WaterTileImages::s_instance = nullptr;

WaterTileImages *WaterTileImages::getInstance() {
  if (!s_instance)
    s_instance = new WaterTileImages();
  return s_instance;
}

void WaterTileImages::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

WaterTileImages::~WaterTileImages() { delete m_vertexList; }

KVertexList *WaterTileImages::getVertexList() {
  // Null before the engine window exists; asked again on the next use.
  if (!m_vertexList)
    m_vertexList = createKVertexList();
  return m_vertexList;
}
