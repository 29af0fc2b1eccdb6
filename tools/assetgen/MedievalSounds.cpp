/*
 * Turns a table of voice settings into samples at one common rate and hands them to the shared
 * sound writer. Writing makes the list afresh, so the files hold the same samples that
 * makeMedievalSounds returns.
 */
#include "MedievalSounds.h"

#include "SoundSet.h"

namespace {

using soundset::kRate;

// Both functions go through the whole table, so a new row is enough to have its sound made and
// written.
const soundset::Voice kSounds[] = {
    {"bread", 0.2f, 400, 300, 0.05f, 0.4f, 14, 0},          {"coins", 0.35f, 3000, 3400, 0.7f, 0.8f, 9, 0},
    {"largesquish", 0.4f, 150, 90, 0.2f, 0.3f, 7, 0},       {"sword", 0.35f, 2200, 1800, 0.7f, 0.9f, 8, 0},
    {"badger", 0.3f, 500, 350, 0.5f, 0.4f, 10, 0.5f},       {"sheep", 0.6f, 420, 380, 0.8f, 0.2f, 3, 0.6f},
    {"chick", 0.15f, 2600, 3200, 0.9f, 0.3f, 16, 0},        {"squirrel", 0.2f, 1800, 1400, 0.7f, 0.5f, 14, 0.2f},
    {"dinosmallcarna", 0.5f, 160, 90, 0.6f, 0.3f, 5, 0.7f}, {"dragonshoot", 0.5f, 200, 80, 0.2f, 0.7f, 5, 0},
    {"unicornvomit", 0.4f, 900, 1600, 0.6f, 0.5f, 6, 0.2f}, {"boltshoot", 0.18f, 700, 300, 0.3f, 0.8f, 18, 0},
};

} // namespace

std::vector<SoundArt> makeMedievalSounds() {
  std::vector<SoundArt> sounds;
  for (const soundset::Voice &v : kSounds)
    sounds.push_back({v.name, kRate, soundset::voice(v), 0.8f});
  return sounds;
}

bool writeMedievalSounds(const std::string &soundsFolder, XmlElement &root, std::vector<std::string> &errors) {
  return soundset::write(soundsFolder, makeMedievalSounds(), {}, root, errors);
}
