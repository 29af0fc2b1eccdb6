#pragma once

#include "windows/Window.h"

class ImageMap;
class NamedCell;

namespace PGUI {

// One atlas picture stretched over the window. Until it is given a size of its
// own it takes the size of each picture it is given. With a fill fraction it
// shows only the left part of the picture, as a fill bar does.
class Graphic : public Window {
public:
  explicit Graphic(CanvasScaler *scaler = nullptr);
  ~Graphic() override;

  void draw() override;

  // Null clears the picture; the cell is copied, not kept.
  void setPicture(NamedCell *cell);
  void setColour(float r, float g, float b, float a);
  // 0..1; from the first call on only that part of the picture is drawn.
  void setFillFraction(float fraction);
  // The picture drawn at this fraction of the window's size about its
  // centre; 1 fills it.
  void setScale(float scale) { m_scale = scale; }
  float getScale() const { return m_scale; }

  ImageMap *getImageMap() const { return m_map; }
  int getCellIndex() const { return m_cell; }
  bool isPartialFill() const { return m_partialFill; }
  float getFillFraction() const { return m_fillFraction; }

private:
  ImageMap *m_map = nullptr;
  int m_cell = -1;
  float m_r = 1.0f, m_g = 1.0f, m_b = 1.0f, m_a = 1.0f;
  bool m_partialFill = false;
  float m_fillFraction = 1.0f;
  float m_scale = 1.0f;
};

} // namespace PGUI
