#pragma once

#include <string>

class TiXmlElement;
class TiXmlNode;

// Handle of one XML element. Handles from the getters and the child
// iteration borrow the element from its document; an element made by name
// belongs to its handle until addChild or XmlDocument::setRoot links it.
//
// Attribute getters return 0 and write the output on success; on a missing
// or unreadable attribute they return 1 and leave the output as preset.
class XmlElement {
public:
  XmlElement();
  explicit XmlElement(std::string name);
  ~XmlElement();
  // Copies borrow: only one handle ever owns an unlinked element. A handle
  // given an element of the tree it owns keeps that element's subtree alone.
  XmlElement(const XmlElement &other);
  XmlElement &operator=(const XmlElement &other);
  XmlElement(XmlElement &&other) noexcept;
  XmlElement &operator=(XmlElement &&other) noexcept;

  bool isValid() const { return m_element != nullptr; }

  XmlElement nextChild(std::string name);
  XmlElement nextChildAny();
  void resetChildCursor() { m_cursor = nullptr; }
  void addChild(XmlElement &child);

  std::string getName() const;
  std::string getText() const;

  int getBool(std::string name, bool &out) const;
  int getDouble(std::string name, double &out) const;
  int getFloat(std::string name, float &out) const;
  int getInt(std::string name, int &out) const;
  int getString(std::string name, std::string &out) const;

  void setString(std::string name, std::string value);
  void setInt(std::string name, int value);
  void setBool(std::string name, bool value);
  // Written with the fewest digits that read back to the same value.
  void setDouble(std::string name, double value);
  void setFloat(std::string name, float value);

private:
  friend class XmlDocument;
  XmlElement(TiXmlElement *element, bool owned);
  // Hands the element over to a new parent; null when it cannot be linked.
  TiXmlElement *release();
  void destroy();
  // True when the element lies inside the tree this handle owns.
  bool keepsDescendant(const TiXmlElement *element) const;
  // Gives up the owned tree and owns the element's subtree in its place; the
  // child cursor starts again.
  void takeOverDescendant(const TiXmlElement *element);

  TiXmlElement *m_element = nullptr;
  TiXmlNode *m_cursor = nullptr;
  bool m_owned = false;
};
