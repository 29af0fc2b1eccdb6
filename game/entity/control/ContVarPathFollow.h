#pragma once

// Per-instance settings of the path-follow controller.
class ContVarPathFollow {
public:
  ContVarPathFollow();
};
