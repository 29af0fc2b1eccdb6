#include "KGraphicSDL.h"
void KGraphicSDL::resetRenderTargetStack() {}
