#include "entity/control/ContVarPathFollow.h"

#include "data/BinaryFile.h"
#include "data/XmlElement.h"

ContVarPathFollow::ContVarPathFollow() : ContVarCommon(0.55) {}

void ContVarPathFollow::readBinary(BinaryFile &file, int) {
  readCommonBinary(file);
  pathName = file.readString();
  loop = file.readBool();
  deleteAtEnd = file.readBool();
  type = file.readInt();
  aimAhead = file.readDouble();
  startingPartitions = file.readInt();
  continuePartitions = file.readInt();
}

void ContVarPathFollow::writeBinary(BinaryFile &file) const {
  writeCommonBinary(file);
  file.writeString(pathName);
  file.writeBool(loop);
  file.writeBool(deleteAtEnd);
  file.writeInt(type);
  file.writeDouble(aimAhead);
  file.writeInt(startingPartitions);
  file.writeInt(continuePartitions);
}

void ContVarPathFollow::readXML(const XmlElement &element) {
  readCommonXML(element);
  element.getString("pathname", pathName);
  element.getBool("loop", loop);
  element.getBool("deleteatend", deleteAtEnd);
  element.getInt("type", type);
  element.getDouble("aimahead", aimAhead);
  element.getInt("startingpartitions", startingPartitions);
  element.getInt("continuepartitions", continuePartitions);
}

void ContVarPathFollow::writeXML(XmlElement &element) const {
  writeCommonXML(element);
  element.setString("pathname", pathName);
  element.setBool("loop", loop);
  element.setBool("deleteatend", deleteAtEnd);
  element.setInt("type", type);
  element.setDouble("aimahead", aimAhead);
  element.setInt("startingpartitions", startingPartitions);
  element.setInt("continuepartitions", continuePartitions);
}
