#pragma once

// Per-instance settings of the move-direction controller.
class ContVarMoveDirection {
public:
  ContVarMoveDirection();
};
