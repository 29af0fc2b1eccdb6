// A file read ahead on its own thread: handed over once to the reader that
// asks for the same path, silent when it fails so the reader's own load
// reports it.

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "data/XmlReadAhead.h"
#include "support/LogCapture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class XmlReadAheadTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/xmlreadahead_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + m_dir + "'").c_str()); }
  std::string path(const std::string &name) const { return m_dir + "/" + name; }
  void writeText(const std::string &name, const std::string &text) {
    std::ofstream out(path(name), std::ios::binary);
    out << text;
  }
  std::string m_dir;
};

TEST_F(XmlReadAheadTest, TheSamePathIsHandedOverOnce) {
  writeText("a.xml", "<root><item name=\"one\"/><item name=\"two\"/></root>");
  std::atomic<int> seen(0);
  XmlReadAhead ahead(path("a.xml"), [&](XmlDocument &doc) {
    XmlElement root = doc.getRoot();
    for (XmlElement e = root.nextChild("item"); e.isValid(); e = root.nextChild("item"))
      seen++;
  });
  XmlDocument other;
  EXPECT_FALSE(ahead.take(path("b.xml"), other));
  XmlDocument doc;
  ASSERT_TRUE(ahead.take(path("a.xml"), doc));
  EXPECT_EQ(seen, 2);
  ASSERT_TRUE(doc.isLoaded());
  XmlElement root = doc.getRoot();
  std::string name;
  ASSERT_EQ(root.nextChild("item").getString("name", name), 0);
  EXPECT_EQ(name, "one");
  XmlDocument again;
  EXPECT_FALSE(ahead.take(path("a.xml"), again));
}

TEST_F(XmlReadAheadTest, AFailedReadingIsSilentAndNotHandedOver) {
  writeText("bad.xml", "<root><open></root>");
  writeText("empty.xml", "");
  for (const char *name : {"bad.xml", "empty.xml", "missing.xml"}) {
    SCOPED_TRACE(name);
    LogCapture log;
    bool ran = false;
    XmlReadAhead ahead(path(name), [&](XmlDocument &) { ran = true; });
    XmlDocument doc;
    EXPECT_FALSE(ahead.take(path(name), doc));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // The reader's own load says what is wrong, as it always did.
    doc.loadFile(path(name));
    EXPECT_FALSE(doc.isLoaded());
  }
}

TEST_F(XmlReadAheadTest, OneNeverTakenIsWaitedForAndFreed) {
  writeText("a.xml", "<root/>");
  for (int i = 0; i < 8; i++)
    XmlReadAhead ahead(path("a.xml"));
}

} // namespace
