#pragma once

class BitmapDigitFont;

// Owner of the play screen's digit fonts; font 0 is the pop-ups' font.
// Made on first use, deleted at shutdown.
class BitmapNumberManager {
public:
  static BitmapNumberManager *getInstance();
  static void deleteInstance();

  // Null for an index that has no font.
  BitmapDigitFont *getFont(int index) const;
  int getFontCount() const { return 1; }

private:
  BitmapNumberManager();
  ~BitmapNumberManager();
  BitmapNumberManager(const BitmapNumberManager &) = delete;
  BitmapNumberManager &operator=(const BitmapNumberManager &) = delete;

  static BitmapNumberManager *s_instance;
  BitmapDigitFont *m_font;
};
