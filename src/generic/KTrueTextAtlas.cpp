// A face's glyph atlas: laying the character set out on pages, aloud or
// quietly ahead on a worker while the window opens, and taking that layout.
#include "KTrueText.h"
#include "KTrueTextFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "KEngine.h"
#include "KGraphic.h"

using ktruetext::library;
using ktruetext::REPLACEMENT;

namespace {

void logLoadError(int error) {
  logMessage("Freetype FT_Load_Char error: %d", error);
  switch (error) {
  case 1:
    logMessage("%s", "FT_Err_Cannot_Open_Resource");
    break;
  case 6:
    logMessage("%s", "FT_Err_Invalid_Argument");
    break;
  case 16:
    logMessage("%s", "FT_Err_Invalid_Glyph_Index");
    break;
  case 20:
    logMessage("%s", "FT_Err_Invalid_Outline");
    break;
  default:
    break;
  }
}

// Measuring and rendering use the same hinting so the bitmaps match the boxes placed for them.
const FT_Int32 LOAD_FLAGS = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT;

} // namespace

void KTrueText::deletePages() {
  for (int i = 0; i < MAX_PAGES; i++) {
    delete m_pages[i];
    m_pages[i] = nullptr;
  }
  m_pageCount = 0;
}

void KTrueText::ensureAtlas() {
  if (m_atlasDirty && m_face)
    buildGlyphAtlas();
}

namespace {

// One atlas as a face builds it: the glyph records and the pixels of each
// page, laid out from FreeType's bitmaps of the character set.
struct GlyphLayout {
  std::vector<KTrueText::GlyphRecord> glyphs;
  int placed = 0;
  int extraTop = 0;
  int side = 4;
  // By page number; a page no glyph reached stays empty.
  std::vector<std::vector<uint32_t>> pages;
};

// Lays the set out on pages of pageSize. Quiet, it logs nothing and gives
// false where it would have logged (the caller then lays out again aloud).
bool layOutGlyphs(FT_Face face, const uint32_t *set, int setCount, int pageSize,
                  const char *fontPath, bool quiet, GlyphLayout &out) {
  int ascender = (int)(face->size->metrics.ascender >> 6);
  out.extraTop = 0;
  out.glyphs.assign((size_t)setCount + 1, KTrueText::GlyphRecord());
  // Each glyph's coverage as FreeType drew it for the layout, kept for the
  // pages (one alpha byte a pixel): drawing it twice cost as much again.
  struct Coverage {
    int width = 0, rows = 0;
    std::vector<unsigned char> alpha;
  };
  std::vector<Coverage> coverage((size_t)setCount);
  int placed = 0;
  int penX = 2, penY = 2, rowHeight = 0, page = 0;
  for (int i = 0; i < setCount; i++) {
    unsigned long cp = set[i];
    // A character the font lacks gets no record and draws as U+FFFD.
    if (FT_Get_Char_Index(face, cp) == 0)
      continue;
    FT_Error error = FT_Load_Char(face, cp, LOAD_FLAGS);
    if (error) {
      if (quiet)
        return false;
      logLoadError(error);
      continue;
    }
    FT_GlyphSlot slot = face->glyph;
    if (cp != 32 && slot->bitmap.width == 0) {
      if (quiet)
        return false;
      int tries = 0;
      while (tries < 10 && !error && slot->bitmap.width == 0) {
        tries++;
        error = FT_Load_Char(face, cp, LOAD_FLAGS);
        slot = face->glyph;
      }
      logMessage("Tried again %d times : width=%.2f", tries, (double)slot->bitmap.width);
      if (error) {
        logLoadError(error);
        continue;
      }
    }
    int width = (int)slot->bitmap.width;
    int rows = (int)slot->bitmap.rows;
    if (penX + width + 2 > pageSize) {
      penX = 2;
      penY += rowHeight + 2;
    }
    if (penY + rowHeight > pageSize) {
      if (page == KTrueText::MAX_PAGES - 1) {
        if (quiet)
          return false;
        logMessage("KTrueText: %s: maximum graphics per font reached, some characters will be "
                   "missing, WARNING.",
                   fontPath);
        break;
      }
      page++;
      penX = 2;
      penY = 2;
      rowHeight = 0;
    }
    Coverage &cover = coverage[(size_t)placed];
    cover.width = width;
    cover.rows = rows;
    cover.alpha.assign((size_t)width * rows, 0);
    const FT_Bitmap &bm = slot->bitmap;
    for (int y = 0; y < rows; y++) {
      const unsigned char *src = bm.buffer + (ptrdiff_t)y * bm.pitch;
      unsigned char *dst = &cover.alpha[(size_t)y * width];
      for (int x = 0; x < width; x++) {
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
        else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
          dst[x] = src[x];
      }
    }
    KTrueText::GlyphRecord &g = out.glyphs[placed++];
    g.codePoint = (int32_t)cp;
    g.x1 = (float)penX;
    g.y1 = (float)penY;
    g.x2 = (float)(penX + width);
    g.y2 = (float)(penY + rows);
    g.advance = (float)(slot->advance.x >> 6);
    g.page = page;
    g.xOffset = (float)slot->bitmap_left;
    g.yOffset = (float)(ascender - slot->bitmap_top);
    if (rows > rowHeight)
      rowHeight = rows + 5;
    penX += width + 2;
    if (slot->bitmap_top - ascender > out.extraTop)
      out.extraTop = slot->bitmap_top - ascender;
  }
  for (int i = 0; i < placed; i++)
    out.glyphs[i].yOffset += (float)out.extraTop;
  out.placed = placed;

  // One square size for every page: a power of two, at least 4, that holds
  // every glyph box with the column and row the blits read past it.
  int need = 1;
  for (int i = 0; i < placed; i++)
    need = std::max(need, std::max((int)out.glyphs[i].x2 + 2, (int)out.glyphs[i].y2 + 2));
  int side = 4;
  while (side < need)
    side *= 2;
  out.side = side;

  out.pages.clear();
  if (placed > 0) {
    out.pages.resize((size_t)out.glyphs[placed - 1].page + 1);
    // Transparent white, so filtered edges stay the glyph's colour.
    const unsigned char clearBytes[4] = {255, 255, 255, 0};
    uint32_t clear;
    memcpy(&clear, clearBytes, 4);
    for (int i = 0; i < placed; i++) {
      const KTrueText::GlyphRecord &g = out.glyphs[i];
      std::vector<uint32_t> &bitmap = out.pages[(size_t)g.page];
      if (bitmap.empty())
        bitmap.assign((size_t)side * side, clear);
      const Coverage &cover = coverage[(size_t)i];
      int x0 = (int)g.x1, y0 = (int)g.y1;
      int w = std::min(cover.width, (int)(g.x2 - g.x1));
      int h = std::min(cover.rows, (int)(g.y2 - g.y1));
      w = std::min(w, side - x0);
      h = std::min(h, side - y0);
      for (int y = 0; y < h; y++) {
        const unsigned char *src = &cover.alpha[(size_t)y * cover.width];
        uint32_t *dst = &bitmap[(size_t)(y0 + y) * side + x0];
        for (int x = 0; x < w; x++) {
          // Bytes R, G, B, A in memory.
          unsigned char bytes[4] = {255, 255, 255, src[x]};
          memcpy(&dst[x], bytes, 4);
        }
      }
    }
  }
  return true;
}

int pageSizeFor(int heightPix) { return heightPix < 20 ? 256 : 512; }

// A layout made ahead, with what it was made from.
struct PreparedFace {
  std::string path;
  int pixels = 0;
  std::vector<unsigned char> bytes;
  int pageSize = 0;
  bool ok = false;
  GlyphLayout layout;
  // Set by the worker when it is through with this face; then taken.
  bool done = false;
  bool taken = false;
};

// A face takes its layout as soon as the worker has made it, while the
// worker goes on with the next.
struct PreparedFaces {
  std::thread worker;
  std::mutex mutex;
  std::condition_variable madeOne;
  std::vector<uint32_t> set;
  std::vector<PreparedFace> faces;
};

PreparedFaces *g_prepared = nullptr;

bool readWholeFile(const std::string &path, std::vector<unsigned char> &bytes) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f)
    return false;
  bytes.clear();
  unsigned char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

// On the worker: a FreeType library of its own, nothing shared with the faces.
void layOutAhead(PreparedFaces *prepared) {
  FT_Library lib = nullptr;
  const bool haveLibrary = FT_Init_FreeType(&lib) == 0;
  for (PreparedFace &face : prepared->faces) {
    FT_Face ft = nullptr;
    if (haveLibrary && readWholeFile(face.path, face.bytes) &&
        FT_New_Memory_Face(lib, face.bytes.data(), (FT_Long)face.bytes.size(), 0, &ft) == 0 && ft) {
      if (FT_Set_Pixel_Sizes(ft, (FT_UInt)face.pixels, (FT_UInt)face.pixels) == 0) {
        face.pageSize = pageSizeFor((int)(ft->size->metrics.height >> 6));
        face.ok = layOutGlyphs(ft, prepared->set.data(), (int)prepared->set.size(), face.pageSize,
                               face.path.c_str(), true, face.layout);
      }
      FT_Done_Face(ft);
    }
    std::lock_guard<std::mutex> lock(prepared->mutex);
    face.done = true;
    prepared->madeOne.notify_all();
  }
  if (haveLibrary)
    FT_Done_FreeType(lib);
}

void joinPrepared() {
  if (g_prepared && g_prepared->worker.joinable())
    g_prepared->worker.join();
}

} // namespace

void KTrueText::prepareAhead(const std::vector<std::pair<std::string, int>> &faces,
                             const std::vector<uint32_t> &characterSet) {
  dropPrepared();
  s_preparedTaken = 0;
  if (faces.empty() || characterSet.empty())
    return;
  g_prepared = new PreparedFaces();
  g_prepared->set = characterSet;
  for (const auto &f : faces) {
    PreparedFace face;
    face.path = f.first;
    face.pixels = std::max(f.second, 0);
    g_prepared->faces.push_back(std::move(face));
  }
  PreparedFaces *prepared = g_prepared;
  g_prepared->worker = std::thread([prepared] { layOutAhead(prepared); });
}

void KTrueText::dropPrepared() {
  joinPrepared();
  delete g_prepared;
  g_prepared = nullptr;
}

int KTrueText::countPrepared() {
  joinPrepared();
  int n = 0;
  if (g_prepared)
    for (const PreparedFace &face : g_prepared->faces)
      n += face.ok && !face.taken ? 1 : 0;
  return n;
}

bool KTrueText::takePreparedAtlas(std::vector<GlyphRecord> &glyphs, int &placed, int &extraTop,
                                  int &side, std::vector<std::vector<uint32_t>> &pages,
                                  int pageSize) {
  if (!g_prepared || !m_fontBytes || m_halfSize || m_doubleSize || !m_pixelSizeSet)
    return false;
  const int setCount = std::max(s_charCount, 0);
  if ((int)g_prepared->set.size() != setCount ||
      !std::equal(g_prepared->set.begin(), g_prepared->set.end(), s_charSet))
    return false;
  for (PreparedFace &face : g_prepared->faces) {
    if (face.taken || face.path != m_fontPath || face.pixels != m_pixelSize)
      continue;
    {
      std::unique_lock<std::mutex> lock(g_prepared->mutex);
      g_prepared->madeOne.wait(lock, [&face] { return face.done; });
    }
    if (!face.ok || face.pageSize != pageSize || face.bytes != *m_fontBytes)
      continue;
    glyphs = std::move(face.layout.glyphs);
    placed = face.layout.placed;
    extraTop = face.layout.extraTop;
    side = face.layout.side;
    pages = std::move(face.layout.pages);
    face.taken = true;
    ++s_preparedTaken;
    return true;
  }
  return false;
}

void KTrueText::buildGlyphAtlas() {
  FT_Face face = reinterpret_cast<FT_Face>(m_face);
  m_atlasDirty = false;
  ++m_layoutGeneration;
  deletePages();
  if (!face)
    return;
  if (!m_pixelSizeSet)
    FT_Set_Char_Size(face, 0, 12 * 64, 96, 96);

  m_extraTop = 0;
  const int pageSize = pageSizeFor(getHeightPix());
  int setCount = std::max(s_charCount, 0);
  GlyphLayout layout;
  if (!takePreparedAtlas(layout.glyphs, layout.placed, layout.extraTop, layout.side, layout.pages,
                         pageSize))
    layOutGlyphs(face, s_charSet, setCount, pageSize, m_fontPath, false, layout);
  m_glyphs = std::move(layout.glyphs);
  m_extraTop = layout.extraTop;
  const int placed = layout.placed;
  for (size_t p = 0; p < layout.pages.size(); p++) {
    if (layout.pages[p].empty())
      continue;
    KGraphic *picture = createKGraphic();
    if (picture) {
      picture->makePictureFromArray(layout.pages[p].data(), layout.side, layout.side, false, false);
      picture->setTextureQuality(true);
      // The face's colour and blend mode hold for every page it makes.
      picture->setBlitColor(m_colour[0], m_colour[1], m_colour[2], m_colour[3]);
      picture->setAlphaMode(m_blendMode);
    }
    m_pages[p] = picture;
    m_pageCount = (int)p + 1;
  }
  m_glyphCount = placed;

  m_blockKeys.clear();
  m_blocks.clear();
  for (int i = 0; i < placed; i++) {
    int key = m_glyphs[i].codePoint >> 11;
    if (m_blockKeys.empty() || m_blockKeys.back() != key) {
      m_blockKeys.push_back(key);
      m_blocks.emplace_back(2048, 0);
    }
    m_blocks.back()[m_glyphs[i].codePoint & 0x7FF] = i + 1;
    if ((unsigned long)m_glyphs[i].codePoint == REPLACEMENT)
      m_replacementGlyph = i;
  }
  m_blockCount = (int)m_blockKeys.size();
  // A replacement index kept from an earlier, larger atlas must not point past this one.
  if (m_replacementGlyph >= placed)
    m_replacementGlyph = 0;
}
