#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "entity/control/EntityController.h"
#include "maths/Point2D.h"

// Hunts the nearest entity its rules allow within its affect distance:
// steers straight at it, pauses for two seconds after touching an edible
// one, and with a projectile name shoots copies of that definition at it,
// never more than maxProjectiles alive at once.
class ControllerAttack : public EntityController {
public:
  ControllerAttack();
  ~ControllerAttack() override;

  // A decided shot still waiting from an earlier drive is dropped.
  void onStart() override;
  bool isTarget(const ElementEntity *entity) const override;
  ElementEntity *getTarget() const override { return m_target.get(); }
  // Passed on to the projectile's prototype, so its pictures load with the
  // shooter's.
  void markImagesUsed() override;
  void collectImageUseCounts(std::map<NamedCell *, int> &cellUses,
                             std::map<MipSet *, int> &mipUses) override;
  void considerEntity(EntityController *driver) override;
  // 0 without a target.
  double currentPriority() override;
  void update() override;
  // Not while the contact pause runs.
  bool mayAct() const override { return !m_state.paused; }
  int getType() const override { return TYPE_ATTACK; }
  // Every setting and timer; no target and no projectiles.
  boost::shared_ptr<EntityController> clone() const override;

  // Every field but the target and the projectile list to its start value.
  virtual void resetRunState();
  virtual void resetPriorities();

  void setProjectileName(const std::string &name) { m_state.projectileName = name; }
  void setProjectileSpeed(double speed) { m_state.projectileSpeed = speed; }
  void setProjectileSizeFactor(double factor) { m_state.projectileSizeFactor = factor; }
  void setMinProjectileSize(double size) { m_state.minProjectileSize = size; }
  void setProjectileSpin(double degreesPerSecond) { m_state.projectileSpin = degreesPerSecond; }
  void setFireInterval(double seconds) { m_state.fireInterval = seconds; }
  void setFireDelay(bool on, double seconds) {
    m_state.fireDelayOn = on;
    m_state.fireDelay = seconds;
  }
  void setMaxFireAngle(double degrees) { m_state.maxFireAngle = degrees; }
  void setMaxFireDistance(double distance) { m_state.maxFireDistance = distance; }
  void setMaxProjectiles(int count) { m_state.maxProjectiles = count; }
  // Both as fractions of the shooter's width.
  void setLaunchOffset(double ahead, double side) {
    m_state.launchAhead = ahead;
    m_state.launchSide = side;
  }
  void setLaunchAngle(double degrees) { m_state.launchAngle = degrees; }
  void setLaunchBehind(bool on) { m_state.launchBehind = on; }
  void setFlipWhenAimingLeft(bool on) { m_state.flipWhenAimingLeft = on; }
  void setShootAlongFacing(bool on) { m_state.shootAlongFacing = on; }
  void setPauseOnContact(bool on) { m_state.pauseOnContact = on; }

  const std::string &getProjectileName() const { return m_state.projectileName; }
  bool isPaused() const { return m_state.paused; }
  bool isFirePending() const { return m_state.firePending; }
  double getCooldownTimer() const { return m_state.cooldownTimer; }
  int getNumProjectiles() const { return static_cast<int>(m_projectiles.size()); }

  // Ahead and to the side of the owner, turned with it.
  Point2D getLaunchPoint() const;
  // Prunes the projectiles that are gone or out of play; true while fewer
  // than maxProjectiles remain.
  bool canFireMore();
  // Launches one projectile from the launch point.
  void fire();
  // The width and speed of a projectile from a shooter of that width: a
  // projectile raised to the minimum size flies slower the more it was
  // raised.
  void projectileSizeAndSpeed(double shooterWidth, double &size, double &speed) const;

protected:
  ControllerAttack(const ControllerAttack &) = default;

private:
  // Settings and timers; a copy takes them all.
  struct State {
    std::string projectileName;
    double projectileSizeFactor = 0.0;
    double minProjectileSize = 20.0;
    double projectileSpeed = 0.0;
    double launchAhead = 0.0;
    double launchSide = 0.0;
    double fireInterval = 0.0;
    double maxFireAngle = 15.0;
    double projectileSpin = 0.0;
    bool flipWhenAimingLeft = true;
    double launchAngle = 0.0;
    double maxFireDistance = 100000.0;
    bool launchBehind = false;
    bool fireDelayOn = false;
    double fireDelay = 0.0;
    double fireDelayTimer = 0.0;
    bool firePending = false;
    bool pauseOnContact = true;
    bool shootAlongFacing = true;
    // Starts high so the first shot needs no wait.
    double cooldownTimer = 1000.0;
    bool paused = false;
    double pauseTimer = 0.0;
    int maxProjectiles = 10;
  };

  // The steering and the shot decision of an update with a target.
  void chaseAndShoot(bool debugDraw);

  boost::shared_ptr<ElementEntity> m_target;
  State m_state;
  std::vector<boost::weak_ptr<ElementEntity>> m_projectiles;
};
