#include "game/core/CampaignTestSupport.h"

#include "core/SaveFileCopy.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

class SaveFileCopyTest : public CampaignTest {
protected:
  std::string save() const { return m_dir + "/save.xml"; }
  void damage(const std::string &text) const { std::ofstream(save(), std::ios::binary) << text; }
};

// Each damaged load keeps its own copy; the first ones stay once the copies
// run out and the newest takes the last place.
TEST_F(SaveFileCopyTest, EachDamagedLoadKeepsItsOwnCopy) {
  struct Step {
    const char *text;
    const char *copy; // where this damaged file is kept
  } steps[] = {{"first", ".bad"},   {"second", ".bad.1"}, {"third", ".bad.2"}, {"fourth", ".bad.3"},
               {"fifth", ".bad.4"}, {"sixth", ".bad.4"},  {"seventh", ".bad.4"}};
  for (const Step &step : steps) {
    damage(step.text);
    EXPECT_EQ(damagedCopyName(save()), save() + step.copy) << step.text;
    ASSERT_TRUE(keepUnreadableFile(save())) << step.text;
    EXPECT_EQ(readFile(save() + step.copy), step.text);
  }
  const struct {
    const char *copy, *text;
  } kept[] = {{".bad", "first"},   {".bad.1", "second"}, {".bad.2", "third"},
              {".bad.3", "fourth"}, {".bad.4", "seventh"}};
  for (const auto &k : kept)
    EXPECT_EQ(readFile(save() + k.copy), k.text) << k.copy;
  EXPECT_FALSE(exists(save() + ".bad.5"));
  EXPECT_FALSE(exists(save() + ".bad.0"));
}

TEST_F(SaveFileCopyTest, AMissingFileIsNotCopied) {
  EXPECT_TRUE(keepUnreadableFile(save()));
  EXPECT_FALSE(exists(save() + ".bad"));
}

// A copy the player removed frees its place for the next one, and a name
// taken by something that is no file is passed over, not written into.
TEST_F(SaveFileCopyTest, FreedAndBlockedNamesAreHandled) {
  damage("first");
  ASSERT_TRUE(keepUnreadableFile(save()));
  ASSERT_EQ(mkdir((save() + ".bad.1").c_str(), 0700), 0);
  damage("second");
  ASSERT_TRUE(keepUnreadableFile(save()));
  EXPECT_EQ(readFile(save() + ".bad.2"), "second");
  ASSERT_EQ(::remove((save() + ".bad").c_str()), 0);
  damage("third");
  ASSERT_TRUE(keepUnreadableFile(save()));
  EXPECT_EQ(readFile(save() + ".bad"), "third");
  EXPECT_EQ(readFile(save() + ".bad.2"), "second");
}

} // namespace
