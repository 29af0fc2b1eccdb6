#include "screens/StartupLoadingImage.h"

#include "text/Font.h"
#include "text/Fonts.h"
#include "shell/SettingsAccess.h"
#include "text/StringTable.h"

StartupLoadingImage *StartupLoadingImage::s_instance = nullptr;

StartupLoadingImage *StartupLoadingImage::getInstance() {
  if (!s_instance)
    s_instance = new StartupLoadingImage();
  return s_instance;
}

void StartupLoadingImage::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

// The shell gives the text no font of its own; the GUI's bold caption font
// makes it readable over the bar.
StartupLoadingImage::StartupLoadingImage()
    : m_text(StringTable::getInstance()->getString("startgameloading")), m_font(Fonts::getInstance()->getFont(2)) {}

void StartupLoadingImage::draw(float r, float g, float b) {
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  if (!m_font || !settings)
    return;
  int width = settings->getWidth();
  int height = settings->getHeight();
  m_font->setColour(r, g, b, 1.0f);
  // Above the point 80 pixels over the bottom, with a line's room left for
  // the descenders, so the bar below never covers the text.
  m_font->drawTextCentred(m_text, 0, width, height - 80 - 2 * m_font->getHeight());
}
