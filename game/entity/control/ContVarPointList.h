#pragma once

// Per-instance settings of the point-list controller.
class ContVarPointList {
public:
  ContVarPointList();
};
