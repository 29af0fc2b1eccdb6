#include "text/Fonts.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "text/AndroidFontOffsets.h"
#include "graphics/CanvasScaler.h"
#include "data/DebugLog.h"
#include "text/Font.h"
#include "text/Languages.h"
#include "data/Paths.h"
#include "shell/SettingsAccess.h"
#include "data/Utilities.h"
#include "text/StringTable.h"
#include "KTrueText.h"

Fonts *Fonts::s_instance = nullptr;

namespace {

// One font the list makes: its index, file, pixel height, centred or not.
struct FaceSpec {
  int index;
  const char *file;
  int height;
  bool centred;
};

// Font sizes are design-canvas sizes, scaled as the screens' canvas is.
int scaledHeight(int designHeight) {
  const PGUI::SettingsAccess *settings = PGUI::getSettings();
  PGUI::CanvasScaler scaler;
  if (settings)
    scaler.setCanvasSize(settings->getDesignWidth(), settings->getDesignHeight());
  return roundToIntF(designHeight * scaler.getScale());
}

// The fonts in the order they are made. In Japanese index 2 shares the font
// of index 1, so it is not made.
std::vector<FaceSpec> facesToMake() {
  std::vector<FaceSpec> faces = {{1, "popbold.ttf", scaledHeight(36), true}};
  if (!Languages::getInstance()->isJapanese())
    faces.push_back({2, "popbold.ttf", scaledHeight(26), true});
  faces.push_back({3, "ar.ttf", scaledHeight(17), false});
  faces.push_back({4, "popbold.ttf", scaledHeight(58), true});
  faces.push_back({5, "popbold.ttf", scaledHeight(47), true});
  faces.push_back({7, "popbold.ttf", scaledHeight(43), true});
  return faces;
}

} // namespace

Fonts *Fonts::getInstance() {
  if (!s_instance) {
    s_instance = new Fonts();
    // What was laid out ahead and not taken is of no more use.
    KTrueText::dropPrepared();
  }
  return s_instance;
}

void Fonts::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
  KTrueText::dropPrepared();
}

void Fonts::prepareAhead() {
  if (s_instance || !StringTable::exists() || !Languages::exists())
    return;
  char **texts = nullptr;
  int count = StringTable::getInstance()->getAllTexts(&texts);
  std::vector<uint32_t> set;
  // The set each font's loading makes of the same texts.
  KTrueText::collectCharacterSet(count, texts, K_TEXT_UTF8, set);
  for (int i = 0; i < count; i++)
    delete[] texts[i];
  delete[] texts;
  std::vector<std::pair<std::string, int>> faces;
  for (const FaceSpec &face : facesToMake())
    faces.emplace_back(Paths::getInstance()->getFontsFolder() + face.file, face.height);
  KTrueText::prepareAhead(faces, set);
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

  for (const FaceSpec &face : facesToMake())
    m_fonts[face.index] = makeFont(face.file, face.height, face.centred);
  if (!m_fonts[2])
    m_fonts[2] = m_fonts[1];
  // The default text font: the smallest one still more than 16 pixels high.
  if (scaledHeight(26) > 16)
    m_fonts[0] = m_fonts[3];
  else if (scaledHeight(36) > 16)
    m_fonts[0] = m_fonts[2];
  else
    m_fonts[0] = m_fonts[1];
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
