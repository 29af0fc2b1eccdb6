#pragma once

#include <string>

// The current language index; nothing changes it after creation, so runs are in English.
class Languages {
public:
  static Languages *getInstance();
  static void deleteInstance();
  static bool exists() { return s_instance != nullptr; }

  int getLanguage() const { return m_language; }
  bool isNotEnglish() const { return m_language != 0; }
  bool isJapanese() const { return m_language == 4; }

  // The string-table file of a language index; an unknown index gives English.
  static std::string stringFileName(int language);

private:
  Languages() = default;
  static Languages *s_instance;
  int m_language = 0;
};
