#include "data/XmlDocument.h"

#include "KEngine.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <tinyxml.h>
#include <unistd.h>

namespace {

// TinyXML parses, prints and frees elements recursively: a few tens of
// thousands of nested tags in a corrupt file overflow the stack. Our files
// nest less than a dozen levels deep.
const int kMaxDepth = 256;

// A forward scan that follows TinyXML's own lexing (quoted attribute values,
// comments, CDATA, unknown tags, its UTF-8 character steps) without
// recursion, and returns how deep its elements would nest. It errs only
// towards deeper: wherever TinyXML would give up, the scan goes on.
class DepthScan {
public:
  DepthScan(const char *text, size_t size) : m_p(text), m_end(text + size) {}

  int run() {
    const unsigned char *u = (const unsigned char *)m_p;
    if (m_end - m_p >= 3 && u[0] == 0xef && u[1] == 0xbb && u[2] == 0xbf) {
      m_utf8 = true;
      m_encodingKnown = true;
    }
    while (m_p < m_end) {
      if (*m_p != '<') {
        m_p += step();
        continue;
      }
      if (startsWith("<?xml", true)) {
        declaration();
      } else if (startsWith("<!--", false)) {
        skipPast("-->", 4);
      } else if (startsWith("<![CDATA[", false)) {
        skipPast("]]>", 9);
      } else if (m_p + 1 < m_end && m_p[1] == '/') {
        if (m_depth > 0)
          --m_depth;
        skipPast(">", 2);
      } else if (m_p + 1 < m_end && isNameStart((unsigned char)m_p[1])) {
        element();
      } else {
        skipPast(">", 1);
      }
    }
    return m_max;
  }

private:
  static bool isSpace(char c) { return isspace((unsigned char)c) != 0; }
  static bool isNameStart(unsigned char c) { return c >= 127 || isalpha(c) || c == '_'; }
  static bool isNameChar(unsigned char c) {
    return c >= 127 || isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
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

  // A quoted value, stepped through the way TinyXML's text reader does.
  void quoted() {
    char quote = *m_p++;
    while (m_p < m_end && *m_p != quote)
      m_p += step();
    if (m_p < m_end)
      ++m_p;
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
      quoted();
      if (value)
        value->assign(start + 1, m_p > start + 1 ? (size_t)(m_p - start - 2) : 0);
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
  // standalone, and settles the encoding from the first declaration.
  void declaration() {
    m_p += 5;
    std::string encoding;
    bool sawEncoding = false;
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
        if (!attribute(&value)) {
          m_p = m_end; // TinyXML stops reading here
          break;
        }
        if (isEncoding) {
          encoding = value;
          sawEncoding = true;
        }
      } else {
        while (m_p < m_end && *m_p != '>' && !isSpace(*m_p))
          ++m_p;
      }
    }
    // Only a declaration at the top level settles the encoding.
    if (!m_encodingKnown && m_depth == 0) {
      m_encodingKnown = true;
      std::string lower;
      for (char c : encoding)
        lower += (char)tolower((unsigned char)c);
      // No encoding, or UTF-8 under either spelling, switches TinyXML to
      // UTF-8 steps; anything else to single bytes.
      if (!sawEncoding || encoding.empty() || lower.compare(0, 5, "utf-8") == 0 || lower.compare(0, 4, "utf8") == 0)
        m_utf8 = true;
    }
  }

  void element() {
    ++m_p;
    while (m_p < m_end && isNameChar((unsigned char)*m_p))
      ++m_p;
    while (m_p < m_end) {
      skipSpace();
      if (m_p >= m_end)
        break;
      if (*m_p == '/') {
        ++m_p;
        if (m_p < m_end && *m_p == '>') {
          ++m_p;
          return; // empty element
        }
        break;
      }
      if (*m_p == '>') {
        ++m_p;
        if (++m_depth > m_max)
          m_max = m_depth;
        return;
      }
      if (!attribute(nullptr))
        break;
    }
    // Malformed tag: TinyXML stops here. Count it as open and carry on, so
    // the result never falls below TinyXML's.
    if (++m_depth > m_max)
      m_max = m_depth;
  }

  const char *m_p;
  const char *m_end;
  bool m_utf8 = false;
  bool m_encodingKnown = false;
  int m_depth = 0;
  int m_max = 0;
};

bool tooDeep(const char *text, size_t size) { return DepthScan(text, size).run() > kMaxDepth; }

void syncFolderOf(const std::string &path) {
  std::string::size_type slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

} // namespace

XmlDocument::XmlDocument() : m_document(new TiXmlDocument()) {}

XmlDocument::~XmlDocument() { delete m_document; }

void XmlDocument::loadFile(std::string path) {
  m_loaded = false;
  m_unreadable = false;
  m_document->Clear();
  m_document->ClearError();
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) {
    int error = errno;
    if (error == ENOENT)
      return; // a missing file is the caller's business
    m_unreadable = true;
    logMessage("XmlDocument: cannot open %s: %s", path.c_str(), strerror(error));
    return;
  }
  std::string text;
  char buf[16384];
  size_t got;
  while ((got = fread(buf, 1, sizeof(buf), f)) > 0)
    text.append(buf, got);
  bool readError = ferror(f) != 0;
  fclose(f);
  if (readError) {
    m_unreadable = true;
    logMessage("XmlDocument: cannot read %s", path.c_str());
    return;
  }
  if (text.empty()) {
    logMessage("XmlDocument: %s is empty", path.c_str());
    return;
  }
  // Line ends become "\n", as TinyXML's own file reader does; it stops at
  // the first NUL as well.
  std::string::size_type out = 0;
  for (std::string::size_type in = 0; in < text.size() && text[in] != 0; ++in) {
    if (text[in] == '\r') {
      text[out++] = '\n';
      if (in + 1 < text.size() && text[in + 1] == '\n')
        ++in;
    } else {
      text[out++] = text[in];
    }
  }
  text.resize(out);
  m_document->SetValue(path);
  m_loaded = parseText(text);
  if (!m_loaded) {
    logMessage("XmlDocument: %s is not valid XML (%s, line %d, column %d)", path.c_str(),
               m_document->ErrorDesc(), m_document->ErrorRow(), m_document->ErrorCol());
    m_document->Clear();
  }
}

void XmlDocument::parse(std::string text) {
  m_document->Clear();
  m_document->ClearError();
  m_loaded = true;
  text.resize(strlen(text.c_str())); // TinyXML stops at the first NUL
  parseText(text);
}

bool XmlDocument::parseText(const std::string &text) {
  if (tooDeep(text.data(), text.size())) {
    logMessage("XmlDocument: text nests more than %d levels deep; ignored", kMaxDepth);
    return false;
  }
  // TinyXML steps over a whole UTF-8 sequence even when the text ends inside
  // it; the padding keeps those steps within the buffer.
  std::string padded = text;
  padded.append(8, '\0');
  m_document->Parse(padded.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
  return !m_document->Error();
}

bool XmlDocument::saveFile(std::string path) {
  std::string tempPath = path + ".tmp";
  FILE *f = fopen(tempPath.c_str(), "w");
  if (!f) {
    logMessage("XmlDocument: cannot create %s: %s", tempPath.c_str(), strerror(errno));
    return false;
  }
  bool ok = m_document->SaveFile(f);
  ok = fflush(f) == 0 && !ferror(f) && ok;
  ok = ok && fsync(fileno(f)) == 0;
  ok = fclose(f) == 0 && ok;
  if (ok && std::rename(tempPath.c_str(), path.c_str()) != 0) {
    logMessage("XmlDocument: cannot replace %s: %s", path.c_str(), strerror(errno));
    ok = false;
  }
  if (!ok) {
    std::remove(tempPath.c_str());
    logMessage("XmlDocument: save of %s failed; the old file is kept", path.c_str());
    return false;
  }
  syncFolderOf(path);
  return true;
}

XmlElement XmlDocument::getRoot() { return XmlElement(m_document->FirstChildElement(), false); }

XmlElement XmlDocument::getChild(std::string name) {
  return XmlElement(m_document->FirstChildElement(name), false);
}

void XmlDocument::setRoot(XmlElement &element) {
  TiXmlElement *root = element.release();
  if (!root)
    return;
  m_document->Clear();
  m_document->LinkEndChild(root);
}
