#include "entity/control/ContVarMoveDirection.h"

#include "data/BinaryFile.h"
#include "data/XmlElement.h"

ContVarMoveDirection::ContVarMoveDirection() : ContVarCommon(0.5) {}

void ContVarMoveDirection::readBinary(BinaryFile &file, int) {
  readCommonBinary(file);
  direction = file.readDouble();
  directionVariation = file.readDouble();
  changeDirectionMinPeriod = file.readDouble();
  changeDirectionMaxPeriod = file.readDouble();
}

void ContVarMoveDirection::writeBinary(BinaryFile &file) const {
  writeCommonBinary(file);
  file.writeDouble(direction);
  file.writeDouble(directionVariation);
  file.writeDouble(changeDirectionMinPeriod);
  file.writeDouble(changeDirectionMaxPeriod);
}

void ContVarMoveDirection::readXML(const XmlElement &element) {
  readCommonXML(element);
  element.getDouble("direction", direction);
  element.getDouble("directionvariation", directionVariation);
  element.getDouble("changedirectionminperiod", changeDirectionMinPeriod);
  element.getDouble("changedirectionmaxperiod", changeDirectionMaxPeriod);
}

void ContVarMoveDirection::writeXML(XmlElement &element) const {
  writeCommonXML(element);
  element.setDouble("direction", direction);
  element.setDouble("directionvariation", directionVariation);
  element.setDouble("changedirectionminperiod", changeDirectionMinPeriod);
  element.setDouble("changedirectionmaxperiod", changeDirectionMaxPeriod);
}
