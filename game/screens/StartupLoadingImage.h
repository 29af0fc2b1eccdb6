#pragma once

#include <string>

class Font;

// The text under the start-up loading bar, drawn while the game is built,
// before any screen exists. Deleted by the manager when the set-up ends.
class StartupLoadingImage {
public:
  // Takes the "startgameloading" text when made.
  static StartupLoadingImage *getInstance();
  static void deleteInstance();
  static bool exists() { return s_instance != nullptr; }

  // Centred on half the configured width, just above the point 80 pixels
  // over the configured height (clear of the loading bar), in the colour
  // (r, g, b, 1). Draws nothing without a font.
  void draw(float r, float g, float b);

  const std::string &getText() const { return m_text; }
  // Not owned: the GUI fonts outlive the loading text.
  void setFont(Font *font) { m_font = font; }
  Font *getFont() const { return m_font; }

private:
  StartupLoadingImage();
  StartupLoadingImage(const StartupLoadingImage &) = delete;
  StartupLoadingImage &operator=(const StartupLoadingImage &) = delete;

  static StartupLoadingImage *s_instance;

  std::string m_text;
  Font *m_font = nullptr;
};
