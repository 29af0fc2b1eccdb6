// Text decoding and the multi-line layout of KTrueText.
#include "KTrueText.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KWindowSDL.h"

namespace {

// Decodes text in several encodings and breaks it into lines that are drawn, measured or searched
// for a caret. Control runs from the box methods, after ensureAtlas, into layoutTextRecorded,
// which decodes one paragraph at a time with decodeChar, cuts it into lines in place and handles
// each line as the mode asks. Drawing and measuring go through boxLayout, which can keep the
// finished lines and replay them while the glyph atlas is unchanged. Clipped drawing and the two
// caret queries lay the text out afresh on each call. Caret indices count decoded characters,
// including those that take no room, not bytes or buffer positions.
bool isBlank(uint32_t c) { return c == 32 || c == 9; }

// Scripts written without spaces between words (CJK ideographs, kana, full-width forms).
// Only these let a paragraph break anywhere: typographic punctuation such as a curly
// apostrophe, a dash or the euro sign must not split English words.
bool isUnspacedScript(uint32_t c) {
  // Hangul syllables start at 0xAC00, between the first two ranges, so Korean text breaks at its
  // blanks like English.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Halves go towards positive infinity, also below zero: 2.5 gives 3 and -2.5 gives -2.
long roundHalfUp(float v) { return (long)std::floor(v + 0.5f); }

// The rows of text coordinates that can reach the screen: the clip rectangle
// (or the whole viewport) taken back through the drawing transform. Lines
// outside it are not drawn at all, so a long text costs only what shows.
// Only for transforms without turn or shear; otherwise every line is drawn.
struct RowBand {
  // While this is false hides() rejects nothing, so a default band means that every line is drawn.
  bool on = false;
  float top = 0, bottom = 0;

  static RowBand ofScreen() {
    RowBand band;
    KWindowSDL *window = KWindowSDL::getGraphicsWindow();
    SDL_Renderer *renderer = window ? window->getRenderer() : nullptr;
    if (!renderer)
      return band;
    const KAffine2D &t = window->getCurrentTransform();
    // With b and c zero, screen y depends on text y alone. Written as !(d > 0), the test also
    // turns away a zero, mirrored or NaN scale before the divisions below.
    if (t.b != 0.0f || t.c != 0.0f || !(t.d > 0.0f))
      return band;
    SDL_Rect r;
    if (SDL_RenderIsClipEnabled(renderer)) {
      SDL_RenderGetClipRect(renderer, &r);
    } else {
      SDL_RenderGetViewport(renderer, &r);
      // SDL drawing coordinates start at the viewport's own corner, so its position in the window
      // must not count; only its size does.
      r.x = r.y = 0;
    }
    // Inverts screenY = d * y + ty. With d = 2, ty = 20 and a clip from 100 to 150, the band runs
    // from 40 to 65 in text coordinates.
    band.top = ((float)r.y - t.ty) / t.d;
    band.bottom = ((float)(r.y + r.h) - t.ty) / t.d;
    band.on = true;
    return band;
  }

  // A line's glyphs may reach a line height above and below its box.
  bool hides(float y, float lineHeight, float reach) const {
    return on && (y + lineHeight + reach < top || y - reach > bottom);
  }
};

bool isHighSurrogate(unsigned long u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(unsigned long u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Each half carries ten bits above its base. D83D and DE00 give 0x3D << 10 | 0x200 = 0xF600, and
// adding 0x10000 makes U+1F600.
unsigned long combineSurrogates(unsigned long high, unsigned long low) {
  return ((high - 0xD800) << 10 | (low - 0xDC00)) + 0x10000;
}

// Code units are read bytewise: texts need not be aligned.
unsigned long unit16(int encoding, const char *text, long pos) {
  const unsigned char *b = reinterpret_cast<const unsigned char *>(text) + pos * 2;
  if (encoding == K_TEXT_UTF16LE)
    return (unsigned long)(b[0] | b[1] << 8);
  if (encoding == K_TEXT_UTF16BE)
    return (unsigned long)(b[0] << 8 | b[1]);
  uint16_t u;
  memcpy(&u, b, 2);
  return u;
}

unsigned long unit32(const char *text, long pos) {
  uint32_t u;
  memcpy(&u, text + pos * 4, 4);
  return u;
}

// The lead byte gives the length and the top bits, and each following byte adds six more. E2 82 AC
// runs 0x02, 0x82, 0x20AC. On return pos stands behind whatever was consumed, the terminator
// included.
unsigned long decodeUtf8Forward(const unsigned char *s, long &pos) {
  unsigned long f = s[pos];
  int length;
  unsigned long cp;
  if (f < 0x80) {
    pos++;
    return f;
  } else if ((f & 0xE0) == 0xC0) {
    length = 2;
    cp = f & 0x1F;
  } else if ((f & 0xF0) == 0xE0) {
    length = 3;
    cp = f & 0x0F;
  } else if ((f & 0xF8) == 0xF0) {
    length = 4;
    cp = f & 0x07;
  } else {
    // A byte that cannot start a sequence comes back as its own value and uses up one position, so
    // decoding keeps moving.
    pos++;
    return f;
  }
  for (int k = 1; k < length; k++) {
    // Bytes are read one at a time and the loop stops at a zero, so a sequence cut short by the
    // terminator does not lead to reads beyond it.
    unsigned long b = s[pos + k];
    if (b == 0) {
      // The text ends inside the sequence: stop on its terminator.
      pos += k + 1;
      return 0;
    }
    cp = cp << 6 | (b & 0x3F);
  }
  pos += length;
  return cp;
}

// Text of unknown encoding or null reads as empty.
const char EMPTY_TEXT[4] = {0, 0, 0, 0};

// Bytes of a text up to (not including) its terminator.
size_t textBytes(int encoding, const char *text) {
  // UTF-32 has to be tested first, because every other encoding numbered from K_TEXT_UTF16 up
  // counts as two-byte units. The order of the constants therefore matters.
  size_t unit = encoding == K_TEXT_UTF32 ? 4 : (encoding >= K_TEXT_UTF16 ? 2 : 1);
  size_t n = 0;
  for (;;) {
    // Only a whole zero unit ends the text. In UTF-16LE the letter A is 41 00, and its zero byte
    // must not count as the end.
    bool zero = true;
    for (size_t k = 0; k < unit; k++)
      if (text[n + k] != 0)
        zero = false;
    if (zero)
      return n;
    n += unit;
  }
}

} // namespace

// The position counts bytes for 8-bit and UTF-8 text and code units for UTF-16 and UTF-32.
// Forward, the terminator is returned as 0 and also stepped over, so a caller must stop there.
// Backward, position 0 gives 0 and stays put.
unsigned long KTrueText::decodeChar(int encoding, const char *text, long &position, bool forward) {
  if (!text)
    return 0;
  const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
  switch (encoding) {
  case K_TEXT_8BIT:
    if (forward)
      return s[position++];
    if (position <= 0)
      return 0;
    return s[--position];
  case K_TEXT_UTF32:
    if (forward)
      return unit32(text, position++);
    if (position <= 0)
      return 0;
    return unit32(text, --position);
  case K_TEXT_UTF8: {
    if (forward)
      return decodeUtf8Forward(s, position);
    if (position <= 0)
      return 0;
    // Going back, it skips continuation bytes to the lead byte and decodes forward from there on a
    // copy, so that position ends on the lead byte and not behind the character.
    long p = position - 1;
    while (p > 0 && (s[p] & 0xC0) == 0x80)
      p--;
    long q = p;
    unsigned long cp = decodeUtf8Forward(s, q);
    position = p;
    return cp;
  }
  case K_TEXT_UTF16:
  case K_TEXT_UTF16LE:
  case K_TEXT_UTF16BE: {
    if (forward) {
      unsigned long u = unit16(encoding, text, position);
      if (isHighSurrogate(u)) {
        // Looking one unit ahead stays within the text: the current unit is not zero, so the next
        // is at worst the terminator.
        unsigned long next = unit16(encoding, text, position + 1);
        if (isLowSurrogate(next)) {
          position += 2;
          return combineSurrogates(u, next);
        }
      }
      // A surrogate without its partner is returned as it is and takes one position.
      position++;
      return u;
    }
    if (position <= 0)
      return 0;
    unsigned long u = unit16(encoding, text, position - 1);
    if (isLowSurrogate(u) && position >= 2) {
      unsigned long high = unit16(encoding, text, position - 2);
      if (isHighSurrogate(high)) {
        position -= 2;
        return combineSurrogates(high, u);
      }
    }
    position--;
    return u;
  }
  default:
    // An unknown encoding reads as an immediate end without moving, which makes the layout treat
    // the text as empty.
    return 0;
  }
}

// Copies one finished line, with its terminator, behind those already recorded, so it can later be
// drawn as a UTF-32 string of its own. An empty line still gets an entry, since it takes up a row.
void KTrueText::recordLine(LayoutRecord *record, const uint32_t *line, long startX,
                           float charSpacing, float wordSpacing) {
  CachedLine l;
  // An offset rather than a pointer, because codePoints may move in memory as later lines are
  // added.
  l.first = record->codePoints.size();
  l.startX = startX;
  l.charSpacing = charSpacing;
  l.wordSpacing = wordSpacing;
  for (const uint32_t *p = line; *p; p++)
    record->codePoints.push_back(*p);
  record->codePoints.push_back(0);
  record->lines.push_back(l);
}

float KTrueText::layoutText(KTrueText *face, int encoding, const char *text, float left, float top,
                            float right, float bottom, int alignment, long offsetX, long offsetY,
                            float spacing, float lineHeight, float lineSpacing, int mode,
                            long &index, KTextCaretCallback callback, void *callbackData,
                            float &outX1, float &outY1, float &outX2, float &outY2, bool &found) {
  return layoutTextRecorded(face, encoding, text, left, top, right, bottom, alignment, offsetX,
                            offsetY, spacing, lineHeight, lineSpacing, mode, index, callback,
                            callbackData, outX1, outY1, outX2, outY2, found, nullptr);
}

// Mode 4 reads its query point from outX1 and outY1 (y relative to top).
float KTrueText::layoutTextRecorded(KTrueText *face, int encoding, const char *text, float left,
                                    float top, float right, float bottom, int alignment,
                                    long offsetX, long offsetY, float spacing, float lineHeight,
                                    float lineSpacing, int mode, long &index,
                                    KTextCaretCallback callback, void *callbackData,
                                    float &outX1, float &outY1, float &outX2, float &outY2,
                                    bool &found, LayoutRecord *record) {
  found = false;
  if (!text)
    text = EMPTY_TEXT;
  // The query point has to be saved here because the same variables are also outputs.
  const float queryX = outX1, queryY = outY1;
  long textIndex = 0;
  long decoded = 0;
  long pos = 0;
  float y = top;
  float lastLineY = top;
  float widest = 0;
  const float available = right - left;
  // Paragraphs are decoded into buffers that belong to the class, and lines are cut inside them.
  // Code called from this method must not start another layout that uses them.
  uint32_t *buffer = s_paragraph;
  long *indexOf = s_paragraphIndex;
  // Only plain drawing may skip lines outside the screen. The other modes need each row for their
  // result or do their own clipping.
  const RowBand band = mode == LAYOUT_DRAW ? RowBand::ofScreen() : RowBand();
  const float reach = face ? (float)face->getHeightPix() : 0.0f;

  auto charWidth = [&](uint32_t c) { return face ? face->getCharWidth(c, spacing) : 0.0f; };
  auto lineWidth = [&](const uint32_t *line, float s) {
    return face ? face->getStringWidth(reinterpret_cast<const char *>(line), s, 1.0f,
                                       K_TEXT_UTF32)
                : 0.0f;
  };

  bool moreText = true;
  while (moreText) {
    // One paragraph: up to a line feed or the end.
    long length = 0;
    for (;;) {
      // Remembers the character's index in the whole text before counting it. Skipped characters
      // count as well, which keeps caret indices in step with the caller's text.
      const long at = decoded;
      unsigned long c = decodeChar(encoding, text, pos, true);
      decoded++;
      if (c == 0) {
        moreText = false;
        break;
      }
      if (c == 10)
        break;
      if (c < 32 || c == 0xFEFF)
        continue;
      // Characters past the capacity are still decoded and counted but not kept, so the indices of
      // later paragraphs stay right.
      if (length < PARAGRAPH_CAPACITY) {
        indexOf[length] = at;
        buffer[length++] = (uint32_t)c;
      }
    }
    // With a full paragraph this writes at PARAGRAPH_CAPACITY, so the buffer needs one slot more
    // than that. An empty paragraph also reads this zero as its first character below.
    buffer[length] = 0;
    // The text index of the line feed or terminator that ends the paragraph.
    const long paragraphEnd = decoded - 1;
    // Characters that take no room (tabs, carriage returns, byte-order marks)
    // are not buffered, so buffer positions and text indices part there.
    // The caret before text index i stands before the next buffered character.
    auto bufferPos = [&](long i) {
      // For "a", tab, "b" the buffer holds a and b with indices 0 and 2. Text index 1, the tab,
      // maps to buffer position 1, before b, and index 3 maps to 2, the end.
      return (long)(std::lower_bound(indexOf, indexOf + length, i) - indexOf);
    };
    auto textPos = [&](long k) {
      if (k < length)
        return indexOf[k];
      // Behind the last kept character the caret stands one index after it. In an empty paragraph
      // it stands on the paragraph's first index.
      return length > 0 ? indexOf[length - 1] + 1 : textIndex;
    };

    // Lives as long as the paragraph: once an unspaced character has been met, the lines that
    // follow may also break anywhere.
    bool breakAnywhere = alignment == K_ALIGN_JUSTIFIED_CHARS || alignment == K_ALIGN_JUSTIFIED_KEEP;
    long start = 0;
    // The body runs at least once, so an empty paragraph still yields a line and takes up its
    // height.
    do {
      float width = face ? -face->getLineStartOffset(buffer[start]) : 0.0f;
      long lastBreak = -1;
      long i = start;
      for (; i < length; i++) {
        uint32_t c = buffer[i];
        // At this point width covers the characters before i, so lastBreak only ever marks a place
        // whose preceding text fits. With 20-wide characters, 50 available and breaks allowed
        // anywhere, the loop stops at i = 3 with lastBreak = 2, and the line holds two characters.
        if (width > available)
          break;
        if (isBlank(c) || breakAnywhere)
          lastBreak = i;
        if (isUnspacedScript(c))
          breakAnywhere = true;
        width += charWidth(c);
      }
      // Reaching the end is not enough, because the last character may itself have overflowed. In
      // that case the earlier break is used.
      if (i == length && width <= available)
        lastBreak = length;
      long end = lastBreak >= 0 ? lastBreak : length;
      long next = end;
      // Splits the break into end, where the visible line stops, and next, where the following one
      // starts, so blanks at the break are neither measured nor drawn. "ab cd" broken at 2 gives
      // end 2 and next 3. K_ALIGN_JUSTIFIED_KEEP leaves blanks in place, so both are equal.
      auto settleEnds = [&]() {
        if (alignment == K_ALIGN_JUSTIFIED_KEEP) {
          next = end;
          return;
        }
        while (end > start && isBlank(buffer[end - 1]))
          end--;
        next = end;
        while (next < length && isBlank(buffer[next]))
          next++;
      };
      settleEnds();
      // A first character wider than the box still takes a line of its own,
      // so the layout always moves on.
      if (next <= start && start < length) {
        end = start + 1;
        settleEnds();
        // Trimming may have taken the forced character away again if it was a blank, so both ends
        // are pushed past start once more.
        if (end <= start)
          end = start + 1;
        if (next <= start)
          next = start + 1;
      }

      // The line is terminated inside the paragraph buffer instead of being copied. The
      // overwritten character may open the next line, so each way out of this pass has to put it
      // back.
      uint32_t saved = buffer[end];
      buffer[end] = 0;
      const uint32_t *line = buffer + start;
      const char *lineText = reinterpret_cast<const char *>(line);
      long chars = end - start;

      float charExtra = 0, spaceExtra = 0;
      // Relies on the justified alignments being numbered in one run. The paragraph's last line,
      // where end equals length, keeps its natural width.
      if (alignment >= K_ALIGN_JUSTIFIED && alignment <= K_ALIGN_JUSTIFIED_KEEP &&
          end + 1 < length) {
        float w = lineWidth(line, spacing);
        if (breakAnywhere && chars >= 2) {
          // The slack is shared among the gaps, one fewer than the characters, hence at least two
          // are needed. With 100 available, a width of 88 and 4 characters, each gap grows by 4.
          charExtra = (available - w) / (float)(chars - 1);
        } else if (alignment == K_ALIGN_JUSTIFIED) {
          long spaces = 0;
          for (long k = 0; k < chars; k++)
            if (line[k] == 32)
              spaces++;
          // Without a space there is nothing to stretch and the division would be by zero. With
          // 200 available, a width of 180 and 4 spaces, each space grows by 5.
          if (spaces > 0)
            spaceExtra = (available - w) / (float)spaces;
        }
      }

      bool lastLine = next >= length;
      float lineCharSpacing = charExtra + spacing;
      long startX = 0;
      // A bare height needs only the number of lines. When recording, the start and spacing are
      // worked out even for a measurement, because a later draw may replay this record.
      if (mode != LAYOUT_MEASURE || record) {
        if (face)
          face->setWordSpacing(spaceExtra);
        float w = lineWidth(line, lineCharSpacing);
        if (alignment == K_ALIGN_RIGHT)
          startX = roundHalfUp(right - w);
        else if (alignment == K_ALIGN_CENTRED)
          startX = roundHalfUp(left + (available - w) * 0.5f);
        else
          startX = roundHalfUp(left);
        if (alignment == K_ALIGN_RIGHT || alignment == K_ALIGN_CENTRED || mode == LAYOUT_WIDEST)
          widest = std::max(widest, w);
        if (record) {
          // Kept in every mode, so that a width query can be answered from a record that was made
          // while drawing.
          record->widest = std::max(record->widest, w);
          recordLine(record, line, startX, lineCharSpacing, spaceExtra);
        }
      }

      // Decides whether a caret index belongs to this line. The range check comes first because
      // bufferPos would map indices of other paragraphs to 0 or length. Position end counts only
      // on the last line; an index on blanks dropped between two lines belongs to neither.
      auto inLine = [&](long i) {
        if (i < textIndex || i > paragraphEnd)
          return false;
        long k = bufferPos(i);
        return (k >= start && k < end) || (lastLine && k == end);
      };
      // The line's start measured from the box's left edge, with the caller's horizontal offset
      // added.
      const float lineOffsetX = (float)startX + (float)offsetX - left;

      if (face) {
        switch (mode) {
        case LAYOUT_DRAW:
          if (!band.hides(y, lineHeight, reach))
            face->drawStringLeft(lineText, startX, (long)y, lineCharSpacing, K_TEXT_UTF32);
          break;
        case LAYOUT_DRAW_CLIPPED: {
          long lineY = (long)y + offsetY;
          // Rows wholly above or below the box are skipped. The row is then passed relative to the
          // box, with -1 as the caret when it lies in another line.
          if (top <= (float)lineY + lineHeight && (float)lineY < bottom)
            face->drawStringClipped(lineText, (long)left, (long)top, (long)right, (long)bottom,
                                    (long)lineOffsetX, lineY - (long)top, lineCharSpacing,
                                    inLine(index) ? bufferPos(index) - start : -1, callback,
                                    callbackData, K_TEXT_UTF32);
          break;
        }
        case LAYOUT_CHAR_RECT:
          if (inLine(index)) {
            float x1 = 0, x2 = 0;
            if (face->getPosOfCharIndexF(lineText, std::floor(left), std::floor(right),
                                         lineOffsetX, lineCharSpacing, bufferPos(index) - start,
                                         x1, x2, K_TEXT_UTF32)) {
              outX1 = x1;
              outX2 = x2;
              // Vertical results are relative to the top of the box, like the query point of the
              // point search.
              outY1 = (float)((long)y + offsetY) - top;
              outY2 = outY1 + lineHeight;
              found = true;
            }
          }
          break;
        case LAYOUT_CHAR_AT_POINT: {
          float rowTop = (float)((long)y + offsetY) - top;
          // A row owns the spacing below it, so no gap lies between rows. With height 20 and
          // spacing 4, the first row covers 0 up to 24, and a query at 22 finds it.
          if (rowTop <= queryY && queryY < rowTop + lineHeight + lineSpacing) {
            long result = face->getCharIndexAtPosF(lineText, std::floor(left), std::floor(right),
                                                   lineOffsetX, lineCharSpacing, queryX, true,
                                                   K_TEXT_UTF32);
            index = result != -1 ? textPos(start + result) : -1;
            // This return leaves in the middle of a line, so it has to undo the cut in the buffer
            // and the word spacing itself.
            buffer[end] = saved;
            face->setWordSpacing(0);
            return y + lineHeight;
          }
          break;
        }
        default:
          break;
        }
      }

      buffer[end] = saved;
      lastLineY = y;
      start = next;
      y += lineHeight + lineSpacing;
    } while (start < length);

    // The line feed was counted too, so this is the index of the next paragraph's first character.
    textIndex = decoded;
  }

  if (face)
    face->setWordSpacing(0);
  // The bottom edge leaves out the spacing after the last line. Three lines of 20 with spacing 4
  // from top 10 end at 58 + 20 = 78.
  return mode == LAYOUT_WIDEST ? widest : lastLineY + lineHeight;
}

// ---------------------------------------------------------------------------
// Box operations

float KTrueText::boxLayout(const char *text, long left, long right, long top, long alignment,
                           float spacing, float lineHeight, int mode) {
  // Has to come before the cache lookup: rebuilding the atlas raises m_layoutGeneration, which
  // makes the lines kept so far stop matching.
  ensureAtlas();
  if (lineHeight < 0)
    lineHeight = (float)getHeightPix();
  if (!text)
    text = EMPTY_TEXT;
  const int encoding = s_sharedEncoding;
  long index = -1;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool found = false;

  if (!s_layoutCacheEnabled)
    return layoutText(this, encoding, text, (float)left, (float)top, (float)right, 0.0f,
                      (int)alignment, 0, 0, spacing, lineHeight, m_lineSpacing, mode, index,
                      nullptr, nullptr, x1, y1, x2, y2, found);

  // The same text in the same box breaks into the same lines until the glyphs change.
  size_t bytes = textBytes(encoding, text);
  CachedLayout *hit = nullptr;
  // Neither top nor mode is part of the match, because a record holds no vertical positions and
  // serves drawing, width and height alike. Entries of an older generation stay until their slot
  // is reused.
  for (CachedLayout &c : m_layoutCache) {
    if (c.generation == m_layoutGeneration && c.encoding == encoding && c.left == left &&
        c.right == right && c.alignment == alignment && c.spacing == spacing &&
        c.lineHeight == lineHeight && c.lineSpacing == m_lineSpacing && c.text.size() == bytes &&
        memcmp(c.text.data(), text, bytes) == 0) {
      hit = &c;
      break;
    }
  }

  if (!hit) {
    CachedLayout *slot;
    if (m_layoutCache.size() < LAYOUT_CACHE_SIZE) {
      m_layoutCache.emplace_back();
      slot = &m_layoutCache.back();
    } else {
      // With the cache full, the entry whose last use lies furthest back is overwritten.
      slot = &*std::min_element(
          m_layoutCache.begin(), m_layoutCache.end(),
          [](const CachedLayout &a, const CachedLayout &b) { return a.lastUse < b.lastUse; });
    }
    slot->text.assign(text, bytes);
    slot->encoding = encoding;
    slot->left = left;
    slot->right = right;
    slot->alignment = alignment;
    slot->spacing = spacing;
    slot->lineHeight = lineHeight;
    slot->lineSpacing = m_lineSpacing;
    slot->generation = m_layoutGeneration;
    slot->lastUse = ++m_layoutUseCounter;
    slot->record = LayoutRecord();
    // A miss does the requested work and fills the record in the same pass, so the first draw does
    // not lay the text out twice.
    return layoutTextRecorded(this, encoding, text, (float)left, (float)top, (float)right, 0.0f,
                              (int)alignment, 0, 0, spacing, lineHeight, m_lineSpacing, mode,
                              index, nullptr, nullptr, x1, y1, x2, y2, found, &slot->record);
  }

  hit->lastUse = ++m_layoutUseCounter;
  const LayoutRecord &r = hit->record;
  if (mode == LAYOUT_WIDEST)
    return r.widest;
  float y = (float)top;
  float lastLineY = y;
  const RowBand band = mode == LAYOUT_DRAW ? RowBand::ofScreen() : RowBand();
  const float reach = (float)getHeightPix();
  // Replays the rows with the same steps in y as the full layout. Lines that are hidden or only
  // measured still move y on, so the returned bottom edge agrees with a fresh layout.
  for (const CachedLine &line : r.lines) {
    if (mode == LAYOUT_DRAW && !band.hides(y, lineHeight, reach)) {
      setWordSpacing(line.wordSpacing);
      drawStringLeft(reinterpret_cast<const char *>(&r.codePoints[line.first]), line.startX,
                     (long)y, line.charSpacing, K_TEXT_UTF32);
    }
    lastLineY = y;
    y += lineHeight + m_lineSpacing;
  }
  setWordSpacing(0);
  return lastLineY + lineHeight;
}

void KTrueText::drawMultilineBox(const char *text, long left, long right, long top,
                                 long alignment, float spacing, float lineHeight) {
  boxLayout(text, left, right, top, alignment, spacing, lineHeight, LAYOUT_DRAW);
}

long KTrueText::measureMultilineWidth(const char *text, long left, long right, long top,
                                      long alignment, float spacing, float lineHeight) {
  return (long)boxLayout(text, left, right, top, alignment, spacing, lineHeight, LAYOUT_WIDEST);
}

long KTrueText::measureMultilineBox(const char *text, long left, long right, long top,
                                    long alignment, float spacing, float lineHeight) {
  // The layout returns an absolute bottom edge, so top is taken off to give a height. The fraction
  // is cut off before the subtraction.
  return (long)boxLayout(text, left, right, top, alignment, spacing, lineHeight,
                         LAYOUT_MEASURE) -
         top;
}

void KTrueText::drawMultilineBoxClipped(const char *text, long x1, long y1, long x2, long y2,
                                        long alignment, long offsetX, long offsetY,
                                        float spacing, long caretIndex,
                                        KTextCaretCallback callback, void *callbackData,
                                        float lineHeight) {
  ensureAtlas();
  if (lineHeight < 0)
    lineHeight = (float)getHeightPix();
  // The layout takes its index by reference, because the point search writes to it; here it only
  // carries the caret in.
  long index = caretIndex;
  float ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  bool found = false;
  layoutText(this, s_sharedEncoding, text, (float)x1, (float)y1, (float)x2, (float)y2,
             (int)alignment, offsetX, offsetY, spacing, lineHeight, m_lineSpacing,
             LAYOUT_DRAW_CLIPPED, index, callback, callbackData, ox1, oy1, ox2, oy2, found);
}

bool KTrueText::getCursorRectInBox(const char *text, long x1, long y1, long x2, long y2,
                                   long alignment, long offsetX, long offsetY, float spacing,
                                   long index, long &outX1, long &outY1, long &outX2,
                                   long &outY2, float lineHeight) {
  ensureAtlas();
  if (lineHeight < 0)
    lineHeight = (float)getHeightPix();
  float ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  bool found = false;
  layoutText(this, s_sharedEncoding, text, (float)x1, (float)y1, (float)x2, (float)y2,
             (int)alignment, offsetX, offsetY, spacing, lineHeight, m_lineSpacing,
             LAYOUT_CHAR_RECT, index, nullptr, nullptr, ox1, oy1, ox2, oy2, found);
  // If the index falls in no line, the caller's four outputs stay as they were.
  if (!found)
    return false;
  outX1 = (long)ox1;
  outY1 = (long)oy1;
  outX2 = (long)ox2;
  outY2 = (long)oy2;
  return true;
}

long KTrueText::getCharIndexAtPointInBox(const char *text, long x1, long y1, long x2, long y2,
                                         long alignment, long offsetX, long offsetY,
                                         float spacing, float queryX, float queryY,
                                         float lineHeight) {
  ensureAtlas();
  if (lineHeight < 0)
    lineHeight = (float)getHeightPix();
  // Stays -1 when the point lies above the first row or below the last.
  long index = -1;
  // The point goes in through the output parameters, with queryY counted from y1, the top of the
  // box.
  float qx = queryX, qy = queryY, ox2 = 0, oy2 = 0;
  bool found = false;
  layoutText(this, s_sharedEncoding, text, (float)x1, (float)y1, (float)x2, (float)y2,
             (int)alignment, offsetX, offsetY, spacing, lineHeight, m_lineSpacing,
             LAYOUT_CHAR_AT_POINT, index, nullptr, nullptr, qx, qy, ox2, oy2, found);
  return index;
}
