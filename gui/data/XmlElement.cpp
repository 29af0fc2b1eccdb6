#include "data/XmlElement.h"

#include "KEngine.h"

#include <cstdio>
#include <cstdlib>
#include <tinyxml.h>

namespace {

// Shortest "%g" text that reads back (through the same strtod the getters'
// sscanf uses) to exactly the value; "%f" would lose small values entirely.
std::string formatDouble(double value) {
  char buf[40];
  for (int digits = 15; digits <= 17; ++digits) {
    snprintf(buf, sizeof(buf), "%.*g", digits, value);
    if (strtod(buf, nullptr) == value)
      break;
  }
  return buf;
}

// The attribute as TinyXML's sscanf("%lf") reads it. sscanf collects the
// characters and hands them to the same strtod, so a plain decimal ("-12.5",
// no blanks, exponent or other letters) is converted directly; any other text
// takes TinyXML's own way, whose rules for texts like "1e" differ from strtod's.
bool queryDouble(const TiXmlElement *element, const char *name, double &out) {
  const char *text = element->Attribute(name);
  if (!text)
    return false;
  const char *p = text;
  if (*p == '-' || *p == '+')
    ++p;
  bool digits = false;
  while (*p >= '0' && *p <= '9') {
    ++p;
    digits = true;
  }
  if (*p == '.') {
    ++p;
    while (*p >= '0' && *p <= '9') {
      ++p;
      digits = true;
    }
  }
  if (digits && *p == 0) {
    out = strtod(text, nullptr);
    return true;
  }
  return element->QueryDoubleAttribute(name, &out) == TIXML_SUCCESS;
}

// Floats are read back through a double rounded to float, so the text only
// needs to bring back the float, not its widened double.
std::string formatFloat(float value) {
  char buf[40];
  for (int digits = 6; digits <= 9; ++digits) {
    snprintf(buf, sizeof(buf), "%.*g", digits, (double)value);
    if ((float)strtod(buf, nullptr) == value)
      break;
  }
  return buf;
}

} // namespace

XmlElement::XmlElement() = default;

XmlElement::XmlElement(std::string name) : m_element(new TiXmlElement(name)), m_owned(true) {}

XmlElement::XmlElement(TiXmlElement *element, bool owned) : m_element(element), m_owned(owned) {}

XmlElement::~XmlElement() { destroy(); }

void XmlElement::destroy() {
  if (m_owned && m_element)
    delete m_element;
  m_element = nullptr;
  m_cursor = nullptr;
  m_owned = false;
}

XmlElement::XmlElement(const XmlElement &other) : m_element(other.m_element), m_cursor(other.m_cursor) {}

XmlElement &XmlElement::operator=(const XmlElement &other) {
  if (this != &other) {
    TiXmlElement *element = other.m_element;
    TiXmlNode *cursor = other.m_cursor;
    if (m_element == element) {
      // Keep ownership: the other handle only borrows our own element.
      m_cursor = cursor;
      return *this;
    }
    if (keepsDescendant(element)) {
      takeOverDescendant(element);
      return *this;
    }
    destroy();
    m_element = element;
    m_cursor = cursor;
  }
  return *this;
}

XmlElement::XmlElement(XmlElement &&other) noexcept
    : m_element(other.m_element), m_cursor(other.m_cursor), m_owned(other.m_owned) {
  other.m_element = nullptr;
  other.m_cursor = nullptr;
  other.m_owned = false;
}

XmlElement &XmlElement::operator=(XmlElement &&other) noexcept {
  if (this != &other) {
    if (m_element == other.m_element) {
      m_owned = m_owned || other.m_owned;
      m_cursor = other.m_cursor;
    } else if (keepsDescendant(other.m_element)) {
      takeOverDescendant(other.m_element);
    } else {
      destroy();
      m_element = other.m_element;
      m_cursor = other.m_cursor;
      m_owned = other.m_owned;
    }
    other.m_element = nullptr;
    other.m_cursor = nullptr;
    other.m_owned = false;
  }
  return *this;
}

bool XmlElement::keepsDescendant(const TiXmlElement *element) const {
  if (!m_owned || !m_element || !element)
    return false;
  for (const TiXmlNode *n = element->Parent(); n; n = n->Parent())
    if (n == m_element)
      return true;
  return false;
}

// Freeing our tree would free the element too, and TinyXML cannot unlink a
// node without freeing it: keep a copy of its subtree and own that instead.
void XmlElement::takeOverDescendant(const TiXmlElement *element) {
  TiXmlNode *copy = element->Clone();
  destroy();
  m_element = copy ? copy->ToElement() : nullptr;
  m_owned = m_element != nullptr;
}

TiXmlElement *XmlElement::release() {
  TiXmlElement *element = m_element;
  // Only an unlinked element of our own may join a tree; linking a borrowed
  // one would put it in two trees and free it twice.
  if (!m_owned || !element || element->Parent()) {
    if (element)
      logMessage("XmlElement: <%s> is already in a document and cannot be linked again", element->Value());
    return nullptr;
  }
  m_element = nullptr;
  m_cursor = nullptr;
  m_owned = false;
  return element;
}

XmlElement XmlElement::nextChild(std::string name) {
  if (!m_element)
    return XmlElement();
  TiXmlNode *node = m_element->IterateChildren(name, m_cursor);
  while (node && !node->ToElement())
    node = m_element->IterateChildren(name, node);
  m_cursor = node;
  return node ? XmlElement(node->ToElement(), false) : XmlElement();
}

XmlElement XmlElement::nextChildAny() {
  if (!m_element)
    return XmlElement();
  TiXmlNode *node = m_element->IterateChildren(m_cursor);
  while (node && !node->ToElement())
    node = m_element->IterateChildren(node);
  m_cursor = node;
  return node ? XmlElement(node->ToElement(), false) : XmlElement();
}

void XmlElement::addChild(XmlElement &child) {
  if (!m_element || &child == this)
    return;
  TiXmlElement *element = child.release();
  if (element)
    m_element->LinkEndChild(element);
}

std::string XmlElement::getName() const { return m_element ? m_element->ValueStr() : std::string(); }

std::string XmlElement::getText() const {
  const char *text = m_element ? m_element->GetText() : nullptr;
  return text ? std::string(text) : std::string();
}

int XmlElement::getBool(std::string name, bool &out) const {
  const char *text = m_element ? m_element->Attribute(name.c_str()) : nullptr;
  if (!text)
    return 1;
  std::string value(text);
  if (value == "true")
    out = true;
  else if (value == "false")
    out = false;
  return 0;
}

int XmlElement::getDouble(std::string name, double &out) const {
  double value = 0.0;
  if (!m_element || !queryDouble(m_element, name.c_str(), value))
    return 1;
  out = value;
  return 0;
}

int XmlElement::getFloat(std::string name, float &out) const {
  double value = 0.0;
  if (!m_element || !queryDouble(m_element, name.c_str(), value))
    return 1;
  out = (float)value;
  return 0;
}

int XmlElement::getInt(std::string name, int &out) const {
  int value = 0;
  if (!m_element || m_element->QueryIntAttribute(name.c_str(), &value) != TIXML_SUCCESS)
    return 1;
  out = value;
  return 0;
}

int XmlElement::getString(std::string name, std::string &out) const {
  const char *text = m_element ? m_element->Attribute(name.c_str()) : nullptr;
  if (!text)
    return 1;
  out = text;
  return 0;
}

void XmlElement::setString(std::string name, std::string value) {
  if (m_element)
    m_element->SetAttribute(name, value);
}

void XmlElement::setInt(std::string name, int value) {
  if (m_element)
    m_element->SetAttribute(name, value);
}

void XmlElement::setBool(std::string name, bool value) {
  if (m_element)
    m_element->SetAttribute(name, std::string(value ? "true" : "false"));
}

void XmlElement::setDouble(std::string name, double value) {
  if (m_element)
    m_element->SetAttribute(name, formatDouble(value));
}

void XmlElement::setFloat(std::string name, float value) {
  if (m_element)
    m_element->SetAttribute(name, formatFloat(value));
}
