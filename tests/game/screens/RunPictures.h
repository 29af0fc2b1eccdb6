#pragma once

// With CAMPAIGN_PNG set, a whole-program run keeps pictures of the screens it
// passes, for a person to look at under a real X server.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <cstdlib>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "KWindowSDL.h"
#include "core/DisplayModes.h"

namespace runpictures {

inline bool wanted() { return getenv("CAMPAIGN_PNG") != nullptr; }

// A desktop of the virtual screen's size, so the game's window fits the
// X screen the pictures are taken on. Without pictures the run keeps the
// display it finds.
inline void fitDisplayForPictures() {
  if (wanted())
    DisplayModes::createInstance(800, 600, {KDisplayMode{800, 600, 32, 60}});
}

// The frame last drawn, kept as <name>.png in the CAMPAIGN_PNG folder.
inline void keepFrame(const std::string &name) {
  const char *folder = getenv("CAMPAIGN_PNG");
  KWindowSDL *window = KWindowSDL::getRendererWindow();
  if (!folder || !window)
    return;
  // A full-screen window on a display that keeps its own mode is larger
  // than the game's picture, which sits in its top left corner.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window->getRenderer(), &w, &h);
  w = std::min(w, window->getWindowWidth());
  h = std::min(h, window->getWindowHeight());
  const SDL_Rect game{0, 0, w, h};
  std::vector<unsigned char> pixels((size_t)w * h * 4);
  if (SDL_RenderReadPixels(window->getRenderer(), &game, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) == 0) {
    EXPECT_NE(stbi_write_png((std::string(folder) + "/" + name + ".png").c_str(), w, h, 4, pixels.data(), w * 4), 0);
  }
}

// Takes each picture once, some frames after it is first asked for, so the
// frame drawn shows the screen settled. A run waits on shot() before it
// moves on; without CAMPAIGN_PNG it never waits.
class Album {
public:
  bool shot(const std::string &name, int afterFrames = 3) {
    if (!wanted() || m_kept.count(name))
      return true;
    if (m_waiting[name]++ < afterFrames)
      return false;
    keepFrame(name);
    m_kept.insert(name);
    return true;
  }

private:
  std::map<std::string, int> m_waiting;
  std::set<std::string> m_kept;
};

} // namespace runpictures
