#pragma once

#include <map>
#include <string>

struct lua_State;

// Localised texts by key, read once from the current language's spreadsheet XML.
// A missing key yields "#####" and a debug-log line.
class StringTable {
public:
  static StringTable *getInstance();
  static void deleteInstance();
  static bool exists() { return s_instance != nullptr; }

  std::string getString(const std::string &key, const std::string &a1 = "", const std::string &a2 = "",
                        const std::string &a3 = "", const std::string &a4 = "", const std::string &a5 = "");
  bool hasString(const std::string &key) const;
  void reload();
  // New copies of every text in key order; the caller frees each copy and the array.
  int getAllTexts(char ***texts) const;

  // Loads a table file into an empty table; used by reload and by tests.
  void loadFile(const std::string &path);
  size_t size() const { return m_entries.size(); }

  // Lua: getString(key, a1..a5) and printUnusedStrings().
  static int luaGetString(lua_State *L);
  static int luaPrintUnusedStrings(lua_State *L);

private:
  StringTable() = default;
  static StringTable *s_instance;
  std::map<std::string, std::string> m_entries;
};
