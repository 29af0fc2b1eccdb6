/*
 * Draws a short notice straight to the screen through one object, created on first use and created
 * again if asked for after deleteInstance().
 */
#include "screens/LoadingDisplay.h"

#include "maths/Colour.h"
#include "text/Font.h"
#include "text/Fonts.h"
#include "text/StringTable.h"

LoadingDisplay *LoadingDisplay::s_instance = nullptr;

LoadingDisplay *LoadingDisplay::getInstance() {
  if (!s_instance)
    s_instance = new LoadingDisplay();
  return s_instance;
}

void LoadingDisplay::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void LoadingDisplay::draw() {
  Font *font = Fonts::getInstance()->getFont(4);
  if (!font)
    return;
  std::string text = StringTable::getInstance()->getString("ingameloading");
  font->setColour(0.2f, 0.2f, 0.0f, 1.0f);
  // The dark copy goes first, two pixels right and down, so the light text covers all but its
  // edge.
  font->drawText(text, 22, 22);
  float r, g, b;
  hexToColour("aed7f4", r, g, b);
  font->setColour(r, g, b, 1.0f);
  font->drawText(text, 20, 20);
}
