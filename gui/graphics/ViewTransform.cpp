/*
 * Maps between level units and the pixels of one viewport. set stores both rectangles and derives
 * the size, scales and offsets from them, then builds the matrix; the conversions read those
 * stored values, so set has to run first. centreInViewport replaces only the matrix and relies on
 * the scale and edges that set left behind.
 */
#include "graphics/ViewTransform.h"

#include "shell/SettingsAccess.h"

ViewTransform::ViewTransform()
    : left(0), right(0), top(0), bottom(0), width(0), height(0), viewportX(0), viewportY(0),
      viewportWidth(0), viewportHeight(0), scaleX(1.0), offsetX(1.0), scaleY(1.0), offsetY(1.0),
      visibility(1.0), visibilityF(1.0f), editorView(false) {}

void ViewTransform::set(double newLeft, double newTop, double newRight, double newBottom,
                        int newViewportX, int newViewportY, int newViewportWidth,
                        int newViewportHeight) {
  left = newLeft;
  top = newTop;
  right = newRight;
  bottom = newBottom;
  viewportX = newViewportX;
  viewportY = newViewportY;
  viewportWidth = newViewportWidth;
  viewportHeight = newViewportHeight;
  width = right - left;
  height = bottom - top;
  scaleX = viewportWidth / width;
  scaleY = viewportHeight / height;
  // The offset puts the left edge on the viewport's left edge. With left 100, width 200 and a
  // viewport 400 wide at x 50, scaleX is 2 and offsetX is 150, so 100 maps to 200 - 150 = 50.
  offsetX = scaleX * left - viewportX;
  offsetY = scaleY * top - viewportY;

  // The matrix centres on the active display whatever the viewport. Before
  // the game installs its settings the viewport stands in for the display.
  const PGUI::SettingsAccess *settings = PGUI::getSettings();
  if (settings)
    buildMatrix(settings->getActiveWidth(), settings->getActiveHeight());
  else
    buildMatrix(viewportWidth, viewportHeight);
}

void ViewTransform::centreInViewport(double pictureWidth, double pictureHeight) {
  buildMatrix(pictureWidth, pictureHeight);
}

void ViewTransform::buildMatrix(double w, double h) {
  matrix.setIdentity();
  // With edges 0 and 200, scaleX 2 and w 800, the x translation is 400 - 200 = 200, so the centre
  // 100 lands on 200 + 200 = 400.
  matrix.setTranslation(w / 2 - scaleX * (left + right) / 2, h / 2 - scaleX * (top + bottom) / 2);
  matrix.a *= scaleX;
  matrix.b *= scaleX;
  matrix.c *= scaleX;
  matrix.d *= scaleX;
}

double ViewTransform::screenToWorldX(double x) const {
  return (x - viewportX) / viewportWidth * (right - left) + left;
}

double ViewTransform::screenToWorldY(double y) const {
  return (y - viewportY) / viewportHeight * (bottom - top) + top;
}

double ViewTransform::screenLengthToWorldX(double length) const {
  return length / viewportWidth * width;
}

double ViewTransform::screenLengthToWorldY(double length) const {
  return length / viewportHeight * height;
}
