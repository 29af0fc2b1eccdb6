#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "CampaignCalibration.h"
#include "ShippedTree.h"
#include "data/DebugLog.h"

namespace {

int usage(const char *program) {
  fprintf(stderr,
          "usage: %s <output base folder>\n"
          "       %s calibrate [--tree <written base folder>] <table source file> [level ...]\n"
          "       %s check-calibration [--tree <written base folder>] [level ...]\n",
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

std::string quoted(const std::string &text) {
  std::string out = "'";
  for (char c : text)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string selfPath() {
  std::error_code failed;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", failed).string();
  if (failed)
    fprintf(stderr, "munch_assetgen: cannot find this program: %s\n", failed.message().c_str());
  return failed ? std::string() : self;
}

// Writes a tree and runs the command again over it in a program of its own:
// the writers leave the game's code in a state of their own, which changes
// how a level plays, so a play never follows a write in one program.
int overWrittenTree(const std::string &command, const std::vector<std::string> &rest) {
  PlayTree tree;
  if (!tree.write()) {
    fprintf(stderr, "munch_assetgen: the tree to play was not written\n");
    return 1;
  }
  const std::string self = selfPath();
  if (self.empty())
    return 1;
  std::string line = quoted(self) + " " + command + " --tree " + quoted(tree.base());
  for (const std::string &argument : rest)
    line += " " + quoted(argument);
  fflush(stdout);
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

const char *const kRowMark = "row ";

// One level's plays, in this program: its line, and its row for the parent.
int playLevel(const std::string &base, const std::string &level) {
  CampaignCalibration::Run run;
  int wins = 0, losses = 0;
  std::string error;
  if (!CampaignCalibration::playLevel(base, level, run, wins, losses, error)) {
    fprintf(stderr, "munch_assetgen: %s\n", error.c_str());
    return 1;
  }
  printf("%-22s won %d, lost %d of %d; %7.2f s, eat score %5d, par %4d s\n", level.c_str(), wins, losses,
         CampaignCalibration::kPlays, run.timeMs / 1000.0, run.eatScore, CampaignCalibration::parTime(run));
  printf("%s%s\n", kRowMark, CampaignCalibration::rowText(run).c_str());
  return 0;
}

// Every level's plays in a program of their own, so that they come out the
// same whatever is played with them; the levels named, or every one.
bool play(const std::string &base, const std::vector<std::string> &levels,
          std::vector<CampaignCalibration::Run> &runs) {
  const std::string self = selfPath();
  if (self.empty())
    return false;
  for (const std::string &level : levels.empty() ? CampaignCalibration::levelNames() : levels) {
    fflush(stdout);
    FILE *child = popen((quoted(self) + " play-level --tree " + quoted(base) + " " + quoted(level)).c_str(), "r");
    if (!child) {
      fprintf(stderr, "munch_assetgen: cannot play %s\n", level.c_str());
      return false;
    }
    bool found = false;
    char line[1024];
    while (fgets(line, sizeof(line), child)) {
      const std::string text = line;
      CampaignCalibration::Run run;
      if (text.compare(0, strlen(kRowMark), kRowMark) == 0 &&
          CampaignCalibration::parseRow(text.substr(strlen(kRowMark)), run)) {
        runs.push_back(run);
        found = true;
      } else {
        fputs(line, stdout);
      }
    }
    const int status = pclose(child);
    if (!found || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fprintf(stderr, "munch_assetgen: the plays of %s did not finish\n", level.c_str());
      return false;
    }
  }
  return true;
}

// Plays every level (or the named ones) and writes the table's source.
int calibrate(const std::string &base, const std::string &tablePath, const std::vector<std::string> &levels) {
  std::vector<CampaignCalibration::Run> runs;
  if (!play(base, levels, runs))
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
int checkCalibration(const std::string &base, const std::vector<std::string> &levels) {
  std::vector<CampaignCalibration::Run> runs;
  if (!play(base, levels, runs))
    return 1;
  int differ = 0;
  for (const CampaignCalibration::Run &run : runs) {
    const CampaignCalibration::Run *kept = CampaignCalibration::find(run.level);
    if (!kept || kept->won != run.won || kept->timeMs != run.timeMs || kept->eatScore != run.eatScore ||
        kept->timeBonusRate != run.timeBonusRate || kept->catalogueParTime != run.catalogueParTime) {
      ++differ;
      if (kept)
        printf("%s differs from the table: kept %d ms, eat score %d\n", run.level.c_str(), kept->timeMs,
               kept->eatScore);
      else
        printf("%s is not in the table\n", run.level.c_str());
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
  if (command == "play-level") {
    // Run by the two commands below, one program a level.
    if (argc != 5 || std::string(argv[2]) != "--tree" || !argv[3][0] || !argv[4][0])
      return usage(program);
    std::string base = argv[3];
    if (base.back() != '/')
      base += '/';
    return playLevel(base, argv[4]);
  }
  if (command == "calibrate" || command == "check-calibration") {
    std::vector<std::string> rest(argv + 2, argv + argc);
    if (rest.empty() || rest.front() != "--tree") {
      if (command == "calibrate" && (rest.empty() || rest.front().empty()))
        return usage(program);
      return overWrittenTree(command, rest);
    }
    if (rest.size() < 2 || rest[1].empty())
      return usage(program);
    std::string base = rest[1];
    if (base.back() != '/')
      base += '/';
    rest.erase(rest.begin(), rest.begin() + 2);
    if (command == "check-calibration")
      return checkCalibration(base, rest);
    if (rest.empty() || rest.front().empty())
      return usage(program);
    const std::string table = rest.front();
    rest.erase(rest.begin());
    return calibrate(base, table, rest);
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
