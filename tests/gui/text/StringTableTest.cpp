/*
 * Writes small spreadsheet XML files into a temporary directory, loads them through the
 * StringTable singleton and checks what lookups give back. SetUp points XDG_DATA_HOME at the new
 * directory before a test first asks for the instance, and TearDown deletes that instance, so no
 * strings carry over from one test to the next. Most tests build rows with row() and pass them to
 * load(); the missing file test drives the table directly.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "text/StringTable.h"

namespace {

// Key and text go into the XML unescaped, so a caller has to write markup as entities, as the dots
// row does with &lt;br&gt;.
std::string row(const std::string &key, const std::string &text) {
  return "<Row><Cell><Data ss:Type=\"String\">" + key + "</Data></Cell><Cell><Data ss:Type=\"String\">" + text +
         "</Data></Cell></Row>";
}

class StringTableTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, hence a writable array and not a pointer to a
    // literal.
    char dir[] = "/tmp/stringtableXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    m_dir = dir;
    setenv("XDG_DATA_HOME", m_dir.c_str(), 1);
    m_path = m_dir + "/strings.xml";
  }
  void TearDown() override {
    StringTable::deleteInstance();
    std::string cmd = "rm -rf '" + m_dir + "'";
    if (system(cmd.c_str()) != 0) {
    }
  }
  StringTable *load(const std::string &rows) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before loadFile reads it.
    std::ofstream(m_path) << "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet><Table>" << rows
                          << "</Table></ss:Worksheet></Workbook>";
    StringTable *t = StringTable::getInstance();
    t->reload(); // the real strings folder has no table here
    t->loadFile(m_path);
    return t;
  }
  std::string m_dir, m_path;
};

} // namespace

TEST_F(StringTableTest, PlaceholderChain) {
  StringTable *t = load(row("of", "%1% of %2%") + row("only2", "x %2%") + row("twice", "%1%-%1%") +
                        row("nested", "%1%!"));
  struct Case {
    const char *key, *a1, *a2, *expected;
  } cases[] = {
      {"of", "3", "7", "3 of 7"},
      {"only2", "a", "b", "x %2%"},     // a missing %1% stops the chain
      {"twice", "a", "", "a-%1%"},      // only the first occurrence
      {"nested", "%2%", "z", "z!"},     // argument 1 brings %2%, which the chain then fills
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.expected, t->getString(c.key, c.a1, c.a2)) << c.key;
}

TEST_F(StringTableTest, RowsAndTransforms) {
  StringTable *t = load(row("dup", "first") + row("dup", "second") + row("dots", "wait\xE2\x80\xA6&lt;br&gt;go") +
                        row("", "orphan") + "<Row><Cell><Data>lonely</Data></Cell></Row>");
  EXPECT_EQ("first", t->getString("dup"));
  EXPECT_EQ("wait...\ngo", t->getString("dots"));
  EXPECT_TRUE(t->hasString("lonely"));
  EXPECT_EQ("", t->getString("lonely"));
  // dup counts once, and dots and lonely make three; the row with the empty key is dropped.
  EXPECT_EQ(3u, t->size());
}

TEST_F(StringTableTest, MissingKeyAndMissingFileGiveHashes) {
  StringTable *t = StringTable::getInstance();
  t->loadFile(m_dir + "/nope.xml");
  EXPECT_EQ("#####", t->getString("anything"));
  std::ofstream(m_path) << "not xml at all <";
  t->loadFile(m_path);
  EXPECT_EQ("#####", t->getString("anything"));
}

TEST_F(StringTableTest, AllTextsInKeyOrder) {
  StringTable *t = load(row("b", "two") + row("a", "one"));
  char **texts = nullptr;
  // The caller owns the array and each string in it, so both levels are freed below.
  int n = t->getAllTexts(&texts);
  ASSERT_EQ(2, n);
  EXPECT_STREQ("one", texts[0]);
  EXPECT_STREQ("two", texts[1]);
  for (int i = 0; i < n; i++)
    delete[] texts[i];
  delete[] texts;
}

TEST_F(StringTableTest, LuaArgumentsAsText) {
  load(row("n", "%1%/%2%"));
  lua_State *L = luaL_newstate();
  lua_register(L, "getString", StringTable::luaGetString);
  // The number arrives as "5" and the boolean as empty text, so "%1%/%2%" becomes "5/%2%" and then
  // "5/".
  ASSERT_EQ(LUA_OK, luaL_dostring(L, "return getString('n', 5, true)"));
  // The returned pointer belongs to the Lua state, so it is read before lua_close.
  EXPECT_STREQ("5/", lua_tostring(L, -1));
  lua_close(L);
}
