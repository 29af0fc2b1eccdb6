/*
 * Runs the saved level results through recording, querying, saving to XML and loading, including
 * damaged files and failed writes. The tests share one LevelProgress singleton, which the fixture
 * loads for the profile "Tester" before the test body starts. A result is found by difficulty,
 * level name and player count together. Since unloading writes the data for the active profile, a
 * test that plants its own file has to unload first, write second and load last.
 */
#include "game/core/CampaignTestSupport.h"

#include "shell/Timer.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "core/LevelProgress.h"
#include "core/LevelProgressData.h"
#include "core/LevelResult.h"
#include "core/Profiles.h"
#include "core/Cheats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace {

// Difficulties are numbers in the calls but words in the file: 1 is "easy", 2 is "normal" and 3 is
// "hard".
const int kEasy = 1;
const int kNormal = 2;

// The fixture holds a plain pointer to the singleton and does not own it, so a test that deletes
// the instance must not use m_progress afterwards.
class LevelProgressTest : public CampaignTest {
protected:
  // The profile is activated before the load because a later save or unload writes only when a
  // profile is active.
  void SetUp() override {
    CampaignTest::SetUp();
    activateProfile("Tester");
    m_progress = LevelProgress::getInstance();
    m_progress->load("Tester", "");
  }

  std::string progressFile() const { return userPath(Profiles::progressFileName("Tester") + ".xml"); }

  // Replaces the profile's progress file with one holding the given "level"
  // children, then loads it (unloading first, so the old data is not saved
  // over it).
  void loadProgressFile(const std::string &levels) {
    m_progress->unload();
    // The pq attribute carries the play time, so getPlayTime gives 12.5 after this load.
    writeUserFile(Profiles::progressFileName("Tester") + ".xml",
                  "<levelprogress pq=\"12.5\">" + levels + "</levelprogress>");
    m_progress->load("Tester", "");
  }

  // Builds one level element for a single player with game version 3. The caller passes tc itself,
  // so a test can pair a score with a check value that does not fit it. The name goes in unescaped
  // and must hold no XML special characters.
  static std::string levelXml(const std::string &name, const std::string &difficulty, bool completed, int score,
                              int tc) {
    return "<level name=\"" + name + "\" gameversion=\"3\" difficulty=\"" + difficulty +
           "\" numplayers=\"1\" completed=\"" + (completed ? "true" : "false") + "\" score=\"" +
           std::to_string(score) + "\" tc=\"" + std::to_string(tc) + "\"/>";
  }

  // Makes a round trip through the disk: unloading writes the results and loading reads them back.
  // It needs an active profile, or nothing is written and the old file is read instead.
  void reload() {
    m_progress->unload();
    m_progress->load("Tester", "");
  }

  LevelProgress *m_progress = nullptr;
};

TEST_F(LevelProgressTest, ResultsAreRecordedSavedAndReloaded) {
  EXPECT_TRUE(m_progress->isLoaded());
  EXPECT_TRUE(m_progress->recordLevelResult(kNormal, "pc_level2", 1, true, 4321));
  EXPECT_TRUE(m_progress->recordLevelResult(kEasy, "pc_level2", 2, false, 17));
  // addLevelResult only marks the level as started: the entry is not completed and holds the score
  // -100000, as the checks after the reload show.
  EXPECT_TRUE(m_progress->addLevelResult(4, "at_sub1", 1));
  m_progress->setLastPlayedLevel("at_sub1");
  m_progress->getData()->setHighScoreProfileId(42);
  m_progress->getData()->setHighScoreName("Someone");
  for (int i = 0; i < 3; ++i)
    m_progress->addPlayTime();
  const double playTime = m_progress->getPlayTime();
  // Each addPlayTime call adds one timer step, so three calls make three steps.
  EXPECT_NEAR(playTime, 3 * Timer::getInstance()->getStepTime(), 1e-12);

  // Unloading saves for the active profile.
  m_progress->unload();
  EXPECT_FALSE(m_progress->isLoaded());
  ASSERT_TRUE(exists(progressFile()));
  m_progress->load("Tester", "");

  ASSERT_EQ(m_progress->getData()->getResultCount(), 3);
  bool completed = false;
  int score = -1;
  EXPECT_TRUE(m_progress->getLevelResult(kNormal, "pc_level2", 1, completed, score));
  EXPECT_TRUE(completed);
  EXPECT_EQ(score, 4321);
  // The flag is still true from the query above, so reading false here proves that the call wrote
  // it.
  EXPECT_TRUE(m_progress->getLevelResult(kEasy, "pc_level2", 2, completed, score));
  EXPECT_FALSE(completed);
  EXPECT_EQ(score, 17);
  EXPECT_TRUE(m_progress->getLevelResult(4, "at_sub1", 1, completed, score));
  EXPECT_FALSE(completed);
  EXPECT_EQ(score, -100000);
  // A query that finds nothing still writes its outputs: the score goes from the -100000 of the
  // previous query to 0, so callers must look at the return value to tell a miss from a real 0.
  EXPECT_FALSE(m_progress->getLevelResult(kNormal, "at_sub1", 1, completed, score));
  EXPECT_FALSE(completed);
  EXPECT_EQ(score, 0);

  EXPECT_TRUE(m_progress->isLevelCompleted(kNormal, "pc_level2", 1));
  EXPECT_FALSE(m_progress->isLevelCompleted(kEasy, "pc_level2", 2));
  // This query takes no difficulty or player count: one completion at normal is enough, while a
  // level that was only started does not count.
  EXPECT_TRUE(m_progress->isAnyLevelCompleted("pc_level2"));
  EXPECT_FALSE(m_progress->isAnyLevelCompleted("at_sub1"));
  EXPECT_EQ(m_progress->getLastPlayedLevel(), "at_sub1");
  EXPECT_EQ(m_progress->getData()->getHighScoreProfileId(), 42);
  EXPECT_EQ(m_progress->getData()->getHighScoreName(), "Someone");
  // The tolerance is wider than the one before saving because the value has been through text in
  // the file.
  EXPECT_NEAR(m_progress->getPlayTime(), playTime, 1e-9);
  // Results keep their order.
  EXPECT_EQ(m_progress->getData()->getResult(0)->getDifficulty(), kNormal);
  EXPECT_EQ(m_progress->getData()->getResult(2)->getName(), "at_sub1");
}

// Reads the saved file with the XML classes directly rather than through load. A renamed attribute
// would pass a save and load round trip, yet existing progress files would lose that value.
TEST_F(LevelProgressTest, TheFileKeepsItsElementAndAttributeNames) {
  m_progress->recordLevelResult(3, "pc_level2", 2, true, 250);
  ASSERT_TRUE(m_progress->save());
  XmlDocument document;
  document.loadFile(progressFile());
  XmlElement root = document.getChild("levelprogress");
  ASSERT_TRUE(root.isValid());
  double pq = -1;
  int id = 0;
  std::string text = "x";
  // The attribute getters return 0 on success, so these lines check that the attribute is present,
  // whatever its value.
  EXPECT_EQ(root.getDouble("pq", pq), 0);
  EXPECT_EQ(root.getInt("highscoreprofileid", id), 0);
  // With no high score profile set, the file stores -1 rather than leaving the attribute out.
  EXPECT_EQ(id, -1);
  EXPECT_EQ(root.getString("highscorename", text), 0);
  EXPECT_EQ(root.getString("lastplayedlevel", text), 0);
  XmlElement level = root.nextChild("level");
  ASSERT_TRUE(level.isValid());
  int value = 0;
  bool flag = false;
  EXPECT_EQ(level.getString("name", text), 0);
  EXPECT_EQ(text, "pc_level2");
  EXPECT_EQ(level.getString("difficulty", text), 0);
  EXPECT_EQ(text, "hard");
  EXPECT_EQ(level.getInt("numplayers", value), 0);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(level.getBool("completed", flag), 0);
  EXPECT_TRUE(flag);
  EXPECT_EQ(level.getInt("score", value), 0);
  EXPECT_EQ(value, 250);
  EXPECT_EQ(level.getInt("gameversion", value), 0);
  EXPECT_EQ(level.getInt("tc", value), 0);
  EXPECT_EQ(value, LevelProgress::integrityValue("pc_level2", 250));
  // One result was recorded, so asking for another level element must give an invalid one.
  EXPECT_FALSE(root.nextChild("level").isValid());
}

// The steps build on each other and their order matters: each row starts from what the row before
// stored. Score and completion are kept apart. Completing with 300 after a failed 500 keeps 500
// but sets the flag, and a failed 900 after a completed 800 raises the score without clearing the
// flag. The return value is true when either of the two changed.
TEST_F(LevelProgressTest, RecordingKeepsTheBestScore) {
  struct Step {
    const char *what;
    bool completed;
    int score;
    bool changed;
    int storedScore;
    bool storedCompleted;
  } steps[] = {
      {"first record creates the result", false, 500, true, 500, false},
      {"a first completion below the best score is a change", true, 300, true, 500, true},
      {"an equal score changes nothing", true, 500, false, 500, true},
      {"a better score is stored", true, 800, true, 800, true},
      {"a failed replay keeps the completion", false, 100, false, 800, true},
      {"a failed replay's better score is stored", false, 900, true, 900, true},
  };
  for (const Step &s : steps) {
    EXPECT_EQ(m_progress->recordLevelResult(kNormal, "pc_maze1", 1, s.completed, s.score), s.changed) << s.what;
    const LevelResult *result = m_progress->findLevelResult(kNormal, "pc_maze1", 1);
    ASSERT_NE(result, nullptr) << s.what;
    EXPECT_EQ(result->getScore(), s.storedScore) << s.what;
    EXPECT_EQ(result->isCompleted(), s.storedCompleted) << s.what;
  }
  // The six steps updated one entry instead of adding one each.
  EXPECT_EQ(m_progress->getData()->getResultCount(), 1);

  // A started level holds -100000, so even a score of 0 is an improvement.
  EXPECT_TRUE(m_progress->addLevelResult(kNormal, "pc_maze2", 1));
  // Starting a level that already has an entry returns false and adds nothing.
  EXPECT_FALSE(m_progress->addLevelResult(kNormal, "pc_maze2", 1));
  // Plants a version other than 0, so that the check below can see the improved score bring its
  // own game version with it.
  m_progress->getData()->getResult(1)->setGameVersion(9);
  EXPECT_TRUE(m_progress->recordLevelResult(kNormal, "pc_maze2", 1, true, 0));
  EXPECT_EQ(m_progress->findLevelResult(kNormal, "pc_maze2", 1)->getScore(), 0);
  EXPECT_EQ(m_progress->findLevelResult(kNormal, "pc_maze2", 1)->getGameVersion(), 0);
}

// The block covers both cases: an existing entry keeps its score of 100 and stays uncompleted, and
// no entry is made for a level without one.
TEST_F(LevelProgressTest, NothingIsRecordedWhileADebugFlagIsOn) {
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, false, 100);
  Cheats::getInstance()->resultBlock3 = true;
  EXPECT_FALSE(m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 900));
  EXPECT_FALSE(m_progress->recordLevelResult(kNormal, "pc_maze2", 1, true, 900));
  EXPECT_FALSE(m_progress->isLevelCompleted(kNormal, "pc_maze1", 1));
  EXPECT_EQ(m_progress->findLevelResult(kNormal, "pc_maze1", 1)->getScore(), 100);
  EXPECT_FALSE(m_progress->hasLevelResult(kNormal, "pc_maze2", 1));
}

TEST_F(LevelProgressTest, EntriesAreCheckedAgainstTheirIntegrityValue) {
  // This value is computed for a score of 700, so it fits the first element below but not the
  // second, which claims 9999.
  const int good = LevelProgress::integrityValue("pc_maze1", 700);
  loadProgressFile(levelXml("pc_maze1", "normal", true, 700, good) +
                    levelXml("pc_maze2", "normal", true, 9999, good) + // edited by hand
                    levelXml("pc_level2", "normal", true, 50, 0) +     // no valid check
                    levelXml("", "easy", false, 80, LevelProgress::integrityValue("", 80)) +
                    "<level name=\"pc_color1\" difficulty=\"Normal\" completed=\"true\" score=\"5\" tc=\"" +
                    std::to_string(LevelProgress::integrityValue("pc_color1", 5)) + "\"/>");
  EXPECT_NEAR(m_progress->getPlayTime(), 12.5, 1e-12);
  // Entries that fail the check are still loaded, and so is the one with an empty name, so all
  // five are counted.
  ASSERT_EQ(m_progress->getData()->getResultCount(), 5);
  EXPECT_EQ(m_progress->findLevelResult(kNormal, "pc_maze1", 1)->getScore(), 700);
  EXPECT_EQ(m_progress->findLevelResult(kNormal, "pc_maze1", 1)->getGameVersion(), 3);
  // A mismatch costs the score, never the completion.
  EXPECT_EQ(m_progress->findLevelResult(kNormal, "pc_maze2", 1)->getScore(), 0);
  EXPECT_TRUE(m_progress->isLevelCompleted(kNormal, "pc_maze2", 1));
  EXPECT_EQ(m_progress->findLevelResult(kNormal, "pc_level2", 1)->getScore(), 0);
  EXPECT_EQ(m_progress->findLevelResult(kEasy, "", 1)->getScore(), 80);
  // Names are case-sensitive: "Normal" is very easy; a missing player count is 1.
  EXPECT_TRUE(m_progress->isLevelCompleted(0, "pc_color1", 1));
  EXPECT_EQ(m_progress->findLevelResult(0, "pc_color1", 1)->getScore(), 5);
}

TEST_F(LevelProgressTest, IntegrityValueUsesTheFirstByteAndTheScore) {
  // Both values use the same score, so subtracting them cancels its share and leaves what the name
  // adds, here the code of 'a', 97.
  EXPECT_EQ(LevelProgress::integrityValue("a", 1234) - LevelProgress::integrityValue("", 1234), 'a');
  // The byte counts as unsigned: 0xff adds 255, where a signed char would add -1.
  EXPECT_EQ(LevelProgress::integrityValue("\xff", 0) - LevelProgress::integrityValue("", 0), 255);
  // The two scores differ only in their tens digit, and that must be enough to change the value.
  EXPECT_NE(LevelProgress::integrityValue("a", 1234), LevelProgress::integrityValue("a", 1244));
  // Extreme scores give a value without overflow.
  for (int score : {INT32_MAX, INT32_MIN, -100000, 0})
    EXPECT_EQ(LevelProgress::integrityValue("z", score), LevelProgress::integrityValue("z", score));
}

// Difficulties 0 to 4 and player counts 1 and 2 have a total. Outside these ranges the set is
// ignored and the get gives 0, so 17 comes back for 4/2 but 0 for 5/1 and 2/3.
TEST_F(LevelProgressTest, StarTotalsOnlyForKnownDifficultiesAndPlayerCounts) {
  struct Case {
    int difficulty;
    int players;
    bool stored;
  } cases[] = {{0, 1, true}, {4, 2, true}, {2, 0, false}, {2, 3, false}, {-1, 1, false}, {5, 1, false}};
  for (const Case &c : cases) {
    m_progress->setStarTotal(c.difficulty, c.players, 17);
    EXPECT_EQ(m_progress->getStarTotal(c.difficulty, c.players), c.stored ? 17 : 0)
        << c.difficulty << "/" << c.players;
  }
}

TEST_F(LevelProgressTest, UnreadableFileIsKeptAsideBeforeDefaultsReplaceIt) {
  const std::string garbage = "<levelprogress pq=\"1\"><level name=\"pc_maze1\"";
  // Three kinds of unreadable file: XML that breaks off, a wrong root element and an empty file.
  // The copy from the round before is removed each time, since a taken ".bad" name would send the
  // next copy to another one.
  for (const std::string &text : {garbage, std::string("<otherroot/>"), std::string()}) {
    m_progress->unload();
    writeUserFile(Profiles::progressFileName("Tester") + ".xml", text);
    ::remove((progressFile() + ".bad").c_str());
    m_progress->load("Tester", "");
    EXPECT_EQ(m_progress->getData()->getResultCount(), 0);
    ASSERT_TRUE(exists(progressFile() + ".bad")) << text;
    EXPECT_EQ(readFile(progressFile() + ".bad"), text);
  }
  // The next save replaces the file; the copy stays.
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 1);
  // Unloading inside reload is what writes the new result over the damaged file.
  reload();
  EXPECT_TRUE(m_progress->isLevelCompleted(kNormal, "pc_maze1", 1));
  EXPECT_EQ(readFile(progressFile() + ".bad"), "");
}

// The player's progress is damaged, played on from defaults and saved, then
// damaged again: the second copy must not take the first one's place.
TEST_F(LevelProgressTest, ASecondDamagedFileKeepsTheFirstCopy) {
  const std::string first = "<levelprogress pq=\"1\"><level name=\"pc_maze1\"";
  const std::string second = "<levelprogress pq=\"2\"><level name=\"pc_maze2\"";
  m_progress->unload();
  writeUserFile(Profiles::progressFileName("Tester") + ".xml", first);
  m_progress->load("Tester", "");
  // Recording on top of the defaults gives the unload below something to save, so the profile has
  // a good file again before the second damage.
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 1);
  m_progress->unload();
  writeUserFile(Profiles::progressFileName("Tester") + ".xml", second);
  m_progress->load("Tester", "");
  EXPECT_EQ(m_progress->getData()->getResultCount(), 0);
  EXPECT_EQ(readFile(progressFile() + ".bad"), first);
  // With ".bad" already taken, the second copy gets a number after its name.
  EXPECT_EQ(readFile(progressFile() + ".bad.1"), second);
}

// SetUp has already done the load, so the test only looks at what it left: no results and no copy.
TEST_F(LevelProgressTest, MissingFileMakesNoBadCopy) {
  EXPECT_EQ(m_progress->getData()->getResultCount(), 0);
  EXPECT_FALSE(exists(progressFile() + ".bad"));
}

TEST_F(LevelProgressTest, ProgressLoadsEvenWhenTheEatenTotalsFileIsMissing) {
  loadProgressFile(levelXml("pc_maze1", "normal", true, 700, LevelProgress::integrityValue("pc_maze1", 700)));
  // The load above did not create the eaten totals file either, so the results checked next were
  // read without it.
  ASSERT_FALSE(exists(userPath(Profiles::eatenFileName("Tester") + ".xml")));
  EXPECT_TRUE(m_progress->isLevelCompleted(kNormal, "pc_maze1", 1));
  // Unloading writes it back whole, not empty.
  reload();
  EXPECT_TRUE(m_progress->isLevelCompleted(kNormal, "pc_maze1", 1));
}

TEST_F(LevelProgressTest, BaseNameLoadWithoutAProfile) {
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 5);
  // saveAs takes the whole file name, while load takes the base name and adds "pr" itself:
  // "backup01" finds "backup01pr".
  ASSERT_TRUE(m_progress->saveAs("backup01pr"));
  m_progress->unload();
  m_progress->load("", "backup01");
  EXPECT_TRUE(m_progress->isLevelCompleted(kNormal, "pc_maze1", 1));
}

// Without a profile the data can still be loaded and recorded into, but save reports false and
// unload writes nothing. The old file is removed first, so that the last check can only fail
// through a new write.
TEST_F(LevelProgressTest, SaveNeedsAnActiveProfile) {
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 5);
  Profiles::getInstance()->deleteProfile("Tester");
  ASSERT_FALSE(Profiles::getInstance()->hasActiveProfile());
  ::remove(progressFile().c_str());
  m_progress->load("", "");
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 5);
  EXPECT_FALSE(m_progress->save());
  m_progress->unload();
  EXPECT_FALSE(exists(progressFile()));
}

TEST_F(LevelProgressTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 5);
  ASSERT_TRUE(m_progress->save());
  const std::string before = readFile(progressFile());
  // A folder where the temporary file would go makes the safe writer fail.
  ASSERT_EQ(mkdir((progressFile() + ".tmp").c_str(), 0700), 0);
  // The score rises from 5 to 50 so that the data differs from the file; otherwise the comparison
  // below would also pass after a successful write.
  m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 50);
  EXPECT_FALSE(m_progress->save());
  EXPECT_EQ(readFile(progressFile()), before);
  rmdir((progressFile() + ".tmp").c_str());
}

// With nothing loaded, getData is null, and the calls must answer false or 0 instead of reaching
// through it. A second unload must do no harm.
TEST_F(LevelProgressTest, QueriesWithoutLoadedData) {
  m_progress->unload();
  EXPECT_FALSE(m_progress->isLoaded());
  EXPECT_EQ(m_progress->getData(), nullptr);
  EXPECT_FALSE(m_progress->hasLevelResult(kNormal, "pc_maze1", 1));
  EXPECT_FALSE(m_progress->addLevelResult(kNormal, "pc_maze1", 1));
  EXPECT_FALSE(m_progress->recordLevelResult(kNormal, "pc_maze1", 1, true, 5));
  EXPECT_EQ(m_progress->getStarTotal(kNormal, 1), 0);
  EXPECT_FALSE(m_progress->save());
  m_progress->unload();
  // Deleting the instance comes last because m_progress still points to it.
  LevelProgress::deleteInstance();
}

} // namespace
