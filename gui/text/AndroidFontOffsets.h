#pragma once

#include <cstdint>
#include <map>
#include <string>

// Per-character vertical corrections of glyphs, by font pixel height, read
// from "andfontofse.bin" in the editable-data folder.
class AndroidFontOffsets {
public:
  static AndroidFontOffsets *getInstance();
  static void deleteInstance();

  // The corrections of a pixel height; an absent key gets an empty map.
  const std::map<uint8_t, int32_t> &getOffsets(int32_t key);

  // Replaces the table with the file's; a missing file, another version or
  // a damaged file leaves it empty.
  void load(const std::string &path);
  size_t size() const { return m_offsets.size(); }

private:
  AndroidFontOffsets();
  AndroidFontOffsets(const AndroidFontOffsets &) = delete;
  AndroidFontOffsets &operator=(const AndroidFontOffsets &) = delete;

  static AndroidFontOffsets *s_instance;

  std::string m_filePath;
  int32_t m_expectedVersion = 0;
  std::map<int32_t, std::map<uint8_t, int32_t>> m_offsets;
};
