#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KObjectBase.h"
#include "KResource.h"
#include "KTextFace.h"

class KGraphic;
struct FT_FaceRec_;

// One TrueType font at one pixel size. The glyphs of the process-wide
// character set are rendered once into up to eight square pages and drawn as
// textured rectangles. Main thread only.
//
// Owners build a face in three steps: prepareCharacterSet over every text
// that will be shown, construction with the font path, setHeightPix.
class KTrueText : public KTextFace, public KObjectBase {
public:
  static constexpr int MAX_PAGES = 8;
  static constexpr int MAX_CHARACTERS = 2048;
  static constexpr int PARAGRAPH_CAPACITY = 4094;

  // Layout modes of layoutText.
  enum { LAYOUT_MEASURE = 0, LAYOUT_DRAW, LAYOUT_DRAW_CLIPPED, LAYOUT_CHAR_RECT,
         LAYOUT_CHAR_AT_POINT, LAYOUT_WIDEST };

  struct GlyphRecord {
    int32_t codePoint;
    float x1, y1, x2, y2; // bitmap box in its page
    float advance;        // whole pixels
    int32_t page;
    float xOffset;        // left bearing
    float yOffset;        // bitmap top below the line's top
  };

  // Collects the code points that the texts use (null entries skipped) into
  // the set every later atlas build renders. False when more than
  // MAX_CHARACTERS distinct code points were met; the first ones are kept.
  static bool prepareCharacterSet(long count, const char *const *texts, int encoding);
  // The set prepareCharacterSet would make of these texts, sorted, without
  // making it the shared one.
  static bool collectCharacterSet(long count, const char *const *texts, int encoding,
                                  std::vector<uint32_t> &set);
  // Lays out, on a thread of its own, the atlases that faces of these fonts
  // (path, pixel height as setHeightPix takes it) will build with this
  // character set, so that a face built later takes its layout instead of
  // drawing every glyph again. A face takes one only when its font bytes,
  // size and character set are the same; a layout that would have logged
  // anything is dropped, and the face lays itself out (and logs) as before.
  static void prepareAhead(const std::vector<std::pair<std::string, int>> &faces,
                           const std::vector<uint32_t> &characterSet);
  // Waits for the thread and frees the layouts not taken.
  static void dropPrepared();
  // Layouts made ahead that no face has taken yet (waits for the thread),
  // and those faces took since the last prepareAhead.
  static int countPrepared();
  static int countTakenPrepared() { return s_preparedTaken; }
  // Releases the shared FreeType library; faces still alive lose their font
  // and draw nothing from then on.
  static void releaseLibrary();
  static bool hasLibrary();

  // A null or unreadable path leaves a face that draws nothing.
  explicit KTrueText(const char *fontPath = nullptr);
  ~KTrueText() override;

  void setHalfSize(bool flag) { m_halfSize = flag; ++m_layoutGeneration; }
  void setDoubleSize(bool flag) { m_doubleSize = flag; ++m_layoutGeneration; }
  void setHeightPix(int pixels);
  // Moves every record of the code point down by dy until the next atlas build.
  void adjustCharYOffset(long codePoint, float dy);

  // Reads one character; forward moves position past it, backward moves it
  // to the start of the character before it. Never reads past a
  // terminating 0 nor before the start of the text.
  static unsigned long decodeChar(int encoding, const char *text, long &position, bool forward);

  // The multi-line layout behind the box operations. Mode 4 (character at a
  // point) takes its query from outX1 and outY1, y relative to top, and
  // returns the found text index in index (-1 for none).
  static float layoutText(KTrueText *face, int encoding, const char *text, float left, float top,
                          float right, float bottom, int alignment, long offsetX, long offsetY,
                          float spacing, float lineHeight, float lineSpacing, int mode,
                          long &index, KTextCaretCallback callback, void *callbackData,
                          float &outX1, float &outY1, float &outX2, float &outY2, bool &found);

  // The box operations remember recent layouts of unchanged texts; tests and
  // benchmarks switch that off to compare.
  static void setLayoutCacheEnabled(bool enabled) { s_layoutCacheEnabled = enabled; }

  // State queries for tests and tools.
  bool isOpen() const { return m_face != nullptr; }
  int getPageCount();
  KGraphic *getPage(int index);
  int getGlyphCount();
  const GlyphRecord *getGlyph(long codePoint);
  const char *getFontPath() const { return m_fontPath; }
  static int getCharacterSetSize() { return s_charCount; }
  // The font file's bytes the face reads its glyphs from; faces of the same
  // unchanged file share one copy. Null when no font is open.
  const unsigned char *getFontBytes() const { return m_fontBytes ? m_fontBytes->data() : nullptr; }

  // KTextFace
  int getEncoding() override { return s_sharedEncoding; }
  int getHeightPix() override;
  float getStringWidth(const char *text, float spacing = 0, float scale = 1.0f,
                       int encoding = -1) override;
  float getNCharWidth(const char *text, long n, float spacing = 0, float scale = 1.0f) override;
  float getCharWidth(unsigned long codePoint, float spacing = 0) override;
  float getLineStartOffset(unsigned long) override { return 0.0f; }
  void setColor(float r, float g, float b, float a) override;
  void setColorAlias(float r, float g, float b, float a) override { setColor(r, g, b, a); }
  void setBlitAlpha(float alpha) override { m_blitAlpha = alpha; }
  void setBlendMode(long mode) override;

  void drawNumberLeft(long number, long x, long y, float spacing = 0) override;
  void drawStringLeft(const char *text, long x, long y, float spacing = 0,
                      int encoding = -1) override;
  void drawNumberRight(long number, long x, long y, float spacing = 0) override;
  void drawStringRight(const char *text, long x, long y, float spacing = 0) override;
  void drawNumberCentred(long number, long x1, long x2, long y, float spacing = 0) override;
  void drawStringCentred(const char *text, long x1, long x2, long y, float spacing = 0) override;
  void drawStringClipped(const char *text, long x1, long y1, long x2, long y2, long offsetX,
                         long offsetY, float spacing, long caretIndex,
                         KTextCaretCallback callback, void *callbackData,
                         int encoding = -1) override;
  bool getPosOfCharIndex(const char *text, long x, long x2, long offsetX, float spacing,
                         long index, long &left, long &right, int encoding = -1) override;
  long getCharIndexAtPos(const char *text, long x, long x2, long offsetX, float spacing,
                         long queryX, bool clamp, int encoding = -1) override;

  void drawNumberLeftF(long number, float x, float y, float spacing = 0,
                       float scale = 1.0f) override;
  void drawStringLeftF(const char *text, float x, float y, float spacing = 0, float scale = 1.0f,
                       int encoding = -1) override;
  void drawNumberRightF(long number, float x, float y, float spacing = 0) override;
  void drawStringRightF(const char *text, float x, float y, float spacing = 0) override;
  void drawNumberCentredF(long number, float x1, float x2, float y, float spacing = 0) override;
  void drawStringCentredF(const char *text, float x1, float x2, float y,
                          float spacing = 0) override;
  void drawStringClippedF(const char *text, float x1, float y1, float x2, float y2, float offsetX,
                          float offsetY, float spacing, long caretIndex,
                          KTextCaretCallback callback, void *callbackData,
                          int encoding = -1) override;
  bool getPosOfCharIndexF(const char *text, float x, float x2, float offsetX, float spacing,
                          long index, float &left, float &right, int encoding = -1) override;
  long getCharIndexAtPosF(const char *text, float x, float x2, float offsetX, float spacing,
                          float queryX, bool clamp, int encoding = -1) override;

  bool hasGlyph(unsigned long codePoint) override;
  float getLineSpacing() override { return m_lineSpacing; }
  void setLineSpacing(float spacing) override { m_lineSpacing = spacing; }
  void setWordSpacing(float spacing) override { m_wordSpacing = spacing; }

  void drawMultilineBox(const char *text, long left, long right, long top, long alignment,
                        float spacing, float lineHeight) override;
  long measureMultilineWidth(const char *text, long left, long right, long top, long alignment,
                             float spacing, float lineHeight) override;
  long measureMultilineBox(const char *text, long left, long right, long top, long alignment,
                           float spacing, float lineHeight) override;
  void drawMultilineBoxClipped(const char *text, long x1, long y1, long x2, long y2,
                               long alignment, long offsetX, long offsetY, float spacing,
                               long caretIndex, KTextCaretCallback callback, void *callbackData,
                               float lineHeight) override;
  bool getCursorRectInBox(const char *text, long x1, long y1, long x2, long y2, long alignment,
                          long offsetX, long offsetY, float spacing, long index, long &outX1,
                          long &outY1, long &outX2, long &outY2, float lineHeight) override;
  long getCharIndexAtPointInBox(const char *text, long x1, long y1, long x2, long y2,
                                long alignment, long offsetX, long offsetY, float spacing,
                                float queryX, float queryY, float lineHeight) override;
  int getHeightPixUnscaled() override;

private:
  KTrueText(const KTrueText &) = delete;
  KTrueText &operator=(const KTrueText &) = delete;

  // One laid-out line remembered by the layout cache.
  struct CachedLine {
    size_t first;       // offset of the line's code points in the cache entry
    long startX;
    float charSpacing;
    float wordSpacing;
  };
  struct LayoutRecord {
    std::vector<uint32_t> codePoints; // every line, each ended by 0
    std::vector<CachedLine> lines;
    float widest = 0;
  };
  struct CachedLayout {
    std::string text;
    int encoding = 0;
    long left = 0, right = 0, alignment = 0;
    float spacing = 0, lineHeight = 0, lineSpacing = 0;
    uint64_t generation = 0;
    uint64_t lastUse = 0;
    LayoutRecord record;
  };
  static constexpr size_t LAYOUT_CACHE_SIZE = 32;

  typedef std::vector<unsigned char> FontBytes;
  // The whole file, read once; null (logged) when it cannot be read.
  static std::shared_ptr<const FontBytes> readFontBytes(const char *fontPath);
  void openFont(const char *fontPath);
  void buildGlyphAtlas();
  // The atlas from the layout made ahead for this face, when there is one.
  bool takePreparedAtlas(std::vector<GlyphRecord> &glyphs, int &placed, int &extraTop, int &side,
                         std::vector<std::vector<uint32_t>> &pages, int pageSize);
  void ensureAtlas();
  void deletePages();
  // Record index of a code point, -1 for none (no records, or U+FEFF).
  int findGlyph(unsigned long codePoint);
  // The record that measures the end of a text.
  int endGlyph();
  float sizeFactor() const;
  float scaleInF(float v) const;
  long scaleIn(long v) const;
  void blitGlyph(const GlyphRecord &g, float sx1, float sy1, float sx2, float sy2, float dx,
                 float dy);
  void drawLeft(const char *text, float x, float y, float spacing, float scale, int encoding,
                bool roundPen);
  void drawRight(const char *text, float x, float y, float spacing, int encoding);
  void drawClipped(const char *text, float x1, float y1, float x2, float y2, float offsetX,
                   float offsetY, float spacing, long caretIndex, KTextCaretCallback callback,
                   void *callbackData, int encoding, bool roundPen);
  bool posOfCharIndex(const char *text, float x, float offsetX, float spacing, long index,
                      float &left, float &right, int encoding, bool roundPen);
  long charIndexAtPos(const char *text, float x, float offsetX, float spacing, float queryX,
                      bool clamp, int encoding);
  float boxLayout(const char *text, long left, long right, long top, long alignment,
                  float spacing, float lineHeight, int mode);
  void unlinkLive();

  static int resolveEncoding(int encoding) { return encoding < 0 ? s_sharedEncoding : encoding; }
  static void sortCharacterSet();
  static void setDefaultCharacterSet();
  static bool ensureLibrary();
  static float layoutTextRecorded(KTrueText *face, int encoding, const char *text, float left,
                                  float top, float right, float bottom, int alignment,
                                  long offsetX, long offsetY, float spacing, float lineHeight,
                                  float lineSpacing, int mode, long &index,
                                  KTextCaretCallback callback, void *callbackData, float &outX1,
                                  float &outY1, float &outX2, float &outY2, bool &found,
                                  LayoutRecord *record);
  static void recordLine(LayoutRecord *record, const uint32_t *line, long startX,
                         float charSpacing, float wordSpacing);

  FT_FaceRec_ *m_face = nullptr;
  // FreeType reads the face from these bytes for as long as it is open.
  std::shared_ptr<const FontBytes> m_fontBytes;
  bool m_halfSize = false;
  bool m_doubleSize = false;
  float m_blitAlpha = 1.0f;
  long m_blendMode = 1;
  float m_colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float m_wordSpacing = 0;
  float m_lineSpacing = 0;
  bool m_pixelSizeSet = false;
  // The size last given to FreeType.
  int m_pixelSize = 0;
  bool m_atlasDirty = true;
  int m_extraTop = 0;
  int m_pageCount = 0;
  KGraphic *m_pages[MAX_PAGES] = {};
  int m_glyphCount = 0;
  std::vector<GlyphRecord> m_glyphs;
  int m_replacementGlyph = 0;
  int m_blockCount = 0;
  std::vector<int> m_blockKeys;
  std::vector<std::vector<int>> m_blocks; // 2048 entries each: record index + 1, 0 for none
  char m_fontPath[1024] = {};

  // Bumped whenever glyph widths may change, so cached layouts are dropped.
  uint64_t m_layoutGeneration = 0;
  uint64_t m_layoutUseCounter = 0;
  std::vector<CachedLayout> m_layoutCache;

  // Faces alive, so that releasing the library can close their fonts first.
  KTrueText *m_nextLive = nullptr;
  KTrueText *m_prevLive = nullptr;

  static void *s_library;
  // Font files read by faces still alive, by path; an entry is used again
  // only while the file keeps its size and modification time.
  struct SharedFontBytes {
    long size;
    long long modified;
    std::weak_ptr<const FontBytes> bytes;
  };
  static std::map<std::string, SharedFontBytes> s_fontFiles;
  static KTrueText *s_liveFaces;
  static uint32_t s_charSet[MAX_CHARACTERS];
  static int s_charCount;
  static int s_sharedEncoding;
  static int s_charBlockCount;
  static bool s_layoutCacheEnabled;
  static int s_preparedTaken;
  static uint32_t s_paragraph[PARAGRAPH_CAPACITY + 2];
  // The text index of each character of s_paragraph.
  static long s_paragraphIndex[PARAGRAPH_CAPACITY + 2];
};
