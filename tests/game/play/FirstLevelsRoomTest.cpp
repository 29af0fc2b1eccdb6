#include "game/play/PlayScreenFixture.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <boost/shared_ptr.hpp>

#include "OfficeDemoLevel.h"
#include "Paperclip3Demo.h"
#include "entity/ElementEntity.h"
#include "play/GameWindow.h"
#include "play/TutorialArrow.h"
#include "play/TipWindow.h"
#include "text/StringTable.h"
#include "world/ElementEngine.h"
#include "world/ElementWall.h"
#include "world/Layer.h"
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

// The first two levels open on rooms of their own: not the same walls and
// creatures in the same places, and not the same picture when play begins.
TEST_F(FirstLevelsRoomTest, TheFirstTwoLevelsOpenOnRoomsOfTheirOwn) {
  struct Room {
    std::set<std::string> places; // kind and place, to the nearest ten units
    Pixels shown;
  };
  const auto open = [&](const char *level) {
    Room room;
    m_screen->loadLevel(level, 1, -1);
    EXPECT_TRUE(m_screen->hasMultiLevel()) << level;
    if (!m_screen->hasMultiLevel())
      return room;
    std::vector<boost::shared_ptr<ElementEntity>> all;
    m_screen->getCurrentLevel()->getElementEngine()->collectEntities(all);
    for (const boost::shared_ptr<ElementEntity> &e : all)
      if (e && !e->isPlayer())
        room.places.insert(e->getDefinitionName() + " " + std::to_string(std::lround(e->getPosition().x / 10)) +
                           "," + std::to_string(std::lround(e->getPosition().y / 10)));
    ElementEngine *engine = m_screen->getCurrentLevel()->getElementEngine();
    for (int i = 0; i < engine->getNumLayers(); ++i) {
      std::vector<Element *> elements;
      engine->getLayer(i)->collectVisible(-1e9, -1e9, 1e9, 1e9, elements);
      for (Element *element : elements)
        if (const ElementWall *wall = dynamic_cast<ElementWall *>(element))
          room.places.insert("wall " + std::to_string(std::lround(wall->getPosition().x / 10)) + "," +
                             std::to_string(std::lround(wall->getPosition().y / 10)) + " " +
                             std::to_string(std::lround(wall->getWidth() / 10)));
    }
    m_screen->setVisible(true);
    // Past the tip, which the player has read.
    m_screen->setTipShown(false);
    if (TipWindow *tip = m_screen->getTipWindow())
      tip->setVisible(false);
    play(30);
    room.shown = drawnPicture(*m_screen, std::string("first-room-") + level);
    return room;
  };
  const Room first = open(Paperclip3Demo::kMultiLevelName), second = open(OfficeDemo::kMultiLevelName);
  ASSERT_FALSE(first.places.empty());
  ASSERT_FALSE(second.places.empty());
  size_t shared = 0;
  for (const std::string &place : second.places)
    shared += first.places.count(place);
  EXPECT_LT(shared * 2, second.places.size()) << "most of the second room is the first one's";
  ASSERT_EQ(first.shown.data.size(), second.shown.data.size());
  size_t differ = 0;
  for (size_t i = 0; i < first.shown.data.size(); ++i)
    differ += first.shown.data[i] != second.shown.data[i] ? 1 : 0;
  EXPECT_GT(differ * 10, first.shown.data.size()) << "nine tenths of the picture alike";
}

} // namespace
