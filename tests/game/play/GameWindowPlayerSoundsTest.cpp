/*
 * Checks that assignPlayerSoundSets binds each player's sound set to its entity and picks the
 * voice by the entity's definition name. SetUp registers an effect per sound name, the players are
 * added to a screen, and the assigned sounds are compared by pointer with the registered ones or
 * played into the shared log.
 */
#include "play/GameWindow.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <map>
#include <string>

#include "game/entity/parts/SoundSetTestSupport.h"

#include "entity/ElementEntity.h"
#include "entity/ElementEntityRefVarsManager.h"
#include "entity/EntityAICategories.h"
#include "entity/parts/PlayerSoundSet.h"

namespace {

class GameWindowPlayerSoundsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const std::string &name : playerSoundNames())
      effects[name] = addSoundingEffect(name, &log);
  }
  void TearDown() override {
    // Dropping the singletons after each test keeps its effects and categories from reaching the
    // next one.
    SoundEffectSystem::deleteInstance();
    EntityAICategories::deleteInstance();
    ElementEntityRefVarsManager::deleteInstance();
  }

  // createPlayerSounds gives the entity its set; the voiceless entity in the second test leaves
  // that call out.
  static boost::shared_ptr<ElementEntity> player(const std::string &name) {
    boost::shared_ptr<ElementEntity> e = boost::make_shared<ElementEntity>();
    e->setNameAndCategory(name, "player");
    e->setPlayerFlag(true);
    e->createPlayerSounds();
    return e;
  }

  VoiceLog log;
  std::map<std::string, SoundingEffect *> effects;
};

TEST_F(GameWindowPlayerSoundsTest, EachPlayerSpeaksWithItsKindsVoice) {
  // The three ufo definitions share one voice, and bee, which has none of its own in this table,
  // gets the goo's.
  struct Case {
    const char *definition;
    const char *victory;
  } cases[] = {
      {"goo", "goovictory1"},           {"paperclipball", "paperclipvictory"},
      {"dragon", "dragonvictory"},      {"cetus", "cetusvictory"},
      {"hippo", "hippovictory"},        {"clay_ufo", "ufovictory"},
      {"ufo", "ufovictory"},            {"ufo_top_down", "ufovictory"},
      {"clay_goo", "goovictory1"},      {"bee", "goovictory1"},
  };
  for (const Case &c : cases) {
    GameWindow screen;
    boost::shared_ptr<ElementEntity> one = player(c.definition);
    screen.addPlayer(one);
    screen.assignPlayerSoundSets();
    PlayerSoundSet *sounds = one->getPlayerSounds();
    EXPECT_EQ(sounds->getOwner(), one.get()) << c.definition;
    // A name missing from the map would be inserted here with a null pointer, so a misspelt
    // victory name compares against null.
    EXPECT_EQ(sounds->getVictorySound(), effects[c.victory]) << c.definition;
  }
}

TEST_F(GameWindowPlayerSoundsTest, EmptyEntriesAndPlayersWithoutASetAreSkipped) {
  GameWindow screen;
  boost::shared_ptr<ElementEntity> voiceless = boost::make_shared<ElementEntity>();
  voiceless->setNameAndCategory("hippo", "player");
  boost::shared_ptr<ElementEntity> second = player("dragon");
  screen.addPlayer(boost::shared_ptr<ElementEntity>());
  screen.addPlayer(voiceless);
  screen.addPlayer(second);
  screen.assignPlayerSoundSets();
  EXPECT_EQ(voiceless->getPlayerSounds(), nullptr);
  EXPECT_EQ(second->getPlayerSounds()->getEatenSound(), effects["dragonhurt"]);

  second->getPlayerSounds()->playVictory();
  EXPECT_EQ(log.events, std::vector<std::string>{"play dragonvictory"});
}

} // namespace
