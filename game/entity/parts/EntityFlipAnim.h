#pragma once

// The squash played when a creature turns round: a turn record applied
// before the entity's rotation and a flip record applied after it. Its
// update and drawing join it with the bite and flip animations.
class EntityFlipAnim {
public:
  EntityFlipAnim();
  void setKind(int value) { kind = value; }

  // 0 turn and mirror, 1 mirror, other values squash only.
  int kind = 0;
  bool running = false;
  bool halfDone = false;
  double startAngle = 0.0;
  double targetAngle = 0.0;
  double squashAxis = 0.0;
  // Seconds since the start.
  double time = 10.0;
  double duration = 1.0;
  // Above 0 the squash moves in this many steps.
  int steps = 0;
};
