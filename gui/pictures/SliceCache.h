#pragma once

#include <vector>

class KGraphicSDL;
class KVertexList;

// The software renderer blends a textured triangle through its slowest
// path, and a bar's frame is drawn faded every frame. The slices are drawn
// once, unblended, into a picture of their box, which is then only copied
// with a plain blend; it is drawn anew when the mesh, its colours, its
// picture or the fraction of a pixel it sits at change.
//
// For meshes whose triangles do not overlap: inside the picture each one
// replaces what lies under it.
class SliceCache {
public:
  SliceCache() = default;
  ~SliceCache();
  SliceCache(const SliceCache &) = delete;
  SliceCache &operator=(const SliceCache &) = delete;

  // Whether the current window draws in software onto the screen through
  // a plain transform, where the copy pays and lands where the mesh would.
  static bool applies();

  // The list as picture->drawVertexList draws it translated by x, y; false
  // when it cannot be cached (the caller then draws it as usual).
  bool draw(KGraphicSDL *picture, KVertexList *list, float x, float y);

private:
  bool matches(KGraphicSDL *picture, KVertexList *list, float fx, float fy) const;
  void remember(KGraphicSDL *picture, KVertexList *list, float fx, float fy);

  KGraphicSDL *m_cache = nullptr;
  // What the cache holds.
  KGraphicSDL *m_picture = nullptr;
  const void *m_texture = nullptr;
  float m_fraction[2] = {-1.0f, -1.0f};
  int m_origin[2] = {0, 0}; // the cache's corner from the mesh's whole-pixel origin
  int m_size[2] = {0, 0};
  std::vector<float> m_positions, m_texCoords;
  std::vector<unsigned char> m_colours;
  std::vector<int> m_indices;
};
