#pragma once

#include <string>

#include "data/BinaryFile.h"
#include "data/XmlElement.h"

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

  // Each field under its attribute name, in file order.
  template <class Self, class Visit> static void commonFields(Self &self, Visit &&visit) {
    visit("priority", self.priority);
    visit("firstpriority", self.firstPriority);
    visit("first", self.first);
    visit("maxspeed", self.maxSpeed);
    visit("accel", self.accel);
  }
};

// The four file operations of a parameter record, all driven by the one
// field list the record gives as `fields`, so binary order and XML names
// cannot drift apart.
template <class Record> class ContVarRecord : public ContVarCommon {
public:
  explicit ContVarRecord(double firstPriority) : ContVarCommon(firstPriority) {}

  // Every field in file order; the version changes nothing yet.
  void readBinary(BinaryFile &file, int) { visitAll(self(), BinaryIn{file}); }
  void writeBinary(BinaryFile &file) const { visitAll(self(), BinaryOut{file}); }
  // A missing or unreadable attribute leaves its field as it was.
  void readXML(const XmlElement &element) { visitAll(self(), XmlIn{element}); }
  void writeXML(XmlElement &element) const { visitAll(self(), XmlOut{element}); }

private:
  Record &self() { return static_cast<Record &>(*this); }
  const Record &self() const { return static_cast<const Record &>(*this); }

  template <class Self, class Visit> static void visitAll(Self &self, Visit &&visit) {
    commonFields(self, visit);
    Record::fields(self, visit);
  }

  struct BinaryIn {
    BinaryFile &file;
    void operator()(const char *, double &v) { v = file.readDouble(); }
    void operator()(const char *, int &v) { v = file.readInt(); }
    void operator()(const char *, bool &v) { v = file.readBool(); }
    void operator()(const char *, std::string &v) { v = file.readString(); }
  };
  struct BinaryOut {
    BinaryFile &file;
    void operator()(const char *, double v) { file.writeDouble(v); }
    void operator()(const char *, int v) { file.writeInt(v); }
    void operator()(const char *, bool v) { file.writeBool(v); }
    void operator()(const char *, const std::string &v) { file.writeString(v); }
  };
  struct XmlIn {
    const XmlElement &element;
    void operator()(const char *name, double &v) { element.getDouble(name, v); }
    void operator()(const char *name, int &v) { element.getInt(name, v); }
    void operator()(const char *name, bool &v) { element.getBool(name, v); }
    void operator()(const char *name, std::string &v) { element.getString(name, v); }
  };
  struct XmlOut {
    XmlElement &element;
    void operator()(const char *name, double v) { element.setDouble(name, v); }
    void operator()(const char *name, int v) { element.setInt(name, v); }
    void operator()(const char *name, bool v) { element.setBool(name, v); }
    void operator()(const char *name, const std::string &v) { element.setString(name, v); }
  };
};
