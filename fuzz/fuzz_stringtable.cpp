// Reads arbitrary bytes as the current language's string table, through
// the table as the game makes it, then asks it for texts as the screens do.
// Every text it holds has its line breaks and ellipses turned into the
// game's own; a key it does not hold gives "#####"; substitutions fill the
// placeholders whatever the arguments hold. With MUNCH_FUZZ_SEEDS=<dir> it
// writes the asset tool's English table, then exits.
#include "ReaderFuzzSupport.h"

#include "AssetTreeWriter.h"
#include "text/Languages.h"
#include "text/StringTable.h"

#include <cstdint>
#include <string>

using namespace readerfuzz;

namespace {

void writeSeeds(const std::string &dir) {
  const std::string base = scratchFolder() + "/seedtree";
  AssetTreeWriter tree(base);
  check(tree.writeStrings());
  writeText(dir + "/english_strings.xml",
            readFile(base + "/assets/editabledirect/strings/english_strings.xml"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_stringtable", writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  writeFile(Paths::getInstance()->getStringsFolder() +
                Languages::stringFileName(Languages::getInstance()->getLanguage()),
            data, size);
  StringTable::deleteInstance();
  StringTable *strings = StringTable::getInstance();

  char **texts = nullptr;
  const int count = strings->getAllTexts(&texts);
  check(count >= 0 && (size_t)count == strings->size());
  for (int i = 0; i < count; ++i) {
    const std::string text = texts[i];
    check(text.find("<br>") == std::string::npos && text.find("\xE2\x80\xA6") == std::string::npos);
    delete[] texts[i];
  }
  delete[] texts;

  for (const char *key : {"player1name", "", "%1%", "Data"}) {
    const std::string text = strings->getString(key, "%2%", "%1%", "", "%5%", "x");
    check(strings->hasString(key) || text == "#####");
  }
  StringTable::deleteInstance();
  return 0;
}
