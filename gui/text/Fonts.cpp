#include "text/Fonts.h"

#include <cstdint>
#include <map>

#include "text/AndroidFontOffsets.h"
#include "graphics/CanvasScaler.h"
#include "data/DebugLog.h"
#include "text/Font.h"
#include "text/Languages.h"
#include "data/Paths.h"
#include "shell/SettingsAccess.h"
#include "data/Utilities.h"

Fonts *Fonts::s_instance = nullptr;

Fonts *Fonts::getInstance() {
  if (!s_instance)
    s_instance = new Fonts();
  return s_instance;
}

void Fonts::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

Font *Fonts::getFont(int index) const {
  return index >= 0 && index < FONT_COUNT ? m_fonts[index] : nullptr;
}

Font *Fonts::makeFont(const char *file, int pixelHeight, bool centred) {
  Font *font = new Font();
  font->loadTrueTypeFont(Paths::getInstance()->getFontsFolder() + file, 0);
  font->setPixelHeight(pixelHeight);
  font->setColour(0, 0, 0, 1);
  if (centred) {
    applyFontOffsets(font, pixelHeight);
    font->setOffsetsCentred();
  } else {
    font->setOffsetsNormal();
  }
  return font;
}

Fonts::Fonts() {
  DebugLog *log = DebugLog::getInstance();
  log->write("---Fonts Constructor---");
  log->write("Num of Fonts: " + std::to_string(FONT_COUNT));
  log->write("fonts size: " + std::to_string(FONT_COUNT));

  // Font sizes are design-canvas sizes, scaled as the screens' canvas is.
  const PGUI::SettingsAccess *settings = PGUI::getSettings();
  PGUI::CanvasScaler scaler;
  if (settings)
    scaler.setCanvasSize(settings->getDesignWidth(), settings->getDesignHeight());
  float s = scaler.getScale();
  int h17 = roundToIntF(17 * s), h26 = roundToIntF(26 * s), h36 = roundToIntF(36 * s);
  int h47 = roundToIntF(47 * s), h58 = roundToIntF(58 * s), h43 = roundToIntF(43 * s);

  m_fonts[1] = makeFont("popbold.ttf", h36, true);
  // In Japanese index 2 shares the font of index 1.
  m_fonts[2] = Languages::getInstance()->isJapanese() ? m_fonts[1]
                                                       : makeFont("popbold.ttf", h26, true);
  m_fonts[3] = makeFont("ar.ttf", h17, false);
  // The default text font: the smallest one still more than 16 pixels high.
  if (h26 > 16)
    m_fonts[0] = m_fonts[3];
  else if (h36 > 16)
    m_fonts[0] = m_fonts[2];
  else
    m_fonts[0] = m_fonts[1];
  m_fonts[4] = makeFont("popbold.ttf", h58, true);
  m_fonts[5] = makeFont("popbold.ttf", h47, true);
  m_fonts[7] = makeFont("popbold.ttf", h43, true);
  m_fonts[6] = m_fonts[0];
}

Fonts::~Fonts() {
  for (int i = 0; i < FONT_COUNT; i++) {
    Font *font = m_fonts[i];
    if (!font)
      continue;
    for (int j = i; j < FONT_COUNT; j++)
      if (m_fonts[j] == font)
        m_fonts[j] = nullptr;
    delete font;
  }
}

void Fonts::applyFontOffsets(Font *font, int pixelHeight) {
  if (!font)
    return;
  const std::map<uint8_t, int32_t> &offsets =
      AndroidFontOffsets::getInstance()->getOffsets(pixelHeight);
  for (const auto &entry : offsets)
    font->adjustCharYOffset((int)(int8_t)entry.first, entry.second);
}
