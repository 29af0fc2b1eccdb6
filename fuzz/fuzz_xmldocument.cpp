// Feeds arbitrary bytes to the XML reader as text and as a file, walks the
// tree with every getter, saves it and loads it again; also checks that
// numbers written by the setters read back to the same value, and that the
// nesting guard never counts fewer levels than TinyXML built.
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "data/XmlNestingScan.h"

#include <cmath>
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string &tempFolder() {
  static std::string folder = [] {
    const char *tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_xmldocument_XXXXXX";
    if (!mkdtemp(&pattern[0]))
      abort();
    return pattern;
  }();
  return folder;
}

void check(bool condition) {
  if (!condition)
    abort();
}

// Depth-first without recursion; the reader refuses anything nested deeper
// than it can parse safely, so a parsed tree is never deeper than that.
// Returns the depth of the tree.
size_t walk(XmlDocument &doc) {
  XmlElement root = doc.getRoot();
  if (!root.isValid())
    return 0;
  static const char *names[] = {"a", "b", "x", "name", "value", "id"};
  std::vector<XmlElement> stack;
  stack.push_back(root);
  stack.back().resetChildCursor();
  size_t elements = 0;
  size_t deepest = 0;
  while (!stack.empty()) {
    check(stack.size() <= 256);
    if (stack.size() > deepest)
      deepest = stack.size();
    XmlElement &top = stack.back();
    if (elements++ < 100) {
      for (const char *name : names) {
        int i = 0;
        double d = 0.0;
        float f = 0.0f;
        bool b = false;
        std::string s;
        top.getInt(name, i);
        top.getDouble(name, d);
        top.getFloat(name, f);
        top.getBool(name, b);
        top.getString(name, s);
      }
      top.getName();
      top.getText();
      top.nextChild("a");
      top.resetChildCursor();
    }
    XmlElement child = top.nextChildAny();
    if (child.isValid()) {
      child.resetChildCursor();
      stack.push_back(child);
    } else {
      stack.pop_back();
    }
  }
  return deepest;
}

void numbersRoundTrip(const uint8_t *data, size_t size) {
  if (size < 8)
    return;
  double d;
  memcpy(&d, data, 8);
  float f;
  memcpy(&f, data + 4, 4);
  XmlElement e("n");
  e.setDouble("d", d);
  e.setFloat("f", f);
  double dBack = 0.0;
  float fBack = 0.0f;
  check(e.getDouble("d", dBack) == 0);
  check(e.getFloat("f", fBack) == 0);
  check(std::isnan(d) ? std::isnan(dBack) : dBack == d);
  check(std::isnan(f) ? std::isnan(fBack) : fBack == f);
}

} // namespace

// Corrupt input is logged on every run; keep the fuzzer's output readable.
static void quietLog(void *, int, SDL_LogPriority, const char *) {}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  SDL_LogSetOutputFunction(quietLog, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text((const char *)data, size);
  {
    XmlDocument doc;
    doc.parse(text);
    check(doc.isLoaded());
    // The reader, as TinyXML, takes the text up to its first NUL.
    size_t length = strlen(text.c_str());
    check(walk(doc) <= (size_t)xmlNestingDepth(text.data(), length));
  }

  const std::string inPath = tempFolder() + "/in.xml";
  const std::string outPath = tempFolder() + "/out.xml";
  FILE *f = fopen(inPath.c_str(), "wb");
  check(f != nullptr);
  check(fwrite(data, 1, size, f) == size);
  fclose(f);
  XmlDocument doc;
  doc.loadFile(inPath);
  if (doc.isLoaded()) {
    walk(doc);
    XmlElement root = doc.getRoot();
    if (root.isValid()) {
      root.setDouble("x", 0.1);
      root.setString("name", "fuzz & <test>");
    }
    check(doc.saveFile(outPath));
    XmlDocument again;
    again.loadFile(outPath);
    walk(again);
  }

  numbersRoundTrip(data, size);
  return 0;
}
