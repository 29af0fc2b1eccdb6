#include "EntityScriptTestSupport.h"

#include "core/script/BoundFunction.h"
#include "data/DebugLog.h"

using namespace entityscripttest;

namespace {

// Every entity global but createEntity, with the arguments after the name
// and what it pushes when the name finds nothing. The conversions take no
// name: the tested argument stands where a sub-level name goes.
struct DefaultCase {
  const char *name;
  // Carries its own trailing comma, as after carries a leading one, so the call is built by plain
  // joining: "3, 4, " + "nil" + ", 'nowhere'" gives convertLevelPos(3, 4, nil, 'nowhere').
  const char *before;
  const char *after;
  // Written the way run() renders results: values parted by single spaces, strings in quotes, and
  // an empty text when nothing is pushed. "0 0" therefore also fixes the number of results.
  const char *pushes;
};

// A global added to the registry needs a row here and a higher total in the binding test. The
// values hold for a missing entity, and not all are zero or false: isEntityUnderwater answers
// true.
const DefaultCase kDefaults[] = {
    {"trackLastEntityPositions", "", "", ""},
    {"playAnim", "", ", 'walk', 1, true", ""},
    {"playAnimBlend", "", ", 'walk', 1, true, 0.5", ""},
    {"setAnim", "", ", 'walk', 1, 0.5, true", ""},
    {"isAnimDone", "", "", "false"},
    {"removeEntity", "", "", ""},
    {"entityAddRandomAreaController", "", ", 'area', 1, 1, 2", ""},
    {"eatEntity", "", ", 'nobody'", ""},
    {"destroyEntity", "", "", ""},
    {"damageEntity", "", ", 'nobody'", ""},
    {"entityIsAlive", "", "", "false"},
    {"getEntityPos", "", "", "0 0"},
    {"setEntityPos", "", ", 1, 2", ""},
    {"getEntityBoneBaseAndAngle", "", ", 'root'", "0 0 0 0 0"},
    {"getShotPos", "", ", 1, 0", "0 0"},
    {"getEntityArea", "", "", "0"},
    {"getEntityWidth", "", "", "0"},
    {"isEntityCloseToAPlayer", "", ", 100", "false"},
    {"getEntityFlipY", "", "", "false"},
    {"getEntityAngle", "", "", "0"},
    {"setEntityAngle", "", ", 90", ""},
    {"getEntityVel", "", "", "0 0"},
    {"setEntityVel", "", ", 1, 1", ""},
    {"getEntityLivedFor", "", "", "0"},
    {"setEntityPriority", "", ", 3", ""},
    {"addColourForColourizeIndex", "", ", 1, 1, 1, 1, 1", ""},
    {"setScriptableColour", "", ", 1, 1, 1, 1", ""},
    {"setEntityPoints", "", ", true, 5", ""},
    {"setEffectColour", "", ", 1, 1, 1", ""},
    {"convertLevelPos", "3, 4, ", ", 'nowhere'", "3 4"},
    {"convertLevelDist", "7, ", ", 'nowhere'", "7"},
    {"convertLevelArea", "9, ", ", 'nowhere'", "9"},
    {"getCurrentLevelName", "", "", "''"},
    {"isEntityUnderwater", "", "", "true"},
    {"setDisableEmitter", "", ", true", ""},
    {"getDisableEmitter", "", "", "false"},
    {"createStartingDynamicPaperclips", "", "", ""},
    {"entityGoTo", "", ", 1, 2", ""},
    {"entContGoToFinished", "", "", "false"},
    {"entContGoToSetFinishedController", "", ", true", ""},
    {"entContGoToSetFinishedAtDistance", "", ", 3", ""},
    {"entContGoToSetPossiblyFinishedAtDistance", "", ", 3", ""},
    {"setAttackPriority", "", ", 1", ""},
    {"setEvadePriority", "", ", 1", ""},
    {"setAvoidPriority", "", ", 1", ""},
    {"setContGoToPriority", "", ", 1", ""},
    {"setRandomAreaPriority", "", ", 1", ""},
    {"setPathFollowPriority", "", ", 1", ""},
    {"setPathFollowFirstPriority", "", ", 1", ""},
    {"setPointListPriority", "", ", 1", ""},
    {"setPointListFirstPriority", "", ", 1", ""},
    {"setScriptableSpecial", "", ", 1", ""},
    {"entitySetWalking", "", ", true", ""},
    {"entitySetWalkingRunningToggle", "", ", true", ""},
    {"setScriptableEntityAngular", "", ", 1, 1", ""},
    {"setScriptableScriptGoToSpeedAccel", "", ", 1, 1", ""},
};

// What stands in for the entity's name: a name nothing has, nil, a table,
// a function and a number. None may raise an error or push another count.
const char *const kMissingNames[] = {"'nobody'", "nil", "{}", "print", "12"};

class EntityScriptCallingRuleTest : public EntityScriptTest {};

TEST_F(EntityScriptCallingRuleTest, EveryGlobalIsBoundToTheRegistry) {
  lua_State *s = L();
  const int top = lua_gettop(s);
  std::vector<std::string> names = {"createEntity"};
  for (const DefaultCase &c : kDefaults)
    names.push_back(c.name);
  // The 56 rows of the table and createEntity, which has no row because it takes no existing
  // entity.
  ASSERT_EQ(names.size(), 57u);
  // Binding them again leaves the main stack as it was.
  ScriptManager::getInstance()->registerEntityFunctions(ScriptableEntities::getInstance());
  EXPECT_EQ(lua_gettop(s), top);
  for (const std::string &name : names) {
    SCOPED_TRACE(name);
    lua_getglobal(s, name.c_str());
    ASSERT_TRUE(lua_iscfunction(s, -1));
    // lua_getupvalue pushes the closure's first upvalue, so from here index -1 is the bound record
    // and no longer the function. The asserts must hold before the cast below.
    ASSERT_NE(lua_getupvalue(s, -1, 1), nullptr);
    ASSERT_EQ(lua_type(s, -1), LUA_TUSERDATA);
    // For a full userdata the raw length is the size of its block, which shows that the record
    // itself is stored in the upvalue and not a pointer to it.
    EXPECT_EQ(lua_rawlen(s, -1), sizeof(BoundFunction));
    EXPECT_EQ(static_cast<BoundFunction *>(lua_touserdata(s, -1))->object,
              ScriptableEntities::getInstance());
    // Drops the function and its upvalue, so that each name starts from the same stack height.
    lua_settop(s, top);
  }
}

TEST_F(EntityScriptCallingRuleTest, AMissingEntityGivesTheDefaults) {
  // A living entity under another name must not answer for the missing one.
  startPlay();
  placed("hero", 50, 50);
  for (const char *missing : kMissingNames) {
    for (const DefaultCase &c : kDefaults) {
      const std::string call = std::string(c.name) + "(" + c.before + missing + c.after + ")";
      SCOPED_TRACE(call);
      std::string expected = c.pushes;
      // The one default that depends on play: the table holds the empty name given outside play,
      // while startPlay() has made sub0 the current level.
      if (std::string(c.name) == "getCurrentLevelName")
        expected = "'sub0'";
      EXPECT_EQ(run("return " + call), expected);
    }
  }
}

// startPlay() is not called here, so even plausible sub-level names convert nothing and the
// numbers come back as they went in.
TEST_F(EntityScriptCallingRuleTest, OutsidePlayTheLevelQueriesPassValuesThrough) {
  EXPECT_EQ(run("return getCurrentLevelName()"), "''");
  EXPECT_EQ(run("return convertLevelPos(3, 4, 'sub0', 'sub2')"), "3 4");
  EXPECT_EQ(run("return convertLevelDist(7, 'sub0', 'sub2')"), "7");
  EXPECT_EQ(run("return convertLevelArea(9, 'sub0', 'sub2')"), "9");
}

TEST_F(EntityScriptCallingRuleTest, AMissingEntityIsNoError) {
  // Nothing in the calling rule writes to the log either.
  run("removeEntity('nobody') destroyEntity({}) eatEntity(nil, 'x') setEntityPos(print, 1, 2)");
  EXPECT_EQ(debugLog(), "");
}

} // namespace
