#include "entity/control/ContVarCommon.h"

#include "data/BinaryFile.h"
#include "data/XmlElement.h"

ContVarCommon::ContVarCommon(double firstPriority) : firstPriority(firstPriority) {}

void ContVarCommon::readCommonBinary(BinaryFile &file) {
  priority = file.readDouble();
  firstPriority = file.readDouble();
  first = file.readBool();
  maxSpeed = file.readDouble();
  accel = file.readDouble();
}

void ContVarCommon::writeCommonBinary(BinaryFile &file) const {
  file.writeDouble(priority);
  file.writeDouble(firstPriority);
  file.writeBool(first);
  file.writeDouble(maxSpeed);
  file.writeDouble(accel);
}

void ContVarCommon::readCommonXML(const XmlElement &element) {
  element.getDouble("priority", priority);
  element.getDouble("firstpriority", firstPriority);
  element.getBool("first", first);
  element.getDouble("maxspeed", maxSpeed);
  element.getDouble("accel", accel);
}

void ContVarCommon::writeCommonXML(XmlElement &element) const {
  element.setDouble("priority", priority);
  element.setDouble("firstpriority", firstPriority);
  element.setBool("first", first);
  element.setDouble("maxspeed", maxSpeed);
  element.setDouble("accel", accel);
}
