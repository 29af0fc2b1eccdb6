#pragma once

#include "play/TransitionPasses.h"

class Camera;
class Level;
struct ViewParams;

// The draw passes of sub-levels by number, over the active screen. As the
// transition renderers' passes it draws the incoming sub-level through the
// pass camera and the outgoing one through the transition camera, each with
// its own view block.
class SubLevelPasses : public TransitionPasses {
public:
  struct View {
    Level *level;
    Camera *camera;
    const ViewParams *params;
  };
  SubLevelPasses(const View &incoming, const View &outgoing);

  // Pass 0 to 13 of the level's element engine through the camera, over
  // (0, 0, width, height), or pass 14, the darkening outside its edges;
  // other numbers draw nothing.
  static void drawPass(Level *level, int pass, Camera *camera, int width, int height,
                       const ViewParams &params);

  void setVisibility(Side side, double visibility) override;
  void drawPass(Side side, int pass) override;
  void drawOutsideEdges(Side side, bool repeat, double fade) override;

private:
  View m_views[2];
  int m_width, m_height;
};
