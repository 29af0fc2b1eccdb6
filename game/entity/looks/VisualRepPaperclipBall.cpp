#include "entity/looks/VisualRepPaperclipBall.h"

#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/MipSet.h"
#include "data/RandomNumbers.h"
#include "data/Utilities.h"
#include "entity/ElementEntity.h"
#include "entity/EntitySizeFormulas.h"
#include "entity/looks/PaperclipColours.h"
#include "entity/looks/SinglePaperclipBase.h"
#include "entity/looks/SinglePaperclipDynamic.h"
#include "maths/Geometry.h"
#include "shell/Timer.h"

#include <algorithm>
#include <cmath>

double VisualRepPaperclipBall::s_startingFactor = 1.0;

namespace {

struct Placement {
  double x, y, angle, scale;
};

// The ball's body, in drawing order.
const Placement kBasePaperclips[] = {
    {-25, -25, 135, 0.7},      {-13.4, 3.4, -155, 0.7}, {2, -9.2, -108, 0.7},
    {0.2, 32.6, 0, 0.7},       {21.4, 3.2, 57, 0.7},    {18.6, -29.4, 29, 0.7},
    {-31, 0, -82, 0.686207},   {16.8, 2.8, -156, 0.7},  {-0.6, -34.6, -4, 0.7},
    {19.4, 3.6, -35, 0.7},     {21.4, 27.8, 141, 0.7},  {-18.4, 16, 23, 0.7},
    {17.2, -1.8, 187, 0.7},    {-30.6, 0.4, -103, 0.7}, {-0.4, -18.6, 119, 0.7},
    {-7.2, 16.2, 281, 0.7},    {9, -19.6, -193, 0.7},   {14.8, 14.6, -275, 0.7},
    {-16.2, 30, 206, 0.7},     {29.4, -14.8, -118, 0.7}, {-19.2, -9.8, -25, 0.7},
    {-5.4, -24.2, 8, 0.7},
};

// The starting crowd; every one is 350 long before the starting factor.
const Placement kStartingPaperclips[] = {
    {-16.8, -26, -40, 350}, {-6, 28, 19, 350},     {25.2, 8, 88, 350},    {-15.6, 20.4, 54, 350},
    {20, -2.4, 37, 350},    {3.6, -29.6, 13, 350}, {-5.6, -16, -94, 350}, {-16.8, 0.8, -17, 350},
    {-12.8, -10.4, 28, 350}, {13.2, -12, -15, 350}, {6.8, -15.2, 126, 350}, {9.2, 16, 20, 350},
    {8.4, 26.4, 146, 350},  {-28.4, 0.8, 96, 350}, {23.2, -18.8, 42, 350}, {-16, -3.6, 184, 350},
    {1.6, 16.8, 61, 350},   {30.4, 0, 94, 350},    {-2.4, 25.2, 162, 350},
};

double clampValue(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

double length(const Point2D &p) { return std::sqrt(p.x * p.x + p.y * p.y); }

} // namespace

VisualRepPaperclipBall::VisualRepPaperclipBall() { VisualRepPaperclipBall::initialise(); }

VisualRepPaperclipBall::~VisualRepPaperclipBall() { clearLists(); }

void VisualRepPaperclipBall::clearLists() {
  for (SinglePaperclipBase *p : m_base)
    delete p;
  for (SinglePaperclipDynamic *p : m_dynamic)
    delete p;
  for (ShedColour *s : m_shed)
    delete s;
  m_base.clear();
  m_dynamic.clear();
  m_shed.clear();
}

void VisualRepPaperclipBall::initialise() {
  VisualRep::initialise();
  m_highlightBase = -1;
  m_highlightDynamic = -1;
  m_width = 100.0;
  m_height = 100.0;
  m_ballScale = 1.0;
  ImageMaps *maps = ImageMaps::getInstance();
  m_ballPicture = maps->getMipSet("paperclip_ball_ball");
  m_eyeballPicture = maps->getMipSet("paperclip_ball_eyeball");
  m_pupilPicture = maps->getMipSet("paperclip_ball_pupil");
  m_blinkQuarterPicture = maps->getMipSet("paperclip_ball_blink_quarter");
  m_blinkFullPicture = maps->getMipSet("paperclip_ball_blink_full");
  m_oneEye = false;
  m_threeEyes = false;
  m_blinking = false;
  m_nextBlink = randomRange(0.5, 3.0);
  m_blinkTimer = 0.0;
  m_blinkDuration = 0.2;
  m_overrideOn = false;
  // Appended, not replaced: the constructor and clone start from empty lists.
  for (const Placement &p : kBasePaperclips)
    addBasePaperclip(p.x, p.y, p.angle, p.scale);
  m_averageValid = false;
}

void VisualRepPaperclipBall::markImagesUsed() {
  for (MipSet *set : {m_ballPicture, m_eyeballPicture, m_pupilPicture, m_blinkQuarterPicture,
                      m_blinkFullPicture})
    if (set)
      set->markNeeded();
  // The paperclips' own pictures are drawn by the ball too.
  if (MipSet *clip = ImageMaps::getInstance()->getMipSet("paperclip"))
    clip->markNeeded();
}

void VisualRepPaperclipBall::setScale(double scale) {
  if (scale == m_ballScale)
    return;
  m_ballScale = scale;
  for (SinglePaperclipBase *p : m_base)
    p->updateLevel(scale);
}

int VisualRepPaperclipBall::getLeft() const { return -roundToInt(m_width / 2.0); }
int VisualRepPaperclipBall::getRight() const { return roundToInt(m_width / 2.0); }
int VisualRepPaperclipBall::getTop() const { return -roundToInt(m_height / 2.0); }
int VisualRepPaperclipBall::getBottom() const { return roundToInt(m_height / 2.0); }

VisualRep *VisualRepPaperclipBall::clone() const {
  VisualRepPaperclipBall *copy = new VisualRepPaperclipBall();
  copy->copyBaseFields(*this);
  copy->m_oneEye = m_oneEye;
  copy->m_threeEyes = m_threeEyes;
  copy->m_overrideOn = m_overrideOn;
  copy->m_overrideColour = m_overrideColour;
  copy->m_shownColour = m_shownColour;
  return copy;
}

void VisualRepPaperclipBall::addBasePaperclip(double x, double y, double angle, double scale) {
  SinglePaperclipBase *p = new SinglePaperclipBase();
  p->setPlacement(Point2D(x, y), angle, scale);
  m_base.push_back(p);
}

void VisualRepPaperclipBall::addDynamicPaperclip(double x, double y, double angle, double scale) {
  SinglePaperclipDynamic *p = new SinglePaperclipDynamic();
  p->setPlacement(Point2D(x, y), angle, scale * s_startingFactor);
  m_dynamic.push_back(p);
}

double VisualRepPaperclipBall::unitArea() const {
  return areaFromDiameter(0.7 * m_width * m_ballScale, paperclip::kAspect, paperclip::kCoverage);
}

void VisualRepPaperclipBall::pullInside(Point2D &p, const Point2D &centre, double h,
                                        const Point2D &d) const {
  if (!(m_ballScale > 0.0))
    return;
  const Point2D q(centre.x + m_ballScale * p.x, centre.y + m_ballScale * p.y);
  double over = -1e300;
  for (int sign = -1; sign <= 1; sign += 2) {
    const Point2D end(q.x + sign * d.x - centre.x, q.y + sign * d.y - centre.y);
    over = std::max(over, length(end) + h - m_width * 0.5 * m_ballScale);
  }
  if (over > 0.0)
    p.setLength(length(p) - over / m_ballScale);
}

void VisualRepPaperclipBall::addPaperclipsForMeal(ElementEntity &eater, ElementEntity &prey,
                                                  double factor, bool &skip) {
  skip = false;
  if (prey.isEatenByMuchBigger()) {
    skip = true;
    return;
  }
  const double unit = unitArea();
  // A ball of no size has no paperclip to measure a meal by.
  if (!(unit > 0.0))
    return;
  const double g = prey.getGrowthValue() * factor * factor;
  const double r = g / unit;
  const double a = std::min(r, 2.0) + 0.7 * clampValue(r - 2.0, 0.0, 3.0) +
                   0.4 * clampValue(r - 5.0, 0.0, 4.0) + 0.2 * std::max(r - 9.0, 0.0);
  const double total = a * unit;
  // The nearest whole count, halves down, at least one: 1.5 units make
  // one paperclip, 4.9 make five and 6.9 seven.
  int n = 1;
  double each = total;
  if (a >= 1.0) {
    n = std::max(1, static_cast<int>(std::ceil(a - 0.5)));
    each = total / n;
  }
  const double t = ElementEntity::calcDiameterFromAreaRatio(each, paperclip::kAspect,
                                                            paperclip::kCoverage);
  const double h = t * paperclip::kCoverage * 0.5;
  const double l = t * 0.5 - h;
  const Point2D v = prey.getMouthEntry();
  const double c = atan2Degrees(-v.y, v.x);
  const int firstColourCount = roundToInt(n * 0.75);
  const Colour first = prey.getTintedBodyColour();
  const Colour second = prey.hasSecondColour() ? prey.getSecondColourAlt() : first;
  for (int i = 0; i < n; ++i) {
    const double a1 = randomAngleAround(c, 45.0);
    const double r1 = randomRange(0.0, m_width * 0.5);
    const double a2 = randomRange(0.0, 360.0);
    Point2D p, d;
    p.setFromAngle(r1, a1);
    d.setFromAngle(l, a2);
    pullInside(p, eater.getPosition(), h, d);
    SinglePaperclipDynamic *clip = new SinglePaperclipDynamic();
    clip->setPlacement(p, -a2, t);
    clip->setColourValue(i < firstColourCount ? first : second);
    clip->startGrow();
    insertDynamic(clip);
    removeGone();
    trimExcess();
  }
}

void VisualRepPaperclipBall::createStartingPaperclips(double size) {
  s_startingFactor = size / 500.0;
  for (const Placement &p : kStartingPaperclips)
    addDynamicPaperclip(p.x, p.y, p.angle, p.scale);
  for (SinglePaperclipDynamic *p : m_dynamic)
    p->setRandomColour();
}

void VisualRepPaperclipBall::setBaseColour(bool on, bool alsoDynamic, const Colour &colour) {
  m_overrideOn = on;
  m_overrideColour = colour;
  if (!on)
    return;
  for (SinglePaperclipBase *p : m_base)
    p->setColourValue(colour);
  if (alsoDynamic)
    for (SinglePaperclipDynamic *p : m_dynamic)
      p->setColourValue(colour);
}

void VisualRepPaperclipBall::copyDynamicFrom(const VisualRepPaperclipBall &other, double factor) {
  for (const SinglePaperclipDynamic *p : other.m_dynamic)
    m_dynamic.push_back(p->copyScaled(factor));
}

void VisualRepPaperclipBall::copyBaseFrom(const VisualRepPaperclipBall &other) {
  const size_t n = std::min(m_base.size(), other.m_base.size());
  for (size_t i = 0; i < n; ++i)
    m_base[i]->copyColoursFrom(*other.m_base[i]);
  m_shownColour = other.m_shownColour;
}

void VisualRepPaperclipBall::takeChunksFrom(VisualRepPaperclipBall &other, double factor) {
  for (ShedColour *s : other.m_shed) {
    s->amount *= factor * factor;
    m_shed.push_back(s);
  }
  other.m_shed.clear();
}

void VisualRepPaperclipBall::randomizeBaseColours() {
  for (SinglePaperclipBase *p : m_base)
    p->setRandomColour();
}

void VisualRepPaperclipBall::computeAverageColour() {
  if (m_averageValid)
    return;
  float sum = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
  for (const SinglePaperclipDynamic *p : m_dynamic) {
    const float q = static_cast<float>(p->getCurrentScale() * p->getCurrentScale());
    sum += q;
    r += q * p->getColour().r;
    g += q * p->getColour().g;
    b += q * p->getColour().b;
  }
  m_averageColour = Colour((1e-4f + r) / (1e-4f + sum), (1e-4f + g) / (1e-4f + sum),
                           (1e-4f + b) / (1e-4f + sum), 1.0f);
  m_averageValid = true;
}

void VisualRepPaperclipBall::getAverageColour(float &r, float &g, float &b, float &a) {
  computeAverageColour();
  r = m_averageColour.r;
  g = m_averageColour.g;
  b = m_averageColour.b;
  a = 1.0f;
}

void VisualRepPaperclipBall::collectColours(std::vector<Colour> &colours) {
  if (m_dynamic.size() > 4) {
    int taken = 0;
    for (auto it = m_dynamic.rbegin(); it != m_dynamic.rend() && taken < 40; ++it, ++taken)
      colours.push_back((*it)->getColour());
    return;
  }
  computeAverageColour();
  for (int i = 0; i < 5; ++i)
    colours.push_back(m_averageColour);
}

void VisualRepPaperclipBall::insertDynamic(SinglePaperclipDynamic *paperclip) {
  const int n = static_cast<int>(m_dynamic.size());
  const int first = randomIntRange(0, n + 1);
  const int second = randomIntRange(0, n + 1);
  const int k = std::max(first, second);
  if (k >= n)
    m_dynamic.push_back(paperclip);
  else
    m_dynamic.insert(m_dynamic.begin() + k, paperclip);
}

void VisualRepPaperclipBall::removeGone() {
  auto kept = std::remove_if(m_dynamic.begin(), m_dynamic.end(), [](SinglePaperclipDynamic *p) {
    if (!p->isGone())
      return false;
    delete p;
    return true;
  });
  m_dynamic.erase(kept, m_dynamic.end());
}

int VisualRepPaperclipBall::countSettled() const {
  int count = 0;
  for (const SinglePaperclipDynamic *p : m_dynamic)
    if (p->isSettled())
      ++count;
  return count;
}

void VisualRepPaperclipBall::trimExcess() {
  int settled = countSettled();
  for (int i = 0; i < 5 && settled > kMaxSettled; ++i)
    if (shedOne())
      --settled;
}

bool VisualRepPaperclipBall::shedOne() {
  double maxScale = 0.0, maxTime = 0.0;
  int grid2[2][2] = {{0, 0}, {0, 0}};
  int grid3[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  struct Cells {
    int x2, y2, x3, y3;
  };
  std::vector<Cells> cells(m_dynamic.size());
  auto cellOf = [](double u, double third, int top) {
    return static_cast<int>(clampValue(std::trunc(u / third), 0.0, top));
  };
  bool any = false;
  for (size_t j = 0; j < m_dynamic.size(); ++j) {
    const SinglePaperclipDynamic *p = m_dynamic[j];
    if (!p->isSettled())
      continue;
    any = true;
    maxScale = std::max(maxScale, p->getScale());
    maxTime = std::max(maxTime, p->stateTime());
    const double u = p->getPosition().x / m_width + 0.5;
    const double w = p->getPosition().y / m_width + 0.5;
    Cells &c = cells[j];
    c.x2 = cellOf(u, 0.5, 1);
    c.y2 = cellOf(w, 0.5, 1);
    c.x3 = cellOf(u, 0.3333333333333333, 2);
    c.y3 = cellOf(w, 0.3333333333333333, 2);
    ++grid2[c.x2][c.y2];
    ++grid3[c.x3][c.y3];
  }
  if (!any)
    return false;
  int max2 = 0, max3 = 0;
  for (auto &row : grid2)
    for (int v : row)
      max2 = std::max(max2, v);
  for (auto &row : grid3)
    for (int v : row)
      max3 = std::max(max3, v);
  // A ratio whose largest value is 0 adds nothing rather than 0 / 0.
  auto ratio = [](double v, double max) { return max > 0.0 ? v / max : 0.0; };
  const double n = static_cast<double>(m_dynamic.size());
  const double full = m_ballScale * m_width * 0.7;
  double best = -100000.0;
  int winner = -1;
  for (size_t j = 0; j < m_dynamic.size(); ++j) {
    const SinglePaperclipDynamic *p = m_dynamic[j];
    if (!p->isSettled())
      continue;
    const Cells &c = cells[j];
    const double size = full > 0.0 ? p->getScale() / full : 0.0;
    const double score = ratio(grid3[c.x3][c.y3], max3) * 0.5 +
                         ratio(grid2[c.x2][c.y2], max2) * 0.5 +
                         (1.0 - ratio(p->getScale(), maxScale)) + ratio(p->stateTime(), maxTime) +
                         (1.0 - j / n) - size * size;
    if (score > best) {
      best = score;
      winner = static_cast<int>(j);
    }
  }
  if (winner < 0)
    return false;
  SinglePaperclipDynamic *shed = m_dynamic[winner];
  shed->startFadeOut();
  absorbShed(shed->getScale(), shed->getColour());
  return true;
}

void VisualRepPaperclipBall::absorbShed(double length, const Colour &colour) {
  const double a = areaFromDiameter(length, paperclip::kAspect, paperclip::kCoverage);
  ShedColour *match = nullptr;
  for (ShedColour *s : m_shed)
    if (std::fabs(s->colour.r - colour.r) + std::fabs(s->colour.g - colour.g) +
            std::fabs(s->colour.b - colour.b) <
        0.3f) {
      match = s;
      break;
    }
  if (match) {
    match->amount += a;
  } else {
    ShedColour *s = new ShedColour();
    s->colour = colour;
    s->amount = a;
    m_shed.push_back(s);
  }
  const double chunk = 4.0 * unitArea();
  // A ball of no size would recolour without end.
  if (!(chunk > 0.0))
    return;
  for (ShedColour *s : m_shed) {
    while (s->amount > chunk) {
      s->amount -= chunk;
      SinglePaperclipBase *oldest = nullptr;
      double oldestTime = -1.0;
      for (SinglePaperclipBase *p : m_base)
        if (p->getFadeTime() > oldestTime) {
          oldestTime = p->getFadeTime();
          oldest = p;
        }
      if (oldest)
        oldest->fadeToColour(s->colour);
    }
  }
}
