// Reads arbitrary bytes as the profile list, through the profiles as the
// start-up makes them. The list holds at most seven names, none empty and
// none twice; the active name is listed, or empty with an empty list; a
// name can be added only while there is room and it is free; and the list
// the profiles write back reads back as the same list. With
// MUNCH_FUZZ_SEEDS=<dir> it writes the lists the profiles themselves write
// as a player adds, renames and removes profiles, then exits.
#include "ReaderFuzzSupport.h"

#include "core/Options.h"
#include "core/Profiles.h"
#include "core/DisplayModes.h"
#include "text/StringTable.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace readerfuzz;

namespace {

void makeSettings() {
  DisplayModes::createInstance(1920, 1080, {KDisplayMode{1920, 1080, 32, 60}});
  Options::getInstance();
  StringTable::getInstance();
}

void writeSeeds(const std::string &dir) {
  makeSettings();
  Profiles *profiles = Profiles::getInstance();
  profiles->addDefaultProfile();
  profiles->ensureActiveProfile();
  check(profiles->writeXML());
  writeText(dir + "/default.xml", readFile(Profiles::profileListFileName()));
  for (const char *name : {"Ann", "Bo \"the\" <great>", "Çağla", "7", "x y z", "last"})
    profiles->addProfile(name);
  check(profiles->writeXML());
  writeText(dir + "/full.xml", readFile(Profiles::profileListFileName()));
  profiles->renameProfile("Ann", "Anna");
  profiles->deleteProfile("7");
  check(profiles->writeXML());
  writeText(dir + "/renamed.xml", readFile(Profiles::profileListFileName()));
  Profiles::deleteInstance();
  clearUserFolder();
}

void checkList(const Profiles &profiles) {
  const std::vector<std::string> &names = profiles.getNames();
  check((int)names.size() <= Profiles::getMaxProfiles());
  check(std::set<std::string>(names.begin(), names.end()).size() == names.size());
  check(std::find(names.begin(), names.end(), std::string()) == names.end());
  check(!profiles.hasActiveProfile() || profiles.hasProfile(profiles.getActiveName()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  setUp("fuzz_profiles", writeSeeds);
  makeSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  clearUserFolder();
  writeFile(Profiles::profileListFileName(), data, size);

  Profiles::deleteInstance();
  Profiles *profiles = Profiles::getInstance();
  checkList(*profiles);
  // A start with profiles has one of them active.
  check(profiles->hasActiveProfile() == !profiles->getNames().empty());
  const std::vector<std::string> names = profiles->getNames();
  const std::string active = profiles->getActiveName();
  const bool free = !profiles->isNameTaken("a new player");
  const bool added = profiles->addProfile("a new player");
  check(added == ((int)names.size() < Profiles::getMaxProfiles() && free));
  check(!added || profiles->hasProfile("a new player"));
  check(!profiles->addProfile(""));
  checkList(*profiles);

  check(profiles->writeXML());
  const std::vector<std::string> written = profiles->getNames();
  Profiles::deleteInstance();
  profiles = Profiles::getInstance();
  check(profiles->getNames() == written);
  // A list without an active profile starts with its first one.
  check(profiles->getActiveName() == (active.empty() && !written.empty() ? written.front() : active));
  Profiles::deleteInstance();
  return 0;
}
