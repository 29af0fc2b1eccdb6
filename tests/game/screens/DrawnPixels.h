#pragma once

// Where things land in a frame drawn now, read back from the software
// renderer: the pixels one thing changes, and how far a panel picture's
// rim reaches into its rectangle. Screen pixels throughout.

#include <gtest/gtest.h>

#include <SDL.h>

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "KWindowSDL.h"
#include "core/Options.h"
#include "core/DisplayModes.h"
#include "containers/FancyWindow.h"
#include "widgets/GraphicButton.h"
#include "shell/Manager.h"
#include "windows/Window.h"

namespace drawn {

// Right and bottom are exclusive.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(const Box &b) const {
    return b.left >= left && b.right <= right && b.top >= top && b.bottom <= bottom;
  }
  bool overlaps(const Box &b) const {
    return b.left < right && left < b.right && b.top < bottom && top < b.bottom;
  }
  void add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + 1);
    bottom = std::max(bottom, y + 1);
  }
};

inline std::ostream &operator<<(std::ostream &out, const Box &b) {
  return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// A window's rectangle in screen pixels.
inline Box screenBox(PGUI::Window *w) {
  Box b;
  b.left = (int)w->canvasToScreenXf((float)w->getContentLeft());
  b.top = (int)w->canvasToScreenYf((float)w->getContentTop());
  b.right = (int)w->canvasToScreenXf((float)w->getContentRight());
  b.bottom = (int)w->canvasToScreenYf((float)w->getContentBottom());
  return b;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<Uint32> pixels;
  Uint32 at(int x, int y) const { return pixels[(size_t)y * width + x] & 0xffffff; }
};

inline Picture read(KWindowSDL *window) {
  Picture p;
  SDL_GetRendererOutputSize(window->getRenderer(), &p.width, &p.height);
  p.pixels.resize((size_t)p.width * p.height);
  EXPECT_EQ(SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_RGB888, p.pixels.data(),
                                 p.width * 4),
            0);
  return p;
}

// The whole tree drawn now.
inline Picture drawNow(KWindowSDL *window) {
  Manager::getInstance()->draw();
  return read(window);
}

// The pixels that differ between a frame drawn with a thing shown and one
// drawn without it, within a part of the screen (all of it when none is
// given): what the thing itself draws. It is left shown.
inline Box drawnBy(KWindowSDL *window, const std::function<void(bool shown)> &show, Box within = Box()) {
  show(false);
  const Picture without = drawNow(window);
  show(true);
  const Picture with = drawNow(window);
  if (within.empty()) {
    within.left = within.top = 0;
    within.right = with.width;
    within.bottom = with.height;
  }
  Box b;
  for (int y = std::max(0, within.top); y < std::min(with.height, within.bottom); ++y)
    for (int x = std::max(0, within.left); x < std::min(with.width, within.right); ++x)
      if (with.at(x, y) != without.at(x, y))
        b.add(x, y);
  return b;
}

// How far a thing's letters or marks stand out from what lies under them:
// the largest change of brightness (0..255) it makes at any pixel within a
// part of the screen. Faint or same-coloured ink changes little.
inline int inkContrast(KWindowSDL *window, const std::function<void(bool shown)> &show, const Box &within) {
  show(false);
  const Picture without = drawNow(window);
  show(true);
  const Picture with = drawNow(window);
  auto brightness = [](Uint32 c) {
    return (299 * (int)((c >> 16) & 0xff) + 587 * (int)((c >> 8) & 0xff) + 114 * (int)(c & 0xff)) / 1000;
  };
  int most = 0;
  for (int y = std::max(0, within.top); y < std::min(with.height, within.bottom); ++y)
    for (int x = std::max(0, within.left); x < std::min(with.width, within.right); ++x)
      most = std::max(most, std::abs(brightness(with.at(x, y)) - brightness(without.at(x, y))));
  return most;
}

// With MUNCH_SCREENSHOT_DIR set, the frame drawn now is kept there as
// <name>.png, for a person to look at.
inline void keepPicture(KWindowSDL *window, const std::string &name) {
  const char *folder = getenv("MUNCH_SCREENSHOT_DIR");
  if (!folder)
    return;
  Manager::getInstance()->draw();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window->getRenderer(), &w, &h);
  std::vector<unsigned char> pixels((size_t)w * h * 4);
  ASSERT_EQ(SDL_RenderReadPixels(window->getRenderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4), 0);
  EXPECT_NE(stbi_write_png((std::string(folder) + "/" + name + ".png").c_str(), w, h, 4, pixels.data(), w * 4), 0);
}

// A box grown by a margin on every side.
inline Box grown(Box b, int margin) {
  b.left -= margin;
  b.top -= margin;
  b.right += margin;
  b.bottom += margin;
  return b;
}

inline bool near(Uint32 a, Uint32 b) {
  for (int shift : {0, 8, 16})
    if (std::abs((int)((a >> shift) & 0xff) - (int)((b >> shift) & 0xff)) > 6)
      return false;
  return true;
}

// How far a panel's picture reaches into its rectangle on each side: the
// panel is drawn alone at the screen's top left over black, and its rim is
// all that differs from the colour at its middle, scanned from each edge to
// the middle along the middle row and column. A box of the insets.
inline Box rimInsets(KWindowSDL *window, PGUI::Window &panel) {
  panel.setOffsetRelativeFlags(false, false);
  panel.setSizeRelativeFlags(false, false);
  panel.setAlignment(PGUI::Window::ALIGN_LEFT, PGUI::Window::ALIGN_TOP);
  panel.setPixelOffset(0, 0);
  panel.layout();
  SDL_SetRenderDrawColor(window->getRenderer(), 0, 0, 0, 255);
  SDL_RenderClear(window->getRenderer());
  panel.draw();
  const Picture p = read(window);
  const Box r = screenBox(&panel);
  const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
  const Uint32 inside = p.at(mx, my);
  Box insets;
  insets.left = insets.top = insets.right = insets.bottom = 0;
  for (int x = r.left; x < mx; ++x)
    if (!near(p.at(x, my), inside))
      insets.left = x - r.left + 1;
  for (int x = r.right - 1; x > mx; --x)
    if (!near(p.at(x, my), inside))
      insets.right = r.right - x;
  for (int y = r.top; y < my; ++y)
    if (!near(p.at(mx, y), inside))
      insets.top = y - r.top + 1;
  for (int y = r.bottom - 1; y > my; --y)
    if (!near(p.at(mx, y), inside))
      insets.bottom = r.bottom - y;
  return insets;
}

// A rectangle less a panel's rim.
inline Box insideRim(const Box &rect, const Box &insets) {
  Box b;
  b.left = rect.left + insets.left;
  b.top = rect.top + insets.top;
  b.right = rect.right - insets.right;
  b.bottom = rect.bottom - insets.bottom;
  return b;
}

// A dialog frame's title, in the frame drawn now: the pure white of its
// letters above the rule, up to 100 pixels around the frame, less the back
// button.
inline Box titleInk(KWindowSDL *window, PGUI::FancyWindow *frame) {
  const Picture p = drawNow(window);
  const Box rect = screenBox(frame);
  const int rule = (int)frame->canvasToScreenYf((float)(frame->getContentTop() + frame->getTitleHeight()));
  Box back;
  if (PGUI::GraphicButton *button = frame->getBackButton())
    back = screenBox(button);
  Box ink;
  for (int y = std::max(0, rect.top - 100); y < rule; ++y)
    for (int x = std::max(0, rect.left - 100); x < std::min(p.width, rect.right + 100); ++x)
      if (p.at(x, y) == 0xffffff && !(x >= back.left && x < back.right && y >= back.top && y < back.bottom))
        ink.add(x, y);
  return ink;
}

// The frame's title lies inside the frame's rim, as measured on a bare frame
// of its size.
inline void expectTitleInsideRim(KWindowSDL *window, PGUI::FancyWindow *frame) {
  const Box ink = titleInk(window, frame);
  PGUI::FancyWindow bare(frame->getCanvasScaler(), 1, false, "");
  bare.setPixelSize(frame->getPixelWidth(), frame->getPixelHeight());
  const Box inside = insideRim(screenBox(frame), rimInsets(window, bare));
  EXPECT_FALSE(ink.empty()) << "no title drawn";
  EXPECT_TRUE(inside.contains(ink)) << "\"" << frame->getTitle() << "\" drawn over " << ink
                                    << ", the frame inside its rim is " << inside;
}

// The first titled dialog frame in a window's tree, itself included.
inline PGUI::FancyWindow *titledFrame(PGUI::Window *w) {
  PGUI::FancyWindow *frame = dynamic_cast<PGUI::FancyWindow *>(w);
  if (frame && frame->hasTitle())
    return frame;
  for (PGUI::Window *child : w->getChildren())
    if (PGUI::FancyWindow *found = titledFrame(child))
      return found;
  return nullptr;
}

// A menu fixture on the display the game is made for, 1920 x 1080: fonts
// and rims round to its pixels. In a window, since a full screen takes the
// headless desktop's smaller size.
template <class Fixture> class AtGameDisplay : public Fixture {
protected:
  void SetUp() override {
    DisplayModes::createInstance(1920, 1080, {KDisplayMode{1920, 1080, 32, 60}});
    Fixture::SetUp();
    if (this->HasFatalFailure())
      return;
    ASSERT_EQ(this->window->getWindowWidth(), 1920);
    ASSERT_EQ(this->window->getWindowHeight(), 1080);
  }
  void beforeEngineWindow() override {
    Fixture::beforeEngineWindow();
    Options::getInstance()->setWindowed(true);
  }
  void TearDown() override {
    Fixture::TearDown();
    DisplayModes::deleteInstance();
  }
};

} // namespace drawn
