#include "entity/control/ContVarPointList.h"

#include "data/BinaryFile.h"
#include "data/XmlElement.h"

ContVarPointList::ContVarPointList() : ContVarCommon(0.55) {}

void ContVarPointList::readBinary(BinaryFile &file, int) {
  readCommonBinary(file);
  pointListName = file.readString();
  type = file.readInt();
  doAtEnd = file.readInt();
  stopTimeAtEachPoint = file.readDouble();
  randomPrioritizeCloserElements = file.readDouble();
  sequentialStartingPoint = file.readInt();
  considerDoneAfterStuckTime = file.readDouble();
}

void ContVarPointList::writeBinary(BinaryFile &file) const {
  writeCommonBinary(file);
  file.writeString(pointListName);
  file.writeInt(type);
  file.writeInt(doAtEnd);
  file.writeDouble(stopTimeAtEachPoint);
  file.writeDouble(randomPrioritizeCloserElements);
  file.writeInt(sequentialStartingPoint);
  file.writeDouble(considerDoneAfterStuckTime);
}

void ContVarPointList::readXML(const XmlElement &element) {
  readCommonXML(element);
  element.getString("pointlistname", pointListName);
  element.getInt("type", type);
  element.getInt("doatend", doAtEnd);
  element.getDouble("stoptimeateachpoint", stopTimeAtEachPoint);
  element.getDouble("randomprioritizecloserelements", randomPrioritizeCloserElements);
  element.getInt("sequentialstartingpoint", sequentialStartingPoint);
  element.getDouble("considerdoneafterstucktime", considerDoneAfterStuckTime);
}

void ContVarPointList::writeXML(XmlElement &element) const {
  writeCommonXML(element);
  element.setString("pointlistname", pointListName);
  element.setInt("type", type);
  element.setInt("doatend", doAtEnd);
  element.setDouble("stoptimeateachpoint", stopTimeAtEachPoint);
  element.setDouble("randomprioritizecloserelements", randomPrioritizeCloserElements);
  element.setInt("sequentialstartingpoint", sequentialStartingPoint);
  element.setDouble("considerdoneafterstucktime", considerDoneAfterStuckTime);
}
