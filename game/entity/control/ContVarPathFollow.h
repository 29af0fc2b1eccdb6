#pragma once

#include <string>

#include "entity/control/ContVarCommon.h"

// Per-instance settings of the path-follow controller.
class ContVarPathFollow : public ContVarCommon {
public:
  ContVarPathFollow();

  // The level's path of that exact name.
  std::string pathName;
  bool loop = false;
  bool deleteAtEnd = false;
  // 0 drive along the path, 1 steer at a point ahead, 2 the same at the
  // starting sideways offset.
  int type = 0;
  // Entity widths ahead of the progress.
  double aimAhead = 1.0;
  int startingPartitions = 10;
  int continuePartitions = 10;

  void readBinary(BinaryFile &file, int version);
  void writeBinary(BinaryFile &file) const;
  void readXML(const XmlElement &element);
  void writeXML(XmlElement &element) const;
};
