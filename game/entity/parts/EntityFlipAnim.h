#pragma once

class ElementEntity;
class Matrix;

// The squash played when a creature turns round: a turn record applied
// before the entity's rotation and a flip record applied after it. Halfway
// through, the turn snaps the body to its new heading and both mirror the
// creature; the drawing squashes it by up to 35 % and back.
class EntityFlipAnim {
public:
  EntityFlipAnim();
  void setKind(int value) { kind = value; }
  void setSteps(int value) { steps = value; }

  // Runs from the start: the angles (degrees) it turns from and to, the
  // squash axis half-way between them, and its length in seconds.
  void start(double fromAngle, double toAngle, double axis, double seconds);
  // One simulation step; the halfway action runs once.
  void update(ElementEntity &entity);
  // The squash of the running animation applied to an entity's world
  // matrix.
  void drawScale(Matrix &matrix) const;

  // 0 turn and mirror, 1 mirror, other values squash only.
  int kind = 0;
  bool running = false;
  bool halfDone = false;
  double startAngle = 0.0;
  double targetAngle = 0.0;
  double squashAxis = 0.0;
  // Seconds since the start; a fresh record reads as an old turn.
  double time = 10.0;
  double duration = 1.0;
  // Above 0 the squash moves in this many steps.
  int steps = 0;
};
