/*
 * Builds a picture from an XML description and draws it chunk by chunk. load fills two lists in
 * step, the atlases and their destinations, and both draw methods walk them with the same indices.
 * The atlases are owned here and live until clear or the destructor deletes them.
 */
#include "pictures/TiledPicture.h"

#include <climits>

#include "atlas/ImageMap.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

namespace {

// Destinations come from a file: keep the sum in the int range.
int addClamped(int a, int b) {
  // Widened before adding, so the sum itself cannot overflow: INT_MAX plus 1 comes back as
  // INT_MAX.
  long long sum = (long long)a + b;
  if (sum > INT_MAX)
    return INT_MAX;
  if (sum < INT_MIN)
    return INT_MIN;
  return (int)sum;
}

} // namespace

TiledPicture::TiledPicture() {}

TiledPicture::~TiledPicture() { clear(); }

// A second load adds its atlases behind those already there; nothing is cleared first.
void TiledPicture::load(const std::string &folder, const std::string &name, bool inBackground) {
  XmlDocument document;
  document.loadFile(folder + name + ".xml");
  if (!document.isLoaded())
    return;
  XmlElement root = document.getRoot();
  if (!root.isValid())
    return;
  root.getInt("width", m_width);
  root.getInt("height", m_height);

  for (XmlElement file = root.nextChild("file"); file.isValid(); file = root.nextChild("file")) {
    std::string fileName;
    if (file.getString("name", fileName) != 0)
      continue;
    ImageMap *map = new ImageMap(folder, fileName);
    map->setHalfSize(m_halfSize);
    map->setUseMipmaps(false);
    if (inBackground)
      map->loadInBackground();
    else
      map->load();
    std::vector<std::pair<int, int>> destinations;
    for (XmlElement chunk = file.nextChild("chunk"); chunk.isValid();
         chunk = file.nextChild("chunk")) {
      int x1, y1, x2, y2, dx, dy;
      // Any nonzero result skips the chunk before a cell or a destination is added, so cell k and
      // destination k still belong together.
      if (chunk.getInt("srcX1", x1) || chunk.getInt("srcY1", y1) || chunk.getInt("srcX2", x2) ||
          chunk.getInt("srcY2", y2) || chunk.getInt("dstX", dx) || chunk.getInt("dstY", dy))
        continue;
      map->addCell(x1, y1, x2, y2, 0, 0, 0, 0, 1.0);
      destinations.push_back(std::make_pair(dx, dy));
    }
    m_imageMaps.push_back(map);
    m_destinations.push_back(std::move(destinations));
  }
}

void TiledPicture::draw(int x, int y, float alpha) {
  for (size_t i = 0; i < m_imageMaps.size(); i++) {
    ImageMap *map = m_imageMaps[i];
    const std::vector<std::pair<int, int>> &destinations = m_destinations[i];
    for (size_t k = 0; k < destinations.size(); k++) {
      // Set anew for every chunk, as getImageMap hands the atlases out and a colour set elsewhere
      // would otherwise show here.
      map->setColour(m_r, m_g, m_b, m_a);
      map->setCell((int)k);
      map->drawAt(addClamped(x, destinations[k].first), addClamped(y, destinations[k].second),
                  0.0f, 1.0f, alpha);
    }
  }
}

void TiledPicture::drawScaled(double x, double y, double w, double h, float alpha) {
  if (m_width <= 0 || m_height <= 0)
    return;
  double sx = w / m_width, sy = h / m_height;
  for (size_t i = 0; i < m_imageMaps.size(); i++) {
    ImageMap *map = m_imageMaps[i];
    const std::vector<std::pair<int, int>> &destinations = m_destinations[i];
    for (size_t k = 0; k < destinations.size(); k++) {
      map->setColour(m_r, m_g, m_b, m_a);
      map->setCell((int)k);
      // With a declared width of 1920 drawn 960 wide at x = 10, sx is 0.5: a chunk 896 wide with
      // destination 1024 runs from 522 to 970, the picture's right edge.
      double x1 = destinations[k].first * sx + x;
      double y1 = destinations[k].second * sy + y;
      double x2 = x1 + map->getWidth() * sx;
      double y2 = y1 + map->getHeight() * sy;
      map->drawStretched((float)x1, (float)y1, (float)x2, (float)y2, alpha, false, false);
    }
  }
}

// Pointers from getImageMap and references from getDestinations to a list of this picture are
// invalid afterwards. A second call finds empty lists and does nothing.
void TiledPicture::clear() {
  for (ImageMap *map : m_imageMaps)
    delete map;
  m_imageMaps.clear();
  m_destinations.clear();
}

ImageMap *TiledPicture::getImageMap(int index) const {
  if (index < 0 || index >= (int)m_imageMaps.size())
    return nullptr;
  return m_imageMaps[index];
}

// An index out of range gets a shared empty list, static so that the reference outlives the call.
// A reference to a real list may also end with the next load, which can move the lists.
const std::vector<std::pair<int, int>> &TiledPicture::getDestinations(int index) const {
  static const std::vector<std::pair<int, int>> none;
  if (index < 0 || index >= (int)m_destinations.size())
    return none;
  return m_destinations[index];
}
