#pragma once

class BinaryFile;
class XmlElement;

// The five settings every controller parameter record begins with; they
// become the built controller's base settings.
class ContVarCommon {
public:
  explicit ContVarCommon(double firstPriority);

  double priority = 0.5;
  double firstPriority;
  bool first = false;
  double maxSpeed = 2.0;
  double accel = 10.0;

protected:
  void readCommonBinary(BinaryFile &file);
  void writeCommonBinary(BinaryFile &file) const;
  // A missing or unreadable attribute leaves its field as it was.
  void readCommonXML(const XmlElement &element);
  void writeCommonXML(XmlElement &element) const;
};
