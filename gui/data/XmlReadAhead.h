#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

class XmlDocument;

// An XML file read and parsed on a thread of its own while the caller goes
// on with other work, for a large file the start-up is sure to read later.
// The reading is quiet: when it fails, the reader loads the file itself and
// its log lines come where they always did.
class XmlReadAhead {
public:
  // then, when given, runs on the reading thread once the file has loaded;
  // it may only read the document.
  explicit XmlReadAhead(std::string path, std::function<void(XmlDocument &)> then = nullptr);
  // Waits for a reading not taken.
  ~XmlReadAhead();
  XmlReadAhead(const XmlReadAhead &) = delete;
  XmlReadAhead &operator=(const XmlReadAhead &) = delete;

  const std::string &getPath() const { return m_path; }
  // Waits for the reading; true when path is the file read and it loaded,
  // its contents then moved into out. Only the first take can succeed.
  bool take(const std::string &path, XmlDocument &out);

private:
  void join();

  const std::string m_path;
  std::unique_ptr<XmlDocument> m_document;
  bool m_loaded = false;
  bool m_taken = false;
  std::thread m_thread;
};
