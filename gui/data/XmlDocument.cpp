/*
 * Reads, parses and writes XML through a TinyXML document that the object owns. A file load takes
 * the whole text into memory, makes line ends uniform and hands it to parseText, which refuses
 * text that nests too deeply before TinyXML recurses into it. Loading and parsing first clear the
 * old tree, so handles borrowed from it must not be used afterwards. A save replaces the old file
 * only after the new text has been written and synced in full.
 */
#include "data/XmlDocument.h"

#include "KEngine.h"
#include "data/XmlNestingScan.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <tinyxml.h>
#include <unistd.h>

#include <utility>

namespace {

// TinyXML parses, prints and frees elements recursively: a few tens of
// thousands of nested tags in a corrupt file overflow the stack. Our files
// nest less than a dozen levels deep.
const int kMaxDepth = 256;

bool tooDeep(const char *text, size_t size) { return xmlNestingDepth(text, size) > kMaxDepth; }

// A rename lasts through a power loss only once the folder's own entry is on disk. "saves/a.xml"
// syncs "saves/", and a bare "a.xml" syncs ".". A failure is ignored, since the new file is
// already in place.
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

void XmlDocument::loadFile(std::string path) { read(path, true); }

bool XmlDocument::loadFileQuietly(std::string path) {
  read(path, false);
  return m_loaded && !m_unreadable;
}

// Only the pointers and flags trade places, so borrowed element handles stay valid and follow
// their tree into the other document.
void XmlDocument::swap(XmlDocument &other) {
  std::swap(m_document, other.m_document);
  std::swap(m_loaded, other.m_loaded);
  std::swap(m_unreadable, other.m_unreadable);
}

void XmlDocument::read(const std::string &path, bool logged) {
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
    if (logged)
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
    if (logged)
      logMessage("XmlDocument: cannot read %s", path.c_str());
    return;
  }
  // Neither flag is set here, so an empty file counts as not loaded but not as unreadable.
  if (text.empty()) {
    if (logged)
      logMessage("XmlDocument: %s is empty", path.c_str());
    return;
  }
  // Line ends become "\n", as TinyXML's own file reader does; it stops at
  // the first NUL as well.
  std::string::size_type out = 0;
  // Works in place, as out never runs ahead of in: "a\r\nb\rc" becomes "a\nb\nc".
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
  m_loaded = parseText(text, logged);
  if (!m_loaded) {
    if (logged)
      logMessage("XmlDocument: %s is not valid XML (%s, line %d, column %d)", path.c_str(),
                 m_document->ErrorDesc(), m_document->ErrorRow(), m_document->ErrorCol());
    // A failed parse can leave part of a tree; without this getRoot would hand it out.
    m_document->Clear();
  }
}

void XmlDocument::parse(std::string text) {
  m_document->Clear();
  m_document->ClearError();
  m_loaded = true;
  // The depth scan goes by size, so tags behind a NUL would otherwise count towards the limit.
  text.resize(strlen(text.c_str())); // TinyXML stops at the first NUL
  parseText(text);
}

bool XmlDocument::parseQuietly(std::string text) {
  m_document->Clear();
  m_document->ClearError();
  m_unreadable = false;
  text.resize(strlen(text.c_str()));
  m_loaded = parseText(text, false);
  if (!m_loaded)
    m_document->Clear();
  return m_loaded;
}

// Callers clear the document first: a refusal for depth returns before TinyXML touches the old
// tree. 256 levels pass, 257 do not.
bool XmlDocument::parseText(const std::string &text, bool logged) {
  if (tooDeep(text.data(), text.size())) {
    if (logged)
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
  // The flush comes before fsync, which cannot see data still in the stdio buffer. fflush and
  // fclose stand left of "&& ok" so that they run even after an earlier failure.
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

// Gives an invalid handle when the document has no element.
XmlElement XmlDocument::getRoot() { return XmlElement(m_document->FirstChildElement(), false); }

XmlElement XmlDocument::getChild(std::string name) {
  return XmlElement(m_document->FirstChildElement(name), false);
}

void XmlDocument::setRoot(XmlElement &element) {
  // Released before the clearing: a handle that only borrows, even from this document, gives null
  // and the present tree stays.
  TiXmlElement *root = element.release();
  if (!root)
    return;
  m_document->Clear();
  m_document->LinkEndChild(root);
}
