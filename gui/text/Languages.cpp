/*
 * Creates the language object on first request and turns a language index into a file name by its
 * position in a fixed array.
 */
#include "text/Languages.h"

Languages *Languages::s_instance = nullptr;

Languages *Languages::getInstance() {
  if (!s_instance)
    s_instance = new Languages();
  return s_instance;
}

void Languages::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

std::string Languages::stringFileName(int language) {
  // The order defines the language numbers: isJapanese tests for 4, which must stay the position
  // of the Japanese file.
  static const char *names[] = {"english_strings.xml", "french_strings.xml",   "german_strings.xml",
                                "italian_strings.xml", "japanese_strings.xml", "polish_strings.xml",
                                "russian_strings.xml", "spanish_strings.xml"};
  // Has to precede the lookup, and its upper bound must follow the length of the array.
  if (language < 0 || language > 7)
    language = 0;
  return names[language];
}
