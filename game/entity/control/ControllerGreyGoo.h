#pragma once

#include <deque>
#include <string>

#include <boost/shared_ptr.hpp>

#include "entity/control/EntityController.h"
#include "maths/Point2D.h"

// The controller of every player creature. It turns keys, mouse and gamepad
// into a wanted direction and a boost state, and pushes the player's body
// with them; with touch control it steers to the touched point or entity.
// It always drives: the creature is built with it as its first controller,
// where the play screen finds it.
class ControllerGreyGoo : public EntityController {
public:
  // The device sets of a player (playerControlName gives their names).
  enum ControlKind {
    KIND_ALL = 0,      // mouse, arrows, letters and pad 0
    KIND_MOUSE = 1,    // mouse and pad 1
    KIND_ARROWS = 2,   // arrow keys only
    KIND_ASDF = 3,     // letter keys only
    KIND_KEYBOARD = 4, // arrows, letters and pad 0
  };

  // Engine key codes the controller reads.
  static const int KEY_LEFT_ARROW = 0;
  static const int KEY_UP_ARROW = 1;
  static const int KEY_DOWN_ARROW = 2;
  static const int KEY_RIGHT_ARROW = 3;
  static const int KEY_SPACE = 4;
  static const int KEY_A = 25;
  static const int KEY_Z = 50;

  // The letter keys come from the string table's "keyboardleft_w", "_a",
  // "_s" and "_d" when it has them.
  ControllerGreyGoo();
  ~ControllerGreyGoo() override;

  void clearTarget() override;
  // 0.5 for small players down to 0.3 from a sqrt(area) of 100; the
  // look-ahead rays of the element engine read it.
  double sizeFactor() const override;
  double currentPriority() override { return 1.0; }
  void update() override;
  int getType() const override { return TYPE_GREY_GOO; }
  // Every value but the touch target and the motion history.
  boost::shared_ptr<EntityController> clone() const override;

  virtual void setBoostEnergy(double energy) { m_boostEnergy = energy; }
  virtual double getBoostEnergy() const { return m_boostEnergy; }
  // Adds and keeps the energy within [0, maxBoostEnergy].
  virtual void addBoostEnergy(double amount);
  virtual void setMaxBoostEnergy(double energy) { m_maxBoostEnergy = energy; }
  virtual double getMaxBoostEnergy() const { return m_maxBoostEnergy; }
  // The splash trail of a fast swimmer.
  virtual void emitSwimParticles();
  // Refills the energy and reads the boost button of the control method.
  virtual void updateBoost();
  // Smooths this frame's relative mouse motion and detects flicks.
  virtual void updateMouseMotion();
  // A second smoothing channel that no input feeds.
  virtual void updateSecondMotionChannel();
  virtual void updateKeyTimes();
  // hold grows by the frame time while the key is held and the console is
  // closed, else it is 0.
  virtual void updateKeyTime(int key, double &hold);
  // Tells the entity the largest meal it is about to meet.
  virtual void trackEntityAhead();
  // Out of the water on a side-view water level: how much of the push and
  // the top speed is left above the surface.
  virtual void applySurfaceLimits(double &xFactor, double &yFactor, double &speed);
  // No upward push in the first 0.1 s in a medium.
  virtual void limitUpwardInput(Point2D &want);
  virtual void steerByInput();
  // The velocity slowed towards the target speed.
  virtual Point2D applyDrag(const Point2D &velocity, double targetSpeed);
  // Touch control's push towards a point moving with velocity; go false
  // only brakes.
  virtual void steerTowardsPoint(const Point2D &target, const Point2D &targetVelocity, bool go);
  // The update's steering: by touch under control method 2, else by input.
  virtual void steer();
  virtual void setControlKind(int kind) { m_controlKind = kind; }
  virtual int getControlKind() const { return m_controlKind; }
  // 1 for the "mouse" kind, else 0: the pad this player steers and rumbles.
  virtual int getPadIndex() const { return m_controlKind == KIND_MOUSE ? 1 : 0; }
  virtual double getTimeSinceStrongInput() const { return m_timeSinceStrongInput; }

  // Thrust force and top speed by the player's size (the smallest player's
  // with several) and the ramp after a sub-level change.
  void computeThrust(double &force, double &speed) const;
  // The wanted direction of this update from the devices of the control
  // kind; sets the device flags and tells the play screen which won.
  Point2D readInput();
  // Touch steering with the pointer pressed or not, at that pixel.
  void steerByTouch(bool pressed, int pointerX, int pointerY);

  // Directions of the single devices, each of length at most 1 (the mouse
  // up to maxInputLength).
  Point2D getArrowDirection() const;
  Point2D getLetterDirection() const;
  Point2D getPadDirection(int pad) const;
  Point2D getMouseDirection() const;
  // The unit steps of the keys held longer than 0.01 s, scaled to at most 1.
  static Point2D keyDirection(double left, double right, double up, double down);
  // The text of a key binding to a key code: one letter gives its key,
  // anything else the A key.
  static int keyCodeFromBinding(const std::string &text);

  int getKeyUp() const { return m_keyUp; }
  int getKeyLeft() const { return m_keyLeft; }
  int getKeyDown() const { return m_keyDown; }
  int getKeyRight() const { return m_keyRight; }
  bool isBoosting() const { return m_boosting; }
  bool wasBoosting() const { return m_wasBoosting; }
  bool didMouseWin() const { return m_mouseWon; }
  bool didKeysWin() const { return m_keysWon; }
  bool didPadWin() const { return m_padWon; }
  double getMaxInputLength() const { return m_maxInputLength; }
  Point2D getMouseMotion() const { return m_mouseMotion; }
  size_t getMouseHistorySize() const { return m_mouseMotionHistory.size(); }
  bool isFlickActive() const { return m_flickActive; }
  double getFlickTime() const { return m_flickTime; }
  double getFlickDuration() const { return m_flickDuration; }
  Point2D getFlickDirection() const { return m_flickDirection; }
  double getRestTime() const { return m_restTime; }
  int getTouchMode() const { return m_touchMode; }
  bool isGoToActive() const { return m_goToActive; }
  bool hasTouchTarget() const { return m_hasTouchTarget; }
  Point2D getTouchPoint() const { return m_touchPoint; }

protected:
  ControllerGreyGoo(const ControllerGreyGoo &other);

private:
  ControllerGreyGoo &operator=(const ControllerGreyGoo &) = delete;

  // The level's view type; the published one without a level.
  int viewType() const;
  bool airControlAllowed() const;
  // The force of the velocity change, at the centre of mass; restTime and
  // the entity's resting flag follow.
  void applyVelocityChange(const Point2D &velocity, const Point2D &newVelocity);
  // The push turned a quarter of the way from the pushed-away angle.
  Point2D turnPush(const Point2D &push, const Point2D &base) const;
  // How much of the way to the edible entities ahead the input bends.
  Point2D pullTowardsEdible(const Point2D &want, double speed) const;

  // Input (the scale of mouse motion per pixel follows the sensitivity).
  double m_timeSinceStrongInput = 0.0;
  bool m_wasBoosting = false;
  bool m_boosting = false;
  double m_boostEnergy = 0.0;
  double m_maxBoostEnergy = 1.0;
  double m_maxInputLength = 2.0;
  bool m_mouseWon = false;
  bool m_keysWon = false;
  bool m_padWon = false;
  int m_keyUp = 47;
  int m_keyLeft = 25;
  int m_keyDown = 43;
  int m_keyRight = 28;
  double m_holdLeftArrow = 0.0;
  double m_holdRightArrow = 0.0;
  double m_holdUpArrow = 0.0;
  double m_holdDownArrow = 0.0;
  double m_holdLetterLeft = 0.0;
  double m_holdLetterRight = 0.0;
  double m_holdLetterUp = 0.0;
  double m_holdLetterDown = 0.0;
  int m_controlKind = KIND_ALL;
  double m_restTime = 0.0;
  std::deque<Point2D> m_mouseMotionHistory;
  Point2D m_mouseMotion;
  std::deque<Point2D> m_secondMotionHistory;
  Point2D m_secondMotion;
  int m_flickCount = 4;
  double m_flickDuration = 2.0;
  bool m_flickActive = false;
  double m_flickTime = 0.0;
  Point2D m_flickDirection;

  // Touch control.
  int m_touchMode = 0;
  bool m_goToActive = false;
  bool m_hasTouchTarget = false;
  boost::shared_ptr<ElementEntity> m_touchTarget;
  Point2D m_touchStart;
  Point2D m_touchPoint;
  bool m_touchInWater = false;
  bool m_touchLeftWater = false;
  double m_timeSinceTouch = 0.0;
};

// 1 "mouse", 2 "arrows", 3 "asdf", 4 "keyboard", anything else "all".
std::string playerControlName(int kind);
