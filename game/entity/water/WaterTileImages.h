#pragma once

class ImageMap;
class KVertexList;

// The pictures of the water tiles, made on first use by the water drawing.
// Nothing draws water yet, so the set holds no pictures but the plain white
// one, which whoever loads it hands in, and the scratch vertex list that
// shapes drawn through it share.
class WaterTileImages {
public:
  static WaterTileImages *getInstance();
  static bool exists() { return s_instance != nullptr; }
  static void deleteInstance();

  // Not owned; null until set.
  ImageMap *getWhitePicture() const { return m_white; }
  void setWhitePicture(ImageMap *picture) { m_white = picture; }
  // Made on first use; every user resizes it to what it draws.
  KVertexList *getVertexList();

private:
  WaterTileImages() = default;
  ~WaterTileImages();
  WaterTileImages(const WaterTileImages &) = delete;
  WaterTileImages &operator=(const WaterTileImages &) = delete;

  ImageMap *m_white = nullptr;
  KVertexList *m_vertexList = nullptr;

  static WaterTileImages *s_instance;
};
