#pragma once

#include "KObjectBase.h"

class KGraphic;

// A triangle strip of coloured, textured vertices that a picture draws in one
// call (KGraphic::drawVertexList). KVertexListSDL is the only implementation;
// createKVertexList makes one.
class KVertexList : public KObjectBase {
public:
  ~KVertexList() override {}

  // count >= 2; the strip has count - 2 triangles.
  virtual void resize(int count) = 0;
  virtual void setPosition(int i, float x, float y) = 0;
  // Components 0..1, converted by the engine's byte rule.
  virtual void setColor(int i, float r, float g, float b, float a) = 0;
  // u and v in the picture's logical units.
  virtual void setTexCoord(int i, KGraphic *picture, float u, float v) = 0;
  virtual int getCount() = 0;
};
