#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class XmlDocument;

// An XML file read and parsed on a thread of its own while the caller goes
// on with other work, for a large file the start-up is sure to read later.
// The reading is quiet: when it fails, the reader loads the file itself and
// its log lines come where they always did.
//
// A file whose root holds a long list of children may be read in pieces,
// each parsed on a thread of its own: every piece is a document whose root
// is the file's root holding a run of its children, the runs in file order.
// Only a text in the plain form the game's writers produce is split (ASCII,
// double-quoted attributes, no comments, declarations or CDATA, nothing but
// blanks between the root's children); any other is read whole, as one
// piece, so the pieces always hold what a whole reading would.
class XmlReadAhead {
public:
  static const size_t kMaxPieces = 8;

  // then, when given, runs on the reading thread once the file has loaded;
  // it may only read the document.
  explicit XmlReadAhead(std::string path, std::function<void(XmlDocument &)> then = nullptr);
  // Read in at most pieces pieces (1 to kMaxPieces); then, when given, runs
  // on each piece's thread with the piece and its place in the file.
  XmlReadAhead(std::string path, size_t pieces, std::function<void(XmlDocument &, size_t)> then);
  // Waits for a reading not taken.
  ~XmlReadAhead();
  XmlReadAhead(const XmlReadAhead &) = delete;
  XmlReadAhead &operator=(const XmlReadAhead &) = delete;

  const std::string &getPath() const { return m_path; }
  // Waits for the reading; true when path is the file read, it loaded and
  // it was read whole, its contents then moved into out. Only the first
  // take can succeed.
  bool take(const std::string &path, XmlDocument &out);
  // As take, for a reading of either kind: the pieces in file order.
  bool takePieces(const std::string &path, std::vector<std::unique_ptr<XmlDocument>> &out);
  // Frees documents the caller is done with on a thread of its own, waited
  // for as the reading is: tearing a large tree down is not the caller's
  // work.
  void freeLater(std::vector<std::unique_ptr<XmlDocument>> documents);

  // Where text may be cut into at most pieces runs of the root's children:
  // the end of the root's start tag, each cut between two children, then
  // the start of the root's end tag. Empty when the text is not in the
  // plain form or holds fewer than two children.
  static std::vector<size_t> findCuts(const std::string &text, size_t pieces);

private:
  void readWhole(const std::function<void(XmlDocument &, size_t)> &then);
  void readInPieces(size_t pieces, const std::function<void(XmlDocument &, size_t)> &then);
  void join();

  const std::string m_path;
  std::vector<std::unique_ptr<XmlDocument>> m_pieces;
  bool m_loaded = false;
  bool m_taken = false;
  std::thread m_thread;
};
