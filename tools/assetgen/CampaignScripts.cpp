#include "CampaignScripts.h"

#include <cctype>

#include "CampaignEndArt.h"
#include "CampaignLevels.h"

#include "core/HubLevels.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"

namespace CampaignScripts {

namespace {

// Per world: the first main level's tip, and the last one's name. Read from
// the catalogue once.
struct WorldEnds {
  std::vector<std::string> first, last, arrows;
};

// How many of the first world's first main levels show the way to a meal.
const int kArrowLevels = 2;

const WorldEnds &ends() {
  static const WorldEnds e = [] {
    WorldEnds out;
    const bool made = LevelDefinitions::getInstance() != nullptr;
    for (int w = 0; made && w < LevelDefinitions::kHubCount; ++w)
      if (const HubLevels *hub = LevelDefinitions::getInstance()->getHub(w))
        if (hub->getMainLevelCount() > 0) {
          for (int i = 0; w == 0 && i < kArrowLevels && i < hub->getMainLevelCount(); ++i)
            out.arrows.push_back(hub->getMainLevel(i)->getName());
          out.first.push_back(hub->getMainLevel(0)->getName());
          const std::string last = hub->getMainLevel(hub->getMainLevelCount() - 1)->getName();
          // A hand-made end comic of that name stays the level's own.
          bool own = false;
          for (const campaignend::ComicArt &comic : campaignend::comics())
            own = own || last + "_end" == comic.baseName;
          if (!own)
            out.last.push_back(last);
        }
    return out;
  }();
  return e;
}

bool listed(const std::vector<std::string> &names, const std::string &name) {
  for (const std::string &n : names)
    if (n == name)
      return true;
  return false;
}

// What the first level of each world teaches, in the worlds' order.
const char *const kTips[][2] = {
    // The first tip of the game names every control a single player has.
    {"Grow!", "Steer with the mouse, the arrow keys, W A S D or a gamepad's stick. Hold Space, a mouse button or "
              "a gamepad's A button to boost. Roll over things smaller than you to grow; stay away from bigger ones."},
    {"Under the sea", "Swim with the mouse. Eat the small fish first; the big ones hunt you."},
    {"A house to eat", "Toys and crumbs are yours. Keep clear of the cat until you are bigger."},
    {"Up in the air", "Things fall here. Eat what lies on the ground and grow past the birds."},
    {"The castle", "Peasants and chickens first. Knights bite back until you outgrow them."},
    {"Clay world", "Everything is clay. Eat what is smaller, flee what is larger."},
};

// Run-together words of the levels' names, as a title writes them.
const char *const kWords[][2] = {
    {"axefight", "Axe Fight"},         {"badgermush", "Badger Mush"},   {"biplaneshoot", "Biplane Shoot"},
    {"clayufo", "Clay UFO"},           {"cropdust", "Crop Dust"},       {"dragonrace", "Dragon Race"},
    {"iceresurfacer", "Ice Resurfacer"}, {"justpaperclip", "Just Paperclip"}, {"piratefight", "Pirate Fight"},
    {"shootdiver", "Shoot Diver"},     {"snowballfight", "Snowball Fight"}, {"swordinstone", "Sword in Stone"},
    {"swordmaze", "Sword Maze"},       {"ufo", "UFO"},                  {"yellowsnow", "Yellow Snow"},
};

std::string titleWord(const std::string &word) {
  for (const auto &w : kWords)
    if (word == w[0])
      return w[1];
  std::string out = word;
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

} // namespace

std::string displayName(const std::string &levelName) {
  // The world's prefix goes; letters and digits part into words.
  const size_t start = levelName.find('_');
  const std::string rest = start == std::string::npos ? levelName : levelName.substr(start + 1);
  std::vector<std::string> words;
  std::string word;
  bool digits = false;
  auto flush = [&words, &word, &digits] {
    if (!word.empty())
      words.push_back(digits ? word : titleWord(word));
    word.clear();
  };
  for (char c : rest) {
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (c == '_' || (!word.empty() && digit != digits))
      flush();
    if (c != '_') {
      word += c;
      digits = digit;
    }
  }
  flush();
  // The parts of a chain are named by their part alone: "Atlantis Part 2".
  for (size_t i = 1; i + 1 < words.size(); ++i)
    if (words[i + 1] == "Part" && std::isdigit(static_cast<unsigned char>(words[i][0])))
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
  std::string out;
  for (const std::string &w : words)
    out += (out.empty() ? "" : " ") + w;
  return out;
}

std::vector<std::pair<std::string, std::string>> levelTitles(const std::vector<std::string> &levelNames) {
  std::vector<std::pair<std::string, std::string>> titles;
  for (const std::string &name : levelNames)
    titles.emplace_back(name, displayName(name));
  // A lone "1" numbers nothing: it goes unless a "2" of the same name
  // exists. A part keeps its number.
  for (auto &title : titles) {
    std::string &t = title.second;
    if (t.size() < 2 || t.compare(t.size() - 2, 2, " 1") != 0 ||
        (t.size() >= 7 && t.compare(t.size() - 7, 7, " Part 1") == 0))
      continue;
    const std::string second = t.substr(0, t.size() - 1) + "2";
    bool numbered = false;
    for (const auto &other : titles)
      numbered = numbered || other.second == second;
    if (!numbered)
      t.resize(t.size() - 2);
  }
  return titles;
}

std::string tipFunction(const std::string &levelName) {
  return listed(ends().first, levelName) ? "tips_" + levelName : std::string();
}

std::string comicEndFunction(const std::string &levelName) {
  return listed(ends().last, levelName) ? "comicend_" + levelName : std::string();
}

bool hasTutorialArrow(const std::string &levelName) { return listed(ends().arrows, levelName); }

std::string endComicName(const std::string &levelName) {
  return listed(ends().last, levelName) ? levelName + "_end" : std::string();
}

std::string levelScripts() {
  std::string lua = "\n-- The generated campaign: a tip at each world's start, a tutorial arrow in the first\n"
                    "-- levels, a comic at each world's end.\n";
  for (const std::string &name : ends().first)
    lua += "\nfunction tips_" + name + "()\n  clearTipVars()\n  setTipTitle(\"tip_" + name +
           "_title\")\n  setTipText(\"tip_" + name + "_text\")\nend\n\nfunction " + name +
           "_multilevelscript()\n  activateTipWindow()\nend\n";
  // The arrow shows the first meal and goes once the player has grown.
  for (const std::string &name : ends().arrows)
    lua += "\nfunction " + name + "_1_levelscript()\n  createTutArrow(\"tutorial_eat\", \"" + CampaignLevels::kTutorialPath +
           "\")\n  local start = getPlayerArea()\n  while getPlayerArea() <= start do\n    coroutine.yield()\n"
           "  end\n  removeTutArrow(\"tutorial_eat\")\nend\n";
  for (const std::string &name : ends().last)
    lua += "\nfunction comicend_" + name + "()\n  if createComic then\n    createComic(\"" + name + "_end\", " +
           std::to_string(kEndComicPanels) + ")\n  end\nend\n";
  return lua;
}

const std::vector<std::pair<std::string, std::string>> &strings() {
  static const std::vector<std::pair<std::string, std::string>> list = [] {
    std::vector<std::pair<std::string, std::string>> out;
    const size_t tips = sizeof(kTips) / sizeof(kTips[0]);
    for (size_t i = 0; i < ends().first.size(); ++i) {
      const std::string &name = ends().first[i];
      out.emplace_back("tip_" + name + "_title", kTips[i % tips][0]);
      out.emplace_back("tip_" + name + "_text", kTips[i % tips][1]);
    }
    // Every level's title; a hand-made demo's own, listed earlier, wins.
    for (const auto &title : levelTitles(CampaignLevels::levelNames()))
      out.emplace_back(title.first + "_level", title.second);
    return out;
  }();
  return list;
}

std::vector<std::string> endComicNames() {
  std::vector<std::string> out;
  for (const std::string &name : ends().last)
    out.push_back(name + "_end");
  return out;
}

} // namespace CampaignScripts
