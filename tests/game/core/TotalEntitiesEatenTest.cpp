#include "game/core/ProfileSavesTestSupport.h"

#include "core/EatenCountTable.h"
#include "core/Profiles.h"
#include "core/TotalEntitiesEaten.h"
#include "play/EatenEntry.h"

#include <memory>
#include <vector>

namespace {

class TotalEntitiesEatenTest : public ProfileSavesTest {
protected:
  void SetUp() override {
    ProfileSavesTest::SetUp();
    buildKinds();
    writeFile(Profiles::profileListFileName(),
              "<profiles active=\"Anna\"><profile name=\"Anna\"/></profiles>");
    ASSERT_TRUE(Profiles::getInstance()->readXML());
    totals = TotalEntitiesEaten::getInstance();
    totals->load("Anna", "");
    filePath = eatenPath("Anna");
  }

  int galleryCount(const std::string &name) const {
    EatenEntry *entry = totals->getGalleryTable()->find(name);
    return entry ? entry->count : -1;
  }

  // One eaten-list entry as the play screen hands it over.
  EatenEntry *eaten(int kindIndex, int count) {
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
  totals->addLevelEaten({eaten(1, 3), eaten(0, 2), eaten(-1, 5), eaten(99, 4)});
  EXPECT_EQ(totals->countEatenKinds(), 5);
  EXPECT_EQ(totals->countEatenKindsInWorld(0), 5);
  EXPECT_EQ(totals->countEatenKindsInWorld(1), 0);
  EXPECT_EQ(totals->countEatenKindsInWorld(6), 0);
  EXPECT_EQ(galleryCount("cow_base"), 0);
  EXPECT_FALSE(exists(filePath)) << "a lost level writes nothing yet";

  totals->snapshot();
  EXPECT_EQ(galleryCount("cow_base"), 3);
  EXPECT_EQ(galleryCount("thumb_tack_base"), 2);

  // A variant counts as its base; players and projectiles count nowhere.
  totals->addEaten(m_cowVariant, 1);
  totals->addEaten(m_fish, 2);
  totals->addEaten(boost::shared_ptr<ElementEntity>(new ElementEntity()), 7);
  EXPECT_EQ(totals->countEatenKinds(), 8);
  EXPECT_EQ(totals->countEatenKindsInWorld(1), 2);

  totals->unload();
  EXPECT_TRUE(exists(filePath));
}

TEST_F(TotalEntitiesEatenTest, WritesEveryKindInNameOrder) {
  totals->addEaten(m_fish, 4);
  ASSERT_TRUE(totals->saveAfterLevel());
  EXPECT_EQ(readFile(filePath),
            "<eatenentities>\n"
            "    <eatenentity name=\"cow_base\" num=\"0\" />\n"
            "    <eatenentity name=\"fish_base\" num=\"4\" />\n"
            "    <eatenentity name=\"thumb_tack_base\" num=\"0\" />\n"
            "</eatenentities>\n");
}

TEST_F(TotalEntitiesEatenTest, ReadsCountsAsWritten) {
  totals->unload();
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
  EXPECT_EQ(totals->countEatenKinds(), 1);
  EXPECT_EQ(galleryCount("cow_base"), 5) << "reading refreshes the gallery";
  EXPECT_EQ(galleryCount("fish_base"), -4);
  EXPECT_EQ(galleryCount("thumb_tack_base"), 0);
  EXPECT_EQ(galleryCount("gone_base"), -1);

  totals->unload();
  EXPECT_EQ(readFile(filePath).find("gone_base"), std::string::npos);
}

TEST_F(TotalEntitiesEatenTest, LoadWithoutProfileReadsNamedFile) {
  totals->unload();
  writeFile(userPath("backupea.xml"), "<eatenentities><eatenentity name=\"fish_base\" num=\"6\"/></eatenentities>");
  totals->load("", "backup");
  EXPECT_EQ(totals->countEatenKinds(), 6);
}

TEST_F(TotalEntitiesEatenTest, NothingWrittenWithoutActiveProfile) {
  totals->addEaten(m_cow, 1);
  writeFile(Profiles::profileListFileName(), "<profiles/>");
  ASSERT_TRUE(Profiles::getInstance()->readXML());
  EXPECT_FALSE(totals->saveAfterLevel());
  TotalEntitiesEaten::deleteInstance();
  EXPECT_FALSE(exists(filePath));
}

TEST_F(TotalEntitiesEatenTest, UnreadableFileIsKeptAsBadCopy) {
  totals->unload();
  const std::string damaged = "<eatenentities><eatenentity name=\"cow_base\" num=\"12\"";
  writeFile(filePath, damaged);
  totals->load("Anna", "");
  EXPECT_EQ(totals->countEatenKinds(), 0);
  totals->unload();
  EXPECT_EQ(readFile(filePath + ".bad"), damaged);
  EXPECT_NE(readFile(filePath), damaged);
}

} // namespace
