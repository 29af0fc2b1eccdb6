#pragma once

#include <string>
#include <utility>
#include <vector>

#include "SoundArt.h"

// What the screens around a level's end show and play: the comic panels
// (each with its "_big" form) of the comics the demo levels tell, the credits
// text, the score counter's "tick" and "tock" and the screens' texts.
namespace campaignend {

struct ComicArt {
  const char *baseName;
  int panels;
};
// The comics written, by base name and panel count.
const std::vector<ComicArt> &comics();

// Panels of side 256 ("_big": 512) below graphics, credits.txt below strings.
bool writeComicPanels(const std::string &baseFolder, std::vector<std::string> &errors);
bool writeCredits(const std::string &baseFolder, std::vector<std::string> &errors);
// The text of credits.txt.
const char *creditsText();

std::vector<SoundArt> makeCounterSounds();
const std::vector<std::pair<const char *, const char *>> &strings();

} // namespace campaignend
