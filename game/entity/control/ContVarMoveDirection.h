#pragma once

#include "entity/control/ContVarCommon.h"

// Per-instance settings of the move-direction controller. Angles in
// degrees, periods in seconds.
class ContVarMoveDirection : public ContVarCommon {
public:
  ContVarMoveDirection();

  double direction = 0.0;
  // The heading is drawn within direction plus or minus this.
  double directionVariation = 0.0;
  // Negative: the heading never changes.
  double changeDirectionMinPeriod = -1.0;
  double changeDirectionMaxPeriod = -1.0;

  // Every field in file order; the version changes nothing yet.
  void readBinary(BinaryFile &file, int version);
  void writeBinary(BinaryFile &file) const;
  // A missing or unreadable attribute leaves its field as it was.
  void readXML(const XmlElement &element);
  void writeXML(XmlElement &element) const;
};
