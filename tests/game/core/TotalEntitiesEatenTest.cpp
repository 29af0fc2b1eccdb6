/*
 * Checks the running totals of what a profile has eaten: how adding, refreshing, loading and
 * saving affect the sums, the gallery table and the XML file. The first fixture registers the
 * kinds and loads Anna's totals with no file present, so its tests start from zero; the second
 * loads before any kind exists. Tests add counts by kind index and read them back through the
 * sums, the gallery or the file text. The gallery trails the sums until a snapshot or a load
 * refreshes it. Since unloading writes the file, a test that plants its own file must unload
 * first.
 */
#include "game/core/ProfileSavesTestSupport.h"

#include "core/EatenCountTable.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "core/EatenEntry.h"

#include <climits>
#include <memory>
#include <vector>

namespace {

class TotalEntitiesEatenTest : public ProfileSavesTest {
protected:
  void SetUp() override {
    ProfileSavesTest::SetUp();
    // Kinds are registered before the totals load, so names in a file match kinds at once. The
    // second fixture turns this order round on purpose.
    buildKinds();
    writeFile(Profiles::profileListFileName(),
              "<profiles active=\"Anna\"><profile name=\"Anna\"/></profiles>");
    ASSERT_TRUE(Profiles::getInstance()->readXML());
    totals = TotalEntitiesEaten::getInstance();
    totals->load("Anna", "");
    filePath = eatenPath("Anna");
  }

  // Gives -1 for a name the gallery lacks, which sets it apart from a known kind with a count of
  // 0.
  int galleryCount(const std::string &name) const {
    EatenEntry *entry = totals->getGalleryTable()->find(name);
    return entry ? entry->count : -1;
  }

  // One eaten-list entry as the play screen hands it over.
  EatenEntry *eaten(int kindIndex, int count) {
    // Each entry lives on the heap and m_list owns it, so the raw pointers stay valid while
    // several calls in one argument list make the vector grow.
    m_list.emplace_back(new EatenEntry());
    m_list.back()->kindIndex = kindIndex;
    m_list.back()->count = count;
    return m_list.back().get();
  }

  TotalEntitiesEaten *totals = nullptr;
  std::string filePath;
  std::vector<std::unique_ptr<EatenEntry>> m_list;
};

TEST_F(TotalEntitiesEatenTest, LevelCountsAddUpBeforeGalleryRefresh) {
  // Kinds are numbered in registration order: tack 0, cow 1, fish 2.
  ASSERT_EQ(m_cow->getEatenKindIndex(), 1);
  // The indexes -1 and 99 match no kind and are dropped, so the total is 3 + 2 = 5 and not 14.
  totals->addLevelEaten({eaten(1, 3), eaten(0, 2), eaten(-1, 5), eaten(99, 4)});
  EXPECT_EQ(totals->countEatenKinds(), 5);
  // Cow and tack belong to world 0 and fish to world 1, so a world with nothing eaten gives 0.
  EXPECT_EQ(totals->countEatenKindsInWorld(0), 5);
  EXPECT_EQ(totals->countEatenKindsInWorld(1), 0);
  EXPECT_EQ(totals->countEatenKindsInWorld(6), 0);
  EXPECT_EQ(galleryCount("cow_base"), 0);
  EXPECT_FALSE(exists(filePath)) << "a lost level writes nothing yet";

  totals->snapshot();
  EXPECT_EQ(galleryCount("cow_base"), 3);
  EXPECT_EQ(galleryCount("thumb_tack_base"), 2);

  // A variant counts as its base; players and projectiles count nowhere.
  totals->addEaten(m_cowVariant->getEatenKindIndex(), 1);
  totals->addEaten(m_fish->getEatenKindIndex(), 2);
  // A plain ElementEntity has no kind, so its 7 is ignored: the total becomes 5 + 1 for the
  // variant + 2 for the fish = 8.
  totals->addEaten(ElementEntity().getEatenKindIndex(), 7);
  EXPECT_EQ(totals->countEatenKinds(), 8);
  EXPECT_EQ(totals->countEatenKindsInWorld(1), 2);

  totals->unload();
  EXPECT_TRUE(exists(filePath));
}

TEST_F(TotalEntitiesEatenTest, WritesEveryKindInNameOrder) {
  totals->addEaten(m_fish->getEatenKindIndex(), 4);
  ASSERT_TRUE(totals->saveAfterLevel());
  // Kinds with a count of 0 are written too, and the order follows the names: the tack was
  // registered first but comes last.
  EXPECT_EQ(readFile(filePath),
            "<eatenentities>\n"
            "    <eatenentity name=\"cow_base\" num=\"0\" />\n"
            "    <eatenentity name=\"fish_base\" num=\"4\" />\n"
            "    <eatenentity name=\"thumb_tack_base\" num=\"0\" />\n"
            "</eatenentities>\n");
}

TEST_F(TotalEntitiesEatenTest, ReadsCountsAsWritten) {
  // Must come before the planted file is written, because unloading later would overwrite it with
  // the totals in memory.
  totals->unload();
  // The root's name does not matter. Of two entries with one name the later wins (5, not 2 or 7),
  // a missing num reads as 0, and entries without a name or with another tag are skipped.
  writeFile(filePath, "<anyroot>"
                      "<eatenentity name=\"cow_base\" num=\"2\"/>"
                      "<eatenentity name=\"cow_base\" num=\"5\"/>"
                      "<eatenentity name=\"fish_base\" num=\"-4\"/>"
                      "<eatenentity name=\"thumb_tack_base\"/>"
                      "<eatenentity num=\"9\"/>"
                      "<eatenentity name=\"gone_base\" num=\"8\"/>"
                      "<other name=\"fish_base\" num=\"100\"/>"
                      "</anyroot>");
  totals->load("Anna", "");
  // 5 for the cow - 4 for the fish + 0 for the tack = 1; the 8 of the unknown name is left out.
  EXPECT_EQ(totals->countEatenKinds(), 1);
  EXPECT_EQ(galleryCount("cow_base"), 5) << "reading refreshes the gallery";
  EXPECT_EQ(galleryCount("fish_base"), -4);
  EXPECT_EQ(galleryCount("thumb_tack_base"), 0);
  EXPECT_EQ(galleryCount("gone_base"), -1);

  // A name that is no kind (any more) keeps its count in the file.
  totals->unload();
  EXPECT_NE(readFile(filePath).find("<eatenentity name=\"gone_base\" num=\"8\" />"), std::string::npos);
}

// Damaged counts at the ends of the int range are held there, never wrapped.
TEST_F(TotalEntitiesEatenTest, SumsAndAdditionsStopAtTheEndsOfTheIntRange) {
  totals->unload();
  writeFile(filePath, "<eatenentities>"
                      "<eatenentity name=\"cow_base\" num=\"2147483647\"/>"
                      "<eatenentity name=\"fish_base\" num=\"2147483647\"/>"
                      "<eatenentity name=\"thumb_tack_base\" num=\"-2147483648\"/>"
                      "</eatenentities>");
  totals->load("Anna", "");
  // The LL suffix makes the expected value 64 bits wide: it comes to 2147483646. Holding the
  // partial sum of cow and fish at the maximum before adding the tack would give -1, so only the
  // final sum may be held.
  EXPECT_EQ(totals->countEatenKinds(), 2147483647 - 2147483648LL + 2147483647);
  EXPECT_EQ(totals->countEatenKindsInWorld(1), 2147483647);

  // Two additions are needed to cross the range: the tack goes from -2147483648 to -1 and then to
  // 2147483646, with no holding involved.
  totals->addEaten(m_tack->getEatenKindIndex(), 2147483647);
  totals->addEaten(m_tack->getEatenKindIndex(), 2147483647);
  totals->addEaten(m_cow->getEatenKindIndex(), 1);
  // The level list takes a different way in than addEaten, so the upper limit is checked there as
  // well, with the fish already at its maximum.
  totals->addLevelEaten({eaten(2, 5)});
  EXPECT_EQ(totals->countEatenKinds(), INT_MAX);
  totals->snapshot();
  EXPECT_EQ(galleryCount("cow_base"), INT_MAX);
  EXPECT_EQ(galleryCount("fish_base"), INT_MAX);
  EXPECT_EQ(galleryCount("thumb_tack_base"), 2147483646);

  totals->unload();
  writeFile(filePath, "<eatenentities><eatenentity name=\"cow_base\" num=\"-2147483648\"/>"
                      "<eatenentity name=\"fish_base\" num=\"-2147483648\"/></eatenentities>");
  totals->load("Anna", "");
  // Two minimum counts add up to -4294967296, which is held at the lower end.
  EXPECT_EQ(totals->countEatenKinds(), INT_MIN);
  totals->addEaten(m_cow->getEatenKindIndex(), -1);
  totals->snapshot();
  EXPECT_EQ(galleryCount("cow_base"), INT_MIN);
}

TEST_F(TotalEntitiesEatenTest, LoadWithoutProfileReadsNamedFile) {
  totals->unload();
  writeFile(userPath("backupea.xml"), "<eatenentities><eatenentity name=\"fish_base\" num=\"6\"/></eatenentities>");
  // The second argument chooses the file here: "backup" reads "backupea.xml" from the user folder.
  totals->load("", "backup");
  EXPECT_EQ(totals->countEatenKinds(), 6);
}

TEST_F(TotalEntitiesEatenTest, NothingWrittenWithoutActiveProfile) {
  totals->addEaten(m_cow->getEatenKindIndex(), 1);
  // Reading a list without profiles leaves none active while a count of 1 is still unsaved.
  writeFile(Profiles::profileListFileName(), "<profiles/>");
  ASSERT_TRUE(Profiles::getInstance()->readXML());
  EXPECT_FALSE(totals->saveAfterLevel());
  // Deleting the singleton must not write the pending count either. The totals pointer dangles
  // from here on, so only the file is checked.
  TotalEntitiesEaten::deleteInstance();
  EXPECT_FALSE(exists(filePath));
}

TEST_F(TotalEntitiesEatenTest, UnreadableFileIsKeptAsBadCopy) {
  totals->unload();
  // The text breaks off inside an element, so nothing is taken from it, not even the readable 12.
  const std::string damaged = "<eatenentities><eatenentity name=\"cow_base\" num=\"12\"";
  writeFile(filePath, damaged);
  totals->load("Anna", "");
  EXPECT_EQ(totals->countEatenKinds(), 0);
  totals->unload();
  // The copy keeps the damaged text unchanged, while unloading puts a new file under the normal
  // name.
  EXPECT_EQ(readFile(filePath + ".bad"), damaged);
  EXPECT_NE(readFile(filePath), damaged);
}

// The game reads the totals before any eatable kind is registered; every
// count read must still be written back as it was.
class TotalsBeforeTheKindsTest : public ProfileSavesTest {
protected:
  void SetUp() override {
    ProfileSavesTest::SetUp();
    // Drops the kind definitions so that the test itself decides when buildKinds registers them.
    EatenEntityDefs::deleteInstance();
    writeFile(Profiles::profileListFileName(),
              "<profiles active=\"Anna\"><profile name=\"Anna\"/></profiles>");
    ASSERT_TRUE(Profiles::getInstance()->readXML());
  }
  void TearDown() override {
    TotalEntitiesEaten::deleteInstance();
    EatenEntityDefs::deleteInstance();
    ProfileSavesTest::TearDown();
  }
};

TEST_F(TotalsBeforeTheKindsTest, CountsOfNamesThatAreNoKindYetAreWrittenBackUnchanged) {
  const std::string file = "<eatenentities>\n"
                           "    <eatenentity name=\"cow_base\" num=\"5\" />\n"
                           "    <eatenentity name=\"gone_base\" num=\"2\" />\n"
                           "    <eatenentity name=\"thumb_tack_base\" num=\"7\" />\n"
                           "</eatenentities>\n";
  writeFile(eatenPath("Anna"), file);
  TotalEntitiesEaten *totals = TotalEntitiesEaten::getInstance();
  totals->load("Anna", "");
  EXPECT_EQ(totals->countEatenKinds(), 0) << "no name is a kind yet";
  totals->unload();
  // The planted text already has the written layout and name order, so the round trip can be
  // compared as a whole.
  EXPECT_EQ(readFile(eatenPath("Anna")), file);

  // Kinds registered after the totals were read count what was read for
  // their names, and add to it.
  totals->load("Anna", "");
  buildKinds();
  // The kept counts of cow and tack now apply, 5 + 7 = 12; the 2 of the unregistered name stays
  // out of the sum.
  EXPECT_EQ(totals->countEatenKinds(), 12);
  EXPECT_EQ(totals->countEatenKindsInWorld(0), 12);
  totals->addEaten(m_cow->getEatenKindIndex(), 1);
  totals->addEaten(m_fish->getEatenKindIndex(), 3);
  EXPECT_EQ(totals->countEatenKinds(), 16);
  EXPECT_EQ(totals->countEatenKindsInWorld(1), 3);
  totals->unload();
  // The fish gets a new entry in its place by name, the cow's additions land on the count read
  // earlier (5 + 1 = 6), and the unknown name keeps its 2.
  EXPECT_EQ(readFile(eatenPath("Anna")), "<eatenentities>\n"
                                         "    <eatenentity name=\"cow_base\" num=\"6\" />\n"
                                         "    <eatenentity name=\"fish_base\" num=\"3\" />\n"
                                         "    <eatenentity name=\"gone_base\" num=\"2\" />\n"
                                         "    <eatenentity name=\"thumb_tack_base\" num=\"7\" />\n"
                                         "</eatenentities>\n");
}

} // namespace
