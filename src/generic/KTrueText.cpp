/*
 * Draws, measures and hit-tests text with glyph rectangles stored on pages, using FreeType to read
 * the fonts. One FreeType library, one sorted character set and a cache of font file bytes are
 * shared by the objects, while each object owns its face, glyph table and pages. The constructor
 * joins a list of live objects, makes sure that the library and a character set exist, then opens
 * the font; a failed open leaves m_face null, and the drawing and query methods then return early.
 * Those methods first call ensureAtlas, then walk the text with decodeChar, look up each character
 * with findGlyph and move a pen by the glyph's advance. releaseLibrary uses the live list to close
 * open faces before FreeType itself goes away.
 */
#include "KTrueText.h"
#include "KTrueTextFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "KEngine.h"
#include "KGraphic.h"

void *KTrueText::s_library = nullptr;
// Keyed by font path. An entry only observes its bytes and does not keep them alive; the faces do
// that through m_fontBytes.
std::map<std::string, KTrueText::SharedFontBytes> KTrueText::s_fontFiles;
// Head of a list threaded through m_nextLive and m_prevLive, newest object first.
KTrueText *KTrueText::s_liveFaces = nullptr;
uint32_t KTrueText::s_charSet[KTrueText::MAX_CHARACTERS];
// Negative means that no set has been chosen yet; the constructor then installs the default one.
int KTrueText::s_charCount = -1;
int KTrueText::s_sharedEncoding = 0;
int KTrueText::s_charBlockCount = 0;
bool KTrueText::s_layoutCacheEnabled = true;
int KTrueText::s_preparedTaken = 0;
uint32_t KTrueText::s_paragraph[KTrueText::PARAGRAPH_CAPACITY + 2];
long KTrueText::s_paragraphIndex[KTrueText::PARAGRAPH_CAPACITY + 2];

using ktruetext::library;
using ktruetext::REPLACEMENT;

namespace {

// collectCharacterSet leaves this mark out and findGlyph answers -1 for it, so it takes no room in
// a line.
const unsigned long BYTE_ORDER_MARK = 0xFEFF;

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3. Glyph steps therefore stay even when a pen crosses zero.
float roundHalfUp(float v) { return std::floor(v + 0.5f); }



} // namespace

// ---------------------------------------------------------------------------
// Shared state

bool KTrueText::ensureLibrary() {
  if (s_library)
    return true;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    logMessage("%s", "KTrueText: FreeType could not be initialised");
    return false;
  }
  s_library = lib;
  return true;
}

bool KTrueText::hasLibrary() { return s_library != nullptr; }

// Objects may outlive this call: they stay in the live list with a null face, which their methods
// treat as having no font.
void KTrueText::releaseLibrary() {
  dropPrepared();
  if (!s_library)
    return;
  // Faces left open would be freed under their owners by FT_Done_FreeType.
  for (KTrueText *t = s_liveFaces; t; t = t->m_nextLive) {
    if (t->m_face) {
      FT_Done_Face(reinterpret_cast<FT_Face>(t->m_face));
      // Cleared so that the destructor does not close the same face a second time.
      t->m_face = nullptr;
    }
  }
  FT_Done_FreeType(library(s_library));
  s_library = nullptr;
}

// Fills 225 entries: the replacement character and the 224 code points from 32 to 255.
void KTrueText::setDefaultCharacterSet() {
  s_charCount = 0;
  s_charSet[s_charCount++] = REPLACEMENT;
  for (uint32_t c = 32; c <= 255; c++)
    s_charSet[s_charCount++] = c;
  s_sharedEncoding = K_TEXT_8BIT;
  sortCharacterSet();
}

// Sorts the shared set and counts the distinct blocks of 2048 code points in it. Comparing with
// the previous key alone is enough because sorting puts members of a block side by side.
void KTrueText::sortCharacterSet() {
  std::sort(s_charSet, s_charSet + s_charCount);
  s_charBlockCount = 0;
  // No real key can equal this start value, since a 32-bit number shifted right by 11 is at most
  // 0x1FFFFF; the first character therefore opens a block.
  uint32_t lastKey = 0xFFFFFFFFu;
  for (int i = 0; i < s_charCount; i++) {
    // For example, 65 falls in block 0 and 0x20AC in block 4.
    uint32_t key = s_charSet[i] >> 11;
    if (key != lastKey) {
      s_charBlockCount++;
      lastKey = key;
    }
  }
}

// Builds the sorted list of distinct characters used by the texts and leaves the shared state
// alone. The result is false when some characters did not fit in MAX_CHARACTERS. Null texts are
// skipped, and a null array gives just the starting characters.
bool KTrueText::collectCharacterSet(long count, const char *const *texts, int encoding,
                                    std::vector<uint32_t> &set) {
  // One bit for each Unicode code point, 139264 bytes in all, so testing for a duplicate does not
  // need a search of the set.
  std::vector<uint8_t> marked(0x110000 / 8, 0);
  auto isMarked = [&](uint32_t c) { return (marked[c >> 3] >> (c & 7)) & 1; };
  auto mark = [&](uint32_t c) { marked[c >> 3] |= (uint8_t)(1u << (c & 7)); };

  set.clear();
  // Added without a mark, which is why the loop below has to skip REPLACEMENT by name to avoid a
  // duplicate.
  set.push_back((uint32_t)REPLACEMENT);
  for (uint32_t c = 32; c <= 127; c++) {
    set.push_back(c);
    mark(c);
  }

  bool complete = true;
  for (long t = 0; texts && t < count; t++) {
    const char *text = texts[t];
    if (!text)
      continue;
    long pos = 0;
    for (;;) {
      unsigned long c = decodeChar(encoding, text, pos, true);
      if (c == 0)
        break;
      // The upper limit also keeps the bitmap index in range. Control characters such as line
      // breaks get no entry.
      if (c < 32 || c > 0x10FFFF || c == BYTE_ORDER_MARK || c == REPLACEMENT)
        continue;
      if (isMarked((uint32_t)c))
        continue;
      // Marked even when the set is full, so later repeats of a dropped character are passed over
      // quickly.
      mark((uint32_t)c);
      if (set.size() < (size_t)MAX_CHARACTERS)
        set.push_back((uint32_t)c);
      else
        complete = false;
    }
  }
  std::sort(set.begin(), set.end());
  return complete;
}

// Replaces the shared set and makes the given encoding the shared one. When it returns false the
// set is still installed, without the characters that did not fit.
bool KTrueText::prepareCharacterSet(long count, const char *const *texts, int encoding) {
  std::vector<uint32_t> set;
  bool complete = collectCharacterSet(count, texts, encoding, set);
  s_charCount = (int)set.size();
  std::copy(set.begin(), set.end(), s_charSet);
  s_sharedEncoding = encoding;
  // The list is sorted already, but this call also brings s_charBlockCount up to date.
  sortCharacterSet();
  return complete;
}

// ---------------------------------------------------------------------------
// Construction and the font file

KTrueText::KTrueText(const char *fontPath) {
  // Linked before anything can fail, so an object without a usable font is in the list too and the
  // destructor can unlink it in the same way.
  m_nextLive = s_liveFaces;
  if (s_liveFaces)
    s_liveFaces->m_prevLive = this;
  s_liveFaces = this;

  ensureLibrary();
  if (s_charCount < 0)
    setDefaultCharacterSet();
  m_glyphs.resize((size_t)s_charCount + 1);
  if (fontPath)
    openFont(fontPath);
}

// The face must be closed before m_fontBytes is dropped, because FreeType reads from that buffer
// for as long as the face is open.
KTrueText::~KTrueText() {
  deletePages();
  if (m_face)
    FT_Done_Face(reinterpret_cast<FT_Face>(m_face));
  m_face = nullptr;
  m_fontBytes.reset();
  unlinkLive();
}

// Takes the object out of the live list from any position. Both links end up null, so a second
// call changes nothing.
void KTrueText::unlinkLive() {
  if (m_prevLive)
    m_prevLive->m_nextLive = m_nextLive;
  else if (s_liveFaces == this)
    s_liveFaces = m_nextLive;
  if (m_nextLive)
    m_nextLive->m_prevLive = m_prevLive;
  m_nextLive = m_prevLive = nullptr;
}

// Returns the whole font file, shared with other faces on the same path while size and
// modification time still match. Failures are logged and give null.
std::shared_ptr<const KTrueText::FontBytes> KTrueText::readFontBytes(const char *fontPath) {
  KResource resource;
  if (resource.open(fontPath) != K_RES_OK || !resource.getFile()) {
    logMessage("KTrueText: cannot open font '%s'", fontPath);
    return nullptr;
  }
  KResourceFile *file = resource.getFile();
  long size = 0;
  // Moving to the end and asking for the position gives the size; the last seek goes back so that
  // the read starts at the first byte. An empty file is refused.
  if (file->seek(2, 0) != K_RES_OK || file->tell(&size) != K_RES_OK || size <= 0 ||
      file->seek(0, 0) != K_RES_OK) {
    logMessage("KTrueText: cannot read font '%s'", fontPath);
    return nullptr;
  }
  // Files inside an archive have no time of their own; their size still tells a rewrite.
  struct stat info;
  // Nanoseconds in one number: 3 seconds and 5 nanoseconds become 3000000005. It is 0 when stat
  // finds no such file.
  long long modified =
      stat(fontPath, &info) == 0 ? (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec : 0;

  // Drops entries whose last user has gone, so the map does not grow with fonts no longer in use.
  // erase returns the next position, so the loop steps by itself only past entries it keeps.
  for (auto it = s_fontFiles.begin(); it != s_fontFiles.end();) {
    if (it->second.bytes.expired())
      it = s_fontFiles.erase(it);
    else
      ++it;
  }
  auto found = s_fontFiles.find(fontPath);
  // A changed file is read afresh and takes over the entry. Faces opened on the old bytes keep
  // them through their own shared pointer.
  if (found != s_fontFiles.end() && found->second.size == size &&
      found->second.modified == modified)
    return found->second.bytes.lock();

  std::shared_ptr<FontBytes> bytes;
  try {
    // The size comes from the file, so a failed allocation is handled like a failed read.
    bytes = std::make_shared<FontBytes>((size_t)size);
  } catch (const std::bad_alloc &) {
    logMessage("KTrueText: cannot read font '%s'", fontPath);
    return nullptr;
  }
  if (file->read(bytes->data(), size) != K_RES_OK) {
    logMessage("KTrueText: cannot read font '%s'", fontPath);
    return nullptr;
  }
  // Entered only after a complete read, so a partly filled buffer is never shared.
  s_fontFiles[fontPath] = SharedFontBytes{size, modified, bytes};
  return bytes;
}

void KTrueText::openFont(const char *fontPath) {
  if (!s_library)
    return;
  // FreeType reads a face in many small pieces: from memory, not through the file.
  std::shared_ptr<const FontBytes> bytes = readFontBytes(fontPath);
  if (!bytes)
    return;
  FT_Face face = nullptr;
  // Index 0 picks the first face in the file. FreeType does not copy the buffer, which is why it
  // is stored beside the face below.
  if (FT_New_Memory_Face(library(s_library), bytes->data(), (FT_Long)bytes->size(), 0, &face) !=
          0 ||
      !face) {
    logMessage("KTrueText: '%s' is not a usable font", fontPath);
    m_face = nullptr;
    return;
  }
  m_face = face;
  m_fontBytes = bytes;
  size_t n = strlen(fontPath);
  // A longer path is cut to leave room for the terminating zero.
  if (n >= sizeof(m_fontPath))
    n = sizeof(m_fontPath) - 1;
  memcpy(m_fontPath, fontPath, n);
  m_fontPath[n] = 0;
}

// ---------------------------------------------------------------------------
// Size and metrics

void KTrueText::setHeightPix(int pixels) {
  // With m_halfSize the face is set at half the requested size and getHeightPix doubles the result
  // again; m_doubleSize does the reverse. A request for 20 sets the face to 10 or 40.
  if (m_halfSize)
    pixels /= 2;
  else if (m_doubleSize)
    pixels *= 2;
  if (!m_face)
    return;
  if (pixels < 0)
    pixels = 0;
  int before = getHeightPix();
  FT_Face face = reinterpret_cast<FT_Face>(m_face);
  // On failure the stored size and the atlas stay as they were.
  if (FT_Set_Pixel_Sizes(face, (FT_UInt)pixels, (FT_UInt)pixels) != 0)
    return;
  m_pixelSizeSet = true;
  m_pixelSize = pixels;
  if (getHeightPix() != before) {
    m_atlasDirty = true;
    buildGlyphAtlas();
  }
}

int KTrueText::getHeightPixUnscaled() {
  if (!m_face)
    return 0;
  FT_Face face = reinterpret_cast<FT_Face>(m_face);
  // FreeType gives the height in 64ths of a pixel; the shift drops the fraction, so 1180 becomes
  // 18.
  return (int)(face->size->metrics.height >> 6) + m_extraTop;
}

int KTrueText::getHeightPix() {
  int h = getHeightPixUnscaled();
  if (m_halfSize)
    return h * 2;
  if (m_doubleSize)
    return h / 2;
  return h;
}

// Turns widths measured in glyph pixels into the caller's units. scaleIn and scaleInF convert the
// other way.
float KTrueText::sizeFactor() const { return m_halfSize ? 2.0f : (m_doubleSize ? 0.5f : 1.0f); }

// Whole-number halving cuts toward zero: 7 becomes 3 and -7 becomes -3. scaleInF keeps the half.
long KTrueText::scaleIn(long v) const {
  if (m_halfSize)
    return v / 2;
  if (m_doubleSize)
    return v * 2;
  return v;
}

float KTrueText::scaleInF(float v) const {
  if (m_halfSize)
    return v * 0.5f;
  if (m_doubleSize)
    return v * 2.0f;
  return v;
}


// Looks a character up in two steps: the upper bits select a block and the low 11 bits a slot in
// it. 0x20AC, for example, is slot 0xAC of the block with key 4. A character without an entry gets
// the replacement glyph, so callers need to handle only a negative result.
int KTrueText::findGlyph(unsigned long codePoint) {
  if (m_glyphCount <= 0 || codePoint == BYTE_ORDER_MARK)
    return -1;
  int key = (int)(codePoint >> 11);
  for (int b = 0; b < m_blockCount; b++) {
    if (m_blockKeys[b] == key) {
      // Entries hold the glyph index plus one, which leaves 0 free to mean that there is no glyph.
      int entry = m_blocks[b][codePoint & 0x7FF];
      if (entry)
        return entry - 1;
      break;
    }
  }
  return m_replacementGlyph;
}

// Gives the end of the text a glyph to measure, so a caret behind the last character has a width.
// It is the space, at slot 32 of block 0, or else the replacement glyph.
int KTrueText::endGlyph() {
  if (m_glyphCount <= 0)
    return -1;
  if (m_blockCount > 0 && m_blockKeys[0] == 0 && m_blocks[0][32])
    return m_blocks[0][32] - 1;
  return m_replacementGlyph;
}

// Shifts add up: two calls with 1.5 move the glyph by 3.
void KTrueText::adjustCharYOffset(long codePoint, float dy) {
  for (int i = 0; i < m_glyphCount; i++)
    if (m_glyphs[i].codePoint == codePoint)
      m_glyphs[i].yOffset += dy;
}

// Unlike findGlyph, this does not fall back to the replacement glyph, so it tells whether the
// character itself is in the table.
bool KTrueText::hasGlyph(unsigned long codePoint) {
  if (!m_face)
    return false;
  ensureAtlas();
  int key = (int)(codePoint >> 11);
  for (int b = 0; b < m_blockCount; b++)
    if (m_blockKeys[b] == key)
      return m_blocks[b][codePoint & 0x7FF] != 0;
  return false;
}

int KTrueText::getPageCount() {
  ensureAtlas();
  return m_pageCount;
}

KGraphic *KTrueText::getPage(int index) {
  ensureAtlas();
  return index >= 0 && index < MAX_PAGES ? m_pages[index] : nullptr;
}

int KTrueText::getGlyphCount() {
  ensureAtlas();
  return m_glyphCount;
}

// Code point 0 asks for the end glyph. An unknown character yields the replacement's record, so a
// non-null result does not prove that the character exists; hasGlyph does. The pointer leads into
// m_glyphs and must not be kept across a rebuild of that table.
const KTrueText::GlyphRecord *KTrueText::getGlyph(long codePoint) {
  if (!m_face)
    return nullptr;
  ensureAtlas();
  int i = codePoint == 0 ? endGlyph() : findGlyph((unsigned long)codePoint);
  return i >= 0 ? &m_glyphs[i] : nullptr;
}

// ---------------------------------------------------------------------------
// Colour

void KTrueText::setColor(float r, float g, float b, float a) {
  m_colour[0] = r;
  m_colour[1] = g;
  m_colour[2] = b;
  m_colour[3] = a;
  // The colour sits in the pages, since blitGlyph passes only m_blitAlpha with each draw. Each
  // existing page therefore has to be told.
  for (int i = 0; i < MAX_PAGES; i++)
    if (m_pages[i])
      m_pages[i]->setBlitColor(r, g, b, a);
}

void KTrueText::setBlendMode(long mode) {
  m_blendMode = mode;
  for (int i = 0; i < MAX_PAGES; i++)
    if (m_pages[i])
      m_pages[i]->setAlphaMode(mode);
}

// ---------------------------------------------------------------------------
// Widths

float KTrueText::getStringWidth(const char *text, float spacing, float scale, int encoding) {
  if (!m_face || !text)
    return 0;
  ensureAtlas();
  int enc = resolveEncoding(encoding);
  float width = 0;
  long pos = 0;
  for (;;) {
    unsigned long c = decodeChar(enc, text, pos, true);
    if (!c)
      break;
    int gi = findGlyph(c);
    if (gi >= 0)
      width += spacing + m_glyphs[gi].advance;
  }
  // Spacing counts after each glyph, the last one included. Three glyphs of advance 10 with
  // spacing 1 and scale 2 give 66, or 132 with m_halfSize.
  return width * scale * sizeFactor();
}

// Here n counts decoded characters, not bytes, and one without a glyph still uses up a place. A
// text shorter than n is measured to its end.
float KTrueText::getNCharWidth(const char *text, long n, float spacing, float scale) {
  if (!m_face || !text)
    return 0;
  ensureAtlas();
  float width = 0;
  long pos = 0;
  for (long i = 0; i < n; i++) {
    unsigned long c = decodeChar(s_sharedEncoding, text, pos, true);
    if (!c)
      break;
    int gi = findGlyph(c);
    if (gi >= 0)
      width += spacing + m_glyphs[gi].advance;
  }
  return width * scale * sizeFactor();
}

float KTrueText::getCharWidth(unsigned long codePoint, float spacing) {
  if (!m_face || codePoint == 0)
    return 0;
  ensureAtlas();
  int gi = findGlyph(codePoint);
  if (gi < 0)
    return 0;
  return (spacing + m_glyphs[gi].advance) * sizeFactor();
}

// ---------------------------------------------------------------------------
// Single-line drawing

void KTrueText::blitGlyph(const GlyphRecord &g, float sx1, float sy1, float sx2, float sy2,
                          float dx, float dy) {
  if (g.page < 0 || g.page >= MAX_PAGES || !m_pages[g.page])
    return;
  m_pages[g.page]->blitAlphaRectFxF(sx1, sy1, sx2, sy2, dx, dy, 0.0f, 1.0f, m_blitAlpha);
}

// Draws from x to the right. With roundPen each glyph lands on a whole pixel, and scale is not
// applied; without it the pen keeps its fraction.
void KTrueText::drawLeft(const char *text, float x, float y, float spacing, float scale,
                         int encoding, bool roundPen) {
  if (!m_face || !text)
    return;
  ensureAtlas();
  float pen = x;
  long pos = 0;
  for (;;) {
    unsigned long c = decodeChar(encoding, text, pos, true);
    if (!c)
      break;
    int gi = findGlyph(c);
    if (gi < 0)
      continue;
    const GlyphRecord &g = m_glyphs[gi];
    // Only the drawn position is rounded, never the pen, so rounding errors do not build up: with
    // an advance of 7.4 the pen goes 0, 7.4, 14.8 and the glyphs land at 0, 7, 15.
    float gx = (roundPen ? roundHalfUp(pen) : pen) + g.xOffset;
    // x2 and y2 name the last column and row inside the glyph, hence the added 1: columns 10 to 19
    // are 10 wide.
    blitGlyph(g, g.x1, g.y1, g.x2 + 1, g.y2 + 1, gx, y + g.yOffset);
    if (roundPen) {
      pen += spacing + g.advance;
      if (c == 32)
        pen += m_wordSpacing;
    } else {
      pen += (spacing + g.advance) * scale;
      if (c == 32)
        pen += scale * m_wordSpacing;
    }
  }
}

// Draws so that the text ends at x. The first loop finds the end of the text, and the second
// decodes backwards from there, last character first.
void KTrueText::drawRight(const char *text, float x, float y, float spacing, int encoding) {
  if (!m_face || !text)
    return;
  ensureAtlas();
  long end = 0;
  for (;;) {
    // Decoding the terminator may move the position as well, so the one before it is kept as the
    // end.
    long before = end;
    if (decodeChar(encoding, text, end, true) == 0) {
      end = before;
      break;
    }
  }
  float pen = x;
  long pos = end;
  while (pos > 0) {
    unsigned long c = decodeChar(encoding, text, pos, false);
    int gi = findGlyph(c);
    if (gi < 0)
      continue;
    const GlyphRecord &g = m_glyphs[gi];
    // The pen moves before the draw because it stands at the glyph's right side. With x 100,
    // advance 10 and spacing 1, the last glyph starts at 89 and the one before it, if equally
    // wide, at 78.
    pen -= spacing + g.advance;
    blitGlyph(g, g.x1, g.y1, g.x2 + 1, g.y2 + 1, std::floor(pen) + g.xOffset, y + g.yOffset);
  }
}

void KTrueText::drawStringLeft(const char *text, long x, long y, float spacing, int encoding) {
  drawLeft(text, (float)scaleIn(x), (float)scaleIn(y), spacing, 1.0f, resolveEncoding(encoding),
           true);
}

void KTrueText::drawStringLeftF(const char *text, float x, float y, float spacing, float scale,
                                int encoding) {
  drawLeft(text, scaleInF(x), scaleInF(y), spacing, scale, resolveEncoding(encoding), false);
}

void KTrueText::drawStringRight(const char *text, long x, long y, float spacing) {
  drawRight(text, (float)scaleIn(x), (float)scaleIn(y), spacing, s_sharedEncoding);
}

void KTrueText::drawStringRightF(const char *text, float x, float y, float spacing) {
  drawRight(text, scaleInF(x), scaleInF(y), spacing, s_sharedEncoding);
}

void KTrueText::drawStringCentred(const char *text, long x1, long x2, long y, float spacing) {
  // The width is already in the caller's units, so it can be taken from x1 and x2 before
  // drawStringLeft scales the position.
  long width = (long)getStringWidth(text, spacing, 1.0f, -1);
  // For x1 100, x2 300 and width 50 the text starts at 175. A text wider than the span sticks out
  // on both sides: width 240 starts at 80.
  drawStringLeft(text, x1 + (x2 - width - x1) / 2, y, spacing, -1);
}

void KTrueText::drawStringCentredF(const char *text, float x1, float x2, float y, float spacing) {
  float width = getStringWidth(text, spacing, 1.0f, -1);
  drawStringLeftF(text, (x2 - x1 - width) * 0.5f + x1, y, spacing, 1.0f, -1);
}

// Numbers are plain digits, so they are drawn as 8-bit text whatever the shared encoding.
namespace {
struct NumberText {
  char text[16];
  explicit NumberText(long n) { snprintf(text, sizeof(text), "%ld", n); }
};
} // namespace

void KTrueText::drawNumberLeft(long number, long x, long y, float spacing) {
  // The temporary lives until the whole statement ends, so its buffer stays valid during the draw.
  drawStringLeft(NumberText(number).text, x, y, spacing, K_TEXT_8BIT);
}

void KTrueText::drawNumberLeftF(long number, float x, float y, float spacing, float scale) {
  drawStringLeftF(NumberText(number).text, x, y, spacing, scale, K_TEXT_8BIT);
}

void KTrueText::drawNumberRight(long number, long x, long y, float spacing) {
  // Calls drawRight directly because drawStringRight would decode with the shared encoding.
  drawRight(NumberText(number).text, (float)scaleIn(x), (float)scaleIn(y), spacing, K_TEXT_8BIT);
}

void KTrueText::drawNumberRightF(long number, float x, float y, float spacing) {
  drawRight(NumberText(number).text, scaleInF(x), scaleInF(y), spacing, K_TEXT_8BIT);
}

void KTrueText::drawNumberCentred(long number, long x1, long x2, long y, float spacing) {
  NumberText n(number);
  long width = (long)getStringWidth(n.text, spacing, 1.0f, K_TEXT_8BIT);
  drawStringLeft(n.text, x1 + (x2 - width - x1) / 2, y, spacing, K_TEXT_8BIT);
}

void KTrueText::drawNumberCentredF(long number, float x1, float x2, float y, float spacing) {
  NumberText n(number);
  float width = getStringWidth(n.text, spacing, 1.0f, K_TEXT_8BIT);
  drawStringLeftF(n.text, (x2 - x1 - width) * 0.5f + x1, y, spacing, 1.0f, K_TEXT_8BIT);
}

// ---------------------------------------------------------------------------
// Clipped drawing with a caret

void KTrueText::drawClipped(const char *text, float x1, float y1, float x2, float y2,
                            float offsetX, float offsetY, float spacing, long caretIndex,
                            KTextCaretCallback callback, void *callbackData, int encoding,
                            bool roundPen) {
  if (!m_face || !text)
    return;
  ensureAtlas();
  if (m_glyphCount <= 0)
    return;
  // A box given with its right or bottom edge before the left or top one becomes empty instead of
  // inverted.
  const float L = x1, T = y1, R = std::max(x1, x2), B = std::max(y1, y2);
  float pen = L + offsetX;
  bool calledBack = false;
  float caret[4] = {0, 0, 0, 0};
  long pos = 0;
  // Characters without a glyph still count, so caretIndex refers to positions among the decoded
  // characters.
  for (long index = 0;; index++) {
    unsigned long c = decodeChar(encoding, text, pos, true);
    // The terminator goes through the same steps with the end glyph, so in a text of two
    // characters caretIndex 2 puts the caret behind the last one.
    int gi = c ? findGlyph(c) : endGlyph();
    if (gi < 0) {
      if (!c)
        break;
      continue;
    }
    const GlyphRecord &g = m_glyphs[gi];
    float dx = roundPen ? roundHalfUp(pen + g.xOffset) : pen + g.xOffset;
    if (dx >= R)
      break;
    float advance = g.advance;
    float w = g.x2 + 1 - g.x1;
    float h = g.y2 + 1 - g.y1;
    float dy = T + offsetY + g.yOffset;
    // The height is cut against the bottom while dy is still the glyph's real top. The top cut
    // below moves dy but leaves h alone, so g.y1 + h remains the right lower source edge.
    if (dy + h > B)
      h = B - dy;
    float skipTop = 0, skipLeft = 0;
    bool visible = dy < B && dy + h >= T;
    if (visible) {
      if (dy < T) {
        // With the box top at 50 and a glyph at 44, the first 6 rows are skipped and drawing
        // starts at 50.
        skipTop = T - dy;
        dy = T;
      }
      if (dx + advance > L) {
        if (dx + advance > R)
          advance = R - dx;
        // The right side is cut before dx moves to the left edge, because w counts from the
        // glyph's unclipped start.
        if (dx + w > R)
          w = R - dx;
        if (dx < L) {
          skipLeft = L - dx;
          dx = L;
        }
      } else {
        visible = false;
      }
    }

    bool atCaret = index == caretIndex && callback && visible;
    if (atCaret) {
      float lineTop = T + offsetY;
      caret[0] = dx;
      caret[1] = std::max(T, lineTop);
      // dx may have moved to the left edge by now, and taking off skipLeft makes up for it: a
      // glyph at 7 with advance 12 and a box starting at 10 gives 12 - 3 + 10 = 19, the same as 7
      // + 12.
      caret[2] = std::max(advance, w) - skipLeft + dx;
      caret[3] = std::min(B, lineTop + (float)getHeightPix());
      // The callback's third argument tells the stage: 0 before the caret's glyph is drawn, 1
      // right after it, 2 once the text is finished. All three get the same rectangle, and none
      // comes when the caret's glyph is outside the box.
      callback(this, callbackData, 0, caret[0], caret[1], caret[2], caret[3]);
      calledBack = true;
    }
    // The end glyph only serves for measuring and is not drawn.
    if (visible && c != 0 && w > skipLeft && h > skipTop)
      blitGlyph(g, g.x1 + skipLeft, g.y1 + skipTop, g.x1 + w, g.y1 + h, dx, dy);

    // The pen moves by the glyph's full advance, not by the local copy that may have been cut at
    // the right edge.
    pen += spacing + g.advance;
    if (c == 32)
      pen += m_wordSpacing;
    if (atCaret) {
      callback(this, callbackData, 1, caret[0], caret[1], caret[2], caret[3]);
      if (c == 0) {
        callback(this, callbackData, 2, caret[0], caret[1], caret[2], caret[3]);
        return;
      }
    }
    if (c == 0)
      break;
  }
  // Reached with the caret inside the text, also when the loop stopped early at the right edge.
  if (calledBack)
    callback(this, callbackData, 2, caret[0], caret[1], caret[2], caret[3]);
}

void KTrueText::drawStringClipped(const char *text, long x1, long y1, long x2, long y2,
                                  long offsetX, long offsetY, float spacing, long caretIndex,
                                  KTextCaretCallback callback, void *callbackData, int encoding) {
  drawClipped(text, (float)scaleIn(x1), (float)scaleIn(y1), (float)scaleIn(x2),
              (float)scaleIn(y2), (float)offsetX, (float)offsetY, spacing, caretIndex, callback,
              callbackData, resolveEncoding(encoding), true);
}

void KTrueText::drawStringClippedF(const char *text, float x1, float y1, float x2, float y2,
                                   float offsetX, float offsetY, float spacing, long caretIndex,
                                   KTextCaretCallback callback, void *callbackData,
                                   int encoding) {
  drawClipped(text, scaleInF(x1), scaleInF(y1), scaleInF(x2), scaleInF(y2), offsetX, offsetY,
              spacing, caretIndex, callback, callbackData, resolveEncoding(encoding), false);
}

// ---------------------------------------------------------------------------
// Position queries

bool KTrueText::posOfCharIndex(const char *text, float x, float offsetX, float spacing,
                               long index, float &left, float &right, int encoding,
                               bool roundPen) {
  if (!m_face || !text)
    return false;
  ensureAtlas();
  float pen = x + offsetX;
  long pos = 0;
  for (long i = 0;; i++) {
    unsigned long c = decodeChar(encoding, text, pos, true);
    // An index equal to the text's length is valid and gets the end glyph's width; a larger one
    // returns false with both sides at x.
    int gi = c ? findGlyph(c) : endGlyph();
    float advance = gi >= 0 ? m_glyphs[gi].advance : 0;
    if (i == index) {
      // With x 10, no offset, advance 8 and spacing 1, index 2 gives left 28 and right 36.
      left = roundPen ? roundHalfUp(pen) : pen;
      right = left + advance;
      return true;
    }
    if (!c)
      break;
    if (gi >= 0) {
      pen += spacing + advance;
      if (c == 32)
        pen += m_wordSpacing;
    }
  }
  left = right = x;
  return false;
}

long KTrueText::charIndexAtPos(const char *text, float x, float offsetX, float spacing,
                               float queryX, bool clamp, int encoding) {
  if (!m_face || !text)
    return -1;
  ensureAtlas();
  float pen = x + offsetX;
  // A point before the text belongs to the first character when clamping; without clamping it
  // matches nothing and ends as -1.
  if (clamp && queryX < pen)
    return 0;
  long pos = 0;
  long i = 0;
  for (;; i++) {
    unsigned long c = decodeChar(encoding, text, pos, true);
    if (!c) {
      int gi = endGlyph();
      float advance = gi >= 0 ? m_glyphs[gi].advance : 0;
      // A hit on the end glyph returns the number of characters, which is the caret place behind
      // the text.
      if (queryX >= pen && queryX < pen + advance)
        return i;
      break;
    }
    int gi = findGlyph(c);
    if (gi < 0)
      continue;
    float advance = m_glyphs[gi].advance;
    // Positive spacing belongs to the character before it, so no gap is left between hits: advance
    // 8 and spacing 2 from pen 10 cover 10 up to 20. Negative spacing does not shorten the span,
    // so where glyphs overlap the earlier one wins.
    float span = advance + std::max(spacing, 0.0f);
    if (c == 32)
      span += std::max(m_wordSpacing, 0.0f);
    if (queryX >= pen && queryX < pen + span)
      return i;
    pen += spacing + advance;
    if (c == 32)
      pen += m_wordSpacing;
  }
  // Beyond the end, clamping gives the character count.
  return clamp ? i : -1;
}

bool KTrueText::getPosOfCharIndex(const char *text, long x, long, long offsetX, float spacing,
                                  long index, long &left, long &right, int encoding) {
  float l = 0, r = 0;
  if (!m_face || !text)
    return false;
  // Without a face or text the method has already returned and left and right keep their old
  // values; from here on they are written even when the index is not found.
  bool found = posOfCharIndex(text, (float)scaleIn(x), (float)offsetX, spacing, index, l, r,
                              resolveEncoding(encoding), true);
  left = (long)l;
  right = (long)r;
  return found;
}

bool KTrueText::getPosOfCharIndexF(const char *text, float x, float, float offsetX,
                                   float spacing, long index, float &left, float &right,
                                   int encoding) {
  if (!m_face || !text)
    return false;
  return posOfCharIndex(text, scaleInF(x), offsetX, spacing, index, left, right,
                        resolveEncoding(encoding), false);
}

// Both public forms use charIndexAtPos, which does no rounding of its own; they differ in their
// number types and in the whole-number scaling of x.
long KTrueText::getCharIndexAtPos(const char *text, long x, long, long offsetX, float spacing,
                                  long queryX, bool clamp, int encoding) {
  return charIndexAtPos(text, (float)scaleIn(x), (float)offsetX, spacing, (float)queryX, clamp,
                        resolveEncoding(encoding));
}

long KTrueText::getCharIndexAtPosF(const char *text, float x, float, float offsetX,
                                   float spacing, float queryX, bool clamp, int encoding) {
  return charIndexAtPos(text, scaleInF(x), offsetX, spacing, queryX, clamp,
                        resolveEncoding(encoding));
}
