#include "game/play/PlayScreenFixture.h"

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "entity/ElementEntity.h"
#include "play/GameWindow.h"
#include "play/TutorialArrow.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/Level.h"

namespace {

class FirstLevelsRoomTest : public OwnPlayScreenFixture {
protected:
  boost::shared_ptr<ElementEntity> find(const std::string &instance) {
    std::vector<boost::shared_ptr<ElementEntity>> all;
    m_screen->getCurrentLevel()->getElementEngine()->collectEntities(all);
    for (const boost::shared_ptr<ElementEntity> &e : all)
      if (e && e->getScriptName() == instance)
        return e;
    return nullptr;
  }
};

// The first level opens on a room of its own, not on the second level's,
// with the row of clips and the worker: the first levels' tutorial script
// lays its arrow to the clips and takes it away once the player has grown.
TEST_F(FirstLevelsRoomTest, TheFirstLevelKeepsItsTutorialInARoomOfItsOwn) {
  m_screen->loadLevel(Paperclip3Demo::kMultiLevelName, 1, -1);
  ASSERT_TRUE(m_screen->hasMultiLevel());
  ASSERT_NE(m_screen->getCurrentLevel(), nullptr);
  EXPECT_EQ(m_screen->getCurrentLevel()->getName(), Paperclip3Demo::kSubLevelName);
  ASSERT_TRUE(find("clip_" + std::to_string(OfficeDemo::kRowCount - 1)));
  ASSERT_TRUE(find("worker_big"));
  m_screen->setVisible(true);
  m_screen->setTipShown(false);
  play(60);
  const TutorialArrowMap &arrows = m_screen->getTutorialArrows();
  auto arrow = arrows.find("tutorial_eat");
  ASSERT_NE(arrow, arrows.end()) << "the arrow to the clips";
  EXPECT_NE(arrow->second->getState(), TutorialArrow::DISAPPEARING);
  EXPECT_NE(arrow->second->getState(), TutorialArrow::GONE);
  expectArrowGoesOnceThePlayerGrows("tutorial_eat");

  m_screen->loadLevel(OfficeDemo::kMultiLevelName, 1, -1);
  ASSERT_TRUE(m_screen->hasMultiLevel());
  EXPECT_EQ(m_screen->getCurrentLevel()->getName(), OfficeDemo::kSideName);
  EXPECT_NE(std::string(OfficeDemo::kSideName), Paperclip3Demo::kSubLevelName);
}

} // namespace
