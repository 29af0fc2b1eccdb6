/*
 * Keeps a fixed number of motes drifting about the screen centre and draws them over the water.
 * The motes live in one vector, while the active and free lists hold pointers into it. Each update
 * relaunches the free motes, steps the active ones and then stores the centre. Positions are
 * relative to that stored centre, so draw shows the state of the last update.
 */
#include "entity/water/DriftLayer.h"

#include <algorithm>
#include <cmath>

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "core/Options.h"
#include "data/RandomNumbers.h"
#include "entity/water/SpawnWindow.h"
#include "entity/water/WaterArea.h"
#include "shell/Manager.h"
#include "shell/Timer.h"

namespace {

float clampUnit(double v) { return (float)(v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v)); }

// Moves a value by one span at most: for 0 to 100, 105 becomes 5, but 250 becomes 150 and needs
// another call.
void wrapOnce(double &v, double from, double to) {
  const double span = to - from;
  if (v < from)
    v += span;
  else if (v > to)
    v -= span;
}

} // namespace

// Position and velocity are left alone because the relaunch in update sets both right after.
void DriftParticle::reset() {
  parallaxX = parallaxY = 1.0;
  alphaScale = 1.0f;
  alpha = 1.0f;
  size = 1.0f;
  age = 0.0f;
  life = 0.0f;
  dead = false;
}

DriftLayer::DriftLayer(PlayServices *window, WaterArea *area, double density, double parallaxX,
                       double parallaxY, float alpha, float sizeFactor, double surfaceOffset,
                       double fadeDepth)
    : m_window(window), m_area(area), m_parallaxX(parallaxX), m_parallaxY(parallaxY),
      m_alpha(alpha), m_sizeFactor(sizeFactor), m_surfaceOffset(surfaceOffset),
      m_fadeDepth(fadeDepth) {
  const Point2D tl = area->getTopLeft(), br = area->getBottomRight();
  // The region is the smaller of the area and what the window shows, so a vast area does not ask
  // for more motes than a screenful.
  m_regionWidth = std::min(br.x - tl.x, area->getWindowWidth());
  m_regionHeight = std::min(br.y - tl.y, area->getVisibleHeight());
  double count = 0.0;
  if (density > 0.0)
    count = std::ceil((m_regionWidth / density) * (m_regionHeight / density));
  // A region of 800 by 600 at density 50 gives 16 * 12 = 192 motes; with the detail flag off it is
  // 64, each half as large again. Without an options instance the full count stands.
  const Options *options = Options::peekInstance();
  if (options && !options->getDetailFlag1()) {
    count = std::ceil(count / 3.0);
    m_sizeFactor *= 1.5f;
  }
  // A bounded area keeps the count finite; a negative region has none.
  const int motes = std::isfinite(count) && count > 0.0 ? (int)std::min(count, 1e6) : 0;
  // Sized once and never again: growing the vector would leave the pointers in both lists
  // dangling.
  m_motes.resize((size_t)motes);
  for (DriftParticle &mote : m_motes) {
    mote.window = window;
    mote.layer = this;
    m_free.push_back(&mote);
  }
  m_active.reserve(m_motes.size());
  m_picture = ImageMaps::getInstance()->getNamedCell("particle1");
}

void DriftLayer::update(const Point2D &centre, double lineY, bool initial) {
  update(centre, lineY, initial, g_stepTime);
}

void DriftLayer::update(const Point2D &centre, double lineY, bool initial, double dt) {
  // Before the first update there is no earlier centre to slide against:
  // the fresh motes would start a whole level's distance off their region.
  const Point2D delta = m_hasCentre ? Point2D(centre.x - m_lastCentre.x, centre.y - m_lastCentre.y)
                                    : Point2D();
  double x1, x2, y1, y2;
  spawnWindowAbout(*m_area, centre, x1, x2, y1, y2);
  const double surface = lineY + m_surfaceOffset - centre.y;

  // Empties the free list each time, so the number of motes holds steady. One that dies further
  // down waits for the next update.
  while (!m_free.empty()) {
    DriftParticle *mote = m_free.back();
    m_free.pop_back();
    mote->reset();
    mote->alphaScale = randomRangeF(0.7f, 1.0f);
    mote->life = randomRangeF(4.0f, 8.0f);
    // Spreads the first motes over their lives; otherwise they would all fade in together.
    if (initial)
      mote->age = randomRangeF(0.0f, mote->life);
    mote->velocity.setFromAngle(randomRange(10.0, 40.0), randomRange(0.0, 360.0));
    mote->position.set(randomRange(x1, x2), randomRange(y1, y2));
    mote->size = randomRangeF(10.0f, 15.0f) * Manager::getUiScale();
    // One factor drives both parallax and size, so slower motes are also smaller: 0.5 halves the
    // parallax and scales the size by 0.71.
    const double u = randomRange(0.5, 1.0);
    mote->parallaxX = u * m_parallaxX;
    mote->parallaxY = u * m_parallaxY;
    mote->size *= (float)std::sqrt(u);
    m_active.push_back(mote);
  }

  // Compacts the list in place, which keeps it oldest first.
  size_t kept = 0;
  for (size_t i = 0; i < m_active.size(); ++i) {
    DriftParticle &mote = *m_active[i];
    mote.age += (float)dt;
    if (mote.age > mote.life) {
      mote.dead = true;
      m_free.push_back(&mote);
      continue;
    }
    mote.velocity.x += randomRange(-30.0, 30.0) * dt;
    mote.velocity.y += randomRange(-30.0, 30.0) * dt;
    // With parallax 1 a mote keeps its place in the level as the centre moves. With 0.5, a move of
    // 10 shifts it by -5 against the centre, so it seems farther away.
    mote.position.x += dt * mote.velocity.x * mote.parallaxX - mote.parallaxX * delta.x;
    mote.position.y += dt * mote.velocity.y * mote.parallaxY - mote.parallaxY * delta.y;
    wrapOnce(mote.position.x, x1, x2);
    wrapOnce(mote.position.y, y1, y2);
    float a = 1.0f;
    // One second of fading at each end of the life: life 5 and age 4.6 give 0.4. Lives start at 4
    // s, so the two ramps do not meet.
    if (mote.age < 1.0f)
      a = mote.age;
    else if (mote.age >= mote.life - 1.0f)
      a = clampUnit(mote.life - mote.age);
    // Fades in with depth: surface 120, fade depth 100 and y 170 give 0.5. A fade depth of 0 or
    // less makes the motes clear and avoids the division.
    mote.alpha = m_fadeDepth > 0.0
                     ? clampUnit((mote.position.y - surface) / m_fadeDepth) * a * mote.alphaScale
                     : 0.0f;
    m_active[kept++] = &mote;
  }
  m_active.resize(kept);
  m_lastCentre = centre;
  m_hasCentre = true;
}

void DriftLayer::draw(const Matrix &view, float visibility) const {
  if (!m_picture || !m_picture->map)
    return;
  ImageMap *map = m_picture->map;
  m_picture->select();
  const double width = map->getWidth();
  if (width <= 0.0)
    return;
  Matrix m = view;
  m.translateByPoint(m_lastCentre);
  const double scale = m.getScale();
  double screenW = Options::getDesignWidth(), screenH = Options::getDesignHeight();
  if (const Options *options = Options::peekInstance()) {
    if (options->getActiveWidth() > 0 && options->getActiveHeight() > 0) {
      screenW = options->getActiveWidth();
      screenH = options->getActiveHeight();
    }
  }
  for (const DriftParticle *mote : m_active) {
    const Point2D p = m.transformPoint(mote->position);
    // Clear motes and those off the screen are skipped.
    const double reach = scale * mote->size * m_sizeFactor;
    // The negated comparison also drops an alpha that is not a number.
    if (!(mote->alpha > 0.0f) || p.x < -reach || p.y < -reach || p.x > screenW + reach ||
        p.y > screenH + reach)
      continue;
    map->resetColour();
    map->drawCentred((float)p.x, (float)p.y, 0.0f,
                     (float)(scale * mote->size * m_sizeFactor / width),
                     visibility * m_alpha * mote->alpha);
  }
}
