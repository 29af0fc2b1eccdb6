#pragma once

#include <string>

#include "entity/control/ContVarCommon.h"

// Per-instance settings of the random-area controller.
class ContVarRandomArea : public ContVarCommon {
public:
  ContVarRandomArea();

  // A target counts as reached within this many entity diameters.
  double rpre = 1.0;
  // The level's defined area of that exact name.
  std::string definedAreaName;

  void readBinary(BinaryFile &file, int version);
  void writeBinary(BinaryFile &file) const;
  void readXML(const XmlElement &element);
  void writeXML(XmlElement &element) const;
};
