#pragma once

#include <string>
#include <utility>
#include <vector>

class ImageMap;

// One large picture (a logo or splash image) assembled from rectangular
// chunks of one or more picture files, as a small XML file beside them
// describes:
//
//   <picture width="1920" height="1080">
//     <file name="logo_a">
//       <chunk srcX1="0" srcY1="0" srcX2="1024" srcY2="1024" dstX="0" dstY="0"/>
//     </file>
//   </picture>
//
// Every file becomes a stand-alone atlas whose cells are its chunks; chunk
// k of file i is cell k of atlas i and lands at destination k of list i.
class TiledPicture {
public:
  TiledPicture();
  // The owner calls clear before deleting it.
  ~TiledPicture();
  TiledPicture(const TiledPicture &) = delete;
  TiledPicture &operator=(const TiledPicture &) = delete;

  // Reads folder + name + ".xml" and loads every file it names from the
  // folder. A missing or unreadable description adds nothing; a "file"
  // without "name" and a "chunk" lacking any of its six numbers are skipped.
  // inBackground: the files decode on worker threads and reach the renderer
  // when first drawn (ImageMap::loadInBackground).
  void load(const std::string &folder, const std::string &name, bool inBackground = false);
  // At least one atlas was made.
  bool isLoaded() const { return !m_imageMaps.empty(); }
  // The declared size; 0 when the description lacks it.
  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }

  // Every chunk unscaled, the picture's top-left corner at (x, y).
  void draw(int x, int y, float alpha);
  // Every chunk scaled so that the declared size fills (x, y, w, h).
  // Nothing is drawn while the declared size is unknown.
  void drawScaled(double x, double y, double w, double h, float alpha);

  // Deletes every atlas with its picture and every destination list.
  void clear();

  int getImageMapCount() const { return (int)m_imageMaps.size(); }
  ImageMap *getImageMap(int index) const;
  // The (dstX, dstY) of every chunk of atlas index.
  const std::vector<std::pair<int, int>> &getDestinations(int index) const;

private:
  // No process-wide half-resolution setting exists for the atlases, so
  // the files are read at full resolution.
  bool m_halfSize = false;
  int m_width = 0;
  int m_height = 0;
  std::vector<ImageMap *> m_imageMaps;
  std::vector<std::vector<std::pair<int, int>>> m_destinations;
  float m_r = 1.0f, m_g = 1.0f, m_b = 1.0f, m_a = 1.0f;
};
