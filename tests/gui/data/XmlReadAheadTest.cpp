// A file read ahead on its own thread: handed over once to the reader that
// asks for the same path, silent when it fails so the reader's own load
// reports it.

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "data/XmlReadAhead.h"
#include "support/LogCapture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each test works in a temporary folder of its own, made in SetUp and removed in TearDown, so the
// same file names can be used in several tests. The helpers write an input there and print a
// document back to text, which lets two documents be compared as strings.
class XmlReadAheadTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/xmlreadahead_XXXXXX";
    // mkdtemp overwrites the six X letters in place, so the pattern has to be a writable array,
    // and m_dir takes its value only after the call.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }
  std::string path(const std::string &name) const { return m_dir + "/" + name; }
  // Binary mode keeps line ends and NUL bytes as given, which the cases with "\r\n" and "\0" need.
  // The stream closes on return, so the text is on disk before a reading starts.
  void writeText(const std::string &name, const std::string &text) {
    std::ofstream out(path(name), std::ios::binary);
    out << text;
  }
  // The document as the safe writer prints it.
  std::string printed(XmlDocument &doc) {
    // Every call overwrites the same printed.xml. Comparing two documents still works because the
    // text is returned by value before the next call writes.
    const std::string out = path("printed.xml");
    EXPECT_TRUE(doc.saveFile(out));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The printed lines of the root's children: all but the root's own.
  std::string childLines(XmlDocument &doc) {
    const std::string text = printed(doc);
    const size_t first = text.find('\n') + 1;
    // The search starts at size - 2 to skip the newline that ends the text, so it finds the one
    // before the root's end tag. With "<root>\n    <a />\n</root>\n" first is 7 and last is 17,
    // which leaves "    <a />\n". This needs the root's start and end tags on lines of their own.
    const size_t last = text.rfind('\n', text.size() - 2) + 1;
    return text.substr(first, last - first);
  }
  std::string m_dir;
};

TEST_F(XmlReadAheadTest, TheSamePathIsHandedOverOnce) {
  writeText("a.xml", "<root><item name=\"one\"/><item name=\"two\"/></root>");
  // The callback belongs to the reading, which has its own thread, hence the atomic counter.
  std::atomic<int> seen(0);
  XmlReadAhead ahead(path("a.xml"), [&](XmlDocument &doc) {
    XmlElement root = doc.getRoot();
    for (XmlElement e = root.nextChild("item"); e.isValid(); e = root.nextChild("item"))
      seen++;
  });
  XmlDocument other;
  // Asking for another path is refused but does not use the reading up: the take of a.xml below
  // still succeeds.
  EXPECT_FALSE(ahead.take(path("b.xml"), other));
  XmlDocument doc;
  ASSERT_TRUE(ahead.take(path("a.xml"), doc));
  // Checked straight after take with no other waiting, so take must not return before the callback
  // has finished.
  EXPECT_EQ(seen, 2);
  ASSERT_TRUE(doc.isLoaded());
  XmlElement root = doc.getRoot();
  std::string name;
  // getString reports success as 0. The callback has already walked past both items, yet a root
  // fetched anew starts again at "one".
  ASSERT_EQ(root.nextChild("item").getString("name", name), 0);
  EXPECT_EQ(name, "one");
  XmlDocument again;
  EXPECT_FALSE(ahead.take(path("a.xml"), again));
}

TEST_F(XmlReadAheadTest, AFailedReadingIsSilentAndNotHandedOver) {
  writeText("bad.xml", "<root><open></root>");
  writeText("empty.xml", "");
  // Three ways to fail: tags that do not match, a file with no content, and no file at all.
  for (const char *name : {"bad.xml", "empty.xml", "missing.xml"}) {
    SCOPED_TRACE(name);
    // Declared before the reading, so it is destroyed after it and captures whatever the reading
    // logs during its whole life.
    LogCapture log;
    bool ran = false;
    XmlReadAhead ahead(path(name), [&](XmlDocument &) { ran = true; });
    XmlDocument doc;
    EXPECT_FALSE(ahead.take(path(name), doc));
    EXPECT_FALSE(ran);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // The reader's own load says what is wrong, as it always did.
    doc.loadFile(path(name));
    EXPECT_FALSE(doc.isLoaded());
  }
}

TEST_F(XmlReadAheadTest, OneNeverTakenIsWaitedForAndFreed) {
  writeText("a.xml", "<root/>");
  // The object dies at the end of each pass, right after its start, when the reading may still be
  // under way. There is nothing to check afterwards: the test passes if all eight rounds end
  // without a crash or a hang.
  for (int i = 0; i < 8; i++)
    XmlReadAhead ahead(path("a.xml"));
}

// A large file read in pieces holds what one whole reading holds: the
// root's children, in file order, split over the pieces.
TEST_F(XmlReadAheadTest, PiecesHoldTheRootsChildrenInFileOrderAsAWholeReadingDoes) {
  const struct {
    const char *name;
    std::string text;
    // The number of direct children of the root, the most pieces the text can give. In the first
    // case it is 4: three items and one other; the nested p elements do not count.
    size_t children;
  } cases[] = {
      {"the writers' form",
       "<root version=\"2\">\n    <item n=\"1\">\n        <p x=\"0\" y=\"-1.5e-17\" />\n    </item>\n"
       "    <item n=\"2\" />\n    <other>text &amp; more, x > y</other>\n    <item n=\"3\"><p/><p/></item>\n"
       "</root>\n",
       4},
      {"no blanks, entities and blanks in tags",
       "<root><a v = \"&lt;&quot;&#65;\"></a><b\tw=\"\"/><c><d><e>deep</e></d></c ></root>", 3},
      {"unknown names and blanks round the root", "\n\t <r><x1 a=\"1\"/><x2.y:z-w a=\"2\"/></r>\n\n", 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    writeText("plain.xml", c.text);
    XmlDocument whole;
    ASSERT_TRUE(whole.loadFileQuietly(path("plain.xml")));
    const std::string expected = childLines(whole);
    // 8 is more than any case has children, so the limit by children is reached as well as the
    // limit by the number asked for.
    for (size_t asked : {2, 3, 8}) {
      SCOPED_TRACE(asked);
      // Pieces may be reported from different threads at the same time, and push_back on a shared
      // vector needs the lock.
      std::mutex seenMutex;
      std::vector<size_t> seen;
      XmlReadAhead ahead(path("plain.xml"), asked, [&](XmlDocument &doc, size_t piece) {
        // A failed ASSERT leaves only this lambda, so the piece is then also absent from seen and
        // the comparison below fails too.
        ASSERT_TRUE(doc.getRoot().isValid());
        std::lock_guard<std::mutex> lock(seenMutex);
        seen.push_back(piece);
      });
      XmlDocument one;
      EXPECT_FALSE(ahead.take(path("plain.xml"), one)) << "a reading in pieces is not one document";
      std::vector<std::unique_ptr<XmlDocument>> pieces;
      ASSERT_TRUE(ahead.takePieces(path("plain.xml"), pieces));
      const size_t count = pieces.size();
      EXPECT_GE(count, 2u);
      // Fewer pieces than asked for are accepted, but at least two. Asking for 8 with 3 children
      // allows 2 or 3.
      EXPECT_LE(count, std::min(asked, c.children));
      // Pieces can finish in any order. Sorted, the numbers must be 0 to count - 1 without a gap
      // or a repeat, so the callback ran once for each piece.
      std::sort(seen.begin(), seen.end());
      std::vector<size_t> every;
      for (size_t i = 0; i < count; ++i)
        every.push_back(i);
      EXPECT_EQ(seen, every);
      std::string joined;
      for (std::unique_ptr<XmlDocument> &piece : pieces) {
        // Each piece is a document with a root of the same name. The root's attributes are not
        // compared, since childLines drops the root's own line.
        EXPECT_EQ(piece->getRoot().getName(), whole.getRoot().getName());
        joined += childLines(*piece);
      }
      EXPECT_EQ(joined, expected);
      std::vector<std::unique_ptr<XmlDocument>> again;
      EXPECT_FALSE(ahead.takePieces(path("plain.xml"), again));
    }
  }
}

// Any text outside the plain form is read whole, as one piece, and a text
// that does not parse is not handed over, without a log line either way.
TEST_F(XmlReadAheadTest, TextsOutsideThePlainFormAreReadWholeAndBadOnesNotAtAll) {
  const struct {
    const char *name;
    // A std::string rather than a char pointer, because the NUL case is built with its length of
    // 25; without that it would end after the 21 characters before the NUL.
    std::string text;
    bool parses;
  } cases[] = {
      {"declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><a/><b/></root>", true},
      {"comment", "<root><a/><!-- <b/> --><b/></root>", true},
      {"CDATA", "<root><a><![CDATA[</a><x>]]></a><b/></root>", true},
      {"single quotes", "<root><a v='x>y'/><b/></root>", true},
      {"markup in a value", "<root><a v=\"x>y\"/><b/></root>", true},
      {"a letter beyond ASCII", "<root><a v=\"caf\xc3\xa9\"/><b/></root>", true},
      {"a letter beyond ASCII in text", "<root><a>\xc3\xa9</a><b/></root>", true},
      {"line ends of two bytes", "<root>\r\n<a/>\r\n<b/>\r\n</root>", true},
      {"text between children", "<root><a/>words<b/></root>", true},
      {"one child", "<root><a><b/><c/></a></root>", true},
      {"empty root", "<root/>", true},
      {"a second root", "<root><a/><b/></root><more/>", true},
      {"a NUL inside", std::string("<root><a/><b/></root>\0<x>", 25), true},
      {"unclosed root", "<root><a/><b/>", false},
      {"wrong root end", "<root><a/><b/></rot>", false},
      {"a child's wrong end", "<root><a></b><c/></root>", false},
      {"broken attribute", "<root><a v=\"1/><b/></root>", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    writeText("odd.xml", c.text);
    XmlDocument whole;
    // The table's expectation is first checked against an ordinary whole load, so the reading
    // ahead is held to what that load accepts.
    ASSERT_EQ(whole.loadFileQuietly(path("odd.xml")), c.parses);
    // Begun after the whole load, so the lines counted come from the reading ahead alone.
    LogCapture log;
    std::vector<size_t> seen;
    XmlReadAhead ahead(path("odd.xml"), 4, [&](XmlDocument &, size_t piece) { seen.push_back(piece); });
    std::vector<std::unique_ptr<XmlDocument>> pieces;
    ASSERT_EQ(ahead.takePieces(path("odd.xml"), pieces), c.parses);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    if (!c.parses) {
      EXPECT_TRUE(seen.empty());
      continue;
    }
    ASSERT_EQ(pieces.size(), 1u);
    // The braces make a vector with one element of value 0, not an empty one: a single callback,
    // for piece 0.
    EXPECT_EQ(seen, std::vector<size_t>{0});
    EXPECT_EQ(printed(*pieces.front()), printed(whole));
  }
}

TEST_F(XmlReadAheadTest, CutsFallBetweenChildrenIntoRunsOfAboutTheSameLength) {
  const std::string item = "<i v=\"0123456789\"/>";
  const std::string text = "<root>" + item + item + item + item + item + item + "</root>";
  // 6 is the length of "<root>" and 7 that of "</root>". An item has 19 characters, so the text
  // has 127, the children span 6 to 120, and after(3) is 63.
  const size_t begin = 6, end = text.size() - 7;
  auto after = [&](size_t children) { return begin + children * item.size(); };
  // n pieces are described by n + 1 offsets, the first at the first child and the last at the
  // root's end tag. Here they are 6, 63 and 120; for three pieces 6, 44, 82 and 120.
  EXPECT_EQ(XmlReadAhead::findCuts(text, 2), (std::vector<size_t>{begin, after(3), end}));
  EXPECT_EQ(XmlReadAhead::findCuts(text, 3), (std::vector<size_t>{begin, after(2), after(4), end}));
  EXPECT_EQ(XmlReadAhead::findCuts(text, 6).size(), 7u);
  EXPECT_EQ(XmlReadAhead::findCuts(text, 20).size(), 7u) << "never more pieces than children";
  // One piece needs no cutting, and the answer is an empty list rather than the two outer offsets.
  EXPECT_TRUE(XmlReadAhead::findCuts(text, 1).empty());
  // One long child and many short ones: no piece is empty.
  const std::string lopsided = "<root><big>" + std::string(1000, 'x') + "</big>" + item + item + "</root>";
  // The big child spans 6 to 1017 and the children end at 1055, so both cuts at even thirds would
  // fall inside it. The offsets must still rise strictly, which with four boundaries between
  // children puts each child in its own piece.
  const std::vector<size_t> cuts = XmlReadAhead::findCuts(lopsided, 3);
  ASSERT_EQ(cuts.size(), 4u);
  for (size_t i = 1; i < cuts.size(); ++i)
    EXPECT_LT(cuts[i - 1], cuts[i]);
}

} // namespace
