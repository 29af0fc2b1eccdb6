#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CampaignCalibration.h"
#include "ShippedTree.h"
#include "data/DebugLog.h"

namespace {

int usage(const char *program) {
  fprintf(stderr,
          "usage: %s <output base folder>\n"
          "       %s calibrate <table source file> [level ...]\n"
          "       %s check-calibration [level ...]\n",
          program, program, program);
  return 2;
}

// A tree of its own in a temporary folder, for the plays; removed on leaving.
class PlayTree {
public:
  PlayTree() {
    char pattern[] = "/tmp/munch_calibration_XXXXXX";
    if (mkdtemp(pattern))
      m_dir = pattern;
  }
  ~PlayTree() {
    std::error_code ignored;
    if (!m_dir.empty())
      std::filesystem::remove_all(m_dir, ignored);
  }
  bool write() const { return !m_dir.empty() && ShippedTree::write(base()); }
  std::string base() const { return m_dir + "/game/"; }

private:
  std::string m_dir;
};

bool play(const std::vector<std::string> &levels, std::vector<CampaignCalibration::Run> &runs) {
  PlayTree tree;
  if (!tree.write()) {
    fprintf(stderr, "munch_assetgen: the tree to play was not written\n");
    return false;
  }
  std::string error;
  if (!CampaignCalibration::playLevels(tree.base(), levels, runs, error)) {
    fprintf(stderr, "munch_assetgen: %s\n", error.c_str());
    return false;
  }
  return true;
}

// Plays every level (or the named ones) and writes the table's source.
int calibrate(const std::string &tablePath, const std::vector<std::string> &levels) {
  std::vector<CampaignCalibration::Run> runs;
  if (!play(levels, runs))
    return 1;
  int open = 0;
  for (const CampaignCalibration::Run &run : runs)
    open += run.won ? 0 : 1;
  if (!CampaignCalibration::writeTable(tablePath, runs)) {
    fprintf(stderr, "munch_assetgen: cannot write %s\n", tablePath.c_str());
    return 1;
  }
  printf("%zu levels played, %d not won; table written to %s\n", runs.size(), open, tablePath.c_str());
  return 0;
}

// Plays the named levels again and compares with the table built in.
int checkCalibration(const std::vector<std::string> &levels) {
  std::vector<CampaignCalibration::Run> runs;
  if (!play(levels, runs))
    return 1;
  int differ = 0;
  for (const CampaignCalibration::Run &run : runs) {
    const CampaignCalibration::Run *kept = CampaignCalibration::find(run.level);
    if (!kept || kept->won != run.won || kept->timeMs != run.timeMs || kept->eatScore != run.eatScore ||
        kept->timeBonusRate != run.timeBonusRate || kept->catalogueParTime != run.catalogueParTime) {
      ++differ;
      printf("%s differs from the table: %s\n", run.level.c_str(),
             kept ? ("kept " + std::to_string(kept->timeMs) + " ms, eat score " + std::to_string(kept->eatScore))
                        .c_str()
                  : "not in it");
    }
  }
  printf("%zu levels played again, %d differ from the table\n", runs.size(), differ);
  return differ == 0 ? 0 : 1;
}

} // namespace

// Writes the asset tree the program reads below the given folder, the one
// the program runs from: munch_assetgen build
int main(int argc, char **argv) {
  const char *program = argc > 0 ? argv[0] : "munch_assetgen";
  if (argc < 2 || !argv[1][0])
    return usage(program);
  const std::string command = argv[1];
  if (command == "calibrate" || command == "check-calibration") {
    std::vector<std::string> levels;
    for (int i = command == "calibrate" ? 3 : 2; i < argc; ++i)
      levels.push_back(argv[i]);
    if (command == "calibrate")
      return argc < 3 || !argv[2][0] ? usage(program) : calibrate(argv[2], levels);
    return checkCalibration(levels);
  }
  if (argc != 2)
    return usage(program);
  // The game's registries that the level writer fills log as they load;
  // that log belongs to the game's own runs in the player's folder.
  DebugLog::setVerbose(true);
  if (!ShippedTree::write(argv[1]))
    return 1;
  printf("Asset tree written below %s\n", argv[1]);
  return 0;
}
