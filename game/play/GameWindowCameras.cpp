// The play screen's cameras: which players each one follows, how fast it
// chases them, the zoom it aims at, the shared view that keeps two players
// on screen, and the injury flash with its gamepad rumble.

#include "play/GameWindow.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "core/Options.h"
#include "entity/ElementEntity.h"
#include "entity/control/ControllerGreyGoo.h"
#include "entity/water/WaterAreaList.h"
#include "graphics/ViewTransform.h"
#include "input/Input.h"
#include "world/InjuryOverlay.h"
#include "world/ViewFromCamera.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

namespace {

// The camera closes this many times its distance to its target per second.
const double CHASE_RATE = 16.0;
// Within this distance of a shared view's edge a player's speed toward it
// is limited, down to nothing on the edge itself.
const double SLOW_ZONE = 100.0;
const double EDGE_SPEED = 1000.0;
// Box2D bodies live in level units times this.
const double TO_BODY = 0.03;
const double RUMBLE_SECONDS = 0.33;

double clamp01(double x) { return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x); }

// The camera's view over the whole display in effect.
ViewTransform displayViewOf(const Camera &camera) {
  int width = 1920, height = 1080;
  if (const Options *options = Options::peekInstance()) {
    width = options->getActiveWidth();
    height = options->getActiveHeight();
  }
  ViewTransform view;
  setFromCamera(view, camera, 1.0, 1.0, 0, 0, width, height, false, ViewParams());
  return view;
}

} // namespace

void GameWindow::updateCameras() {
  const Options *options = Options::peekInstance();
  const bool split = m_numPlayers > 1 && options && options->getSplitScreen();
  if (split) {
    for (int i = 0; i < getCameraCount(); ++i) {
      const boost::shared_ptr<ElementEntity> player = getPlayer(i);
      if (!player)
        continue;
      updateCamera(*m_cameras[(size_t)i], std::vector<boost::shared_ptr<ElementEntity>>(1, player), i);
    }
  } else if (getCameraCount() > 0 && getPlayer(0)) {
    updateCamera(*m_cameras[0], m_players, 0);
  }
  // The water steps once for camera 0's view, centred between two cameras.
  WaterAreaList *water = WaterAreaList::of(m_currentLevel);
  if (!water || m_cameras.empty() || !m_cameras[0])
    return;
  Point2D focus = m_cameras[0]->getPosition();
  if (getCameraCount() >= 2 && m_cameras[1]) {
    const Point2D other = m_cameras[1]->getPosition();
    focus.set((focus.x + other.x) * 0.5, (focus.y + other.y) * 0.5);
  }
  water->update(displayViewOf(*m_cameras[0]).getMatrix(), focus);
}

void GameWindow::updateCamera(Camera &camera, const std::vector<boost::shared_ptr<ElementEntity>> &players,
                              int index) {
  const Point2D target = getCameraTarget(players), at = camera.getPosition();
  Point2D d(target.x - at.x, target.y - at.y);
  const double distance = std::sqrt(d.x * d.x + d.y * d.y);
  if (distance > 0.001)
    d.set(d.x / distance, d.y / distance);
  // A sub-level change starts the chase slowly and speeds it up as it goes.
  const double f = m_multiLevel && m_multiLevel->isInTransition() ? m_multiLevel->getTransitionProgress() : 1.0;
  const double speed = CHASE_RATE * f * distance;
  camera.setVelocity(Point2D(d.x * speed, d.y * speed));

  // The zoom follows that player's size alone; a shared view keeps the other
  // player in sight by the clamp below, not by zooming out.
  const boost::shared_ptr<ElementEntity> sizer = getPlayer(index);
  const int subLevel = m_multiLevel ? m_multiLevel->getCurrentLevelIndex() : -1;
  camera.setTargetScale(computeCameraScale(subLevel, sizer ? sizer->getArea() : 0.0));

  int count = 0;
  const ElementEntity *only = nullptr;
  for (const boost::shared_ptr<ElementEntity> &player : players)
    if (player) {
      ++count;
      only = player.get();
    }
  if (m_currentLevel) {
    double left = 0, right = 0, top = 0, bottom = 0;
    if (count == 1)
      getPlayerBox(*only, left, right, top, bottom);
    camera.update(m_currentLevel->getEdgeLeft(), m_currentLevel->getEdgeRight(), m_currentLevel->getEdgeTop(),
                  m_currentLevel->getEdgeBottom(), count == 1, left, right, top, bottom, index, getCameraCount());
  }
  if (count >= 2)
    keepPlayersInView(camera, players);
  if (camera.isShrinking())
    camera.restoreZoomOutAcceleration();
}

// Runs after the world's step: Box2D 2.4 drops a transform set during one.
void GameWindow::keepPlayersInView(const Camera &camera, const std::vector<boost::shared_ptr<ElementEntity>> &players) {
  const ViewTransform view = displayViewOf(camera);
  for (const boost::shared_ptr<ElementEntity> &player : players) {
    if (!player || !player->getBody())
      continue;
    double left, right, top, bottom;
    getPlayerBox(*player, left, right, top, bottom);
    Point2D velocity = player->getLinearVelocity();
    Point2D shift;
    bool limited = false;

    const double dl = left - view.getLeft();
    if (dl < SLOW_ZONE && velocity.x < -EDGE_SPEED * clamp01(dl / SLOW_ZONE)) {
      velocity.x = -EDGE_SPEED * clamp01(dl / SLOW_ZONE);
      limited = true;
    }
    if (dl < -0.01)
      shift.x -= dl;
    const double dr = right - view.getRight();
    if (dr > -SLOW_ZONE && velocity.x > EDGE_SPEED * clamp01(dr / -SLOW_ZONE)) {
      velocity.x = EDGE_SPEED * clamp01(dr / -SLOW_ZONE);
      limited = true;
    }
    if (dr > 0.01)
      shift.x -= dr;
    const double dt = top - view.getTop();
    if (dt < SLOW_ZONE && velocity.y < -EDGE_SPEED * clamp01(dt / SLOW_ZONE)) {
      velocity.y = -EDGE_SPEED * clamp01(dt / SLOW_ZONE);
      limited = true;
    }
    if (dt < -0.01)
      shift.y -= dt;
    const double db = bottom - view.getBottom();
    if (db > -SLOW_ZONE && velocity.y > EDGE_SPEED * clamp01(db / -SLOW_ZONE)) {
      velocity.y = EDGE_SPEED * clamp01(db / -SLOW_ZONE);
      limited = true;
    }
    if (db > 0.01)
      shift.y -= db;

    b2Body *body = player->getBody();
    if (shift.x != 0.0 || shift.y != 0.0) {
      const b2Vec2 at = body->GetPosition();
      body->SetTransform(b2Vec2(at.x + (float)(shift.x * TO_BODY), at.y + (float)(shift.y * TO_BODY)),
                         body->GetAngle());
    }
    if (limited) {
      body->SetLinearVelocity(b2Vec2((float)(velocity.x * TO_BODY), (float)(velocity.y * TO_BODY)));
      if (body->GetType() != b2_staticBody && (velocity.x != 0.0 || velocity.y != 0.0))
        body->SetAwake(true);
    }
  }
}

void GameWindow::flashPlayerInjury(double strength, ElementEntity *player) {
  if (getPlayerIndex(player) < 0)
    return;
  if (InjuryOverlay *overlay = getInjuryOverlayForPlayer(player))
    overlay->flash(strength);
  EntityController *first = player->getNumControllers() > 0 ? player->getController(0) : nullptr;
  if (!first)
    return;
  const int pad = first->getType() == EntityController::TYPE_GREY_GOO
                      ? static_cast<ControllerGreyGoo *>(first)->getPadIndex()
                      : 0;
  rumblePad(pad, std::min(1.0, std::max(0.5, strength)), RUMBLE_SECONDS);
}

void GameWindow::rumblePad(int pad, double strength, double seconds) {
  if (PGUI::Input::exists())
    PGUI::Input::getInstance()->rumble(pad, (float)strength, (float)seconds);
}
