#pragma once

#include "maths/Matrix.h"

// The world-to-screen mapping of one camera view for one pixel viewport.
// A plain value: made on the stack by whoever draws or measures, rebuilt
// whenever it is needed. Level units map to pixels as
// pixel = coordinate x scale - offset.
class ViewTransform {
public:
  // Every number 0 except the scales, offsets and visibilities (1), and an
  // identity matrix.
  ViewTransform();

  // The visible rectangle in level units (y grows downward) and the pixel
  // rectangle it is drawn into. Callers pass rectangles of positive size.
  void set(double newLeft, double newTop, double newRight, double newBottom, int newViewportX,
           int newViewportY, int newViewportWidth, int newViewportHeight);

  // Rebuilds the matrix so the rectangle's centre lands on the centre of a
  // picture of that size (instead of the active display).
  void centreInViewport(double pictureWidth, double pictureHeight);

  double worldToScreenX(double x) const { return x * scaleX - offsetX; }
  double worldToScreenY(double y) const { return y * scaleY - offsetY; }
  double scaleLengthX(double length) const { return length * scaleX; }
  double scaleLengthY(double length) const { return length * scaleY; }
  double screenToWorldX(double x) const;
  double screenToWorldY(double y) const;
  double screenLengthToWorldX(double length) const;
  double screenLengthToWorldY(double length) const;

  int getViewportLeft() const { return viewportX; }
  int getViewportTop() const { return viewportY; }
  int getViewportRight() const { return viewportX + viewportWidth; }
  int getViewportBottom() const { return viewportY + viewportHeight; }
  int getViewportWidth() const { return viewportWidth; }
  int getViewportHeight() const { return viewportHeight; }

  double getLeft() const { return left; }
  double getRight() const { return right; }
  double getTop() const { return top; }
  double getBottom() const { return bottom; }
  double getWidth() const { return width; }
  double getHeight() const { return height; }

  Matrix getMatrix() const { return matrix; }
  float getVisibility() const { return visibilityF; }
  void setEditorView(bool flag) { editorView = flag; }
  bool isEditorView() const { return editorView; }

  double left, right, top, bottom;
  double width, height;
  int viewportX, viewportY, viewportWidth, viewportHeight;
  double scaleX, offsetX, scaleY, offsetY;
  double visibility;
  float visibilityF;
  bool editorView;
  Matrix matrix;

private:
  // Uniform scale scaleX, the rectangle's centre on (w / 2, h / 2).
  void buildMatrix(double w, double h);
};
