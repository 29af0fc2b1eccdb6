/*
 * Keeps named arrows in a map and shapes each one as a band of corner pairs along its path. An
 * update advances the pulse and fade and rebuilds the band, while a draw only copies the finished
 * band into a vertex list, so a new arrow shows nothing until it has been updated. Removing an
 * arrow just starts its fade-out; the update pass deletes it and its map entry once it reaches
 * GONE.
 */
#include "play/TutorialArrow.h"

#include <algorithm>
#include <cmath>

#include "KGraphicSDL.h"
#include "KEngine.h"
#include "KVertexList.h"
#include "animation/Path.h"
#include "atlas/ImageMap.h"
#include "entity/water/WaterTileImages.h"
#include "graphics/ViewTransform.h"
#include "shell/Timer.h"
#include "world/ElementPath.h"

namespace {

double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// Pulse speed in path share a second, and its turning points.
const double PULSE_RATE = 0.25;
const double PULSE_LOW = 0.9;
const double PULSE_HIGH = 0.98;
// Fade speed a second: a quarter of a second in or out.
const double FADE_RATE = 4.0;
const float BAND_ALPHA = 0.5f;

} // namespace

TutorialArrow::TutorialArrow(const boost::shared_ptr<ElementPath> &path) : m_path(path) {}

TutorialArrow::~TutorialArrow() { delete m_vertexList; }

void TutorialArrow::update() {
  const double dt = g_stepTime;
  if (m_shrinking) {
    m_pulse -= PULSE_RATE * dt;
    // The direction turns only after a limit has been passed, so the pulse may overshoot it by up
    // to one step.
    if (m_pulse < PULSE_LOW)
      m_shrinking = false;
  } else {
    m_pulse += PULSE_RATE * dt;
    if (m_pulse > PULSE_HIGH)
      m_shrinking = true;
  }
  m_widthFactor = m_pulse;

  switch (m_state) {
  case SHOWN:
    m_fade = 1.0;
    break;
  case APPEARING:
    m_fade += FADE_RATE * dt;
    if (m_fade > 1.0) {
      m_state = SHOWN;
      m_fade = 1.0;
    }
    break;
  case DISAPPEARING:
    m_fade -= FADE_RATE * dt;
    // The test is strict: a fade that lands exactly on 0 becomes GONE on the following update.
    if (m_fade < 0.0) {
      m_state = GONE;
      m_fade = 0.0;
    }
    break;
  default:
    m_fade = 0.0;
    break;
  }
  buildBand();
}

void TutorialArrow::buildBand() {
  const PGUI::Path *curve = m_path ? m_path->getPath() : nullptr;
  if (!curve)
    return;
  m_band.resize((size_t)m_segments * 2);
  // With 100 segments and a head share of 0.25, the head has 25 segments.
  const int headSegments = (int)std::floor(m_segments * m_headFraction);
  const float alpha = (float)m_fade * BAND_ALPHA;
  for (int i = 0; i < m_segments; ++i) {
    const double t = i * m_step;
    // Scaling the curve position by the pulse moves the tip: at 0.9 the band ends at position 0.9
    // of the curve, while the tail stays near the start.
    const Point2D p0 = curve->getPointAt(t * m_pulse);
    const Point2D p1 = curve->getPointAt((t + m_step) * m_pulse);
    Point2D n(p1.x - p0.x, p1.y - p0.y);
    n.normalize();
    n.rotate(90.0);
    double w;
    if (t > 1.0 - m_headFraction) {
      // The width jumps out from the neck and then falls to a point: segment 76 gives 23/25 of
      // 100, or 92, and segment 99 gives 0.
      const double share = headSegments > 0 ? (double)(m_segments - 1 - i) / headSegments : 0.0;
      w = clamp01(share) * m_headWidth;
    } else {
      // Runs from 60 at the tail to 40 where the head begins.
      w = m_neckWidth +
          (m_tailWidth - m_neckWidth) * (1.0 - clamp01(t / (1.0 - m_headFraction)));
    }
    w *= m_widthFactor;
    const float v = (float)(2.0 * i / m_segments);
    Vertex &left = m_band[(size_t)2 * i];
    Vertex &right = m_band[(size_t)2 * i + 1];
    // Both corners sit at the far end of the segment, half the width to either side of the curve.
    left.x = p1.x + n.x * w / 2.0;
    left.y = p1.y + n.y * w / 2.0;
    right.x = p1.x - n.x * w / 2.0;
    right.y = p1.y - n.y * w / 2.0;
    for (Vertex *corner : {&left, &right}) {
      corner->r = 1.0f;
      corner->g = 0.0f;
      corner->b = 0.0f;
      corner->a = alpha;
      corner->v = v;
    }
    left.u = 0.0f;
    right.u = 1.0f;
  }
}

void TutorialArrow::draw(const ViewTransform &view) {
  if (m_band.size() < 3)
    return;
  ImageMap *white = WaterTileImages::getInstance()->getWhitePicture();
  KGraphicSDL *picture = white ? white->getGraphic() : nullptr;
  if (!picture)
    return;
  // Created on first use; if that yields null, the next draw tries again.
  if (!m_vertexList)
    m_vertexList = createKVertexList();
  if (!m_vertexList)
    return;
  // The v coordinate climbs to 1.98 along the band, past the end of one picture, so the picture
  // has to repeat.
  white->setWrapRepeat();
  m_vertexList->resize((int)m_band.size());
  for (size_t i = 0; i < m_band.size(); ++i) {
    const Vertex &c = m_band[i];
    m_vertexList->setPosition((int)i, (float)c.x, (float)c.y);
    // A view fading out in a sub-level change takes its arrows with it.
    m_vertexList->setColor((int)i, c.r, c.g, c.b, c.a * view.getVisibility());
    m_vertexList->setTexCoord((int)i, picture, c.u, c.v);
  }
  const Matrix m = view.getMatrix();
  picture->drawVertexList(m_vertexList, (float)m.a, (float)m.b, (float)m.tx, (float)m.c,
                          (float)m.d, (float)m.ty);
}

bool createTutorialArrow(TutorialArrowMap &arrows, const std::string &name,
                         const boost::shared_ptr<ElementPath> &path) {
  // An arrow with nothing to follow would never show; the old one stays.
  if (!path || !path->getPath())
    return false;
  TutorialArrow *arrow = new TutorialArrow(path);
  arrow->startAppearing();
  // A new name gets a null slot here, and deleting null does nothing. The slot is a reference, so
  // the assignment below updates the map itself.
  TutorialArrow *&slot = arrows[name];
  delete slot;
  slot = arrow;
  return true;
}

void addTutorialArrowPoint(TutorialArrowMap &arrows, const std::string &name, const Point2D &point) {
  auto found = arrows.find(name);
  if (found != arrows.end() && found->second)
    found->second->addPoint(point);
}

void removeTutorialArrow(TutorialArrowMap &arrows, const std::string &name) {
  auto found = arrows.find(name);
  if (found != arrows.end() && found->second)
    found->second->startDisappearing();
}

void updateTutorialArrows(TutorialArrowMap &arrows) {
  for (auto it = arrows.begin(); it != arrows.end();) {
    TutorialArrow *arrow = it->second;
    if (arrow)
      arrow->update();
    if (!arrow || arrow->getState() == TutorialArrow::GONE) {
      delete arrow;
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns. Null
      // entries are dropped here as well.
      it = arrows.erase(it);
    } else {
      ++it;
    }
  }
}

void drawTutorialArrows(const TutorialArrowMap &arrows, const ViewTransform &view) {
  for (const auto &entry : arrows)
    if (entry.second)
      entry.second->draw(view);
}

void clearTutorialArrows(TutorialArrowMap &arrows) {
  for (auto &entry : arrows)
    delete entry.second;
  arrows.clear();
}
