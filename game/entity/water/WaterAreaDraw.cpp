#include "entity/water/WaterArea.h"

#include "graphics/ViewTransform.h"
#include "play/ViewParams.h"

void WaterArea::drawSkyPass(const ViewTransform &, float, const ViewParams &) {}
void WaterArea::drawBackPass(const ViewTransform &, float, const ViewParams &) {}
void WaterArea::drawFrontFadePass(const ViewTransform &, float, const ViewParams &) {}
void WaterArea::drawFrontPass(const ViewTransform &, float, const ViewParams &) {}
void WaterArea::drawParticles(const ViewTransform &, float) {}
void WaterArea::drawEffectsFront(const ViewTransform &, float, const ViewParams &) {}
void WaterArea::drawSurfaceBand(const ViewTransform &, int, float, const ViewParams &) {}
void WaterArea::drawFoamLine(const ViewTransform &, float, bool, const ViewParams &) {}
void WaterArea::drawBody(const ViewTransform &, float, const ViewParams &, bool) {}
void WaterArea::drawDeepBand(const ViewTransform &, float, const ViewParams &) {}
void WaterArea::drawTiledStrip(const ViewTransform &, ImageMap *, double, const Point2D &,
                               const Point2D &, double, double, float) {}
