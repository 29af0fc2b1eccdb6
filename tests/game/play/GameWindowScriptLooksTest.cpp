#include "game/play/ScriptedScreenTestSupport.h"

#include "entity/looks/VisualRep.h"
#include "maths/Colour.h"

namespace {

// A look that keeps the colours the scripts give it.
class ColouredLook : public VisualRep {
public:
  explicit ColouredLook(bool ball) : ball(ball) {}
  VisualRep *clone() const override { return new ColouredLook(*this); }
  bool isPaperclipBall() const override { return ball; }
  bool isUfoSide() const override { return !ball; }
  void setBaseColour(bool on, bool alsoDynamic, const Colour &c) override {
    baseOn = on;
    dynamic = alsoDynamic;
    colour = c;
  }
  void setDomeColour(const Colour &c) override { colour = c; }
  bool ball;
  bool baseOn = false, dynamic = false;
  Colour colour;
};

TEST_F(ScriptFunctionsTest, LooksOfEveryPlayerTakeTheScriptsColours) {
  screen->play(level, 2);
  boost::shared_ptr<ElementEntity> ball = player(0, 0), saucer = player(100, 0);
  ball->setMoveModePaperclipBall();
  ball->addVisualRep(new ColouredLook(true));
  saucer->setMoveModeUfoPlayer();
  saucer->addVisualRep(new ColouredLook(false));
  screen->addPlayer(boost::shared_ptr<ElementEntity>());
  eval("setPlayerPaperclipBaseColour(true, 0.25, 0.5, 0.75)");
  const ColouredLook *ballLook = static_cast<const ColouredLook *>(ball->getPaperclipBallRep());
  EXPECT_TRUE(ballLook->baseOn);
  EXPECT_TRUE(ballLook->dynamic);
  EXPECT_FLOAT_EQ(ballLook->colour.g, 0.5f);
  EXPECT_FLOAT_EQ(ballLook->colour.a, 1.0f);
  // Whatever player the index names, every saucer changes.
  eval("setPlayerTractorBeamColour(0, 0.1, 0.2, 0.3, 0.4)");
  const ColouredLook *saucerLook = static_cast<const ColouredLook *>(saucer->getUfoSideRep());
  EXPECT_FLOAT_EQ(saucerLook->colour.r, 0.1f);
  EXPECT_FLOAT_EQ(saucerLook->colour.a, 0.4f);
}

} // namespace
