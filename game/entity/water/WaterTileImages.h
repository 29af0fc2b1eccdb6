#pragma once

class ImageMap;
class KVertexList;

// The water's pictures: the clay and cell surface tiles, the clay and cell
// foam lines, and a plain white picture that flat-coloured vertex lists
// (the water body, entity shapes, tutorial arrows) draw with, together with
// a 32-vertex list on it that those shapes share.
class WaterTileImages {
public:
  static WaterTileImages *getInstance();
  static bool exists() { return s_instance != nullptr; }
  static void deleteInstance();

  // Null when the picture could not be loaded.
  ImageMap *getTileClay() const { return m_tileClay; }
  ImageMap *getTileCell() const { return m_tileCell; }
  ImageMap *getFoamClay() const { return m_foamClay; }
  ImageMap *getFoamCell() const { return m_foamCell; }
  ImageMap *getWhitePicture() const { return m_white; }
  // Not owned: a picture a test or tool hands in replaces the loaded one.
  void setWhitePicture(ImageMap *picture) { m_white = picture; }
  // Made on first use; every user resizes it to what it draws.
  KVertexList *getVertexList();

private:
  WaterTileImages() = default;
  ~WaterTileImages();
  // Once the engine window exists.
  void loadPictures();
  WaterTileImages(const WaterTileImages &) = delete;
  WaterTileImages &operator=(const WaterTileImages &) = delete;

  ImageMap *m_tileClay = nullptr;
  ImageMap *m_tileCell = nullptr;
  ImageMap *m_foamClay = nullptr;
  ImageMap *m_foamCell = nullptr;
  ImageMap *m_white = nullptr;
  ImageMap *m_ownWhite = nullptr;
  bool m_picturesTried = false;
  KVertexList *m_vertexList = nullptr;

  static WaterTileImages *s_instance;
};
