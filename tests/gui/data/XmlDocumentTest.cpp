/*
 * Tests the XML wrapper around TinyXML: reading and writing attributes, walking children with a
 * cursor, ownership of elements, and loading and saving files. An element made on its own belongs
 * to its handle until addChild or setRoot hands it to a tree; handles taken from a document only
 * borrow. Loading keeps missing, unopenable and malformed files apart, and a nesting scan refuses
 * text deep enough to overflow the parser's stack. Saving goes through a temporary file so that a
 * failure leaves the old file in place.
 */
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "data/XmlNestingScan.h"
#include "gui/data/UnopenableFileSupport.h"
#include "support/LogCapture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Gives each test its own new directory, so file names can repeat between tests and leftovers such
// as temporary files disappear with it.
class XmlDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/xmldocument_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }

  std::string path(const std::string &name) const { return m_dir + "/" + name; }
  void writeText(const std::string &file, const std::string &text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  std::string readText(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string &file) {
    struct stat st;
    return stat(file.c_str(), &st) == 0;
  }
  // The text an attribute setter leaves, as saved to a file.
  std::string attributeText(XmlElement &root, const std::string &name) {
    // getString leaves its output alone when the attribute is missing, so an unknown name gives
    // empty text here.
    std::string text;
    root.getString(name, text);
    return text;
  }

  std::string m_dir;
};

// A getter returns 0 when it found the attribute and could read it, and 1 otherwise. On 1 the
// output keeps its old value, which lets callers set a default first; the presets here, such as
// -99, show whether it was touched.
TEST_F(XmlDocumentTest, GettersFollowTheZeroOrOneConvention) {
  XmlDocument doc;
  doc.parse("<r i1='7.9' i2='abc' i3='12px' i4=' -4' d1=' 2.5' d2='x' t='TRUE' f='false' b1='1' s=''/>");
  XmlElement r = doc.getRoot();
  ASSERT_TRUE(r.isValid());

  // Integers are read up to the first character that does not fit: 7.9 gives 7 and 12px gives 12,
  // while abc has no number and returns 1.
  struct IntCase {
    const char *name;
    int result;
    int value;
  } ints[] = {{"i1", 0, 7}, {"i2", 1, -99}, {"i3", 0, 12}, {"i4", 0, -4}, {"missing", 1, -99}};
  for (const IntCase &c : ints) {
    int v = -99;
    EXPECT_EQ(r.getInt(c.name, v), c.result) << c.name;
    EXPECT_EQ(v, c.value) << c.name;
  }

  double d = -1.0;
  EXPECT_EQ(r.getDouble("d1", d), 0);
  EXPECT_EQ(d, 2.5);
  d = -1.0;
  EXPECT_EQ(r.getDouble("d2", d), 1);
  EXPECT_EQ(r.getDouble("missing", d), 1);
  EXPECT_EQ(d, -1.0);

  struct BoolCase {
    const char *name;
    bool preset;
    int result;
    bool value;
  } bools[] = {{"t", false, 0, false},  // TRUE is not true: present but unchanged
               {"f", true, 0, false},   {"b1", false, 0, false},
               {"missing", true, 1, true}};
  // getBool differs from the number getters: it returns 0 for any attribute that is present, even
  // when the text is neither true nor false and the output stays as it was.
  for (const BoolCase &c : bools) {
    bool v = c.preset;
    EXPECT_EQ(r.getBool(c.name, v), c.result) << c.name;
    EXPECT_EQ(v, c.value) << c.name;
  }

  std::string s = "preset";
  EXPECT_EQ(r.getString("s", s), 0);
  EXPECT_EQ(s, "");
  s = "preset";
  EXPECT_EQ(r.getString("missing", s), 1);
  EXPECT_EQ(s, "preset");
}

TEST_F(XmlDocumentTest, GetFloatRoundsTheDoubleToFloat) {
  XmlDocument doc;
  doc.parse("<r f='0.1' big='1e300'/>");
  XmlElement r = doc.getRoot();
  float f = 0.0f;
  EXPECT_EQ(r.getFloat("f", f), 0);
  EXPECT_EQ(f, 0.1f);
  // 1e300 fits in a double but not in a float. The conversion gives infinity and still counts as a
  // successful read.
  EXPECT_EQ(r.getFloat("big", f), 0);
  EXPECT_TRUE(std::isinf(f));
}

// Numbers read as sscanf("%lf") reads them, whatever the text: plain
// decimals, the forms only sscanf's rules decide, and texts that are no number.
TEST_F(XmlDocumentTest, NumbersReadAsSscanfReadsThem) {
  const char *const texts[] = {"0", "-0", "+3", "12", "-12.5", "0.1", ".5", "5.", "-.25",
                               "0.1000000000000000055511151231257827021181583404541015625",
                               "123456789012345678901234567890", "000017.000", "1e5", "-2.5E-3",
                               "1e", "1e+", "0x1p3", "0x", "inf", "-nan", "1.7976931348623157e309",
                               " 7", "\t-7.5", "7 ", "12abc", "1.2.3", "--1", "+-1", "-", "+", ".",
                               "", "abc", "e5", "1,5"};
  for (const char *text : texts) {
    SCOPED_TRACE(std::string("'") + text + "'");
    XmlDocument doc;
    XmlElement root("r");
    // The text is set directly and not written into XML source, so the getters see exactly these
    // characters.
    root.setString("v", text);
    doc.setRoot(root);
    XmlElement r = doc.getRoot();
    double expected = -99.0;
    // The C library decides at run time which texts are numbers and what they are worth, so the
    // table needs no expected values.
    bool reads = sscanf(text, "%lf", &expected) == 1;
    double d = -99.0;
    float f = -99.0f;
    EXPECT_EQ(r.getDouble("v", d), reads ? 0 : 1);
    EXPECT_EQ(r.getFloat("v", f), reads ? 0 : 1);
    if (!reads) {
      EXPECT_EQ(d, -99.0) << "left as it was";
      EXPECT_EQ(f, -99.0f);
    } else if (std::isnan(expected)) {
      // NaN does not equal itself, so it is checked by kind and not by value.
      EXPECT_TRUE(std::isnan(d) && std::isnan(f));
    } else {
      // Comparing bytes also tells -0 from 0, which == would treat as equal.
      EXPECT_EQ(memcmp(&d, &expected, sizeof d), 0) << d << " against " << expected;
      EXPECT_EQ(f, (float)expected);
    }
  }
}

TEST_F(XmlDocumentTest, SettersWriteTextThatReadsBackExactly) {
  XmlElement root("r");
  root.setInt("i", -3);
  root.setBool("t", true);
  root.setBool("f", false);
  root.setDouble("half", 0.5);
  // The float is written with the digits a float needs. Widened to a double first, 0.1f would come
  // out as 0.10000000149011612.
  root.setFloat("tenth", 0.1f);
  EXPECT_EQ(attributeText(root, "i"), "-3");
  EXPECT_EQ(attributeText(root, "t"), "true");
  EXPECT_EQ(attributeText(root, "f"), "false");
  EXPECT_EQ(attributeText(root, "half"), "0.5");
  EXPECT_EQ(attributeText(root, "tenth"), "0.1");

  // The values include the smallest and largest a double can hold and fractions that have no exact
  // binary form, where a fixed number of decimals would lose digits or give zero.
  const double doubles[] = {0.0000001, 0.1, 1.0 / 3.0, 1e300, 5e-324, -123456789.123456789,
                            std::numeric_limits<double>::max()};
  const float floats[] = {0.1f, 1.0f / 3.0f, 1e-45f, 3.4028235e38f, -7.25f};
  for (size_t i = 0; i < sizeof(doubles) / sizeof(doubles[0]); ++i)
    root.setDouble("d" + std::to_string(i), doubles[i]);
  for (size_t i = 0; i < sizeof(floats) / sizeof(floats[0]); ++i)
    root.setFloat("f" + std::to_string(i), floats[i]);

  XmlDocument out;
  out.setRoot(root);
  ASSERT_TRUE(out.saveFile(path("numbers.xml")));
  XmlDocument in;
  in.loadFile(path("numbers.xml"));
  ASSERT_TRUE(in.isLoaded());
  XmlElement r = in.getRoot();
  for (size_t i = 0; i < sizeof(doubles) / sizeof(doubles[0]); ++i) {
    double v = 0.0;
    EXPECT_EQ(r.getDouble("d" + std::to_string(i), v), 0);
    // Exact equality is intended: the text in the file must lead back to the same number.
    EXPECT_EQ(v, doubles[i]) << "d" << i;
  }
  for (size_t i = 0; i < sizeof(floats) / sizeof(floats[0]); ++i) {
    float v = 0.0f;
    EXPECT_EQ(r.getFloat("f" + std::to_string(i), v), 0);
    EXPECT_EQ(v, floats[i]) << "f" << i;
  }
}

// Setting b again replaces its value but leaves it in first place, so the file shows b before a.
TEST_F(XmlDocumentTest, AttributesKeepTheOrderOfFirstSetting) {
  XmlElement root("r");
  root.setString("b", "1");
  root.setString("a", "2");
  root.setString("b", "3");
  XmlDocument doc;
  doc.setRoot(root);
  ASSERT_TRUE(doc.saveFile(path("order.xml")));
  EXPECT_NE(readText(path("order.xml")).find("<r b=\"3\" a=\"2\" />"), std::string::npos)
      << readText(path("order.xml"));
}

// The cursor passes over comments, bare text and elements of other names. After the last match it
// gives one invalid element, which ends a loop, and the call after that starts again at the first
// match.
TEST_F(XmlDocumentTest, NextChildSkipsNonElementsAndWrapsAround) {
  XmlDocument doc;
  doc.parse("<r><point n='1'/><!--point--><point n='2'/><other/>point<point n='3'/></r>");
  XmlElement r = doc.getRoot();
  r.resetChildCursor();
  for (int expected = 1; expected <= 3; ++expected) {
    XmlElement p = r.nextChild("point");
    ASSERT_TRUE(p.isValid());
    int n = 0;
    p.getInt("n", n);
    EXPECT_EQ(n, expected);
  }
  EXPECT_FALSE(r.nextChild("point").isValid());
  XmlElement again = r.nextChild("point");
  ASSERT_TRUE(again.isValid());
  int n = 0;
  again.getInt("n", n);
  EXPECT_EQ(n, 1);

  r.resetChildCursor();
  std::string names;
  // Without a name only the node type filters: the comment and the bare text are left out, while
  // other is included.
  for (XmlElement c = r.nextChildAny(); c.isValid(); c = r.nextChildAny())
    names += c.getName() + ",";
  EXPECT_EQ(names, "point,point,other,point,");
}

TEST_F(XmlDocumentTest, GetTextAndGetChild) {
  XmlDocument doc;
  doc.parse("<?xml version='1.0'?><!-- c --><root><a>hello</a><b/><c><d/>tail</c></root>");
  EXPECT_TRUE(doc.getChild("root").isValid());
  EXPECT_FALSE(doc.getChild("a").isValid()) << "only top-level elements";
  XmlElement r = doc.getRoot();
  EXPECT_EQ(r.getName(), "root");
  // The children are asked for in document order, because each call continues from where the last
  // one stopped.
  EXPECT_EQ(r.nextChild("a").getText(), "hello");
  EXPECT_EQ(r.nextChild("b").getText(), "");
  EXPECT_EQ(r.nextChild("c").getText(), "") << "text only counts as the first child";
}

// Adding a child empties its handle, since the tree now owns the element, and setRoot does the
// same to the root. Attributes therefore have to be set before the element is handed over.
TEST_F(XmlDocumentTest, BuildSaveAndLoadATree) {
  XmlElement root("options");
  root.setInt("version", 2);
  for (int i = 0; i < 2; ++i) {
    XmlElement child("profile");
    child.setString("name", i == 0 ? "Ann & <Bob>" : "\xc3\xa9l\xc3\xa8ve");
    root.addChild(child);
    EXPECT_FALSE(child.isValid()) << "the tree took the element over";
  }
  XmlDocument doc;
  doc.setRoot(root);
  EXPECT_FALSE(root.isValid());
  ASSERT_TRUE(doc.saveFile(path("options.xml")));
  // The temporary file has to be gone once the save has succeeded.
  EXPECT_FALSE(exists(path("options.xml.tmp")));
  // The exact text matters: four spaces of indentation, markup characters escaped, and accented
  // letters written as plain UTF-8 bytes and not as character references.
  EXPECT_EQ(readText(path("options.xml")),
            "<options version=\"2\">\n"
            "    <profile name=\"Ann &amp; &lt;Bob&gt;\" />\n"
            "    <profile name=\"\xc3\xa9l\xc3\xa8ve\" />\n"
            "</options>\n");

  XmlDocument in;
  in.loadFile(path("options.xml"));
  ASSERT_TRUE(in.isLoaded());
  XmlElement r = in.getRoot();
  r.resetChildCursor();
  std::string name;
  EXPECT_EQ(r.nextChild("profile").getString("name", name), 0);
  EXPECT_EQ(name, "Ann & <Bob>");
}

// setRoot replaces everything the document held; it does not add a second top-level element beside
// the loaded one.
TEST_F(XmlDocumentTest, SetRootDiscardsTheOldContent) {
  writeText(path("old.xml"), "<old><x/></old>");
  XmlDocument doc;
  doc.loadFile(path("old.xml"));
  ASSERT_TRUE(doc.isLoaded());
  XmlElement fresh("new");
  doc.setRoot(fresh);
  EXPECT_EQ(doc.getRoot().getName(), "new");
  EXPECT_FALSE(doc.getChild("old").isValid());
}

TEST_F(XmlDocumentTest, BorrowedHandlesCannotBeLinkedTwice) {
  XmlDocument doc;
  doc.parse("<r><a/></r>");
  XmlElement r = doc.getRoot();
  XmlElement a = r.nextChild("a");
  XmlElement other("other");
  other.addChild(a); // a belongs to doc: refused, or it would be freed twice
  EXPECT_TRUE(a.isValid());
  XmlDocument second;
  // The root of one document is borrowed too, so a second document refuses it and stays empty,
  // while the first keeps its tree.
  second.setRoot(r);
  EXPECT_FALSE(second.getRoot().isValid());
  EXPECT_TRUE(doc.getRoot().isValid());

  // A copy of an unlinked element only borrows it: the original still owns
  // it and is the one that links it.
  XmlElement owned("owned");
  XmlElement copy = owned;
  // Refusing the copy must leave the original untouched, because the next step still links it.
  second.setRoot(copy);
  EXPECT_FALSE(second.getRoot().isValid());
  second.setRoot(owned);
  EXPECT_EQ(second.getRoot().getName(), "owned");
}

// Walking down a tree of one's own with the same handle: the handle gives up
// the tree and keeps the child, which it can still hand to a document.
TEST_F(XmlDocumentTest, AHandleCanTakeAChildOfItsOwnTree) {
  // Each element gets its content before it is added to its parent, since addChild leaves the
  // handle invalid. The finished root is still unlinked, so the returned handle owns the whole
  // tree.
  auto build = [] {
    XmlElement root("root");
    XmlElement a("a");
    a.setString("v", "kept");
    XmlElement b("b");
    a.addChild(b);
    root.addChild(a);
    return root;
  };
  struct Case {
    const char *what;
    void (*step)(XmlElement &);
  } cases[] = {
      {"moved", [](XmlElement &e) { e = e.nextChild("a"); }},
      {"copied", [](XmlElement &e) {
         // A named child makes this a copy assignment, whereas the case above assigns a temporary.
         XmlElement child = e.nextChildAny();
         e = child;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    XmlElement e = build();
    // The child lives inside the tree that e owns, so it has to be taken out before the old tree
    // is freed. Otherwise e would point into freed memory.
    c.step(e);
    ASSERT_TRUE(e.isValid());
    EXPECT_EQ(e.getName(), "a");
    std::string v;
    EXPECT_EQ(e.getString("v", v), 0);
    EXPECT_EQ(v, "kept");
    EXPECT_EQ(e.nextChild("b").getName(), "b");
    XmlDocument doc;
    // A document accepts only an element that its handle owns, so this also shows that e became
    // the owner of a, with b still below it.
    doc.setRoot(e);
    EXPECT_FALSE(e.isValid()) << "the document took the child over";
    ASSERT_TRUE(doc.saveFile(path("child.xml")));
    EXPECT_EQ(readText(path("child.xml")), "<a v=\"kept\">\n    <b />\n</a>\n");
  }
}

// Every case must leave both signs of failure: isLoaded is false and there is no root, so no
// half-built tree can be read. The last text ends in a byte that announces a four-byte sequence,
// and reading must not run past the end for the rest.
TEST_F(XmlDocumentTest, LoadFailuresLeaveTheDocumentUnloaded) {
  struct Case {
    const char *name;
    const char *text;
  } cases[] = {{"empty", ""},
               {"unclosed", "<r><a></r>"},
               {"garbage", "\x01\x02 not xml"},
               {"truncated utf-8", "<?xml version='1.0'?><r a='\xf0"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeText(path("bad.xml"), c.text);
    XmlDocument doc;
    doc.loadFile(path("bad.xml"));
    EXPECT_FALSE(doc.isLoaded());
    EXPECT_FALSE(doc.getRoot().isValid());
  }
  XmlDocument missing;
  missing.loadFile(path("missing.xml"));
  EXPECT_FALSE(missing.isLoaded());
}

// A file that is there but cannot be opened is no missing file: it is
// logged, and the readers learn of it so that they never save over it.
TEST_F(XmlDocumentTest, AFileThatCannotBeOpenedIsLoggedAndToldApartFromAMissingOne) {
  writeText(path("locked.xml"), "<r/>");
  // The file has to be written first; after this point its mode counts even for root.
  NoFileModeOverride noOverride;
  makeUnopenable(path("locked.xml"));
  LogCapture log;
  XmlDocument locked;
  locked.loadFile(path("locked.xml"));
  EXPECT_FALSE(locked.isLoaded());
  EXPECT_TRUE(locked.isUnreadable());
  EXPECT_TRUE(log.has("locked.xml")) << "the failure is logged";

  // Empties the captured lines so that the next check sees only what the missing file causes.
  log.lines.clear();
  XmlDocument missing;
  missing.loadFile(path("missing.xml"));
  EXPECT_FALSE(missing.isUnreadable());
  EXPECT_FALSE(log.has("missing.xml")) << "a missing file is the caller's business";

  // A file that parses into nothing is the readers' .bad case, not this one.
  writeText(path("bad.xml"), "<r>");
  XmlDocument bad;
  bad.loadFile(path("bad.xml"));
  // The file could be read and only its content is wrong, so it must not be reported like one
  // without permission.
  EXPECT_FALSE(bad.isUnreadable());

  // Loading the next file starts afresh.
  locked.loadFile(path("missing.xml"));
  EXPECT_FALSE(locked.isUnreadable());
}

// Unlike loadFile, parse sets the loaded mark whatever the text holds. After parse, callers have
// to ask for the element they need and check that it is valid.
TEST_F(XmlDocumentTest, ParseMarksLoadedEvenForBadText) {
  XmlDocument doc;
  doc.parse("<r><unclosed></r>");
  EXPECT_TRUE(doc.isLoaded());
  EXPECT_FALSE(doc.getChild("x").isValid());
}

TEST_F(XmlDocumentTest, CarriageReturnsBecomeLineFeeds) {
  writeText(path("crlf.xml"), "<r>\r\n<a>one\r\ntwo\rthree</a>\r\n</r>\r\n");
  XmlDocument doc;
  doc.loadFile(path("crlf.xml"));
  ASSERT_TRUE(doc.isLoaded());
  XmlElement r = doc.getRoot();
  // Both the CR LF pair and the lone CR end up as a line break, and TinyXML then condenses each
  // into one space within the text.
  EXPECT_EQ(r.nextChild("a").getText(), "one two three");
}

// Nesting hidden where a scan that reads the text otherwise than TinyXML
// would not see it. TinyXML steps over a whole UTF-8 sequence, and a
// character reference takes it to the next ';' wherever that is, past quotes
// and tags alike.
const char *const kHiddenBehind[] = {
    "<?xml version='1.0'?><r x=\"\xf0\"><b y=\">",
    "<?xml version='1.0'?><r x=\"&#x\xf0x;\">",
    "<r x=\"&#x\" y='x;\">",
    "<r x=\"&#\" y='#;\">",
    "<r>&#x<b c='x;",
    // The encoding named by a reference: TinyXML reads UTF-8 here.
    "<?xml version='1.0' encoding=\"&#x55;TF-8\"?><r x=\"\xf0\"><b y=\">",
};

// How deep the tree TinyXML built goes, walked without recursion.
int treeDepth(XmlDocument &doc) {
  // The stack holds the path from the root to the current element, so its size is the depth. Each
  // handle on it keeps its own cursor and goes on with its next child when it is on top again. For
  // a root with two children the sizes run 1, 2, 1, 2, 1, so the depth is 2.
  std::vector<XmlElement> stack;
  int deepest = 0;
  XmlElement root = doc.getRoot();
  if (root.isValid())
    stack.push_back(root);
  while (!stack.empty()) {
    deepest = std::max(deepest, (int)stack.size());
    // The first invalid child means that this element is done. It is popped at once, because
    // another call would wrap round to its first child and the walk would never end.
    XmlElement child = stack.back().nextChildAny();
    if (child.isValid())
      stack.push_back(child);
    else
      stack.pop_back();
  }
  return deepest;
}

// TinyXML recurses once per level: a corrupt file of deeply nested tags
// must be refused, not overflow the stack.
TEST_F(XmlDocumentTest, DeepNestingIsRefused) {
  // 200000 levels are far more than a recursive parser's stack is likely to hold, so without the
  // refusal this test would crash and not just fail.
  std::string deep;
  for (int i = 0; i < 200000; ++i)
    deep += "<a>";
  writeText(path("deep.xml"), deep);
  XmlDocument doc;
  doc.loadFile(path("deep.xml"));
  EXPECT_FALSE(doc.isLoaded());
  // Text handed over directly needs the same guard as a file. Only the root is checked, since
  // parse sets the loaded mark even for refused text.
  doc.parse(deep);
  EXPECT_FALSE(doc.getRoot().isValid());

  for (const char *prefix : kHiddenBehind) {
    SCOPED_TRACE(prefix);
    std::string hidden = prefix;
    for (int i = 0; i < 200000; ++i)
      hidden += "<a>";
    doc.parse(hidden);
    EXPECT_FALSE(doc.getRoot().isValid());
    // A first-run file like this used to crash every start.
    writeText(path("firstrun.xml"), hidden);
    doc.loadFile(path("firstrun.xml"));
    EXPECT_FALSE(doc.isLoaded());
  }

  // 100 properly closed levels must still be accepted, so the limit lies above that.
  std::string fine;
  for (int i = 0; i < 100; ++i)
    fine += "<a>";
  for (int i = 0; i < 100; ++i)
    fine += "</a>";
  doc.parse(fine);
  EXPECT_TRUE(doc.getRoot().isValid());
}

// The guard may only err towards deeper, and only on texts it cannot be sure
// of: ordinary files of any length must still load.
TEST_F(XmlDocumentTest, NestingScanNeverFallsBelowTinyXml) {
  std::vector<std::string> unsure(std::begin(kHiddenBehind), std::end(kHiddenBehind));
  for (const char *more : {
           "<r><a>&#x</a></a>x;",
           "<?xml version='1.0'?><\xef\xbb\xbf r b='x'>",
           "<?xml version='1.0'?><r\xef\xbb\xbf b='x'>",
           "\xef\xbb\xbf<r x='\xe9'/><r y='\xf0'/><r z=\"'>",
           "<?xml version='1.0' encoding='ISO-8859-1'?><r x='\xf0'>",
           "<?xml version='1.0' encoding='UTF8x'?><r x=\"\xf0\"><b y=\">",
           "<r x='&#;' y='#;'>",
           "<r x='&#xx;'>",
           "<r a=b c='>'>",
       })
    unsure.push_back(more);
  for (const std::string &prefix : unsure) {
    SCOPED_TRACE(prefix);
    // The extra tags make a scan that lost its place after the prefix count too few levels.
    std::string text = prefix + "<a><a><a>";
    XmlDocument doc;
    doc.parse(text);
    // The scan may overestimate, which at worst refuses an odd file. An estimate below the real
    // depth would let through text that overflows the stack.
    EXPECT_GE(xmlNestingDepth(text.data(), text.size()), treeDepth(doc));
  }

  // For ordinary text the scan has to be exact. Tags inside comments, CDATA, processing
  // instructions and declarations are no elements, while an empty element such as c counts as a
  // level: r, a, b and c make 4.
  struct Case {
    const char *text;
    int depth;
  } ordinary[] = {
      {"<r/>", 1},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
       "<r><a x=\"&#x41;&#66;&amp;&lt;\xc3\xa9\">t&#233;xt</a ></r>",
       2},
      {"\xef\xbb\xbf<r><!-- <a> --><![CDATA[<b>]]><?pi <c>?><!DOCTYPE <d>></r>", 1},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><r n='caf\xe9'><a>\xe9</a><b x='>'/></r>", 2},
      {"<r><a><b><c/></b></a><a/></r>", 4},
  };
  for (const Case &c : ordinary) {
    SCOPED_TRACE(c.text);
    XmlDocument doc;
    doc.parse(c.text);
    EXPECT_EQ(treeDepth(doc), c.depth);
    EXPECT_EQ(xmlNestingDepth(c.text, strlen(c.text)), c.depth);
  }

  // Long but shallow files show that no error builds up. If the scan missed one closing tag per
  // element, 1000 siblings would look 1000 levels deep and the file could be refused.
  struct Long {
    const char *start, *element;
    int depth;
  } files[] = {
      {"\xef\xbb\xbf<?xml version='1.0'?><r>", "<a x=\"&#x41;&amp;\xc3\xa9\">t&#233;<b/></a >", 3},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><r>", "<a n='caf\xe9'>\xe9<!-- \xf0 --></a>", 2},
  };
  for (const Long &f : files) {
    std::string text = f.start;
    for (int i = 0; i < 1000; ++i)
      text += f.element;
    text += "</r>";
    XmlDocument doc;
    doc.parse(text);
    // The depth of the built tree is compared, so a refused text, which has no root and gives 0,
    // fails here.
    EXPECT_EQ(treeDepth(doc), f.depth) << f.element;
  }
}

TEST_F(XmlDocumentTest, FailedSaveKeepsTheOldFile) {
  writeText(path("save.xml"), "<old/>");
  // A leftover temporary file from a crashed save is simply replaced.
  writeText(path("save.xml.tmp"), "<half");
  {
    // The leftover half file must neither block the save nor end up in the result.
    XmlElement root("new");
    XmlDocument doc;
    doc.setRoot(root);
    ASSERT_TRUE(doc.saveFile(path("save.xml")));
    EXPECT_EQ(readText(path("save.xml")), "<new />\n");
    EXPECT_FALSE(exists(path("save.xml.tmp")));
  }
  // A temporary file that cannot be made: the save fails, the old file stays.
  ASSERT_EQ(mkdir(path("save.xml.tmp").c_str(), 0755), 0);
  {
    XmlElement root("newer");
    XmlDocument doc;
    doc.setRoot(root);
    // A directory now has the temporary file's name, so that file cannot be opened for writing,
    // not even by root. The target must not have been touched by then.
    EXPECT_FALSE(doc.saveFile(path("save.xml")));
    EXPECT_EQ(readText(path("save.xml")), "<new />\n");
  }
  // A target that cannot be replaced: the temporary file is cleaned up.
  ASSERT_EQ(mkdir(path("dir.xml").c_str(), 0755), 0);
  XmlElement root("x");
  XmlDocument doc;
  doc.setRoot(root);
  // Here the temporary file can be written, but a file cannot be renamed over a directory. The
  // failure comes in the last step, after which the temporary file has to be removed.
  EXPECT_FALSE(doc.saveFile(path("dir.xml")));
  EXPECT_FALSE(exists(path("dir.xml.tmp")));
  // In a folder that does not exist even the temporary file cannot be made, and the save has to
  // report that as a plain failure.
  EXPECT_FALSE(doc.saveFile(path("no/such/folder.xml")));
}

} // namespace
