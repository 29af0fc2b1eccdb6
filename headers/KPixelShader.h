#pragma once

#include "KObjectBase.h"

// Pixel shaders are never created by this engine; the window only forwards to one.
class KPixelShader : public KObjectBase {
public:
  virtual void setParameters(int a, int b, int c) = 0;
};
