/*
 * Gives a player's arrows their targets and picks the point its eyes look at. After setPlayer has
 * stored the player and its rim, update runs once per frame: it moves the timers on, searches when
 * due, updates the arrows, then sets the look point. The search only writes each arrow's wanted
 * target; the arrow itself handles the change from the shown one. Every loop but those that
 * create, delete or switch arrows covers just the arrows in use.
 */
#include "play/HelperArrows.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/Options.h"
#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "entity/control/EntityController.h"
#include "maths/Geometry.h"
#include "play/GameWindow.h"
#include "play/HelperArrow.h"
#include "shell/Timer.h"
#include "world/ElementEngine.h"
#include "entity/EntitySearches.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefConPoly.h"
#include "world/shapes/ShapeDefs.h"

namespace {

const double SEARCH_INTERVAL = 0.1;
const double RANGE_ONE_ARROW = 430.0;
const double RANGE_MORE_ARROWS = 1000.0;
// The diagonal of 1920 x 1080.
const double DESIGN_DIAGONAL = 2203.0;

// Level y grows downwards, so y is negated to make angles run counter-clockwise: (0, -1) gives 90.
double angleOf(const Point2D &p) { return wrapAngle360(atan2Degrees(-p.y, p.x)); }

} // namespace

HelperArrows::HelperArrows(GameWindow *owner) : m_owner(owner) {
  for (HelperArrow *&arrow : m_arrows)
    arrow = new HelperArrow(this);
  // All four arrows count as in use at this point, so each one is reset.
  reset();
}

HelperArrows::~HelperArrows() {
  m_player.reset();
  for (HelperArrow *arrow : m_arrows)
    delete arrow;
}

HelperArrow *HelperArrows::getArrow(int index) const {
  return index >= 0 && index < MAX_ARROWS ? m_arrows[index] : nullptr;
}

Level *HelperArrows::getLevel() const { return m_owner ? m_owner->getCurrentLevel() : nullptr; }

void HelperArrows::setFourArrows(bool four) {
  const int wanted = four ? MAX_ARROWS : 1;
  // Without this return, a repeated call with the same setting would restart the fades of the
  // extra arrows.
  if (wanted == m_arrowsInUse)
    return;
  m_arrowsInUse = wanted;
  for (int i = 1; i < MAX_ARROWS; ++i)
    m_arrows[i]->reset();
}

void HelperArrows::setPlayer(const boost::shared_ptr<ElementEntity> &player) {
  // Must come before the assignment below, since reset releases the player.
  reset();
  m_player = player;
  m_outline.clear();
  if (player) {
    const boost::shared_ptr<ShapeDefs> &shapes = player->getHelperArrowShapes();
    const ShapeDef *first = shapes && !shapes->getShapes().empty()
                                ? shapes->getShapes().front().get()
                                : nullptr;
    // A circle, or no shape at all, leaves no rim to put arrows on.
    if (first && first->getShapeType() == ShapeDef::TYPE_POLY) {
      // The type check above is what permits this cast.
      const ShapeDefConPoly &poly = static_cast<const ShapeDefConPoly &>(*first);
      for (int i = 0; i < poly.getPointCount(); ++i)
        m_outline.push_back(poly.getPoint(i));
      // Sorted from 0 to 360 degrees; points with equal angles keep their polygon order.
      std::stable_sort(m_outline.begin(), m_outline.end(),
                       [](const Point2D &p, const Point2D &q) { return angleOf(p) < angleOf(q); });
    }
  }
  for (int i = 1; i < m_arrowsInUse; ++i)
    m_arrows[i]->reset();
}

void HelperArrows::reset() {
  m_player.reset();
  m_timeSinceLook = 0.0;
  // Far above SEARCH_INTERVAL, so the next update with a controlled player searches at once.
  m_timeSinceSearch = 1000.0;
  m_lookInterval = 1.0;
  for (int i = 0; i < m_arrowsInUse; ++i)
    m_arrows[i]->reset();
}

bool HelperArrows::isDead(const ElementEntity &entity) {
  return entity.isRemoved() || entity.hasLeftPlay();
}

// Half of the diagonal's relative excess is added to 1: 2560 x 1440 has a diagonal of about 2937,
// a third more than the design's, which gives about 1.17.
double HelperArrows::screenScale() {
  const Options *options = Options::getInstance();
  const double w = options->getWidth(), h = options->getHeight();
  double f = (std::sqrt(w * w + h * h) - DESIGN_DIAGONAL) / DESIGN_DIAGONAL * 0.5 + 1.0;
  return std::min(1.5, std::max(1.0, f));
}

void HelperArrows::update() {
  const double dt = g_stepTime;
  m_timeSinceLook += dt;
  m_timeSinceSearch += dt;
  if (m_player && m_player->getController(0)) {
    // Stays true only if every arrow in use has a target and all of them are dead. An arrow
    // without a target makes it false, so empty arrows don't force a search in every frame.
    bool allGone = true;
    for (int i = 0; i < m_arrowsInUse && allGone; ++i) {
      const boost::shared_ptr<ElementEntity> &wanted = m_arrows[i]->getWantedTarget();
      allGone = wanted && isDead(*wanted);
    }
    if (m_timeSinceSearch > SEARCH_INTERVAL || allGone)
      search();
  }
  for (int i = 0; i < m_arrowsInUse; ++i)
    m_arrows[i]->update();
  if (m_player)
    updateLookPoint();
}

// Needs a player with a controller, which update checks. Without an engine the timer is not
// cleared, so the next frame tries again.
void HelperArrows::search() {
  Level *level = getLevel();
  ElementEngine *engine = level ? level->getElementEngine() : nullptr;
  if (!engine)
    return;
  std::vector<EntitySearches::NearbyCandidate> candidates(
      (size_t)m_arrowsInUse,
      EntitySearches::NearbyCandidate{boost::shared_ptr<ElementEntity>(), DBL_MAX});
  // Reach counts from the player's rim: with radius 50, one arrow looks 480 units from the centre
  // and four look 1050.
  const double range =
      (m_arrowsInUse == 1 ? RANGE_ONE_ARROW : RANGE_MORE_ARROWS) + m_player->getRadius();
  EntitySearches::forEachEntityNear(*engine, m_player->getController(0), range, level, 0.0,
                                    m_player->getArea(), true, candidates);

  // An arrow whose target is still among the best keeps it.
  HelperArrow *unmatched[MAX_ARROWS];
  int unmatchedCount = 0;
  for (int i = 0; i < m_arrowsInUse; ++i) {
    HelperArrow *arrow = m_arrows[i];
    auto kept = std::find_if(candidates.begin(), candidates.end(),
                             [arrow](const EntitySearches::NearbyCandidate &c) {
                               return c.entity == arrow->getWantedTarget();
                             });
    // Taking the kept candidate out stops a second arrow from getting it. If arrows hold A, B, C,
    // D and the search finds B, E, A, F, the first two stay and the others take E and F.
    if (kept != candidates.end())
      candidates.erase(kept);
    else
      unmatched[unmatchedCount++] = arrow;
  }
  for (int i = 0; i < unmatchedCount && i < (int)candidates.size(); ++i)
    unmatched[i]->setWantedTarget(candidates[(size_t)i].entity);
  m_timeSinceSearch = 0.0;
}

void HelperArrows::updateLookPoint() {
  const ElementEntity *biggest = nullptr;
  double biggestArea = 0.0;
  for (int i = 0; i < m_arrowsInUse; ++i) {
    const ElementEntity *wanted = m_arrows[i]->getWantedTarget().get();
    // Strictly greater, so the first arrow wins a tie and a target of area 0 is never looked at.
    if (wanted && wanted->getArea() > biggestArea) {
      biggest = wanted;
      biggestArea = wanted->getArea();
    }
  }
  if (biggest) {
    m_lookPoint = biggest->getPosition();
    return;
  }
  // The timer also runs while a target is being looked at, so a new random point is usually due
  // soon after the last target goes.
  if (m_timeSinceLook > m_lookInterval) {
    const double distance = randomRange(900.0, 1500.0);
    const double turn = randomRange(-15.0, 15.0);
    const Point2D v = m_player->getLinearVelocity();
    // A player almost at rest has no useful heading, so 0 degrees, to the right, stands in.
    const double heading = std::hypot(v.x, v.y) > 0.001 ? atan2Degrees(-v.y, v.x) : 0.0;
    const double angle = wrapAngle360(heading + turn) * M_PI / 180.0;
    const Point2D at = m_player->getPosition();
    // The sine is subtracted because y grows downwards: angle 90 and distance 1000 give a point
    // 1000 units above the player.
    m_randomLookPoint = Point2D(at.x + std::cos(angle) * distance, at.y - std::sin(angle) * distance);
    m_timeSinceLook = 0.0;
    m_lookInterval = randomRange(0.1, 0.4);
  }
  m_lookPoint = m_randomLookPoint;
}

void HelperArrows::draw(const ViewTransform &view) {
  if (!m_player || isDead(*m_player))
    return;
  for (int i = 0; i < m_arrowsInUse; ++i)
    m_arrows[i]->draw(view);
}
