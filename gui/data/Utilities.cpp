#include "data/Utilities.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include <lua.hpp>

#include "text/StringTable.h"

namespace {

// Double to int without undefined behaviour: saturates at the int range, NaN gives 0.
int toIntSaturated(double v) {
  if (std::isnan(v))
    return 0;
  if (v >= 2147483647.0)
    return INT_MAX;
  if (v <= -2147483648.0)
    return INT_MIN;
  return (int)v;
}

} // namespace

double clampDouble(double &value, double low, double high) {
  double before = value;
  if (low > value)
    value = low;
  else if (high < value)
    value = high;
  return before;
}

float clampFloat(float &value, float low, float high) {
  float before = value;
  if (low > value)
    value = low;
  else if (high < value)
    value = high;
  return before;
}

int clampInt(int &value, int low, int high) {
  int before = value;
  if (low > value)
    value = low;
  else if (high < value)
    value = high;
  return before;
}

int maxInt(int a, int b) { return a > b ? a : b; }
double maxDouble(double a, double b) { return a > b ? a : b; }
int minInt(int a, int b) { return a < b ? a : b; }
double minDouble(double a, double b) { return a < b ? a : b; }
float minFloat(float a, float b) { return a < b ? a : b; }

int absInt(int x) {
  if (x == INT_MIN)
    return INT_MAX;
  return x < 0 ? -x : x;
}
float absFloat(float x) { return std::fabs(x); }
double absDouble(double x) { return std::fabs(x); }

int signOf(double x) { return x >= 0.0 ? 1 : -1; }

double withSignOf(double a, double b) { return b > 0.0 ? std::fabs(a) : -std::fabs(a); }

bool haveOppositeSigns(double a, double b) { return (a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0); }

int floorToInt(double x) { return toIntSaturated(std::floor(x)); }
int roundToInt(double x) { return toIntSaturated(std::floor(x + 0.5)); }
int roundToIntF(float x) { return toIntSaturated(std::floor(x + 0.5f)); }
int ceilToInt(double x) { return toIntSaturated(std::ceil(x)); }
int roundTenth(int a) { return toIntSaturated(std::floor(a / 10.0 + 0.5)); }

void swapDoubles(double &a, double &b) {
  double t = a;
  a = b;
  b = t;
}

bool charToBool(char value) { return value != 0; }
bool intToBool(int value) { return value != 0; }

bool toggleBool(bool &value) {
  value = !value;
  return value;
}

bool boolImplies(bool a, bool b) { return !a || b; }
std::string boolToString(bool value) { return value ? "true" : "false"; }

std::string intToString(int value) {
  char buffer[16];
  snprintf(buffer, sizeof(buffer), "%d", value);
  return buffer;
}

std::string longToString(int value) {
  char buffer[24];
  snprintf(buffer, sizeof(buffer), "%ld", (long)value);
  return buffer;
}

std::string doubleToString(double value) {
  char buffer[512];
  snprintf(buffer, sizeof(buffer), "%f", value);
  return buffer;
}

std::string intToGroupedString(int value) {
  // Looked up on every call so that a reloaded table takes effect at once.
  return intToGroupedString(value, StringTable::getInstance()->getString("digitgroupseparator"));
}

std::string intToGroupedString(int value, const std::string &separator) {
  // Positions count from the end, so earlier inserts never move later ones.
  std::string text = intToString(value);
  if (value >= 1000000000)
    text.insert(text.size() - 9, separator);
  if (value >= 1000000)
    text.insert(text.size() - 6, separator);
  if (value > 999)
    text.insert(text.size() - 3, separator);
  return text;
}

std::string intToFrancsString(int value) {
  const char *key = value == 1 ? "numfrancssingular" : "numfrancsplural";
  return StringTable::getInstance()->getString(key, intToGroupedString(value));
}

std::string formatMinutesSeconds(int seconds) {
  int minutes = seconds / 60;
  int rest = seconds % 60;
  std::string secondsPart;
  if (rest > 9)
    secondsPart = intToString(rest);
  else if (rest > 0)
    secondsPart = "0" + intToString(rest);
  else
    secondsPart = "00";
  return intToString(minutes) + ":" + secondsPart;
}

std::string formatTime(double seconds, bool roundUp) {
  if (roundUp)
    seconds = std::ceil(seconds);
  return formatMinutesSeconds(toIntSaturated(std::trunc(seconds)));
}

std::string hashStringToDigits(std::string text, int n) {
  // The 32-bit signed wrap of h * 33 + c, done in unsigned arithmetic; each byte
  // counts as a signed 8-bit value.
  uint32_t h = 5381;
  for (unsigned char byte : text) {
    int32_t c = (int8_t)byte;
    h = h * 33u + (uint32_t)c;
  }
  // |h| as a 32-bit signed value; the most negative one has the magnitude 2^31.
  uint32_t magnitude = (h & 0x80000000u) ? (~h + 1u) : h;
  uint64_t modulus = 1;
  for (int i = 0; i < n && modulus <= 0xFFFFFFFFull; i++)
    modulus *= 10;
  uint64_t r = magnitude % modulus;
  std::string digits = std::to_string(r);
  while ((int)digits.size() < n)
    digits.insert(0, "0");
  return digits;
}

int stringToInt(std::string text) {
  long value = strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return (int)value;
}

std::string toUpperCase(std::string text) {
  for (char &c : text) {
    if (c >= 'a' && c <= 'z')
      c = (char)(c - 'a' + 'A');
  }
  return text;
}

void replaceAll(std::string &target, std::string search, std::string replacement) {
  if (search.empty())
    return;
  if (replacement.find(search) != std::string::npos) {
    // Rescanning would never end: replace each occurrence of the original text once.
    size_t pos = target.find(search);
    while (pos != std::string::npos) {
      target.replace(pos, search.size(), replacement);
      pos = target.find(search, pos + replacement.size());
    }
    return;
  }
  // The first occurrence after a replacement cannot start before the replaced spot
  // minus the search length, since the text in front of it held no occurrence.
  size_t pos = target.find(search);
  while (pos != std::string::npos) {
    target.replace(pos, search.size(), replacement);
    size_t from = pos >= search.size() - 1 ? pos - (search.size() - 1) : 0;
    pos = target.find(search, from);
  }
}

bool fileExists(const std::string &path) {
  // Only a name that is not there is missing: a save that cannot be opened
  // (its mode, its owner, a link loop) must not be taken for a new one and
  // written over.
  struct stat info;
  return stat(path.c_str(), &info) == 0 || errno != ENOENT;
}

bool deleteFile(std::string path) { return remove(path.c_str()) == 0; }

int luaDistanceBetweenPoints(lua_State *L) {
  double x1 = lua_tonumber(L, 1);
  double y1 = lua_tonumber(L, 2);
  double x2 = lua_tonumber(L, 3);
  double y2 = lua_tonumber(L, 4);
  lua_pushnumber(L, std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)));
  return 1;
}

int luaIntToCommaString(lua_State *L) {
  std::string text = intToGroupedString(roundToInt(lua_tonumber(L, 1)));
  lua_pushstring(L, text.c_str());
  return 1;
}

int luaIntToFrancs(lua_State *L) {
  std::string text = intToFrancsString(roundToInt(lua_tonumber(L, 1)));
  lua_pushstring(L, text.c_str());
  return 1;
}

int luaRotatePoint(lua_State *L) {
  double x = lua_tonumber(L, 1);
  double y = lua_tonumber(L, 2);
  double d = lua_tonumber(L, 3) * -0.017453292519944444;
  double c = std::cos(d);
  double s = std::sin(d);
  lua_pushnumber(L, c * x - s * y);
  lua_pushnumber(L, c * y + s * x);
  return 2;
}

std::string luaNumberText(lua_State *L, int index) {
  if (lua_isinteger(L, index))
    return std::to_string((long long)lua_tointegerx(L, index, nullptr));
  char text[64];
  std::snprintf(text, sizeof(text), LUA_NUMBER_FMT, (double)lua_tonumberx(L, index, nullptr));
  // A float that reads like an integer keeps a ".0", as Lua writes it.
  std::string result(text);
  if (result.find_first_not_of("-0123456789") == std::string::npos)
    result += ".0";
  return result;
}
