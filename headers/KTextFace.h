#pragma once

class KTextFace;

// Text encodings of the raw character data handed to a face. A text ends at
// its first character of value 0; positions count code units.
enum TextEncoding {
  K_TEXT_8BIT = 0,    // one byte per code point 0..255
  K_TEXT_UTF8 = 1,
  K_TEXT_UTF16 = 2,   // machine byte order
  K_TEXT_UTF16LE = 3,
  K_TEXT_UTF16BE = 4,
  K_TEXT_UTF32 = 5    // machine byte order
};

// Alignment kinds of the multi-line box operations.
enum TextAlignment {
  K_ALIGN_LEFT = 0,
  K_ALIGN_RIGHT = 1,
  K_ALIGN_CENTRED = 2,
  K_ALIGN_JUSTIFIED = 3,         // lines widened at their spaces
  K_ALIGN_JUSTIFIED_CHARS = 4,   // breaks anywhere, widened between characters
  K_ALIGN_JUSTIFIED_KEEP = 5     // as 4, spaces at line ends kept
};

// Called around the character at the caret index of a clipped draw: phase 0
// before it is drawn, 1 after it, 2 when the draw ends. The rectangle is the
// character's box in window pixels.
typedef void (*KTextCaretCallback)(KTextFace *face, void *data, int phase, float x1, float y1,
                                   float x2, float y2);

// The engine's text interface: metrics, single-line drawing, position
// queries and multi-line boxes. KTrueText is its one implementation.
// An encoding of -1 means the face's shared encoding.
class KTextFace {
public:
  virtual ~KTextFace() {}

  virtual int getEncoding() = 0;
  virtual int getHeightPix() = 0;
  virtual float getStringWidth(const char *text, float spacing = 0, float scale = 1.0f,
                               int encoding = -1) = 0;
  // Width of the first n characters, shared encoding.
  virtual float getNCharWidth(const char *text, long n, float spacing = 0,
                              float scale = 1.0f) = 0;
  virtual float getCharWidth(unsigned long codePoint, float spacing = 0) = 0;
  virtual float getLineStartOffset(unsigned long codePoint) = 0;
  virtual void setColor(float r, float g, float b, float a) = 0;
  virtual void setColorAlias(float r, float g, float b, float a) = 0;
  virtual void setBlitAlpha(float alpha) = 0;
  virtual void setBlendMode(long mode) = 0;

  virtual void drawNumberLeft(long number, long x, long y, float spacing = 0) = 0;
  virtual void drawStringLeft(const char *text, long x, long y, float spacing = 0,
                              int encoding = -1) = 0;
  virtual void drawNumberRight(long number, long x, long y, float spacing = 0) = 0;
  virtual void drawStringRight(const char *text, long x, long y, float spacing = 0) = 0;
  virtual void drawNumberCentred(long number, long x1, long x2, long y, float spacing = 0) = 0;
  virtual void drawStringCentred(const char *text, long x1, long x2, long y,
                                 float spacing = 0) = 0;
  virtual void drawStringClipped(const char *text, long x1, long y1, long x2, long y2,
                                 long offsetX, long offsetY, float spacing, long caretIndex,
                                 KTextCaretCallback callback, void *callbackData,
                                 int encoding = -1) = 0;
  // x2 is not read.
  virtual bool getPosOfCharIndex(const char *text, long x, long x2, long offsetX, float spacing,
                                 long index, long &left, long &right, int encoding = -1) = 0;
  virtual long getCharIndexAtPos(const char *text, long x, long x2, long offsetX, float spacing,
                                 long queryX, bool clamp, int encoding = -1) = 0;

  virtual void drawNumberLeftF(long number, float x, float y, float spacing = 0,
                               float scale = 1.0f) = 0;
  virtual void drawStringLeftF(const char *text, float x, float y, float spacing = 0,
                               float scale = 1.0f, int encoding = -1) = 0;
  virtual void drawNumberRightF(long number, float x, float y, float spacing = 0) = 0;
  virtual void drawStringRightF(const char *text, float x, float y, float spacing = 0) = 0;
  virtual void drawNumberCentredF(long number, float x1, float x2, float y,
                                  float spacing = 0) = 0;
  virtual void drawStringCentredF(const char *text, float x1, float x2, float y,
                                  float spacing = 0) = 0;
  virtual void drawStringClippedF(const char *text, float x1, float y1, float x2, float y2,
                                  float offsetX, float offsetY, float spacing, long caretIndex,
                                  KTextCaretCallback callback, void *callbackData,
                                  int encoding = -1) = 0;
  virtual bool getPosOfCharIndexF(const char *text, float x, float x2, float offsetX,
                                  float spacing, long index, float &left, float &right,
                                  int encoding = -1) = 0;
  virtual long getCharIndexAtPosF(const char *text, float x, float x2, float offsetX,
                                  float spacing, float queryX, bool clamp,
                                  int encoding = -1) = 0;

  virtual bool hasGlyph(unsigned long codePoint) = 0;
  virtual float getLineSpacing() = 0;
  virtual void setLineSpacing(float spacing) = 0;
  virtual void setWordSpacing(float spacing) = 0;

  // Multi-line boxes. A lineHeight below 0 means the face's own.
  virtual void drawMultilineBox(const char *text, long left, long right, long top,
                                long alignment, float spacing, float lineHeight) = 0;
  virtual long measureMultilineWidth(const char *text, long left, long right, long top,
                                     long alignment, float spacing, float lineHeight) = 0;
  // The height the text takes below top.
  virtual long measureMultilineBox(const char *text, long left, long right, long top,
                                   long alignment, float spacing, float lineHeight) = 0;
  virtual void drawMultilineBoxClipped(const char *text, long x1, long y1, long x2, long y2,
                                       long alignment, long offsetX, long offsetY, float spacing,
                                       long caretIndex, KTextCaretCallback callback,
                                       void *callbackData, float lineHeight) = 0;
  // x values are absolute, y values relative to y1; false leaves the outputs as they were.
  virtual bool getCursorRectInBox(const char *text, long x1, long y1, long x2, long y2,
                                  long alignment, long offsetX, long offsetY, float spacing,
                                  long index, long &outX1, long &outY1, long &outX2, long &outY2,
                                  float lineHeight) = 0;
  // queryY is relative to y1; -1 when no character is there.
  virtual long getCharIndexAtPointInBox(const char *text, long x1, long y1, long x2, long y2,
                                        long alignment, long offsetX, long offsetY,
                                        float spacing, float queryX, float queryY,
                                        float lineHeight) = 0;
  virtual int getHeightPixUnscaled() = 0;
};
