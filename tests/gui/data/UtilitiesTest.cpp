/*
 * Pins down the edge cases of the small helpers for clamping, rounding, signs, number texts,
 * hashing, text replacement and files, mostly through tables of inputs and expected results. The
 * last two fixtures give the file helpers a temporary file and the geometry helpers a fresh Lua
 * state. Many rows hold limits such as INT32_MIN, NaN or empty text, where a simpler
 * implementation would give another answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <unistd.h>

#include <lua.hpp>

#include "data/Utilities.h"
#include "gui/data/UnopenableFileSupport.h"

namespace {

struct IntClampCase {
  int value, low, high, expected;
};

// clampInt changes its argument in place and returns the value it had before. With the crossed
// bounds 10 and 3, the value 5 is below the low bound and becomes 10; testing the high bound first
// would give 3.
TEST(UtilitiesClamp, IntCasesLowBoundTestedFirst) {
  const IntClampCase cases[] = {
      {5, 10, 3, 10}, // crossed bounds: low wins
      {7, 1, 3, 3},
      {-4, 1, 3, 1},
      {2, 1, 3, 2},
      {1, 1, 3, 1},
      {3, 1, 3, 3},
  };
  for (const IntClampCase &c : cases) {
    int v = c.value;
    int before = clampInt(v, c.low, c.high);
    EXPECT_EQ(c.expected, v) << c.value << " in " << c.low << ".." << c.high;
    EXPECT_EQ(c.value, before);
  }
}

// Comparisons with NaN are false, so neither bound takes hold. A clamp built the other way round,
// on the value being inside the range, would replace it.
TEST(UtilitiesClamp, NaNStaysUnchanged) {
  double d = std::nan("");
  clampDouble(d, 0.0, 1.0);
  EXPECT_TRUE(std::isnan(d));
  float f = std::nanf("");
  clampFloat(f, 0.0f, 1.0f);
  EXPECT_TRUE(std::isnan(f));
  double x = 2.5;
  clampDouble(x, 0.0, 1.0);
  EXPECT_EQ(1.0, x);
}

struct RoundCase {
  double x;
  int floorV, roundV, ceilV;
};

// Rounding sends halves upwards, so -2.5 gives -2 where std::round would give -3. Values outside
// the int range stop at its ends, since a plain cast of 1e12 to int is undefined.
TEST(UtilitiesRounding, FloorRoundCeilTable) {
  const RoundCase cases[] = {
      {2.5, 2, 3, 3},   {-2.5, -3, -2, -2}, {-0.5, -1, 0, 0}, {0.49999, 0, 0, 1},
      {1.0, 1, 1, 1},   {-1.2, -2, -1, -1}, {0.0, 0, 0, 0},   {1e12, INT32_MAX, INT32_MAX, INT32_MAX},
      {-1e12, INT32_MIN, INT32_MIN, INT32_MIN},
  };
  for (const RoundCase &c : cases) {
    EXPECT_EQ(c.floorV, floorToInt(c.x)) << c.x;
    EXPECT_EQ(c.roundV, roundToInt(c.x)) << c.x;
    EXPECT_EQ(c.ceilV, ceilToInt(c.x)) << c.x;
  }
  EXPECT_EQ(3, roundToIntF(2.5f));
  EXPECT_EQ(-2, roundToIntF(-2.5f));
  EXPECT_EQ(0, roundToInt(std::nan("")));
}

// Divides by ten with halves going upwards: 15 is 1.5 and gives 2, while -15 is -1.5 and gives -1.
TEST(UtilitiesRounding, RoundTenth) {
  EXPECT_EQ(2, roundTenth(15));
  EXPECT_EQ(-1, roundTenth(-15));
  EXPECT_EQ(1, roundTenth(14));
  EXPECT_EQ(0, roundTenth(4));
}

// Zero is not treated alike by these helpers: signOf counts it as positive, withSignOf as
// negative, and haveOppositeSigns finds no opposite for it in -1.0.
TEST(UtilitiesSigns, SignHelpers) {
  EXPECT_EQ(1, signOf(0.0));
  EXPECT_EQ(-1, signOf(-0.1));
  EXPECT_EQ(3.0, withSignOf(-3.0, 1.0));
  EXPECT_EQ(-3.0, withSignOf(3.0, 0.0)); // zero counts as negative
  EXPECT_EQ(-3.0, withSignOf(3.0, -2.0));
  EXPECT_TRUE(haveOppositeSigns(1.0, -1.0));
  EXPECT_TRUE(haveOppositeSigns(-1.0, 1.0));
  EXPECT_FALSE(haveOppositeSigns(0.0, -1.0));
  EXPECT_FALSE(haveOppositeSigns(2.0, 1.0));
  EXPECT_EQ(5, maxInt(5, 5));
  EXPECT_EQ(-7, minInt(-7, 3));
  // The magnitude of INT32_MIN is one more than an int can hold, so the result stops at INT32_MAX.
  EXPECT_EQ(INT32_MAX, absInt(INT32_MIN));
}

TEST(UtilitiesBools, Helpers) {
  bool b = false;
  EXPECT_TRUE(toggleBool(b));
  EXPECT_TRUE(b);
  EXPECT_FALSE(boolImplies(true, false));
  EXPECT_TRUE(boolImplies(false, false));
  EXPECT_EQ("true", boolToString(true));
  EXPECT_EQ("false", boolToString(false));
  // Any nonzero byte counts as true, also one that is negative where char is signed.
  EXPECT_TRUE(charToBool('\x80'));
}

TEST(UtilitiesText, NumberTexts) {
  EXPECT_EQ("-2147483648", intToString(INT32_MIN));
  EXPECT_EQ("42", longToString(42));
  EXPECT_EQ("1.500000", doubleToString(1.5));
  EXPECT_EQ("-0.000001", doubleToString(-0.000001));
}

struct GroupCase {
  int value;
  const char *separator;
  const char *expected;
};

// Groups of three are counted from the right, so 1234567 splits into 1, 234 and 567. The separator
// may be empty or longer than one character, and -5000 stays ungrouped.
TEST(UtilitiesText, GroupedDigitsTable) {
  const GroupCase cases[] = {
      {1234567890, ",", "1,234,567,890"},
      {1000, ",", "1,000"},
      {999, ",", "999"},
      {-5000, ",", "-5000"},
      {1000000, ".", "1.000.000"},
      {1000000, "", "1000000"},
      {2147483647, ",", "2,147,483,647"},
      {1234567, " | ", "1 | 234 | 567"},
      {0, ",", "0"},
  };
  for (const GroupCase &c : cases)
    EXPECT_EQ(c.expected, intToGroupedString(c.value, c.separator)) << c.value;
}

struct MinutesCase {
  int seconds;
  const char *expected;
};

// The minutes are cut towards zero and negative seconds show as 00: -90 is minute -1 with -30
// seconds left, hence -1:00, and -30 gives 0:00 without a sign.
TEST(UtilitiesText, MinutesSecondsTable) {
  const MinutesCase cases[] = {
      {125, "2:05"}, {120, "2:00"}, {59, "0:59"}, {600, "10:00"},
      {-30, "0:00"}, {-90, "-1:00"}, {9, "0:09"}, {10, "0:10"},
  };
  for (const MinutesCase &c : cases)
    EXPECT_EQ(c.expected, formatMinutesSeconds(c.seconds)) << c.seconds;
  // The flag chooses rounding up: 59.2 becomes 60 seconds and so a full minute, while without it
  // 59.9 is cut to 59.
  EXPECT_EQ("1:00", formatTime(59.2, true));
  EXPECT_EQ("0:59", formatTime(59.9, false));
  EXPECT_EQ("0:00", formatTime(-0.5, false));
}

struct HashCase {
  std::string text;
  int n;
  const char *expected;
};

// Values worked out from h = 5381, h = h * 33 + (signed byte), |h| mod 10^n.
TEST(UtilitiesHash, KnownValues) {
  const HashCase cases[] = {
      {"abc", 5, "85963"},          // h = 193485963
      {"", 5, "05381"},             // h = 5381
      {"", 7, "0005381"},
      {"a", 5, "77670"},            // 5381 * 33 + 97
      {"\xff", 5, "77572"},         // 5381 * 33 - 1: a byte above 127 is negative
      {"player1", 7, "0434557"},    // h = -1270434557
      {"Profile One", 5, "04520"},  // h = -1626504520
      {"\xc3\xa9t\xc3\xa9", 7, "8808753"}, // h = 58808753
      {"levelprogress", 7, "9591666"},
      {"abc", 1, "3"},
      {"abc", 9, "193485963"},
      {"hello world", 9, "894552257"},
      // h = -2147483648, whose magnitude is 2^31.
      {"save1900ze|g", 5, "83648"},
      {"save1900ze|g", 7, "7483648"},
      {"save1900ze|g", 9, "147483648"},
  };
  // The result has exactly n digits, with zeros in front where needed: 5381 gives 05381 for n = 5.
  // A change to the sign handling or the padding would give other digits for the same text.
  for (const HashCase &c : cases)
    EXPECT_EQ(c.expected, hashStringToDigits(c.text, c.n)) << "'" << c.text << "' n=" << c.n;
}

// Reading skips leading blanks and stops at the first character that is no digit. Text without a
// number gives 0, and numbers too large for an int stop at its limits.
TEST(UtilitiesText, StringToInt) {
  EXPECT_EQ(42, stringToInt("  42abc"));
  EXPECT_EQ(-7, stringToInt("-7"));
  EXPECT_EQ(0, stringToInt("abc"));
  EXPECT_EQ(0, stringToInt(""));
  EXPECT_EQ(INT32_MAX, stringToInt("99999999999999999999"));
  EXPECT_EQ(INT32_MIN, stringToInt("-99999999999999999999"));
}

TEST(UtilitiesText, UpperCaseOnlyAsciiLetters) {
  EXPECT_EQ("ABC XYZ 09!", toUpperCase("abc xYz 09!"));
  // The two bytes are one accented letter in UTF-8 and must pass through untouched. The literals
  // are split because A and a are hex digits and would otherwise become part of the escape before
  // them.
  EXPECT_EQ("\xc3\xa9" "A", toUpperCase("\xc3\xa9" "a"));
}

struct ReplaceCase {
  const char *target, *search, *replacement, *expected;
};

TEST(UtilitiesText, ReplaceAllTable) {
  // The rows fix where the search resumes after a replacement. Removing ab from aabb leaves a new
  // ab, which must go too, so the search starts over. When the replacement itself contains the
  // search text, starting over would never end, so a-a becomes aa-aa with one step per occurrence.
  const ReplaceCase cases[] = {
      {"%1% of %1%", "%1%", "3", "3 of 3"},
      {"aabb", "ab", "", ""},        // rescans from the start: new occurrences go too
      {"aab", "ab", "b", "b"},
      {"no marker", "%1%", "x", "no marker"},
      {"abc", "", "x", "abc"},        // empty search: unchanged
      {"a-a", "a", "aa", "aa-aa"},    // replacement holds the search: once per occurrence
      {"xx", "x", "yxy", "yxyyxy"},
      {"", "a", "b", ""},
  };
  for (const ReplaceCase &c : cases) {
    std::string t = c.target;
    replaceAll(t, c.search, c.replacement);
    EXPECT_EQ(c.expected, t) << c.target << " / " << c.search << " / " << c.replacement;
  }
}

class UtilitiesFiles : public ::testing::Test {
protected:
  void SetUp() override {
    char name[] = "/tmp/munch_util_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    path = name;
  }
  void TearDown() override { remove(path.c_str()); }
  std::string path;
};

// mkstemp has already created the file, so it exists although it is empty. Deleting it a second
// time reports failure.
TEST_F(UtilitiesFiles, ExistsAndDelete) {
  EXPECT_TRUE(fileExists(path));
  EXPECT_TRUE(deleteFile(path));
  EXPECT_FALSE(fileExists(path));
  EXPECT_FALSE(deleteFile(path));
  EXPECT_FALSE(fileExists(""));
}

// Only a file that is not there is missing: a save that exists but cannot be
// opened must not be taken for a new one and replaced.
TEST_F(UtilitiesFiles, OnlyANameThatIsNotThereIsMissing) {
  const std::string loop = path + ".loop";
  // Following a link that points to itself fails with an error other than a missing file, even
  // though the name is there.
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  // Has to be alive before makeUnopenable, which checks that opening fails, and stays so until the
  // end of the test.
  NoFileModeOverride noOverride;
  makeUnopenable(path);
  struct Case {
    const char *what;
    std::string name;
    bool exists;
  } cases[] = {
      {"a file without permissions", path, true},
      {"a link that leads to itself", loop, true},
      {"nothing by that name", path + ".none", false},
      {"a folder that is not there", path + ".none/file", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(fileExists(c.name), c.exists) << c.what;
  // TearDown removes only the file at path, so the link is removed here.
  remove(loop.c_str());
}

class UtilitiesLua : public ::testing::Test {
protected:
  void SetUp() override {
    L = luaL_newstate();
    lua_register(L, "distanceBetweenPoints", luaDistanceBetweenPoints);
    lua_register(L, "rotatePoint", luaRotatePoint);
  }
  void TearDown() override { lua_close(L); }
  // Results stay on the Lua stack for the caller to read. ASSERT_EQ returns from this function
  // only, so a failed chunk does not end the calling test.
  void run(const char *code) { ASSERT_EQ(LUA_OK, luaL_dostring(L, code)) << lua_tostring(L, -1); }
  lua_State *L = nullptr;
};

TEST_F(UtilitiesLua, DistanceBetweenPoints) {
  run("return distanceBetweenPoints(1, 2, 4, 6)");
  EXPECT_DOUBLE_EQ(5.0, lua_tonumber(L, -1));
  // Missing and non-numeric arguments read as 0; numeric texts are converted.
  run("return distanceBetweenPoints('3', {}, nil)");
  // Only the text '3' counts as a number, so the points are (3, 0) and (0, 0).
  EXPECT_DOUBLE_EQ(3.0, lua_tonumber(L, -1));
}

// Screen y grows downwards, so turning (1, 0) by 90 degrees to (0, -1) moves it from the right to
// the top. The tolerance absorbs the rounding in the sine and cosine.
TEST_F(UtilitiesLua, RotatePointTurnsCounterClockwiseOnScreen) {
  run("return rotatePoint(1, 0, 90)");
  ASSERT_EQ(2, lua_gettop(L));
  EXPECT_NEAR(0.0, lua_tonumber(L, 1), 1e-9);
  EXPECT_NEAR(-1.0, lua_tonumber(L, 2), 1e-9);
}

} // namespace
