/*
 * Reads a two-level table, first by key and then by character byte, when the instance is first
 * requested, and answers lookups from memory afterwards. Loading is all or nothing: a read error
 * at any point discards the groups already stored.
 */
#include "text/AndroidFontOffsets.h"

#include "data/BinaryFile.h"
#include "data/DebugLog.h"
#include "data/Paths.h"

AndroidFontOffsets *AndroidFontOffsets::s_instance = nullptr;

AndroidFontOffsets *AndroidFontOffsets::getInstance() {
  if (!s_instance)
    s_instance = new AndroidFontOffsets();
  return s_instance;
}

void AndroidFontOffsets::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

AndroidFontOffsets::AndroidFontOffsets() {
  m_filePath = Paths::getInstance()->getEditableDirectFolder() + "andfontofse.bin";
  load(m_filePath);
}

const std::map<uint8_t, int32_t> &AndroidFontOffsets::getOffsets(int32_t key) {
  // operator[] inserts an empty map for an absent key, so a lookup can raise size(). The returned
  // reference survives later insertions but not another load, which clears the table.
  return m_offsets[key];
}

void AndroidFontOffsets::load(const std::string &path) {
  m_offsets.clear();
  BinaryFile file;
  if (!file.openForRead(path))
    return;
  // The value alone does not prove that the read worked, so ok() is asked as well.
  if (file.readInt() != m_expectedVersion || !file.ok()) {
    file.close();
    return;
  }
  // Counts come from the file: each is checked against the bytes left.
  int32_t count = file.readCount(8);
  for (int32_t i = 0; i < count && file.ok(); i++) {
    int32_t key = file.readInt();
    // 5 is the size of one entry, a character byte and a four-byte offset, just as the 8 above
    // covers a key and its entry count.
    int32_t n = file.readCount(5);
    std::map<uint8_t, int32_t> chars;
    for (int32_t k = 0; k < n && file.ok(); k++) {
      uint8_t character = file.readByte();
      int32_t offset = file.readInt();
      chars[character] = offset;
    }
    // Assignment replaces, so a key that occurs twice in the file keeps its last group.
    m_offsets[key] = chars;
  }
  if (!file.ok()) {
    DebugLog::getInstance()->write("andfontofse.bin is damaged; no character corrections used");
    m_offsets.clear();
  }
  file.close();
}
