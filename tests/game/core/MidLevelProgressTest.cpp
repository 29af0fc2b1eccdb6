/*
 * Exercises the store of half-finished multi-level runs against real files. A test starts a run
 * through game, enters a sub-level with a time and a score, and stores it; the record then waits
 * in memory until save(), unload() or enough update() steps write it. Tests check the file's text,
 * or load it again and look records up by level name, difficulty and number of players. Progress
 * and profiles are singletons, so the fixture makes a profile active before it loads the progress.
 * Later tests damage the file, block its path or kill the writing process, and check what is left
 * on disk.
 */
#include "game/core/ProfileSavesTestSupport.h"
#include "game/core/RunningGame.h"

#include "core/MidLevelProgress.h"
#include "core/MidLevelSave.h"
#include "core/Profiles.h"
#include "play/GameWindow.h"
#include "play/PointsRecord.h"
#include "world/Level.h"
#include "world/MultiLevel.h"

#include "shell/Timer.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

#include <csignal>
#include <regex>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using testgame::RunningGame;

class MidLevelProgressTest : public ProfileSavesTest {
protected:
  // The profile has to be active before progress is loaded and used: a write without an active
  // profile fails, as UnloadWritesPendingChangeOnlyForActiveProfile shows.
  void SetUp() override {
    ProfileSavesTest::SetUp();
    activate("Anna");
    progress = MidLevelProgress::getInstance();
    progress->load("Anna", "");
    filePath = midLevelPath("Anna");
  }

  // Makes name the sole profile in the list file and has Profiles read that file again. A failing
  // ASSERT leaves just this helper, so SetUp() would carry on, after which gtest skips the test
  // body.
  void activate(const std::string &name) {
    writeFile(Profiles::profileListFileName(),
              "<profiles active=\"" + name + "\"><profile name=\"" + name + "\"/></profiles>");
    ASSERT_TRUE(Profiles::getInstance()->readXML());
    ASSERT_EQ(Profiles::getInstance()->getActiveName(), name);
  }

  // Plays n frames. At normal speed a step counts 0.016 s, so 313 steps (5.008 s) are the fewest
  // that pass the five-second wait.
  void updates(int n) {
    for (int i = 0; i < n; ++i)
      progress->update();
  }

  // Reads the profile's file again into a fresh instance.
  void reload() {
    // The old pointer is dead once the instance is deleted, so progress must be fetched again.
    // Callers have written their changes before this point; what they look up afterwards therefore
    // comes from the file.
    MidLevelProgress::deleteInstance();
    progress = MidLevelProgress::getInstance();
    progress->load("Anna", "");
  }

  // Points at the singleton, which the fixture does not own through this pointer; reload() changes
  // it.
  MidLevelProgress *progress = nullptr;
  std::string filePath;
  RunningGame game;
};

TEST_F(MidLevelProgressTest, StoresRunAndReadsItBack) {
  // The last two arguments are difficulty and number of players: 3 is written to the file as
  // "hard". The index given to enter() counts from zero, so 1 means "pc_chain1_2".
  game.start("pc_chain1", {"pc_chain1_1", "pc_chain1_2", "pc_chain1_3"}, 3, 2);
  game.enter(1, 61.25, 1200);
  game.markCheated();
  game.storeMidLevelProgress();
  // No update() has run, so the change is still waiting and it is unload() that writes it.
  progress->unload();
  ASSERT_TRUE(exists(filePath));

  // Stored files depend on these names, their order and the difficulty name.
  std::string text = readFile(filePath);
  // The space after "midlevel" in the pattern keeps the root element, "<midlevelprogress>", from
  // matching. The group captures the attribute list of the record.
  std::smatch element;
  ASSERT_TRUE(std::regex_search(text, element, std::regex("<midlevel ([^>]*)/>")));
  std::string attributes = element[1];
  std::vector<std::string> names;
  std::regex attribute("([a-z]+)=\"([^\"]*)\"");
  // The iterator walks the attributes in file order, so comparing the vectors checks their order
  // as well as their names.
  for (auto it = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
       it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "multilevelname", "difficulty", "numplayers", "levelname", "leveltime", "points",
                       "pointswithoutdamagedeductions", "preboosterpositivepoints",
                       "preboosternegativepoints", "damagepointdeductionspremult", "cheated"}));
  EXPECT_NE(text.find("difficulty=\"hard\""), std::string::npos);
  EXPECT_NE(text.find("<midlevelprogress>"), std::string::npos);

  reload();
  MidLevelSave *record = progress->find("pc_chain1", 3, 2);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->levelName, "pc_chain1_2");
  EXPECT_DOUBLE_EQ(record->levelTime, 61.25);
  // The five point values all differ, so a value written to or read from the wrong attribute shows
  // up in one of these checks.
  EXPECT_EQ(record->points, 1200);
  EXPECT_EQ(record->pointsWithoutDamageDeductions, 1195);
  EXPECT_EQ(record->preBoosterPositivePoints, 1210);
  EXPECT_EQ(record->preBoosterNegativePoints, 15);
  EXPECT_EQ(record->damagePointDeductionsPreMult, 7);
  EXPECT_TRUE(record->cheated);
}

// A second load of the same file replaces what the first read: the file
// written after it holds each save once.
TEST_F(MidLevelProgressTest, LoadingTwiceHoldsEachSaveOnce) {
  game.start("pc_chain1", {"pc_chain1_1", "pc_chain1_2"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  progress->unload();
  // The file holds one record and both loads read it. If the second load added to the first, the
  // save below would write two.
  progress->load("Anna", "");
  progress->load("Anna", "");
  ASSERT_TRUE(progress->has("pc_chain1", 2, 1));
  ASSERT_TRUE(progress->save());
  const std::string text = readFile(filePath);
  size_t count = 0;
  // The trailing space again leaves out the root element, which would otherwise be counted as a
  // save.
  for (size_t at = text.find("<midlevel "); at != std::string::npos; at = text.find("<midlevel ", at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << text;
  // Removing the one save leaves none behind.
  progress->remove("pc_chain1", 2, 1);
  // remove() takes away one record even if the triple occurs twice, so a hidden duplicate would
  // still be found here.
  EXPECT_FALSE(progress->has("pc_chain1", 2, 1));
}

TEST_F(MidLevelProgressTest, RecordsAreKeptPerDifficultyAndPlayers) {
  game.start("pc_chain1", {"a", "b", "c"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  game.start("pc_chain1", {"a", "b", "c"}, 4, 1);
  game.enter(2, 20, 200);
  game.storeMidLevelProgress();
  game.start("pc_chain1", {"a", "b", "c"}, 2, 2);
  game.enter(1, 30, 300);
  game.storeMidLevelProgress();
  // The same triple again replaces its record.
  game.start("pc_chain1", {"a", "b", "c"}, 2, 1);
  game.enter(2, 40, 400);
  game.storeMidLevelProgress();

  ASSERT_TRUE(progress->has("pc_chain1", 2, 1));
  // The fourth store used index 2 and 400 points; "a", "b", "c" make that "c". The 100 points of
  // the first store are gone, while the other two triples keep theirs.
  EXPECT_EQ(progress->find("pc_chain1", 2, 1)->levelName, "c");
  EXPECT_EQ(progress->find("pc_chain1", 2, 1)->points, 400);
  EXPECT_EQ(progress->find("pc_chain1", 4, 1)->points, 200);
  EXPECT_EQ(progress->find("pc_chain1", 2, 2)->points, 300);
  EXPECT_FALSE(progress->has("pc_chain1", 3, 1));
  // The level name is compared with regard to letter case.
  EXPECT_FALSE(progress->has("PC_chain1", 2, 1));
}

TEST_F(MidLevelProgressTest, ExcludedSubLevelStoresNothing) {
  game.start("at_horses1", {"at_horses1_1", "at_horses1_2", "at_horses1_3"}, 2, 1);
  game.enter(2, 50, 500);
  game.storeMidLevelProgress();
  // Writes the pending change at once, so that no change is left waiting when the second run
  // begins.
  progress->saveIfDirty();
  ASSERT_TRUE(exists(filePath));

  game.start("at_horses1", {"at_horses1_1", "at_horses1_2", "at_horses1_3"}, 2, 1);
  // Index 1 is at_horses1_2, the sub-level for which nothing is stored. The earlier record,
  // at_horses1_3 with 500 points, must therefore survive.
  game.enter(1, 5, 1);
  game.storeMidLevelProgress();
  EXPECT_EQ(progress->find("at_horses1", 2, 1)->levelName, "at_horses1_3");
  EXPECT_EQ(progress->find("at_horses1", 2, 1)->points, 500);
  // With the file deleted, a pending change would give itself away by creating it again: 400 steps
  // are 6.4 s, well past the wait.
  std::remove(filePath.c_str());
  updates(400);
  EXPECT_FALSE(exists(filePath)) << "nothing became pending";
}

TEST_F(MidLevelProgressTest, WriteWaitsFiveSecondsAfterLastChange) {
  game.start("pc_chain1", {"a", "b", "c"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  updates(200); // 3.2 s
  game.enter(2, 13, 130);
  // This second change starts the wait afresh. Counted from the first change, 200 + 312 steps
  // would be 8.192 s and the file would already exist.
  game.storeMidLevelProgress();
  // 312 steps of 0.016 s are just short of five seconds.
  updates(312);
  EXPECT_FALSE(exists(filePath));
  // The 313th step brings the time since the last change to 5.008 s.
  updates(1);
  ASSERT_TRUE(exists(filePath));
  EXPECT_NE(readFile(filePath).find("levelname=\"c\""), std::string::npos);

  // Written once: nothing more happens without a change.
  std::remove(filePath.c_str());
  updates(400);
  EXPECT_FALSE(exists(filePath));

  // Removing a record is a change; removing none is not.
  progress->remove("pc_chain1", 3, 1);
  updates(400);
  EXPECT_FALSE(exists(filePath));
  progress->remove("pc_chain1", 2, 1);
  EXPECT_FALSE(progress->has("pc_chain1", 2, 1));
  updates(313);
  ASSERT_TRUE(exists(filePath));
  // Even with no records left the file is written, holding just the root.
  EXPECT_EQ(readFile(filePath).find("<midlevel "), std::string::npos);
}

TEST_F(MidLevelProgressTest, SlowedGameDelaysWrite) {
  Timer::getInstance()->setSpeed(0.5);
  game.start("pc_chain1", {"a", "b"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  // At half speed a step counts 0.008 s: 620 steps add up to 4.96 s, and the ten that follow bring
  // it to 5.04 s.
  updates(620); // five seconds of real frames, 2.48 s of game time
  EXPECT_FALSE(exists(filePath));
  updates(10);
  EXPECT_TRUE(exists(filePath));
}

TEST_F(MidLevelProgressTest, UnloadWritesPendingChangeOnlyForActiveProfile) {
  game.start("pc_chain1", {"a", "b"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  progress->unload();
  EXPECT_TRUE(exists(filePath));
  EXPECT_FALSE(progress->isLoaded());
  EXPECT_FALSE(progress->has("pc_chain1", 2, 1));

  // Without an active profile there is nowhere to write; the change is dropped.
  std::remove(filePath.c_str());
  progress->load("Anna", "");
  EXPECT_FALSE(progress->has("pc_chain1", 2, 1));
  writeFile(Profiles::profileListFileName(), "<profiles/>");
  ASSERT_TRUE(Profiles::getInstance()->readXML());
  // The record is stored in memory as before, but now neither save() nor unload() has a profile to
  // write it for.
  game.storeMidLevelProgress();
  EXPECT_FALSE(progress->save());
  progress->unload();
  EXPECT_FALSE(exists(filePath));
}

TEST_F(MidLevelProgressTest, FailedWriteStaysPending) {
  game.start("pc_chain1", {"a", "b"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  blockPath(filePath);
  // The wait runs out while the path is blocked, so this attempt fails. After unblocking, 313 more
  // steps write the record without another store.
  updates(313);
  unblockPath(filePath);
  EXPECT_FALSE(exists(filePath));
  updates(313);
  ASSERT_TRUE(exists(filePath));
  reload();
  EXPECT_TRUE(progress->has("pc_chain1", 2, 1));
}

struct ReadCase {
  const char *label;
  const char *xml;
  // Number of records in the file under the one triple. With 2, the triple must still be found
  // after one remove().
  int records;
  int difficulty; // of the first record
  int players;    // of the first record
};

TEST_F(MidLevelProgressTest, ReadsFilesAsWritten) {
  const ReadCase cases[] = {
      {"missing difficulty reads as very easy",
       "<midlevelprogress><midlevel multilevelname=\"m\" levelname=\"s\"/></midlevelprogress>", 1, 0, 1},
      {"other letter case reads as very easy",
       "<midlevelprogress><midlevel multilevelname=\"m\" difficulty=\"Hard\"/></midlevelprogress>", 1, 0, 1},
      {"root name not checked, other children skipped",
       "<saves><other/><midlevel multilevelname=\"m\" difficulty=\"veryhard\" numplayers=\"2\"/></saves>",
       1, 4, 2},
      {"duplicate triples kept, first found",
       "<midlevelprogress><midlevel multilevelname=\"m\" difficulty=\"easy\" levelname=\"x\"/>"
       "<midlevel multilevelname=\"m\" difficulty=\"easy\" levelname=\"y\"/></midlevelprogress>",
       2, 1, 1},
      {"empty root", "<midlevelprogress/>", 0, 0, 0},
  };
  for (const ReadCase &c : cases) {
    SCOPED_TRACE(c.label);
    // The round before may have left its remove() pending, and unload() writes pending changes. It
    // must run before writeFile(), or it would overwrite this case's input.
    progress->unload();
    writeFile(filePath, c.xml);
    progress->load("Anna", "");
    // Counts the distinct triples found, so a duplicate adds one, not two. Just the empty case
    // uses the result.
    int count = 0;
    for (int d = 0; d <= 4; ++d)
      for (int p = 1; p <= 2; ++p)
        count += progress->has("m", d, p) ? 1 : 0;
    if (c.records == 0) {
      EXPECT_EQ(count, 0);
      continue;
    }
    MidLevelSave *record = progress->find("m", c.difficulty, c.players);
    ASSERT_NE(record, nullptr);
    if (c.records == 2) {
      EXPECT_EQ(record->levelName, "x");
    }
    progress->remove("m", c.difficulty, c.players);
    EXPECT_EQ(progress->has("m", c.difficulty, c.players), c.records == 2);
  }
}

TEST_F(MidLevelProgressTest, UnreadableFileIsKeptAsBadCopy) {
  progress->unload();
  const std::string damaged = "<midlevelprogress><midlevel multilevelname=\"m\"";
  writeFile(filePath, damaged);
  progress->load("Anna", "");
  EXPECT_TRUE(progress->isLoaded());
  // Difficulty 0 and one player are what a record without these attributes reads as, so a
  // half-read record would be found here.
  EXPECT_FALSE(progress->has("m", 0, 1));
  game.start("pc_chain1", {"a", "b"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  progress->unload();
  EXPECT_EQ(readFile(filePath + ".bad"), damaged);
  reload();
  EXPECT_TRUE(progress->has("pc_chain1", 2, 1));
}

// A save cut off part-way, or a crash between writing the temporary file
// and renaming it over the save, leaves the previous save whole.
TEST_F(MidLevelProgressTest, InterruptedSaveLeavesOldFileReadable) {
  game.start("pc_chain1", {"a", "b"}, 2, 1);
  game.enter(1, 10, 100);
  game.storeMidLevelProgress();
  ASSERT_TRUE(progress->save());
  std::string old = readFile(filePath);
  // A file size limit holds for a whole process. Setting it in a child leaves the parent free to
  // write afterwards.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The disk fills up half-way through the next save.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of ending the
    // child, so save() gets to report it.
    struct rlimit limit = {old.size() / 2, old.size() / 2};
    setrlimit(RLIMIT_FSIZE, &limit);
    game.enter(1, 11, 110);
    game.storeMidLevelProgress();
    // _exit() leaves without running destructors or the rest of the test program in the child.
    // Code 0 means that save() returned false, as it should.
    _exit(progress->save() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-off save is reported";
  EXPECT_EQ(readFile(filePath), old);

  writeFile(filePath + ".tmp", old.substr(0, old.size() / 2));

  reload();
  ASSERT_TRUE(progress->has("pc_chain1", 2, 1));
  EXPECT_EQ(progress->find("pc_chain1", 2, 1)->points, 100);
  // The leftover temporary file is not taken for a damaged save.
  EXPECT_FALSE(exists(filePath + ".bad"));
  // The next save goes through in spite of the leftover.
  game.enter(1, 12, 120);
  game.storeMidLevelProgress();
  ASSERT_TRUE(progress->save());
  reload();
  EXPECT_EQ(progress->find("pc_chain1", 2, 1)->points, 120);
}

// The same with a real crash: a process killed at some moment of a stream of
// saves always leaves a whole file, either of the two versions it wrote.
TEST_F(MidLevelProgressTest, KilledWriterLeavesWholeFile) {
  const int kRecords = 400;
  // Stores all records with the version number as their points, so that each record in the file
  // tells which save it came from.
  auto fill = [&](int version) {
    for (int i = 0; i < kRecords; ++i) {
      game.start("chain" + std::to_string(i), {"a", "b"}, 2, 1);
      game.enter(1, i, version);
      game.storeMidLevelProgress();
    }
  };
  fill(1);
  ASSERT_TRUE(progress->save());

  // The differing delays let the kill land at different moments of filling and saving.
  for (int delayMs : {1, 2, 3, 5, 8, 12, 17, 25, 33, 45}) {
    SCOPED_TRACE(delayMs);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Runs 2, 1, 2, 1 and so on without end; SIGKILL is what stops the child. The parent's own
      // records stay at version 1, since fork() gave the child a copy.
      for (int version = 2;; version = version == 2 ? 1 : 2) {
        fill(version);
        progress->save();
      }
    }
    usleep(delayMs * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    XmlDocument document;
    document.loadFile(filePath);
    ASSERT_TRUE(document.isLoaded());
    XmlElement root = document.getRoot();
    ASSERT_TRUE(root.isValid());
    int count = 0;
    std::set<int> versions;
    // nextChild() moves a cursor inside root, so repeating the same call steps through the
    // records.
    for (XmlElement e = root.nextChild("midlevel"); e.isValid(); e = root.nextChild("midlevel")) {
      int points = 0;
      e.getInt("points", points);
      versions.insert(points);
      ++count;
    }
    EXPECT_EQ(count, kRecords);
    // A single version among the 400 records shows that no file mixes two saves.
    EXPECT_EQ(versions.size(), 1u);
  }
}

} // namespace
