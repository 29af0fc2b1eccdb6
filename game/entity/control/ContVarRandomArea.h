#pragma once

// Per-instance settings of the random-area controller.
class ContVarRandomArea {
public:
  ContVarRandomArea();
};
