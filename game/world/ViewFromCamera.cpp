/*
 * Works out which world rectangle a view shows from a camera, parallax factors and a pixel
 * viewport. The layer variant takes the factors and the lock from the layer and passes everything
 * on to setFromCamera. With the lock on and water in the level, the view is set twice, the second
 * time with a corrected height.
 */
#include "world/ViewFromCamera.h"

#include "world/LevelWater.h"
#include "graphics/ViewTransform.h"
#include "world/Camera.h"
#include "world/ViewParams.h"
#include "world/Layer.h"
#include "world/Level.h"

void setFromCamera(ViewTransform &view, const Camera &camera, double parallaxX, double parallaxY,
                   int viewportX, int viewportY, int viewportWidth, int viewportHeight,
                   bool horizonLock, const ViewParams &params) {
  // The camera's scale is world units per pixel: scale 2 with 800 pixels shows 800 units on each
  // side of the centre.
  const double halfWidth = camera.getScale() * viewportWidth * 0.5;
  const double halfHeight = camera.getScale() * viewportHeight * 0.5;
  const Point2D position = camera.getPosition();
  const double cx = parallaxX * position.x;
  const double cy = parallaxY * position.y;
  view.visibility = camera.getVisibility();
  view.visibilityF = static_cast<float>(camera.getVisibility());
  view.setEditorView(camera.isEditorView());
  // This must come before the lock is handled, because the water's surface line is computed from
  // the matrix of the view as set here. It is also the final result when there is no lock, level
  // or water.
  view.set(cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight, viewportX,
           viewportY, viewportWidth, viewportHeight);
  if (!horizonLock)
    return;
  Level *level = camera.getLevel();
  LevelWater *water = level ? level->getWater() : nullptr;
  if (!water)
    return;
  // A horizon-locked layer keeps its horizon on the water's surface line.
  const double horizonY = cy - water->getViewSurfaceLine(view.getMatrix(), params);
  // Only the vertical centre differs from the first call; width, height and viewport stay the
  // same.
  view.set(cx - halfWidth, horizonY - halfHeight, cx + halfWidth, horizonY + halfHeight,
           viewportX, viewportY, viewportWidth, viewportHeight);
}

void setFromCameraWithParallax(ViewTransform &view, const Camera &camera, const Layer &layer,
                               int viewportX, int viewportY, int viewportWidth,
                               int viewportHeight, const ViewParams &params) {
  setFromCamera(view, camera, layer.getParallaxX(), layer.getParallaxY(), viewportX, viewportY,
                viewportWidth, viewportHeight, layer.isHorizontalLock(), params);
}
