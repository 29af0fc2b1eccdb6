#pragma once

#include <string>

class KTrueText;

// One GUI font: an engine TrueType face plus the baseline offset, line height
// and character spacing that layout code uses. Coordinates are screen pixels;
// texts are UTF-8. Without a face every draw does nothing.
class Font {
public:
  Font() = default;
  ~Font();
  Font(const Font &) = delete;
  Font &operator=(const Font &) = delete;

  // Prepares the glyphs of every localised text and opens the face.
  void loadTrueTypeFont(std::string path, double spacing);
  void setPixelHeight(int height);
  void setOffsetsNormal();
  // For captions centred in their boxes.
  void setOffsetsCentred();
  void adjustCharYOffset(int code, int offset);
  void setColour(float r, float g, float b, float a);
  void setSpacing(double spacing);
  float getSpacing() const { return (float)m_spacing; }
  int getHeight() const { return m_lineHeight; }
  int getBaselineOffset() const { return m_baselineOffset; }
  const std::string &getFilePath() const { return m_filePath; }
  KTrueText *getFace() const { return m_face; }

  int getTextWidth(std::string text);
  void drawText(std::string text, int x, int y);
  void drawTextRight(std::string text, int x, int y);
  void drawTextCentred(std::string text, int x1, int x2, int y);
  void drawTextRightF(std::string text, float x, float y);
  // Alignment kinds 0..5 of the engine's layout; others draw left-aligned.
  // A negative line height means the face's own.
  void drawTextBox(std::string text, int x1, int x2, int y, int alignment,
                   float characterSpacing, float lineHeight);
  int measureTextBox(std::string text, int x1, int x2, int y, int alignment,
                     float characterSpacing, float lineHeight);

private:
  int faceHeight() const;

  KTrueText *m_face = nullptr;
  std::string m_filePath;
  int m_spacing = 0;
  int m_baselineOffset = 0;
  int m_lineHeight = 12;
};
