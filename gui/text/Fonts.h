#pragma once

class Font;

// The eight GUI fonts by index, built once at first use for the display size
// of the settings then in effect (the design size before any settings are
// installed). Several indices may share one Font.
class Fonts {
public:
  static constexpr int FONT_COUNT = 8;

  static Fonts *getInstance();
  // Deletes every distinct Font once, then the list.
  static void deleteInstance();

  // Index 0..7; null outside that range.
  Font *getFont(int index) const;

  // Applies the per-character corrections recorded for a pixel height.
  static void applyFontOffsets(Font *font, int pixelHeight);

  // Before the fonts are made (the game window opens meanwhile): lays out
  // their glyph atlases on a thread of its own for the string table and
  // settings in effect now; the fonts take them when they are made. Does
  // nothing once the fonts exist or before the string table does.
  static void prepareAhead();

private:
  Fonts();
  ~Fonts();
  Fonts(const Fonts &) = delete;
  Fonts &operator=(const Fonts &) = delete;

  Font *makeFont(const char *file, int pixelHeight, bool centred);

  Font *m_fonts[FONT_COUNT] = {};

  static Fonts *s_instance;
};
