/*
 * Loads an XML file on a background thread, either as one document or cut into several that are
 * parsed in parallel. The cutter accepts only a narrow, plain form of XML and finds where the
 * root's children end; with anything else the file is loaded whole. A callback, if given, works on
 * the parsed documents on the worker threads before they are handed over. The results belong to
 * the worker until it is joined, so take and takePieces join first, and they hand the documents
 * over once, for the path given at construction.
 */
#include "data/XmlReadAhead.h"

#include <cstdio>

#include "data/XmlDocument.h"

namespace {

// '\r' is left out on purpose: a file that holds one is not cut but loaded whole.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
// Bytes whose reading depends on the text's encoding or on TinyXML's
// line-end and NUL handling.
bool isPlain(char c) { return (unsigned char)c < 0x80 && c != '\0' && c != '\r'; }
bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':'; }

enum TagKind { START_TAG, END_TAG, EMPTY_TAG };

// One tag of the plain form at text[at] == '<', which TinyXML reads the same
// wherever it stands: at moves past its '>'. False for anything else.
bool readTag(const std::string &text, size_t &at, TagKind &kind, std::string &name) {
  const size_t size = text.size();
  size_t i = at + 1;
  const bool end = i < size && text[i] == '/';
  if (end)
    ++i;
  if (i >= size || !isNameStart(text[i]))
    return false;
  const size_t nameBegin = i;
  while (i < size && isNameChar(text[i]))
    ++i;
  name.assign(text, nameBegin, i - nameBegin);
  // Each pass either finishes the tag or consumes one attribute.
  for (;;) {
    while (i < size && isBlank(text[i]))
      ++i;
    if (i >= size)
      return false;
    if (text[i] == '>') {
      kind = end ? END_TAG : START_TAG;
      at = i + 1;
      return true;
    }
    // An end tag may have blanks after its name, but no attribute and no '/'.
    if (end)
      return false;
    if (text[i] == '/') {
      if (i + 1 >= size || text[i + 1] != '>')
        return false;
      kind = EMPTY_TAG;
      at = i + 2;
      return true;
    }
    // An attribute: name, '=', a double-quoted value without markup.
    if (!isNameStart(text[i]))
      return false;
    while (i < size && isNameChar(text[i]))
      ++i;
    while (i < size && isBlank(text[i]))
      ++i;
    if (i >= size || text[i] != '=')
      return false;
    ++i;
    while (i < size && isBlank(text[i]))
      ++i;
    if (i >= size || text[i] != '"')
      return false;
    // Legal values such as "a>b" are refused as well. That costs only the parallel parse, while a
    // misread tag would put a cut in the wrong place.
    for (++i; i < size && text[i] != '"'; ++i)
      if (text[i] == '<' || text[i] == '>' || !isPlain(text[i]))
        return false;
    if (i >= size)
      return false;
    ++i;
  }
}

// On false the text may hold the part read so far, so the caller must not use it.
bool readFile(const std::string &path, std::string &text) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f)
    return false;
  char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof(buffer), f)) > 0)
    text.append(buffer, got);
  const bool ok = ferror(f) == 0;
  fclose(f);
  return ok;
}

} // namespace

// Piece i is the text from cuts[i] up to cuts[i + 1]. The first cut lies just behind the root's
// start tag, the last at its end tag, and the offsets rise strictly. An empty result means that
// the text cannot be split.
std::vector<size_t> XmlReadAhead::findCuts(const std::string &text, size_t pieces) {
  const std::vector<size_t> none;
  const size_t size = text.size();
  // Where each child of the root ends, and the root's content and end tag.
  std::vector<size_t> childEnds;
  size_t contentBegin = 0, rootEnd = 0;
  std::string rootName, name;
  // 0 is outside the root, 1 directly inside it, 2 or more inside a child. Only the root's end tag
  // is compared by name; a mismatch further in shows when its piece is parsed.
  int depth = 0;
  bool rootClosed = false;
  for (size_t at = 0; at < size;) {
    const char c = text[at];
    if (!isPlain(c))
      return none;
    if (c != '<') {
      // Outside the root's children only blanks.
      if (depth < 2 && !isBlank(c))
        return none;
      ++at;
      continue;
    }
    if (rootClosed)
      return none;
    const size_t tagBegin = at;
    TagKind kind;
    // Declarations, comments and CDATA sections end the search here, as no name follows their '<'.
    if (!readTag(text, at, kind, name))
      return none;
    if (kind == START_TAG) {
      if (depth == 0) {
        rootName = name;
        contentBegin = at;
      }
      ++depth;
    } else if (kind == END_TAG) {
      if (depth == 0)
        return none;
      --depth;
      if (depth == 0) {
        if (name != rootName)
          return none;
        rootEnd = tagBegin;
        rootClosed = true;
      } else if (depth == 1) {
        childEnds.push_back(at);
      }
    } else if (depth == 0) {
      return none; // an empty root
    } else if (depth == 1) {
      childEnds.push_back(at);
    }
  }
  if (!rootClosed || childEnds.size() < 2 || pieces < 2)
    return none;
  if (pieces > childEnds.size())
    pieces = childEnds.size();
  // Runs of about the same length, each cut after a child.
  std::vector<size_t> cuts = {contentBegin};
  const size_t length = rootEnd - contentBegin;
  size_t child = 0;
  // Never after the last child: no piece is empty.
  const size_t lastCut = childEnds.size() - 2;
  for (size_t k = 1; k < pieces && child <= lastCut; ++k) {
    // With content from 6 to 96 and 3 pieces the targets are 36 and 66. Children ending at 20, 50,
    // 70 and 96 then give the cuts 6, 50, 70, 96. Large children can leave fewer pieces than asked
    // for.
    const size_t target = contentBegin + length * k / pieces;
    while (child < lastCut && childEnds[child] < target)
      ++child;
    cuts.push_back(childEnds[child++]);
  }
  cuts.push_back(rootEnd);
  return cuts;
}

XmlReadAhead::XmlReadAhead(std::string path, std::function<void(XmlDocument &)> then) : m_path(std::move(path)) {
  // The thread owns the documents and the flag until it is joined.
  m_thread = std::thread([this, then] {
    // An empty callback is passed on as empty; wrapped in the lambda it would pass readWhole's
    // test and throw when called.
    readWhole(then ? [then](XmlDocument &doc, size_t) { then(doc); } : std::function<void(XmlDocument &, size_t)>());
  });
}

XmlReadAhead::XmlReadAhead(std::string path, size_t pieces, std::function<void(XmlDocument &, size_t)> then)
    : m_path(std::move(path)) {
  // 0 becomes 1, which loads the file whole without looking for cuts.
  if (pieces < 1)
    pieces = 1;
  if (pieces > kMaxPieces)
    pieces = kMaxPieces;
  m_thread = std::thread([this, pieces, then] { readInPieces(pieces, then); });
}

// The thread uses this object's members, and destroying a joinable std::thread would end the
// program.
XmlReadAhead::~XmlReadAhead() { join(); }

void XmlReadAhead::join() {
  if (m_thread.joinable())
    m_thread.join();
}

// On failure nothing is stored and m_loaded stays false, so both take methods return false.
void XmlReadAhead::readWhole(const std::function<void(XmlDocument &, size_t)> &then) {
  std::unique_ptr<XmlDocument> doc(new XmlDocument());
  if (!doc->loadFileQuietly(m_path))
    return;
  if (then)
    then(*doc, 0);
  m_pieces.push_back(std::move(doc));
  m_loaded = true;
}

void XmlReadAhead::readInPieces(size_t pieces, const std::function<void(XmlDocument &, size_t)> &then) {
  std::string text;
  const std::vector<size_t> cuts = pieces > 1 && readFile(m_path, text) ? findCuts(text, pieces) : std::vector<size_t>();
  if (cuts.empty()) {
    readWhole(then);
    return;
  }
  const size_t count = cuts.size() - 1;
  // Every piece gets the root's tags around it: "<r><a/><b/></r>" in two pieces becomes
  // "<r><a/></r>" and "<r><b/></r>". The root's attributes thus appear in each document.
  const std::string head = text.substr(0, cuts.front()), tail = text.substr(cuts.back());
  std::vector<std::unique_ptr<XmlDocument>> docs(count);
  // char, not bool: vector<bool> packs its elements into shared words, and threads writing
  // neighbours would race.
  std::vector<char> parsed(count, 0);
  // Each piece on a thread of its own, this one taking the first.
  auto inParallel = [count](const std::function<void(size_t)> &work) {
    // Returns only after the helpers are joined, so the locals that the work captures by reference
    // outlive it.
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < count; ++i)
      helpers.emplace_back(work, i);
    work(0);
    for (std::thread &helper : helpers)
      helper.join();
  };
  inParallel([&](size_t i) {
    docs[i].reset(new XmlDocument());
    parsed[i] = docs[i]->parseQuietly(head + text.substr(cuts[i], cuts[i + 1] - cuts[i]) + tail);
  });
  for (char ok : parsed)
    if (!ok) {
      // Its reason comes from the reader's own load of the whole file.
      readWhole(then);
      return;
    }
  // Starts only when all pieces have parsed, so the callback never sees a piece and then the whole
  // file too. It may run on several threads at once and gets the piece's index.
  if (then)
    inParallel([&](size_t i) { then(*docs[i], i); });
  m_pieces = std::move(docs);
  m_loaded = true;
}

// A file that was loaded in several pieces gives false here and can still be fetched with
// takePieces.
bool XmlReadAhead::take(const std::string &path, XmlDocument &out) {
  join();
  if (m_taken || path != m_path || !m_loaded || m_pieces.size() != 1)
    return false;
  m_taken = true;
  // What out held before is now kept here and freed with this object.
  out.swap(*m_pieces.front());
  return true;
}

bool XmlReadAhead::takePieces(const std::string &path, std::vector<std::unique_ptr<XmlDocument>> &out) {
  join();
  if (m_taken || path != m_path || !m_loaded)
    return false;
  m_taken = true;
  out = std::move(m_pieces);
  return true;
}

// Assigning to a std::thread that is still joinable would end the program, hence the join. The
// destructor waits for the freeing to finish.
void XmlReadAhead::freeLater(std::vector<std::unique_ptr<XmlDocument>> documents) {
  join();
  m_thread = std::thread([freed = std::move(documents)]() mutable { freed.clear(); });
}
