// The start-up on the asset tool's tree reads the skeleton file ahead, while
// its window opens: the manager it makes takes that reading, and every
// skeleton in it is the one an in-place read of the file makes with the same
// atlas registry.
#include "game/screens/StartupRunSupport.h"

#include "data/BinaryFile.h"
#include "entity/looks/SkeletonReader.h"
#include "game/entity/looks/SkeletonTestSupport.h"
#include "text/StringTable.h"

namespace {

using startuprun::StartupRunFixture;

class StartupSkeletonsTest : public StartupRunFixture {};

TEST_F(StartupSkeletonsTest, TheStartTakesTheSkeletonsReadAheadAsAnInPlaceReadMakesThem) {
  // Left by the writing of the tree in this process; a real start has none.
  StringTable::deleteInstance();
  SkeletonManager::deleteInstance();
  ImageMaps::deleteInstance();
  DebugLog::deleteInstance();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  int compared = 0;
  services.onStarted = [&compared] {
    EXPECT_TRUE(SkeletonManager::tookReadAhead());
    SkeletonManager *manager = SkeletonManager::getInstance();
    BinaryFile file;
    ASSERT_TRUE(file.openForRead(manager->getBinPath()));
    SkeletonReader reader(file);
    const int32_t count = reader.readSkeletonCount();
    for (int32_t i = 0; i < count; ++i) {
      Skeleton inPlace;
      ASSERT_TRUE(inPlace.read(file));
      Skeleton *taken = manager->getSkeleton(inPlace.getName());
      ASSERT_NE(taken, nullptr) << inPlace.getName();
      EXPECT_EQ(skeltest::describeSkeleton(*taken), skeltest::describeSkeleton(inPlace));
      ++compared;
    }
    EXPECT_EQ(manager->getSkeletonCount(), compared);
  };
  ASSERT_EQ(run(), 0);
  EXPECT_GT(compared, 10) << "the tree's skeletons were compared";
}

} // namespace
