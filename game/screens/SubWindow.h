#pragma once

#include <vector>

#include "windows/Window.h"

class GalleryItem;
class GalleryWindow;

namespace PGUI {
class CanvasScaler;
} // namespace PGUI

// One page of a gallery: its tiles in order. It owns them.
class SubWindow : public PGUI::Window {
public:
  SubWindow(GalleryWindow *gallery, PGUI::CanvasScaler *scaler = nullptr);
  ~SubWindow() override;

  // Appends and adds a tile; the page owns it from now on.
  void addItem(GalleryItem *item);
  const std::vector<GalleryItem *> &getItems() const { return m_items; }

  // The page label follows a page turn, whichever way the page ends.
  void onTransitionFinished(bool endsVisible) override;
  void onMouseDrag(int x, int y, int button, bool moved) override;
  void onMouseDown(int x, int y, int button) override;
  void onMouseUp(int x, int y, int button) override;
  // Runs after each of the three mouse handlers above.
  virtual void onPointerHandled() {}

private:
  GalleryWindow *m_gallery;
  std::vector<GalleryItem *> m_items;
};
