#pragma once

#include <string>

struct lua_State;

// Clamps in place; the low bound is tested first, so it wins when low > high,
// and NaN stays unchanged. Each returns the value as it was before clamping.
double clampDouble(double &value, double low, double high);
float clampFloat(float &value, float low, float high);
int clampInt(int &value, int low, int high);

int maxInt(int a, int b);
double maxDouble(double a, double b);
int minInt(int a, int b);
double minDouble(double a, double b);
float minFloat(float a, float b);

int absInt(int x);
float absFloat(float x);
double absDouble(double x);

// 1 for x >= 0, else -1.
int signOf(double x);
// |a| when b > 0, else -|a|.
double withSignOf(double a, double b);
// One strictly positive and the other strictly negative.
bool haveOppositeSigns(double a, double b);

int floorToInt(double x);
// floor(x + 0.5): halves round up (-2.5 gives -2).
int roundToInt(double x);
int roundToIntF(float x);
int ceilToInt(double x);
int roundTenth(int a);
void swapDoubles(double &a, double &b);

bool charToBool(char value);
bool intToBool(int value);
bool toggleBool(bool &value);
bool boolImplies(bool a, bool b);
std::string boolToString(bool value);

std::string intToString(int value);
std::string longToString(int value);
std::string doubleToString(double value);

// Digits grouped by the string table's "digitgroupseparator"; negatives are never grouped.
std::string intToGroupedString(int value);
// The same grouping with a given separator.
std::string intToGroupedString(int value, const std::string &separator);
// "numfrancssingular" for 1, "numfrancsplural" otherwise, with the grouped amount as %1%.
std::string intToFrancsString(int value);
// m:ss; a negative rest of seconds shows as "00".
std::string formatMinutesSeconds(int seconds);
std::string formatTime(double seconds, bool roundUp);

// n decimal digits (n from 1 to 9) of a djb2-style hash; save-file names depend on
// these values, so they must never change.
std::string hashStringToDigits(std::string text, int n);

// Leading blanks, optional sign, digits; 0 when there are none. Saturates at the int range.
int stringToInt(std::string text);
// Only a to z change; other bytes pass unchanged.
std::string toUpperCase(std::string text);
// Replaces every occurrence, rescanning from the start, as long as one is left.
// An empty search text leaves the target unchanged; a replacement that holds the
// search text is applied once per occurrence of the original text.
void replaceAll(std::string &target, std::string search, std::string replacement);

// False only when nothing is there by that name (ENOENT); a file that exists
// but cannot be opened counts as existing.
bool fileExists(const std::string &path);
bool deleteFile(std::string path);

// Lua globals distanceBetweenPoints, intToCommaString, intToFrancs and rotatePoint;
// the script host registers them.
int luaDistanceBetweenPoints(lua_State *L);
int luaIntToCommaString(lua_State *L);
int luaIntToFrancs(lua_State *L);
int luaRotatePoint(lua_State *L);

// The number at that stack index as Lua's tostring writes it, made without
// Lua: a conversion inside Lua may start a collection, and a finalizer that
// fails there, outside any protected call, would end the program.
std::string luaNumberText(lua_State *L, int index);
