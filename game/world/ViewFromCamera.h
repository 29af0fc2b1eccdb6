#pragma once

class Camera;
class Layer;
class ViewTransform;
struct ViewParams;

// Makes view show what the camera sees in the given pixel viewport, with
// the camera's centre scaled by the parallax factors (1 for the level's own
// layers). The toolkit's ViewTransform knows no game classes, so this lives
// on the game side and takes the view first.
void setFromCamera(ViewTransform &view, const Camera &camera, double parallaxX, double parallaxY,
                   int viewportX, int viewportY, int viewportWidth, int viewportHeight,
                   bool horizonLock, const ViewParams &params);

// The same for a layer of the level: its parallax factors and horizontal
// lock.
void setFromCameraWithParallax(ViewTransform &view, const Camera &camera, const Layer &layer,
                               int viewportX, int viewportY, int viewportWidth,
                               int viewportHeight, const ViewParams &params);
