/*
 * Checks that colours set from Lua reach the looks of the players' entities. Each look here
 * records the arguments it receives and then calls the real setter, so the test can compare what
 * the script passed with what the base class kept.
 */
#include "game/play/ScriptedScreenTestSupport.h"

#include "entity/looks/VisualRepPaperclipBall.h"
#include "entity/looks/VisualRepUFOSide.h"
#include "maths/Colour.h"

namespace {

// The real looks, keeping the colours the scripts give them.
class ColouredBall : public VisualRepPaperclipBall {
public:
  void setBaseColour(bool on, bool alsoDynamic, const Colour &c) override {
    baseOn = on;
    dynamic = alsoDynamic;
    colour = c;
    VisualRepPaperclipBall::setBaseColour(on, alsoDynamic, c);
  }
  bool baseOn = false, dynamic = false;
  Colour colour;
};

class ColouredSaucer : public VisualRepUFOSide {
public:
  void setDomeColour(const Colour &c) override {
    colour = c;
    VisualRepUFOSide::setDomeColour(c);
  }
  Colour colour;
};

TEST_F(ScriptFunctionsTest, LooksOfEveryPlayerTakeTheScriptsColours) {
  screen->play(level, 2);
  boost::shared_ptr<ElementEntity> ball = player(0, 0), saucer = player(100, 0);
  ball->setMoveModePaperclipBall();
  ball->addVisualRep(new ColouredBall());
  saucer->setMoveModeUfoPlayer();
  saucer->addVisualRep(new ColouredSaucer());
  // The setters walk the whole player list, so they must step over this empty entry as well as
  // over players with another look.
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  // The script's single boolean arrives as both baseOn and dynamic. It passes no alpha, so the
  // colour is completed with 1.
  eval("setPlayerPaperclipBaseColour(true, 0.25, 0.5, 0.75)");
  // The cast gives null if the entity holds a look other than the one added above, and the
  // assertion then stops the test before it is used.
  const ColouredBall *ballLook = dynamic_cast<const ColouredBall *>(ball->getPaperclipBallRep());
  ASSERT_NE(ballLook, nullptr);
  EXPECT_TRUE(ballLook->baseOn);
  EXPECT_TRUE(ballLook->dynamic);
  EXPECT_FLOAT_EQ(ballLook->colour.g, 0.5f);
  EXPECT_FLOAT_EQ(ballLook->colour.a, 1.0f);
  // Whatever player the index names, every saucer changes.
  eval("setPlayerTractorBeamColour(0, 0.1, 0.2, 0.3, 0.4)");
  const ColouredSaucer *saucerLook = dynamic_cast<const ColouredSaucer *>(saucer->getUfoSideRep());
  ASSERT_NE(saucerLook, nullptr);
  EXPECT_FLOAT_EQ(saucer->getUfoSideRep()->getDomeColour().r, 0.1f);
  EXPECT_FLOAT_EQ(saucerLook->colour.r, 0.1f);
  EXPECT_FLOAT_EQ(saucerLook->colour.a, 0.4f);
}

} // namespace
