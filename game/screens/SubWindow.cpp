/*
 * Holds one page of gallery tiles, deletes them with itself, and tells its gallery when a page
 * transition ends. Mouse events go to the base window first and then to a hook for subclasses.
 */
#include "screens/SubWindow.h"

#include "screens/GalleryItem.h"
#include "screens/GalleryWindow.h"

SubWindow::SubWindow(GalleryWindow *gallery, PGUI::CanvasScaler *scaler)
    : PGUI::Window(scaler), m_gallery(gallery) {}

SubWindow::~SubWindow() {
  for (GalleryItem *item : m_items) {
    // Detached before deletion, so the base window's child list never holds a dead tile.
    removeChild(item);
    delete item;
  }
  m_items.clear();
  if (m_parent)
    m_parent->removeChild(this);
}

void SubWindow::addItem(GalleryItem *item) {
  m_items.push_back(item);
  addChild(item);
}

void SubWindow::onTransitionFinished(bool endsVisible) {
  PGUI::Window::onTransitionFinished(endsVisible);
  if (m_gallery)
    m_gallery->updatePageLabel();
}

void SubWindow::onMouseDrag(int x, int y, int button, bool moved) {
  PGUI::Window::onMouseDrag(x, y, button, moved);
  onPointerHandled();
}

void SubWindow::onMouseDown(int x, int y, int button) {
  PGUI::Window::onMouseDown(x, y, button);
  onPointerHandled();
}

void SubWindow::onMouseUp(int x, int y, int button) {
  PGUI::Window::onMouseUp(x, y, button);
  onPointerHandled();
}
