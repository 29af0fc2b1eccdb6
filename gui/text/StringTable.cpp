/*
 * Fills a sorted map from a spreadsheet's rows, the first cell being the key and the second the
 * text, and serves it to C++ and Lua. The first request for the instance loads the file of the
 * current language; lookups then work on copies, so filling in placeholders never changes the
 * stored text. A file that cannot be loaded, or lacks the expected elements, leaves the table
 * empty, and lookups then return the missing-key marker.
 */
#include "text/StringTable.h"

#include <lua.hpp>

#include <cstring>

#include "data/DebugLog.h"
#include "text/Languages.h"
#include "data/Paths.h"
#include "data/Utilities.h"
#include "data/XmlDocument.h"

StringTable *StringTable::s_instance = nullptr;

StringTable *StringTable::getInstance() {
  if (!s_instance) {
    // The pointer is set before loading, so exists() is true even if the file yields no texts.
    s_instance = new StringTable();
    s_instance->reload();
  }
  return s_instance;
}

void StringTable::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void StringTable::reload() {
  // Needed because loading never overwrites an existing key; old texts would otherwise survive a
  // reload.
  m_entries.clear();
  loadFile(Paths::getInstance()->getStringsFolder() +
           Languages::stringFileName(Languages::getInstance()->getLanguage()));
}

static std::string cellData(XmlElement &cell) {
  if (!cell.isValid())
    return "";
  XmlElement data = cell.nextChild("Data");
  return data.isValid() ? data.getText() : "";
}

void StringTable::loadFile(const std::string &path) {
  XmlDocument doc;
  doc.loadFile(path);
  if (!doc.isLoaded())
    return;
  XmlElement root = doc.getRoot();
  if (!root.isValid())
    return;
  XmlElement sheet = root.nextChild("ss:Worksheet");
  if (!sheet.isValid())
    return;
  XmlElement table = sheet.nextChild("Table");
  if (!table.isValid())
    return;
  // nextChild moves on through the parent at each call, so the same call serves to start and to
  // advance the loop. The two Cell calls below rely on this too and must stay in order: key, then
  // text.
  for (XmlElement row = table.nextChild("Row"); row.isValid(); row = table.nextChild("Row")) {
    XmlElement keyCell = row.nextChild("Cell");
    XmlElement textCell = row.nextChild("Cell");
    std::string key = cellData(keyCell);
    // Rows without a key, such as blank ones, are skipped.
    if (key.empty())
      continue;
    std::string text = cellData(textCell);
    // Texts are normalised once at load: the break tag becomes a newline and the UTF-8 ellipsis
    // character becomes three dots.
    replaceAll(text, "<br>", "\n");
    replaceAll(text, "\xE2\x80\xA6", "...");
    m_entries.emplace(key, text); // the first row of a key wins
  }
}

std::string StringTable::getString(const std::string &key, const std::string &a1, const std::string &a2,
                                   const std::string &a3, const std::string &a4, const std::string &a5) {
  auto it = m_entries.find(key);
  if (it == m_entries.end()) {
    DebugLog::getInstance()->write("##### " + key + " not found in string table.");
    return "#####";
  }
  std::string result = it->second;
  const std::string *args[5] = {&a1, &a2, &a3, &a4, &a5};
  for (int n = 1; n <= 5; n++) {
    std::string placeholder = "%" + std::to_string(n) + "%";
    // Each number is replaced once, at its first occurrence: "%1% of %2%" with "3" and "8" becomes
    // "3 of 8". The search ends at the first number not found, so placeholders must be numbered
    // from 1 without gaps.
    size_t at = result.find(placeholder);
    if (at == std::string::npos)
      break;
    result.replace(at, placeholder.size(), *args[n - 1]);
  }
  return result;
}

bool StringTable::hasString(const std::string &key) const { return m_entries.count(key) != 0; }

int StringTable::getAllTexts(char ***texts) const {
  int count = (int)m_entries.size();
  // At least one slot is allocated, so an empty table still returns an array the caller can delete
  // in the usual way.
  char **out = new char *[count > 0 ? count : 1];
  int i = 0;
  for (const auto &entry : m_entries) {
    out[i] = new char[entry.second.size() + 1];
    // The extra byte copies the terminating zero.
    memcpy(out[i], entry.second.c_str(), entry.second.size() + 1);
    i++;
  }
  *texts = out;
  return count;
}

static std::string luaArgText(lua_State *L, int index) {
  int type = lua_type(L, index);
  // Numbers are accepted as their text form; nil, a missing argument or another type gives an
  // empty string, which simply removes its placeholder.
  if (type == LUA_TSTRING || type == LUA_TNUMBER) {
    size_t len = 0;
    const char *s = lua_tolstring(L, index, &len);
    return std::string(s, len);
  }
  return "";
}

int StringTable::luaGetString(lua_State *L) {
  std::string result = getInstance()->getString(luaArgText(L, 1), luaArgText(L, 2), luaArgText(L, 3),
                                                luaArgText(L, 4), luaArgText(L, 5), luaArgText(L, 6));
  // Passing the length keeps zero bytes inside a text from ending it early.
  lua_pushlstring(L, result.c_str(), result.size());
  return 1;
}

int StringTable::luaPrintUnusedStrings(lua_State *) {
  DebugLog::getInstance()->write("turn on Define COUNT_USED_STRINGS!!!");
  return 0;
}
