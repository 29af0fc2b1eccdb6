/*
 * Exercises the profile list and the eaten, mid-level and level-progress saves of a profile
 * against real files in a scratch user folder. Most tests open a session with start(), give the
 * loaded saves content with play(n), then switch, rename, delete or shut down, and check both the
 * instances and the files on disk. The list and the three saves are singletons, so state passes
 * between the helpers through them and not through fixture members. shutDown() frees those
 * instances, which makes the next start() read everything back from disk; a Profiles pointer taken
 * before it must be fetched again.
 */
#include "game/core/ProfileSavesTestSupport.h"
#include "gui/data/UnopenableFileSupport.h"

#include "core/LevelProgress.h"
#include "core/MidLevelProgress.h"
#include "core/MidLevelSave.h"
#include "core/Options.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "core/EatenCountTable.h"
#include "core/EatenEntry.h"

#include "text/StringTable.h"
#include "data/Utilities.h"
#include "data/XmlDocument.h"
#include "data/XmlElement.h"

#include <vector>

namespace {

// Two names whose 7-digit save-file hashes are equal.
const char *const kClashA = "Player 19956";
const char *const kClashB = "Player 106700";

class ProfilesTest : public ProfileSavesTest {
protected:
  // The base sets the user folder first. The kinds have to be built before play() runs, because it
  // asks m_cow for its kind index.
  void SetUp() override {
    ProfileSavesTest::SetUp();
    buildKinds();
  }

  // Replaces the whole list on disk. An existing Profiles instance does not notice, so call this
  // before the instance is first made, or follow it with readXML().
  void writeList(const std::string &xml) { writeFile(Profiles::profileListFileName(), xml); }

  // Starts as the game does: the list is read, a default profile made when
  // none is active, and the three saves of the active profile loaded.
  Profiles *start() {
    Profiles *profiles = Profiles::getInstance();
    if (!profiles->hasActiveProfile()) {
      // Adding a profile does not make it active, so ensureActiveProfile() has to follow, or the
      // three loads below would have no name to work with.
      profiles->addDefaultProfile();
      profiles->ensureActiveProfile();
    }
    std::string active = profiles->getActiveName();
    TotalEntitiesEaten::getInstance()->load(active, "");
    MidLevelProgress::getInstance()->load(active, "");
    LevelProgress::getInstance()->load(active, "");
    return profiles;
  }

  // Shuts down as the game does: every save written, the instances freed.
  void shutDown() {
    // The saves are unloaded while their instances and the active profile still exist; deleting
    // comes last, once all four files have been dealt with.
    MidLevelProgress::getInstance()->unload();
    TotalEntitiesEaten::getInstance()->unload();
    LevelProgress::getInstance()->unload();
    Profiles::getInstance()->writeXML();
    MidLevelProgress::deleteInstance();
    TotalEntitiesEaten::deleteInstance();
    LevelProgress::deleteInstance();
    Profiles::deleteInstance();
  }

  // Gives the loaded saves something to keep: cows eaten, a level won, a run
  // interrupted; `n` tells profiles apart.
  void play(int n) {
    // Adds to the loaded total, so a profile should be played once before expectPlayed(n): play(2)
    // and then play(3) would leave 5 cows, matching neither call.
    TotalEntitiesEaten::getInstance()->addEaten(m_cow->getEatenKindIndex(), n);
    // The level name and the score both follow n: play(3) records "pc_level3" with 300 points.
    LevelProgress::getInstance()->recordLevelResult(2, "pc_level" + std::to_string(n), 1, true,
                                                    100 * n);
    // The mid-level record goes through the file, as a finished run would.
    std::string file = Profiles::midLevelFileName(Profiles::getInstance()->getActiveName());
    // Overwrites the profile's mid-level file, so earlier runs in it are gone and the run of this
    // call is the one left.
    writeFile(userPath(file + ".xml"),
              "<midlevelprogress><midlevel multilevelname=\"run" + std::to_string(n) +
                  "\" difficulty=\"normal\" numplayers=\"1\" levelname=\"sub\"/></midlevelprogress>");
    // The loaded instance does not know about the text just written, so it has to be dropped and
    // read again. This relies on unload() leaving the file alone when no mid-level record was
    // changed; otherwise it would write its old records over the new run.
    MidLevelProgress::getInstance()->unload();
    MidLevelProgress::getInstance()->load(Profiles::getInstance()->getActiveName(), "");
  }

  // The loaded saves hold what play(n) gave them.
  void expectPlayed(int n) {
    // The count is of things eaten, not of distinct kinds: play(4) eats one kind four times and 4
    // is expected here.
    EXPECT_EQ(TotalEntitiesEaten::getInstance()->countEatenKinds(), n);
    EXPECT_TRUE(
        LevelProgress::getInstance()->isLevelCompleted(2, "pc_level" + std::to_string(n), 1));
    // The record written as difficulty "normal" with one player is looked up as 2 and 1, the same
    // pair under which play() records its level.
    EXPECT_TRUE(MidLevelProgress::getInstance()->has("run" + std::to_string(n), 2, 1));
  }
};

TEST_F(ProfilesTest, SaveFileNamesAreStoredFormat) {
  // The prefix is the install hash "50212"; "Player 1" hashes to "0210365".
  ASSERT_EQ(Options::getInstance()->getSaveFilePrefix(), "50212");
  // A name is the prefix, seven digits from the profile name and a two-letter ending: "50212" +
  // "0210365" + "pr". The leading zero of the digits stays. Changing any part would leave existing
  // saves unfound.
  EXPECT_EQ(Profiles::progressFileName("Player 1"), "502120210365pr");
  EXPECT_EQ(Profiles::eatenFileName("Player 1"), "502120210365ea");
  EXPECT_EQ(Profiles::midLevelFileName("Player 1"), "502120210365ml");
  // The list belongs to no single profile, so its name has no hash part. Unlike the three names
  // above, it comes with folder and extension.
  EXPECT_EQ(Profiles::profileListFileName(), userPath("50212p123.xml"));
  // Letter case makes a different profile with different files.
  EXPECT_EQ(Profiles::progressFileName("player 1"), "502125332067pr");
  // Guards the two constants: if they stopped clashing, the tests that use them would no longer
  // reach the shared-file cases.
  EXPECT_EQ(hashStringToDigits(kClashA, 7), hashStringToDigits(kClashB, 7));
}

TEST_F(ProfilesTest, FirstStartMakesActiveDefaultProfile) {
  Profiles *profiles = Profiles::getInstance();
  // Making the instance with no list on disk creates no profile by itself; that is left to the
  // caller, as start() does.
  EXPECT_FALSE(profiles->hasActiveProfile());
  EXPECT_TRUE(profiles->getNames().empty());
  start();
  EXPECT_EQ(profiles->getActiveName(), "Player 1");
  EXPECT_EQ(profiles->getNames(), std::vector<std::string>{"Player 1"});
  shutDown();

  // A restart finds it active again; nothing was lost in between.
  Profiles *again = Profiles::getInstance();
  EXPECT_EQ(again->getActiveName(), "Player 1");
  EXPECT_EQ(again->getNames(), std::vector<std::string>{"Player 1"});
}

TEST_F(ProfilesTest, DefaultNameComesFromStringTable) {
  std::string table = m_dir + "/strings.xml";
  writeFile(table, "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:x\"><ss:Worksheet><Table>"
                   "<Row><Cell><Data ss:Type=\"String\">player1name</Data></Cell>"
                   "<Cell><Data ss:Type=\"String\">Spieler 1</Data></Cell></Row>"
                   "</Table></ss:Worksheet></Workbook>");
  // The table must be loaded before start(), since the default profile gets its name there.
  // Without this entry the other tests see "Player 1".
  StringTable::getInstance()->loadFile(table);
  ASSERT_TRUE(StringTable::getInstance()->hasString("player1name"));
  Profiles *profiles = start();
  EXPECT_EQ(profiles->getDefaultName(), "Spieler 1");
  EXPECT_EQ(profiles->getActiveName(), "Spieler 1");
}

// One list file and what reading it must give. An empty `active` means that no profile is active
// afterwards.
struct ListCase {
  const char *label;
  const char *xml; // null: no file
  std::vector<std::string> names;
  const char *active;
};

TEST_F(ProfilesTest, ReadsProfileListDefensively) {
  // The active name must be among the names kept, or the first kept name takes its place. In the
  // last case "9" is named active but lies beyond the seventh entry, so it is dropped and "1"
  // becomes active. Repeats are compared with letter case, so "A" and "a" both stay.
  const ListCase cases[] = {
      {"no file", nullptr, {}, ""},
      {"no root", "", {}, ""},
      {"active named", "<profiles active=\"B\"><profile name=\"A\"/><profile name=\"B\"/></profiles>",
       {"A", "B"}, "B"},
      {"active unknown", "<profiles active=\"Z\"><profile name=\"A\"/><profile name=\"B\"/></profiles>",
       {"A", "B"}, "A"},
      {"no active attribute", "<profiles><profile name=\"A\"/></profiles>", {"A"}, "A"},
      {"any element name", "<profiles><player name=\"A\"/><x name=\"B\"/></profiles>", {"A", "B"}, "A"},
      {"empty and repeated names dropped",
       "<profiles active=\"\"><profile/><profile name=\"\"/><profile name=\"A\"/><profile name=\"A\"/>"
       "<profile name=\"a\"/></profiles>",
       {"A", "a"}, "A"},
      {"nine names, seven kept",
       "<profiles active=\"9\"><profile name=\"1\"/><profile name=\"2\"/><profile name=\"3\"/>"
       "<profile name=\"4\"/><profile name=\"5\"/><profile name=\"6\"/><profile name=\"7\"/>"
       "<profile name=\"8\"/><profile name=\"9\"/></profiles>",
       {"1", "2", "3", "4", "5", "6", "7"}, "1"},
  };
  Profiles *profiles = Profiles::getInstance();
  for (const ListCase &c : cases) {
    SCOPED_TRACE(c.label);
    // Clears the file of the previous case, so that "no file" really finds none. A failure because
    // nothing is there yet does no harm.
    std::remove(Profiles::profileListFileName().c_str());
    if (c.xml)
      writeList(c.xml);
    // One instance serves all cases, so reading must replace the names and the active profile of
    // the case before, not add to them.
    profiles->readXML();
    EXPECT_EQ(profiles->getNames(), c.names);
    EXPECT_EQ(profiles->getActiveName(), c.active);
  }
  // A full list refuses any further name.
  EXPECT_FALSE(profiles->addProfile("10"));
}

TEST_F(ProfilesTest, UnreadableListIsKeptBeforeItIsReplaced) {
  // Cut off inside the second tag, so the text is not well-formed XML, although a name could be
  // picked out of it.
  const std::string damaged = "<profiles active=\"A\"><profile name=\"A\"";
  writeList(damaged);
  Profiles *profiles = start();
  // Nothing is taken from the damaged text, not even "A": the list counts as empty and a default
  // profile is made.
  EXPECT_EQ(profiles->getActiveName(), "Player 1");
  ASSERT_TRUE(profiles->writeXML());
  // The copy holds the damaged bytes unchanged, so the player's list is not lost when the new one
  // is written in its place.
  EXPECT_EQ(readFile(Profiles::profileListFileName() + ".bad"), damaged);
}

TEST_F(ProfilesTest, AddProfileRefusesTakenNamesAndEighth) {
  Profiles *profiles = Profiles::getInstance();
  EXPECT_TRUE(profiles->addProfile(kClashA));
  EXPECT_FALSE(profiles->addProfile(kClashA)) << "already listed";
  EXPECT_FALSE(profiles->addProfile(kClashB)) << "would share the save files";
  // A name is taken when its save files are, even if it is not listed itself; hasProfile() asks
  // for the exact name.
  EXPECT_TRUE(profiles->isNameTaken(kClashB));
  EXPECT_FALSE(profiles->hasProfile(kClashB));
  EXPECT_FALSE(profiles->addProfile("")) << "an empty name could not be read back";
  // kClashA holds the first of the seven places and P2 to P7 fill the other six, so P8 below is
  // refused for lack of room and not for its name.
  for (int i = 2; i <= 7; ++i)
    EXPECT_TRUE(profiles->addProfile("P" + std::to_string(i)));
  EXPECT_FALSE(profiles->addProfile("P8"));
  EXPECT_EQ((int)profiles->getNames().size(), Profiles::getMaxProfiles());
  EXPECT_FALSE(profiles->hasActiveProfile()) << "a new profile does not become active";
}

TEST_F(ProfilesTest, SwitchingSavesOldProfileAndLoadsNew) {
  Profiles *profiles = start();
  play(3);
  ASSERT_TRUE(profiles->addProfile("Anna"));
  profiles->setActiveProfile("Anna");
  EXPECT_EQ(profiles->getActiveName(), "Anna");
  // Anna has no files yet, so her saves must start empty. A 3 here would mean that the old
  // profile's totals leaked into the new one.
  EXPECT_EQ(TotalEntitiesEaten::getInstance()->countEatenKinds(), 0);
  EXPECT_FALSE(MidLevelProgress::getInstance()->has("run3", 2, 1));
  play(5);

  // play(5) was not saved by hand; leaving Anna has to write it, or expectPlayed(5) fails once she
  // is active again.
  profiles->setActiveProfile("Player 1");
  expectPlayed(3);
  profiles->setActiveProfile("Anna");
  expectPlayed(5);
}

TEST_F(ProfilesTest, ProgressFileExistsNeedsBothFiles) {
  EXPECT_FALSE(Profiles::progressFileExists("Anna"));
  writeFile(progressPath("Anna"), "<levelprogress/>");
  EXPECT_FALSE(Profiles::progressFileExists("Anna"));
  writeFile(eatenPath("Anna"), "<eatenentities/>");
  // The eaten totals and the level progress are enough; no mid-level file was written here.
  EXPECT_TRUE(Profiles::progressFileExists("Anna"));
  EXPECT_FALSE(Profiles::progressFileExists("anna"));
}

// Each of a profile's files survives a session in which the other is missing.
TEST_F(ProfilesTest, MissingFileDoesNotWipeTheOther) {
  Profiles *profiles = start();
  play(4);
  ASSERT_TRUE(profiles->addProfile("Anna"));
  profiles->setActiveProfile("Anna");
  profiles->setActiveProfile("Player 1");
  expectPlayed(4);
  shutDown();
  const std::string eatenText = readFile(eatenPath("Player 1"));
  const std::string progressText = readFile(progressPath("Player 1"));

  for (int missing = 0; missing < 2; ++missing) {
    SCOPED_TRACE(missing == 0 ? "no eaten totals" : "no level progress");
    // Both files are put back on each pass, because the session of the pass before wrote the
    // missing one anew with empty content.
    writeFile(eatenPath("Player 1"), eatenText);
    writeFile(progressPath("Player 1"), progressText);
    std::string gone = missing == 0 ? eatenPath("Player 1") : progressPath("Player 1");
    std::string kept = missing == 0 ? progressPath("Player 1") : eatenPath("Player 1");
    ASSERT_EQ(std::remove(gone.c_str()), 0);
    ASSERT_FALSE(Profiles::progressFileExists("Player 1"));

    start();
    if (missing == 0)
      EXPECT_TRUE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_level4", 1));
    else
      EXPECT_EQ(TotalEntitiesEaten::getInstance()->countEatenKinds(), 4);
    shutDown();
    // Nothing was played in this session, so the file that was there must come out byte for byte
    // as it went in.
    EXPECT_EQ(readFile(kept), missing == 0 ? progressText : eatenText);
    EXPECT_TRUE(exists(gone)) << "the next save makes the missing file again";
  }
}

// A save that is there but cannot be opened (mode 000, another owner) is
// never replaced by the defaults this run plays with, nor dropped by a
// rename; once it can be read again, it holds what it held.
TEST_F(ProfilesTest, AFileThatCannotBeOpenedIsNeverSavedOver) {
  start();
  play(4);
  shutDown();
  struct Case {
    const char *what;
    std::string path;
    bool record; // one of the three loaded saves
  } cases[] = {
      {"eaten totals", eatenPath("Player 1"), true},
      {"level progress", progressPath("Player 1"), true},
      {"mid-level progress", midLevelPath("Player 1"), true},
      {"profile list", Profiles::profileListFileName(), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Read anew for each case, since a pass changes the saves it can open: blocking the eaten
    // totals still lets "pc_level6" reach the level progress.
    const std::string before = readFile(c.path);
    ASSERT_FALSE(before.empty());
    {
      // The inner block ends this object's life before the file is read back and compared below.
      NoFileModeOverride noOverride;
      makeUnopenable(c.path);
      Profiles *profiles = start();
      EXPECT_EQ(profiles->getActiveName(), "Player 1");
      // Gives the session new totals to save, so an unchanged eaten file shows that the write was
      // held back and not that there was nothing to write.
      TotalEntitiesEaten::getInstance()->addEaten(m_cow->getEatenKindIndex(), 6);
      LevelProgress::getInstance()->recordLevelResult(2, "pc_level6", 1, true, 600);
      MidLevelProgress::getInstance()->remove("run4", 2, 1);
      if (c.record) {
        EXPECT_FALSE(profiles->renameProfile("Player 1", "Renamed")) << "a rename would drop the file";
        EXPECT_EQ(profiles->getActiveName(), "Player 1");
      }
      shutDown();
    }
    EXPECT_EQ(readFile(c.path), before);
    // A ".bad" copy is for content that was read and found damaged; a file that cannot be opened
    // stays where it is, with no copy.
    EXPECT_FALSE(exists(c.path + ".bad"));
    // Gives the file its normal mode back, so that the next case meets a single unopenable file.
    ASSERT_EQ(chmod(c.path.c_str(), 0644), 0);
  }
}

TEST_F(ProfilesTest, RenamingActiveProfileMovesItsFiles) {
  Profiles *profiles = start();
  play(2);
  // Restarting puts the played state on disk under the old name, so the rename starts from files
  // that exist as well as from loaded saves.
  shutDown();
  profiles = start();

  ASSERT_TRUE(profiles->renameProfile("Player 1", "Anna"));
  EXPECT_EQ(profiles->getActiveName(), "Anna");
  EXPECT_EQ(profiles->getNames(), std::vector<std::string>{"Anna"});
  for (const std::string &path : {eatenPath("Anna"), midLevelPath("Anna"), progressPath("Anna")})
    EXPECT_TRUE(exists(path)) << path;
  for (const std::string &path :
       {eatenPath("Player 1"), midLevelPath("Player 1"), progressPath("Player 1")})
    EXPECT_FALSE(exists(path)) << path;
  shutDown();

  start();
  EXPECT_EQ(Profiles::getInstance()->getActiveName(), "Anna");
  expectPlayed(2);
}

TEST_F(ProfilesTest, RenamingInactiveProfileLeavesActiveOneAlone) {
  Profiles *profiles = start();
  ASSERT_TRUE(profiles->addProfile("Anna"));
  profiles->setActiveProfile("Anna");
  play(7);
  // Leaving Anna writes her files, which makes them complete enough to compare after the rename.
  profiles->setActiveProfile("Player 1");
  play(1);
  std::vector<std::string> annaFiles = {readFile(eatenPath("Anna")), readFile(midLevelPath("Anna")),
                                        readFile(progressPath("Anna"))};
  // play(1) is in memory but not yet in this file. If the rename saved the active profile, this
  // text would change; if it reloaded the profile, expectPlayed(1) would fail.
  std::string activeEaten = readFile(eatenPath("Player 1"));

  ASSERT_TRUE(profiles->renameProfile("Anna", "Bob"));
  EXPECT_EQ(profiles->getActiveName(), "Player 1");
  EXPECT_EQ(profiles->getNames(), (std::vector<std::string>{"Player 1", "Bob"}));
  expectPlayed(1);
  EXPECT_EQ(readFile(eatenPath("Player 1")), activeEaten) << "the active profile is not reloaded";
  EXPECT_EQ(readFile(eatenPath("Bob")), annaFiles[0]);
  EXPECT_EQ(readFile(midLevelPath("Bob")), annaFiles[1]);
  EXPECT_EQ(readFile(progressPath("Bob")), annaFiles[2]);
  EXPECT_FALSE(exists(eatenPath("Anna")));
  EXPECT_FALSE(exists(midLevelPath("Anna")));
  EXPECT_FALSE(exists(progressPath("Anna")));

  profiles->setActiveProfile("Bob");
  expectPlayed(7);
}

TEST_F(ProfilesTest, RenameRefusals) {
  Profiles *profiles = start();
  ASSERT_TRUE(profiles->addProfile(kClashA));
  ASSERT_TRUE(profiles->addProfile("Anna"));
  play(1);
  ASSERT_TRUE(profiles->writeXML());
  std::string list = readFile(Profiles::profileListFileName());

  // Each case must fail before anything changes. kClashB is not listed, but kClashA is, so "Player
  // 1" may not take it.
  struct Case {
    const char *label;
    std::string from, to;
  } cases[] = {
      {"to a listed name", "Player 1", "Anna"},
      {"to a name sharing another's files", "Player 1", kClashB},
      {"to an empty name", "Anna", ""},
      {"an unknown profile", "Nobody", "Zed"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FALSE(profiles->renameProfile(c.from, c.to));
    EXPECT_EQ(profiles->getNames(),
              (std::vector<std::string>{"Player 1", kClashA, "Anna"}));
    EXPECT_EQ(profiles->getActiveName(), "Player 1");
    EXPECT_EQ(readFile(Profiles::profileListFileName()), list);
  }
  expectPlayed(1);
  // play() changes the eaten totals in memory without writing them, so this file would exist only
  // if one of the refused renames had saved.
  EXPECT_FALSE(exists(eatenPath("Player 1"))) << "a refused rename writes nothing";

  // The same name changes and writes nothing.
  EXPECT_TRUE(profiles->renameProfile("Anna", "Anna"));
  EXPECT_EQ(readFile(Profiles::profileListFileName()), list);
  // A name that only clashes with the renamed profile itself is fine: the
  // files stay where they are.
  EXPECT_TRUE(profiles->renameProfile(kClashA, kClashB));
  // The new name takes the old one's place in the order of the list instead of going to the end.
  EXPECT_EQ(profiles->getNames(), (std::vector<std::string>{"Player 1", kClashB, "Anna"}));
}

TEST_F(ProfilesTest, FailedRenameKeepsOldNameAndFiles) {
  Profiles *profiles = start();
  play(6);
  shutDown();
  profiles = start();
  std::string oldEaten = readFile(eatenPath("Player 1"));

  // The last of the three new files cannot be written.
  blockPath(progressPath("Anna"));
  // By the time the level progress fails, Anna's eaten and mid-level files have been written. They
  // must go again, and the old files may be removed only after all three new ones stand.
  EXPECT_FALSE(profiles->renameProfile("Player 1", "Anna"));
  EXPECT_EQ(profiles->getActiveName(), "Player 1");
  EXPECT_EQ(profiles->getNames(), std::vector<std::string>{"Player 1"});
  EXPECT_EQ(readFile(eatenPath("Player 1")), oldEaten);
  EXPECT_TRUE(exists(midLevelPath("Player 1")));
  EXPECT_TRUE(exists(progressPath("Player 1")));
  EXPECT_FALSE(exists(eatenPath("Anna"))) << "new files written before the failure are removed";
  EXPECT_FALSE(exists(midLevelPath("Anna")));
  expectPlayed(6);

  // The same for a profile that is not active, whose files are copied.
  unblockPath(progressPath("Anna"));
  ASSERT_TRUE(profiles->addProfile("Bob"));
  profiles->setActiveProfile("Bob");
  play(2);
  // Switching away writes Bob's files, so the rename below has something to copy.
  profiles->setActiveProfile("Player 1");
  blockPath(progressPath("Cleo"));
  EXPECT_FALSE(profiles->renameProfile("Bob", "Cleo"));
  EXPECT_TRUE(profiles->hasProfile("Bob"));
  EXPECT_TRUE(exists(eatenPath("Bob")));
  EXPECT_TRUE(exists(progressPath("Bob")));
  EXPECT_FALSE(exists(eatenPath("Cleo")));
  profiles->setActiveProfile("Bob");
  expectPlayed(2);
}

TEST_F(ProfilesTest, DeletingProfiles) {
  Profiles *profiles = start();
  play(1);
  ASSERT_TRUE(profiles->addProfile("Anna"));
  profiles->setActiveProfile("Anna");
  play(2);
  ASSERT_TRUE(profiles->addProfile("Bob"));
  // Switching saves Anna, so the checks below see her files removed and not merely never written.
  profiles->setActiveProfile("Bob");
  play(3);

  // Not active: its files go, the active profile's loaded saves stay.
  profiles->deleteProfile("Anna");
  EXPECT_EQ(profiles->getNames(), (std::vector<std::string>{"Player 1", "Bob"}));
  EXPECT_EQ(profiles->getActiveName(), "Bob");
  EXPECT_FALSE(exists(eatenPath("Anna")));
  EXPECT_FALSE(exists(midLevelPath("Anna")));
  EXPECT_FALSE(exists(progressPath("Anna")));
  EXPECT_TRUE(exists(eatenPath("Player 1")));
  expectPlayed(3);

  // Active: the saves are unloaded and no profile is active.
  profiles->deleteProfile("Bob");
  EXPECT_FALSE(profiles->hasActiveProfile());
  EXPECT_FALSE(TotalEntitiesEaten::getInstance()->isLoaded());
  EXPECT_FALSE(MidLevelProgress::getInstance()->isLoaded());
  EXPECT_FALSE(LevelProgress::getInstance()->isLoaded());
  // shutDown() relies on unloading to write the saves. For a deleted profile, unloading must not
  // bring the files back that way.
  EXPECT_FALSE(exists(eatenPath("Bob")));
  EXPECT_FALSE(exists(progressPath("Bob")));
  EXPECT_FALSE(exists(midLevelPath("Bob")));
  EXPECT_TRUE(exists(progressPath("Player 1")));

  profiles->ensureActiveProfile();
  EXPECT_EQ(profiles->getActiveName(), "Player 1");
}

// After the active profile is deleted, choosing the next one loads its
// saves, so that what is played from then on is recorded for it.
TEST_F(ProfilesTest, TheProfileChosenAfterDeletingTheActiveOneIsLoaded) {
  Profiles *profiles = start();
  play(1);
  ASSERT_TRUE(profiles->addProfile("Anna"));
  profiles->setActiveProfile("Anna");
  play(2);
  profiles->deleteProfile("Anna");
  profiles->ensureActiveProfile();
  ASSERT_EQ(profiles->getActiveName(), "Player 1");

  // The name passed is already the active one, chosen by ensureActiveProfile(). setActiveProfile()
  // must therefore not stop at equal names: with the saves unloaded, it still has to load them.
  profiles->setActiveProfile(profiles->getActiveName());
  EXPECT_TRUE(TotalEntitiesEaten::getInstance()->isLoaded());
  EXPECT_TRUE(MidLevelProgress::getInstance()->isLoaded());
  ASSERT_TRUE(LevelProgress::getInstance()->isLoaded());
  expectPlayed(1);

  EXPECT_TRUE(LevelProgress::getInstance()->recordLevelResult(2, "pc_level7", 1, true, 700));
  // A full restart shows that the new level went into Player 1's file and that pc_level1, won
  // before the deletion, was not overwritten.
  shutDown();
  start();
  EXPECT_TRUE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_level7", 1));
  EXPECT_TRUE(LevelProgress::getInstance()->isLevelCompleted(2, "pc_level1", 1));

  // Choosing the loaded profile again reads nothing twice.
  Profiles::getInstance()->setActiveProfile("Player 1");
  // Totals read a second time on top of the loaded ones would give 2 here instead of 1.
  expectPlayed(1);
}

TEST_F(ProfilesTest, DeletingKeepsFilesSharedByAnotherListedName) {
  // A list written before clashes were refused may hold two such names.
  writeList(std::string("<profiles active=\"") + kClashA + "\"><profile name=\"" + kClashA +
            "\"/><profile name=\"" + kClashB + "\"/></profiles>");
  Profiles *profiles = start();
  play(1);
  profiles->setActiveProfile(kClashB); // saves into the shared files
  profiles->deleteProfile(kClashA);
  EXPECT_EQ(profiles->getNames(), std::vector<std::string>{kClashB});
  // Both names lead to the same paths, so removing kClashA's files would have wiped the saves of
  // kClashB, which is still listed and active.
  EXPECT_TRUE(exists(eatenPath(kClashB)));
  EXPECT_TRUE(exists(progressPath(kClashB)));
}

} // namespace
