#include "entity/control/ContVarRandomArea.h"

#include "data/BinaryFile.h"
#include "data/XmlElement.h"

ContVarRandomArea::ContVarRandomArea() : ContVarCommon(0.55) {}

void ContVarRandomArea::readBinary(BinaryFile &file, int) {
  readCommonBinary(file);
  rpre = file.readDouble();
  definedAreaName = file.readString();
}

void ContVarRandomArea::writeBinary(BinaryFile &file) const {
  writeCommonBinary(file);
  file.writeDouble(rpre);
  file.writeString(definedAreaName);
}

void ContVarRandomArea::readXML(const XmlElement &element) {
  readCommonXML(element);
  element.getDouble("rpre", rpre);
  element.getString("definedareaname", definedAreaName);
}

void ContVarRandomArea::writeXML(XmlElement &element) const {
  writeCommonXML(element);
  element.setDouble("rpre", rpre);
  element.setString("definedareaname", definedAreaName);
}
