#pragma once
// Placeholder until the picture class lands.
#include "KObjectBase.h"
class KGraphic : public KObjectBase {};
class KGraphicSDL : public KGraphic {
public:
  KGraphicSDL() {}
  static void resetRenderTargetStack();
};
