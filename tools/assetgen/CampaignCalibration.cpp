#include "CampaignCalibration.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "CampaignCurves.h"
#include "CampaignLayout.h"
#include "CampaignLevels.h"
#include "LevelFiles.h"
#include "autoplay/HeadlessPlay.h"
#include "autoplay/ScriptedPlayer.h"
#include "core/DifficultyCurveManager.h"
#include "core/LevelDefinitions.h"
#include "core/LevelEntry.h"

namespace CampaignCalibration {

const Run *find(const std::string &level) {
  for (const Run &run : table())
    if (run.level == level)
      return &run;
  return nullptr;
}

namespace {

// The eat score of a modest win: a quarter of what the generated levels'
// growth gives.
const double kModestEatScore = 100.0;

// The curve of a level the scripted player did not win, from what the
// generated levels ask: a slow win (skill 0) on a quarter of the meals the
// growth needs, one at par (skill 0.6) on half of them, a quick finish
// (skill 1) well under par on all of them.
std::vector<std::pair<double, double>> estimatedCurve(const Run &run) {
  const double par = run.catalogueParTime, rate = run.timeBonusRate;
  const double growth = 100.0 / CampaignLevels::kGrowthRate *
                        std::log(CampaignLevels::kTargetArea / CampaignLevels::kStartArea);
  const double quick = std::min(par * 0.5, 45.0);
  return {{0.0, growth * 0.25}, {0.6, growth * 0.5}, {1.0, rate * (par - quick) + growth}};
}

// The middle value; of an even count the lower of the two middle ones.
int median(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) / 2];
}

} // namespace

int parTime(const Run &run) {
  if (!run.won)
    return run.catalogueParTime;
  const double seconds = run.timeMs / 1000.0;
  const double rate = std::max(run.timeBonusRate, 1);
  return (int)std::ceil(seconds + std::max(3.0 * seconds + 10.0, referenceEatScore(run) / rate));
}

int totalScore(const Run &run, int eatScore, int timeMs) {
  LevelEntry entry(run.level);
  entry.setTimeBonusRate(run.timeBonusRate);
  entry.setParTime(parTime(run));
  return eatScore + entry.timeBonus(timeMs, 0.0f);
}

double referenceEatScore(const Run &run) { return std::max<double>(run.eatScore, kModestEatScore); }

std::vector<std::pair<double, double>> difficultyCurve(const Run &run) {
  if (!run.won)
    return estimatedCurve(run);
  const double eat = referenceEatScore(run);
  const double best = eat + totalScore(run, 0, run.timeMs);
  // The campaign reads one star at 0.5 and three at 0.9 on normal; the
  // easier difficulties read lower on the curve, the harder ones the same
  // points less their allowance.
  return {{0.0, eat * 0.2}, {0.5, eat * 0.5}, {0.9, best - eat * 0.25}, {1.0, best}};
}

bool writeCurves(const std::string &baseFolder, std::vector<std::string> &errors) {
  std::vector<CampaignCurves::Curve> curves, parTimes;
  for (const Run &run : table()) {
    curves.push_back(CampaignCurves::Curve{run.level, difficultyCurve(run)});
    if (run.won)
      parTimes.push_back(CampaignCurves::Curve{run.level, {{0.0, (double)parTime(run)}}});
  }
  std::string base = baseFolder;
  if (!base.empty() && base.back() != '/')
    base += '/';
  const std::string folder = base + "assets/editabledirect/";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!CampaignCurves::writeDifficultyCurves(folder + "difficultycurves.bin", curves, parTimes)) {
    LevelFiles::fail(errors, "cannot write " + folder + "difficultycurves.bin");
    return false;
  }
  return true;
}

namespace {

// The catalogue as it is built in, without the par times and curves of a
// tree: made over a curve manager that read no file. Its word that the
// levels have no curves is no news here, and would read as if the tree had
// none.
template <class Use> void withBuiltInCatalogue(const Use &use) {
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
  DifficultyCurveManager::getInstance()->loadFile("");
  SDL_LogOutputFunction log = nullptr;
  void *logData = nullptr;
  SDL_LogGetOutputFunction(&log, &logData);
  SDL_LogSetOutputFunction([](void *, int, SDL_LogPriority, const char *) {}, nullptr);
  LevelDefinitions *catalogue = LevelDefinitions::getInstance();
  SDL_LogSetOutputFunction(log, logData);
  use(*catalogue);
  LevelDefinitions::deleteInstance();
  DifficultyCurveManager::deleteInstance();
}

} // namespace

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  withBuiltInCatalogue([&names](LevelDefinitions &) { names = CampaignLevels::levelNames(); });
  return names;
}

bool playLevel(const std::string &treeBase, const std::string &level, Run &run, int &wins, int &losses,
               std::string &error) {
  run = Run();
  run.level = level;
  withBuiltInCatalogue([&run](LevelDefinitions &catalogue) {
    if (const LevelEntry *entry = catalogue.findLevel(run.level)) {
      run.timeBonusRate = entry->getTimeBonusRate();
      run.catalogueParTime = entry->getParTime();
    }
  });
  std::vector<int> times, eaten;
  losses = 0;
  for (int k = 0; k < kPlays; ++k) {
    // Each from a fresh start of the game's registries.
    HeadlessPlay play(treeBase);
    if (!play.isReady()) {
      error = play.getError();
      return false;
    }
    const int phase = 2 * k;
    const HeadlessPlay::Result result = play.play(
        level, [phase](GameWindow &screen) { return std::unique_ptr<PlayerSteering>(new ScriptedPlayer(screen, phase)); },
        kLimitSeconds, CampaignLayout::seedFor(level) + static_cast<unsigned>(k));
    if (result.won) {
      times.push_back(result.levelTimeMs);
      eaten.push_back(result.eatScore);
    }
    losses += result.lost ? 1 : 0;
  }
  wins = static_cast<int>(times.size());
  run.won = 2 * wins > kPlays;
  run.timeMs = run.won ? median(times) : static_cast<int>(kLimitSeconds * 1000.0);
  run.eatScore = run.won ? median(eaten) : 0;
  return true;
}

std::string rowText(const Run &run) {
  char row[200];
  snprintf(row, sizeof(row), "{\"%s\", %s, %d, %d, %d, %d},", run.level.c_str(), run.won ? "true" : "false",
           run.timeMs, run.eatScore, run.timeBonusRate, run.catalogueParTime);
  return row;
}

bool parseRow(const std::string &text, Run &run) {
  char name[100] = {0}, won[8] = {0};
  Run read;
  if (sscanf(text.c_str(), " {\"%99[a-z0-9_]\", %7[a-z], %d, %d, %d, %d},", name, won, &read.timeMs, &read.eatScore,
             &read.timeBonusRate, &read.catalogueParTime) != 6 ||
      (std::string(won) != "true" && std::string(won) != "false"))
    return false;
  read.level = name;
  read.won = std::string(won) == "true";
  run = read;
  return true;
}

bool writeTable(const std::string &path, const std::vector<Run> &runs) {
  std::string text = "// Written by munch_assetgen calibrate (tools/calibrate-campaign.sh): the scripted player's\n"
                     "// headless plays of every level of the campaign. Run that again rather than editing this.\n"
                     "\n#include \"CampaignCalibration.h\"\n\nnamespace CampaignCalibration {\n\n"
                     "const std::vector<Run> &table() {\n"
                     "  // Level, won by most plays, the wins' middle game time in ms and eat score,\n"
                     "  // the catalogue's time bonus rate and par time.\n"
                     "  static const std::vector<Run> runs = {\n";
  for (const Run &run : runs)
    text += "      " + rowText(run) + "\n";
  text += "  };\n  return runs;\n}\n\n} // namespace CampaignCalibration\n";
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(text.data(), (std::streamsize)text.size()) || !out.flush())
      return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace CampaignCalibration
