// Reads arbitrary bytes as a file read ahead in pieces and as one whole
// file: both must load or both fail, and loaded, the pieces' children must
// be the whole root's children in order, element for element, with the same
// names, texts and attributes. With MUNCH_FUZZ_SEEDS=<dir> it writes a few
// files in the writers' plain form, then exits.
#include "FuzzSupport.h"
#include "data/DebugLog.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "data/XmlReadAhead.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace fuzzsupport;

const std::string &tempFolder() {
  static const std::string folder = makeTempFolderRemovedAtExit("fuzz_xmlreadahead");
  return folder;
}

void writeSeeds(const std::string &dir) {
  const std::pair<const char *, std::string> seeds[] = {
      {"geometry.xml",
       "<entityintersections>\n    <entitydef name=\"crab_base\" coverage=\"0.7\">\n        <collisionshapes>\n"
       "            <shape type=\"poly\">\n                <p x=\"-0.45\" y=\"-0.16\" />\n"
       "                <p x=\"0.45\" y=\"-1.7e-17\" />\n            </shape>\n"
       "            <smallshape type=\"circle\" x=\"0\" y=\"0\" radius=\"0.16\" />\n        </collisionshapes>\n"
       "    </entitydef>\n    <entitydef name=\"eel_base\" overret=\"true\" />\n"
       "    <entitydef name=\"fish\"><mouthshapes><shape type=\"circle\" radius=\"1\"/></mouthshapes></entitydef>\n"
       "</entityintersections>\n"},
      {"text.xml", "<r a=\"&amp;&lt;\"><x>one &gt; two</x><y v = \"1\"/><z><w/></z ></r>"},
  };
  for (const auto &seed : seeds)
    writeText(dir + "/" + seed.first, seed.second);
}

// The two elements, their subtrees and a fixed set of attributes are alike.
void checkAlike(XmlElement a, XmlElement b) {
  static const char *const names[] = {"name", "type", "x", "y", "v", "a", "coverage", "radius", "overret"};
  std::vector<std::pair<XmlElement, XmlElement>> stack = {{a, b}};
  while (!stack.empty()) {
    XmlElement left = stack.back().first, right = stack.back().second;
    stack.pop_back();
    check(left.getName() == right.getName());
    check(left.getText() == right.getText());
    for (const char *name : names) {
      std::string l = "-", r = "-";
      check(left.getString(name, l) == right.getString(name, r));
      check(l == r);
    }
    left.resetChildCursor();
    right.resetChildCursor();
    for (;;) {
      XmlElement l = left.nextChildAny(), r = right.nextChildAny();
      check(l.isValid() == r.isValid());
      if (!l.isValid())
        break;
      stack.push_back({l, r});
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  startFileFuzzer(tempFolder(), writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string path = tempFolder() + "/read.xml";
  writeFile(path, data, size);
  XmlDocument whole;
  const bool loaded = whole.loadFileQuietly(path);
  XmlReadAhead ahead(path, 4, nullptr);
  std::vector<std::unique_ptr<XmlDocument>> pieces;
  check(ahead.takePieces(path, pieces) == loaded);
  if (!loaded)
    return 0;
  check(!pieces.empty() && pieces.size() <= 4);
  XmlElement root = whole.getRoot();
  root.resetChildCursor();
  for (std::unique_ptr<XmlDocument> &piece : pieces) {
    XmlElement pieceRoot = piece->getRoot();
    check(pieceRoot.isValid() == root.isValid());
    if (!root.isValid())
      continue;
    check(pieceRoot.getName() == root.getName());
    pieceRoot.resetChildCursor();
    bool any = false;
    for (XmlElement child = pieceRoot.nextChildAny(); child.isValid(); child = pieceRoot.nextChildAny()) {
      XmlElement expected = root.nextChildAny();
      check(expected.isValid());
      checkAlike(expected, child);
      any = true;
    }
    check(any || pieces.size() == 1);
  }
  if (root.isValid())
    check(!root.nextChildAny().isValid());
  return 0;
}
