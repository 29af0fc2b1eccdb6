/*
 * Checks how entities gather into link groups, where members name an owner and share its fate.
 * Each test places entities that are registered by script name, since joining looks the owner up
 * by that name, and then calls joinLinkGroup to build the membership. The tests then have an
 * entity leave, die or be eaten, and read back both directions of the link: the owner's member
 * list and each member's owner. A log shared by all placed entities records onEaten calls, so that
 * the order of a cascade can be compared as a list of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "entity/ScriptableEntities.h"
#include "entity/ElementEntity.h"
#include "entity/EntityLink.h"
#include "entity/parts/EntityEmitter.h"
#include "world/Level.h"

namespace {

// Records every onEaten in a shared log, by script name.
class LinkedEntity : public ElementEntity {
public:
  // The log is borrowed, not owned, and has to outlive the entity that writes to it.
  explicit LinkedEntity(std::vector<std::string> *log) : m_log(log) {}
  void onEaten() override { m_log->push_back(getScriptName()); }

private:
  std::vector<std::string> *m_log;
};

class LinkGroupTest : public ::testing::Test {
protected:
  // The registry is a singleton, so names left in it would be visible to the next test. This runs
  // while the fixture still holds its entities.
  void TearDown() override { ScriptableEntities::deleteInstance(); }

  // A placed entity of the level, known to scripts by name; with a group
  // name it will join that owner's group.
  boost::shared_ptr<LinkedEntity> place(const std::string &name, Level *level,
                                        const std::string &groupName = std::string()) {
    // Registration comes after the name is set, as that name is the key under which joinLinkGroup
    // finds an owner. Placing does not join: each test calls joinLinkGroup itself once the owners
    // it needs are registered.
    boost::shared_ptr<LinkedEntity> entity = boost::make_shared<LinkedEntity>(&eaten);
    entity->setInstanceName(name);
    entity->setLevel(level);
    entity->setWorld(boost::shared_ptr<b2World>(), entity);
    if (!groupName.empty())
      entity->setLinkGroup(boost::make_shared<EntityLink>(groupName));
    ScriptableEntities::getInstance()->addEntity(entity);
    // This second strong reference keeps the entity alive to the end of the test, so dropping the
    // returned pointer alone does not destroy it.
    entities.push_back(entity);
    return entity;
  }

  // Gives raw pointers in the order the group lists its members. The result is empty both for an
  // entity without a group and for a group without members.
  static std::vector<ElementEntity *> members(const ElementEntity &owner) {
    std::vector<ElementEntity *> out;
    if (owner.getLinkGroup())
      for (const boost::shared_ptr<ElementEntity> &m : owner.getLinkGroup()->getMembers())
        out.push_back(m.get());
    return out;
  }

  // Declared before the entities so that it is destroyed after them, as they hold its address.
  std::vector<std::string> eaten;
  std::vector<boost::shared_ptr<LinkedEntity>> entities;
  Level level, otherLevel;
};

TEST_F(LinkGroupTest, AnEntityJoinsTheGroupOfTheOwnerItNames) {
  boost::shared_ptr<LinkedEntity> owner = place("boss", &level);
  boost::shared_ptr<LinkedEntity> a = place("a", &level, "boss");
  boost::shared_ptr<LinkedEntity> b = place("b", &level, "boss");
  EXPECT_FALSE(owner->getLinkGroup());

  a->joinLinkGroup();
  b->joinLinkGroup();
  ASSERT_TRUE(owner->getLinkGroup());
  // The owner had no group of its own, so the first join made one for it. That group is unnamed
  // because the owner itself names nobody to follow.
  EXPECT_EQ(owner->getLinkGroup()->getName(), "");
  EXPECT_EQ(members(*owner), (std::vector<ElementEntity *>{a.get(), b.get()}));
  EXPECT_EQ(a->getLinkGroup()->getOwner(), owner);
  EXPECT_EQ(b->getLinkGroup()->getOwner(), owner);
}

TEST_F(LinkGroupTest, JoiningNeedsAGroupNameThatNamesAScriptableEntity) {
  boost::shared_ptr<LinkedEntity> owner = place("boss", &level);
  boost::shared_ptr<LinkedEntity> lost = place("lost", &level, "nobody");
  boost::shared_ptr<LinkedEntity> loner = place("loner", &level);
  lost->joinLinkGroup();
  loner->joinLinkGroup();
  // The failed lookup leaves the named group in place, just without an owner, whereas an entity
  // that never had a group still has none.
  EXPECT_FALSE(lost->getLinkGroup()->getOwner());
  EXPECT_FALSE(loner->getLinkGroup());
  EXPECT_FALSE(owner->getLinkGroup());
}

// The middle entity is both a member of top and the owner of low, so its departure has to undo
// links on both sides.
TEST_F(LinkGroupTest, LeavingDetachesFromTheOwnerAndFreesTheOwnMembers) {
  boost::shared_ptr<LinkedEntity> top = place("top", &level);
  boost::shared_ptr<LinkedEntity> middle = place("middle", &level, "top");
  boost::shared_ptr<LinkedEntity> sibling = place("sibling", &level, "top");
  boost::shared_ptr<LinkedEntity> low = place("low", &level, "middle");
  middle->joinLinkGroup();
  sibling->joinLinkGroup();
  low->joinLinkGroup();
  ASSERT_EQ(members(*middle), std::vector<ElementEntity *>{low.get()});

  // The sweep takes the middle entity out of the level.
  middle->destroyBody();
  EXPECT_FALSE(middle->getLinkGroup());
  EXPECT_EQ(members(*top), std::vector<ElementEntity *>{sibling.get()});
  EXPECT_EQ(sibling->getLinkGroup()->getOwner(), top);
  // The freed member keeps its group object and loses only the owner.
  EXPECT_FALSE(low->getLinkGroup()->getOwner());
  EXPECT_TRUE(eaten.empty());
}

TEST_F(LinkGroupTest, AMemberDestroyedWithoutLeavingIsDropped) {
  boost::shared_ptr<LinkedEntity> owner = place("boss", &level);
  boost::shared_ptr<LinkedEntity> a = place("a", &level, "boss");
  a->joinLinkGroup();
  a.reset();
  // The fixture holds the other strong reference, and it is the last element because this entity
  // was placed last. Both must go before the entity dies.
  entities.pop_back();
  EXPECT_TRUE(members(*owner).empty());
  owner->notifyLinkGroup();
  EXPECT_TRUE(eaten.empty());
}

// The far entity is spared for its level and the spawner for its emitter. Since far is not eaten,
// the cascade does not pass through it to far1 either.
TEST_F(LinkGroupTest, EatingAnOwnerEatsItsMembersOfTheSameLevelInCascade) {
  // top owns a, far and spawner; a owns a1, which owns a2; far owns far1.
  boost::shared_ptr<LinkedEntity> top = place("top", &level);
  boost::shared_ptr<LinkedEntity> a = place("a", &level, "top");
  boost::shared_ptr<LinkedEntity> far = place("far", &otherLevel, "top");
  boost::shared_ptr<LinkedEntity> spawner = place("spawner", &level, "top");
  boost::shared_ptr<LinkedEntity> b = place("b", &level, "top");
  boost::shared_ptr<LinkedEntity> a1 = place("a1", &level, "a");
  boost::shared_ptr<LinkedEntity> a2 = place("a2", &level, "a1");
  boost::shared_ptr<LinkedEntity> far1 = place("far1", &otherLevel, "far");
  spawner->setEmitter(boost::make_shared<EntityEmitter>(spawner.get()));
  for (const boost::shared_ptr<LinkedEntity> &e : entities)
    e->joinLinkGroup();

  top->notifyLinkGroup();

  // Depth first, each member's own members before the member itself.
  EXPECT_EQ(eaten, (std::vector<std::string>{"a2", "a1", "a", "b"}));
  // Being eaten takes the whole group away, from the owner that started the cascade as well as
  // from the members it reached.
  EXPECT_FALSE(top->getLinkGroup());
  for (const boost::shared_ptr<LinkedEntity> &gone : {a, a1, b})
    EXPECT_FALSE(gone->getLinkGroup()) << gone->getScriptName();
  // Survivors are detached from the eaten owner but keep their own groups.
  ASSERT_TRUE(far->getLinkGroup());
  EXPECT_FALSE(far->getLinkGroup()->getOwner());
  EXPECT_EQ(members(*far), std::vector<ElementEntity *>{far1.get()});
  EXPECT_EQ(far1->getLinkGroup()->getOwner(), far);
  ASSERT_TRUE(spawner->getLinkGroup());
  EXPECT_FALSE(spawner->getLinkGroup()->getOwner());
}

// A copy takes over the name to follow but not the group object, so it starts with no share in the
// original's members. An unnamed group has nothing to follow and is not carried over.
TEST_F(LinkGroupTest, ACopyGetsAnEmptyGroupOfTheSameNameOnlyWhenNamed) {
  ElementEntity named, unnamed, none;
  named.setLinkGroup(boost::make_shared<EntityLink>("boss"));
  unnamed.setLinkGroup(boost::make_shared<EntityLink>());
  ElementEntity namedCopy(named), unnamedCopy(unnamed), noneCopy(none);
  ASSERT_TRUE(namedCopy.getLinkGroup());
  EXPECT_NE(namedCopy.getLinkGroup(), named.getLinkGroup());
  EXPECT_EQ(namedCopy.getLinkGroup()->getName(), "boss");
  EXPECT_FALSE(unnamedCopy.getLinkGroup());
  EXPECT_FALSE(noneCopy.getLinkGroup());
}

} // namespace
