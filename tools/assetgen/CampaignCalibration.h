#pragma once

#include <string>
#include <utility>
#include <vector>

// Par times and difficulty curves from play. The scripted player plays every
// level of the tree headless a few times, each time taking another way
// through it, and what its wins took in the middle (game time and eat
// score) is kept in a table compiled into this tool, so writing the tree
// needs no play. A level's par time and curve are made from its row: a win
// at par earns one star, three stars want a run as quick and as well fed as
// the scripted one.
namespace CampaignCalibration {

// One level's plays by the scripted player: won when most of them were, the
// middle time and eat score of the wins; and the time bonus rate and par
// time of the level's catalogue entry when it was played, as the tree is
// written from the table alone, before anything reads the catalogue.
struct Run {
  std::string level;
  bool won = false;
  int timeMs = 0;
  int eatScore = 0;
  int timeBonusRate = 0;
  int catalogueParTime = 0;
};

// The committed table, in catalogue order.
const std::vector<Run> &table();
// The level's row, or null.
const Run *find(const std::string &level);

// Game seconds the scripted player may take before a play counts as not
// won, and the plays of each level.
const double kLimitSeconds = 150.0;
const int kPlays = 5;

// The eat score three stars are measured by: the scripted player's, but
// never below a modest one, as a player who keeps clear of what costs points
// eats better than it did.
double referenceEatScore(const Run &run);
// The par time of a level the scripted player won, in seconds: its time and
// three times as much again and ten seconds more, as one play of it may
// take several times another and a player new to the game is slower than it
// at times; and at least its time and the time the reference eat score is
// worth at the level's time bonus rate, so that time counts on a level that
// pays little for it. A level it did not win keeps the catalogue's.
int parTime(const Run &run);
// The score the victory screen gives a win of this eat score and time.
int totalScore(const Run &run, int eatScore, int timeMs);
// The level's difficulty curve, skill fraction to score, rising. Read at
// the campaign's fractions, on normal a win at par with half the reference
// eat score earns one star, and three stars want the scripted player's time
// and the reference eat score less a quarter of that eat score in all: a run
// as quick but eating under three quarters of it, or as well fed but taking
// half the time left to par, earns fewer. A level the scripted player did not
// win gets an estimate from its catalogue par time and the growth the
// generated levels ask.
std::vector<std::pair<double, double>> difficultyCurve(const Run &run);

// The tree's "difficultycurves.bin" from the table: every row's curve in
// the first section, the par time of every won level in the second, as a
// curve of one point whose value is the par time in seconds. False, with the
// reason in errors, when it cannot be written.
bool writeCurves(const std::string &baseFolder, std::vector<std::string> &errors);

// Every level of the catalogue, in the table's order.
std::vector<std::string> levelNames();

// Plays the level of the tree below the base folder kPlays times with the
// scripted player, its rhythm and the random draws shifted each time, and
// fills the level's row; wins and losses count the plays. False, with the
// reason in error, when the play could not be set up. The plays of one level
// come out the same whenever they are played first in a program: what the
// game's code keeps from one play to the next is not all in the registries
// each play releases.
bool playLevel(const std::string &treeBase, const std::string &level, Run &run, int &wins, int &losses,
               std::string &error);

// A row as the table's source writes it, and read back from that text.
std::string rowText(const Run &run);
bool parseRow(const std::string &text, Run &run);

// The table's source file, rows in the order given.
bool writeTable(const std::string &path, const std::vector<Run> &runs);

} // namespace CampaignCalibration
