/*
 * Checks the number texts that take their digit separator and their franc wording from the string
 * table, both from C++ and through Lua. The fixture writes a small spreadsheet file, loads it into
 * the shared table and drops the table afterwards, so the expected texts rest only on the rows
 * written here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <lua.hpp>
#include <unistd.h>

#include "text/StringTable.h"
#include "data/Utilities.h"

namespace {

// Number texts whose words and separator come from the string table.
class UtilitiesStrings : public ::testing::Test {
protected:
  void SetUp() override {
    // mkstemp writes the chosen name back into this array, so it has to be a writable copy and not
    // a pointer to a literal.
    char name[] = "/tmp/munch_strings_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    path = name;
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    fputs("<?xml version=\"1.0\"?>\n"
          "<Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
          "<ss:Worksheet><Table>\n"
          "<Row><Cell><Data>digitgroupseparator</Data></Cell><Cell><Data>.</Data></Cell></Row>\n"
          "<Row><Cell><Data>numfrancssingular</Data></Cell><Cell><Data>%1% franc</Data></Cell></Row>\n"
          "<Row><Cell><Data>numfrancsplural</Data></Cell><Cell><Data>%1% francs</Data></Cell></Row>\n"
          "</Table></ss:Worksheet></Workbook>\n",
          f);
    fclose(f);
    StringTable *table = StringTable::getInstance();
    table->reload();
    table->loadFile(path);
    // Stops here if the file was not understood; otherwise each later text would fail with a less
    // clear message.
    ASSERT_TRUE(table->hasString("digitgroupseparator"));
  }
  void TearDown() override {
    // The table is shared by the whole process, so it must not outlive the test with these strings
    // in it.
    StringTable::deleteInstance();
    remove(path.c_str());
  }
  std::string path;
};

TEST_F(UtilitiesStrings, GroupingUsesTheTableSeparator) {
  EXPECT_EQ("1.234.567.890", intToGroupedString(1234567890));
  EXPECT_EQ("999", intToGroupedString(999));
  EXPECT_EQ("-5000", intToGroupedString(-5000));
}

TEST_F(UtilitiesStrings, FrancsSingularOnlyForOne) {
  const struct {
    int value;
    const char *expected;
  } cases[] = {{1, "1 franc"}, {0, "0 francs"}, {2, "2 francs"}, {-1, "-1 francs"}, {25000, "25.000 francs"}};
  for (const auto &c : cases)
    EXPECT_EQ(c.expected, intToFrancsString(c.value)) << c.value;
}

// Halves go towards positive infinity: 2.5 gives 3 but -2.5 gives -2. Rounding comes before the
// choice of wording, so 1.2 francs becomes 1 and takes the singular.
TEST_F(UtilitiesStrings, LuaNumberTextsRoundHalvesUp) {
  lua_State *L = luaL_newstate();
  lua_register(L, "intToCommaString", luaIntToCommaString);
  lua_register(L, "intToFrancs", luaIntToFrancs);
  const struct {
    const char *code, *expected;
  } cases[] = {
      {"return intToCommaString(2.5)", "3"},
      {"return intToCommaString(1234.4)", "1.234"},
      {"return intToCommaString(-2.5)", "-2"},
      {"return intToCommaString()", "0"},
      {"return intToFrancs(1.2)", "1 franc"},
      {"return intToFrancs('1500')", "1.500 francs"},
  };
  for (const auto &c : cases) {
    ASSERT_EQ(LUA_OK, luaL_dostring(L, c.code)) << lua_tostring(L, -1);
    // lua_isstring would also accept a number, so the exact type is compared. This has to come
    // before lua_tostring, which turns a number on the stack into a string in place.
    EXPECT_TRUE(lua_type(L, -1) == LUA_TSTRING) << c.code;
    EXPECT_STREQ(c.expected, lua_tostring(L, -1)) << c.code;
    lua_settop(L, 0);
  }
  lua_close(L);
}

} // namespace
