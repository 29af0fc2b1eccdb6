#include "data/XmlNestingScan.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <string>
#include <tinyxml.h>

namespace {

// Follows TinyXML's reading of the text: its kinds of node, quoted attribute
// values, UTF-8 steps once the encoding is settled, the blanks it skips.
// Where the scan could read the text otherwise than TinyXML does, it stops
// trusting its reading and only counts element starts: that happens at a
// character reference that is not plainly formed (TinyXML then runs on to the
// next ';' wherever it is, past quotes and tags alike), at an encoding
// written with a reference, and wherever TinyXML should stop with an error.
class NestingScan {
public:
  NestingScan(const char *text, size_t size) : m_p(text), m_end(text + size) {}

  int run() {
    const unsigned char *u = (const unsigned char *)m_p;
    if (m_end - m_p >= 3 && u[0] == 0xef && u[1] == 0xbb && u[2] == 0xbf) {
      m_utf8 = true;
      m_encodingKnown = true;
    }
    while (m_p < m_end && !m_counting) {
      if (*m_p != '<')
        character();
      else if (startsWith("<?xml", true))
        declaration();
      else if (startsWith("<!--", false))
        skipPast("-->", 4);
      else if (startsWith("<![CDATA[", false))
        skipPast("]]>", 9);
      else if (m_p + 1 < m_end && m_p[1] == '/')
        endTag();
      else if (m_p + 1 < m_end && isNameStart((unsigned char)m_p[1]))
        element();
      else
        skipPast(">", 1);
    }
    if (m_counting)
      countElementStarts();
    return m_max;
  }

private:
  static bool isSpace(char c) { return isspace((unsigned char)c) != 0; }
  static bool isNameStart(unsigned char c) { return c >= 127 || isalpha(c) || c == '_'; }
  static bool isNameChar(unsigned char c) {
    return c >= 127 || isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
  }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  static bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }

  void open() {
    if (m_depth < INT_MAX && ++m_depth > m_max)
      m_max = m_depth;
  }

  void distrust() { m_counting = true; }

  // Whatever TinyXML makes of the rest, each element it opens there starts
  // with '<' and a name character.
  void countElementStarts() {
    for (; m_p + 1 < m_end; ++m_p)
      if (*m_p == '<' && isNameStart((unsigned char)m_p[1]))
        open();
  }

  // Bytes TinyXML advances over for one character of text.
  size_t step() const {
    size_t n = 1;
    if (m_utf8) {
      int len = TiXmlBase::utf8ByteTable[(unsigned char)*m_p];
      n = len > 1 ? (size_t)len : 1;
    }
    size_t left = (size_t)(m_end - m_p);
    return n < left ? n : left;
  }

  // One character of text or of a quoted value, as TinyXML takes it.
  void character() {
    if (*m_p == '&' && m_end - m_p > 2 && m_p[1] == '#') {
      const char *q = m_p + 2;
      bool hex = *q == 'x';
      if (hex)
        ++q;
      const char *digits = q;
      while (q < m_end && (hex ? isHexDigit(*q) : isDigit(*q)))
        ++q;
      if (q == digits || q >= m_end || *q != ';')
        return distrust();
      m_p = q + 1;
      return;
    }
    m_p += step();
  }

  bool startsWith(const char *tag, bool ignoreCase) const {
    size_t n = strlen(tag);
    if ((size_t)(m_end - m_p) < n)
      return false;
    for (size_t i = 0; i < n; ++i) {
      char a = m_p[i], b = tag[i];
      if (ignoreCase ? tolower((unsigned char)a) != tolower((unsigned char)b) : a != b)
        return false;
    }
    return true;
  }

  void skipPast(const char *tag, size_t from) {
    m_p += from;
    size_t n = strlen(tag);
    while (m_p < m_end && !startsWith(tag, false))
      ++m_p;
    m_p = (size_t)(m_end - m_p) >= n ? m_p + n : m_end;
  }

  // In UTF-8 TinyXML also takes byte-order marks for blanks.
  void skipSpace() {
    while (m_p < m_end) {
      const unsigned char *u = (const unsigned char *)m_p;
      if (m_utf8 && m_end - m_p >= 3 && u[0] == 0xef &&
          ((u[1] == 0xbb && u[2] == 0xbf) || (u[1] == 0xbf && (u[2] == 0xbe || u[2] == 0xbf))))
        m_p += 3;
      else if (isSpace(*m_p))
        ++m_p;
      else
        break;
    }
  }

  // TinyXML closes the open element here, or stops when the name differs;
  // at the top level it skips the tag as unknown.
  void endTag() {
    if (m_depth > 0)
      --m_depth;
    skipPast(">", 2);
  }

  // False where TinyXML stops: the value runs to the end of the text.
  bool quoted() {
    char quote = *m_p++;
    while (m_p < m_end && *m_p != quote && !m_counting)
      character();
    if (m_counting || m_p >= m_end)
      return false;
    ++m_p;
    return true;
  }

  // name = value; false where TinyXML would stop at a malformed attribute.
  bool attribute(std::string *value) {
    if (m_p >= m_end || !isNameStart((unsigned char)*m_p))
      return false;
    while (m_p < m_end && isNameChar((unsigned char)*m_p))
      ++m_p;
    skipSpace();
    if (m_p >= m_end || *m_p != '=')
      return false;
    ++m_p;
    skipSpace();
    if (m_p >= m_end)
      return false;
    const char *start = m_p;
    if (*m_p == '"' || *m_p == '\'') {
      if (!quoted())
        return false;
      if (value)
        value->assign(start + 1, (size_t)(m_p - start - 2));
      return true;
    }
    while (m_p < m_end && !isSpace(*m_p) && *m_p != '/' && *m_p != '>') {
      if (*m_p == '"' || *m_p == '\'')
        return false;
      ++m_p;
    }
    if (value)
      value->assign(start, (size_t)(m_p - start));
    return true;
  }

  // <?xml ... ?>: TinyXML honours quotes only in version, encoding and
  // standalone, and settles the encoding from the first declaration at the
  // top level.
  void declaration() {
    m_p += 5;
    std::string encoding;
    while (m_p < m_end) {
      if (*m_p == '>') {
        ++m_p;
        break;
      }
      skipSpace();
      if (m_p >= m_end)
        break;
      bool isEncoding = startsWith("encoding", true);
      if (isEncoding || startsWith("version", true) || startsWith("standalone", true)) {
        std::string value;
        if (!attribute(&value))
          return distrust();
        if (isEncoding)
          encoding = value;
      } else {
        while (m_p < m_end && *m_p != '>' && !isSpace(*m_p))
          ++m_p;
      }
    }
    if (m_encodingKnown || m_depth != 0)
      return;
    // TinyXML compares the value with its references decoded.
    if (encoding.find('&') != std::string::npos)
      return distrust();
    m_encodingKnown = true;
    std::string lower;
    for (char c : encoding)
      lower += (char)tolower((unsigned char)c);
    // No encoding, or UTF-8 under either spelling, switches TinyXML to UTF-8
    // steps; anything else to single bytes.
    if (encoding.empty() || lower.compare(0, 5, "utf-8") == 0 || lower.compare(0, 4, "utf8") == 0)
      m_utf8 = true;
  }

  // Counted from its '<': TinyXML is one level deeper while it reads the tag.
  void element() {
    open();
    ++m_p;
    skipSpace(); // TinyXML allows blanks before the name
    if (m_p >= m_end || !isNameStart((unsigned char)*m_p))
      return distrust();
    while (m_p < m_end && isNameChar((unsigned char)*m_p))
      ++m_p;
    while (!m_counting) {
      skipSpace();
      if (m_p >= m_end)
        return distrust();
      if (*m_p == '/') {
        if (m_p + 1 < m_end && m_p[1] == '>') {
          m_p += 2;
          --m_depth;
          return;
        }
        return distrust();
      }
      if (*m_p == '>') {
        ++m_p;
        return;
      }
      if (!attribute(nullptr))
        return distrust();
    }
  }

  const char *m_p;
  const char *m_end;
  bool m_utf8 = false;
  bool m_encodingKnown = false;
  bool m_counting = false;
  int m_depth = 0;
  int m_max = 0;
};

} // namespace

int xmlNestingDepth(const char *text, size_t size) { return NestingScan(text, size).run(); }
