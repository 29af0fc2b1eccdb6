#pragma once

#include "data/XmlElement.h"

#include <string>

class TiXmlDocument;

// An XML document over TinyXML. Every XML file of the game is read and
// written through it.
class XmlDocument {
public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument &) = delete;
  XmlDocument &operator=(const XmlDocument &) = delete;

  // loaded becomes true when the file was read and parsed without error. A
  // file that exists but does not parse gets a log line; so does one that
  // is there but cannot be opened or read, which also sets unreadable.
  void loadFile(std::string path);
  // loadFile without any log line, for reading a file ahead on another
  // thread: whether it loaded. On false the caller loads it with loadFile,
  // which reports why.
  bool loadFileQuietly(std::string path);
  // Exchanges the two documents' contents.
  void swap(XmlDocument &other);
  // loaded becomes true whatever the text held; test the root instead.
  void parse(std::string text);
  // Without any log line: whether the text parsed without error (then
  // loaded), as loadFileQuietly for a text at hand.
  bool parseQuietly(std::string text);
  bool isLoaded() const { return m_loaded; }
  // The last loadFile failed for another reason than a missing file or bad
  // XML (permissions, a read error): the file may hold data that a save in
  // its place would destroy.
  bool isUnreadable() const { return m_unreadable; }

  // Writes "<path>.tmp", syncs it and renames it over the file, so a crash
  // mid-save keeps the old file. False (with a log line) when it failed.
  bool saveFile(std::string path);

  XmlElement getRoot();
  XmlElement getChild(std::string name);
  // Discards everything in the document, then takes over the element.
  void setRoot(XmlElement &element);

private:
  bool parseText(const std::string &text, bool logged = true);
  void read(const std::string &path, bool logged);

  TiXmlDocument *m_document;
  bool m_loaded = false;
  bool m_unreadable = false;
};
