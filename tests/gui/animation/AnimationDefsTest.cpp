/*
 * Feeds small XML files to the animation catalogue and checks the animations, frames and atlas
 * references that come out, for good and bad input alike. The catalogue is a singleton that loads
 * its file on first use, so a test puts the file in place before its first lookup and drops the
 * instance when another file is to be read. Frames are compared with the cells of two test
 * atlases, testanims and testicons, which the fixture sets up beforehand. A counter hooked in as
 * the loading bar's step shows how often loading reports progress.
 */
#include "gui/animation/AnimationTestSupport.h"

#include "animation/Animation.h"
#include "animation/AnimationFrame.h"
#include "animation/AnimationPlayer.h"
#include "atlas/NamedCell.h"
#include "shell/Timer.h"

using namespace animtest;

namespace {

// Global because countStep takes no arguments and so cannot reach a fixture. It outlives a single
// test, which is why SetUp sets it back to zero.
int g_steps = 0;
void countStep() { g_steps++; }

class AnimationDefsTest : public AnimationFixture {
protected:
  void SetUp() override {
    AnimationFixture::SetUp();
    if (HasFatalFailure())
      return;
    useTestAtlases();
    g_steps = 0;
    AnimationDefs::setLoadingBarStep(countStep);
  }

  ImageMap *anims() { return ImageMaps::getImageMap("testanims"); }
  ImageMap *icons() { return ImageMaps::getImageMap("testicons"); }
};

TEST_F(AnimationDefsTest, ReadsTheFixtureFile) {
  copyFixtureAnimationDefs();
  EXPECT_EQ(AnimationDefs::getInstance()->getAnimationCount(), 2);

  Animation *walk = AnimationDefs::getAnimation("testwalk");
  ASSERT_NE(walk, nullptr);
  EXPECT_TRUE(walk->isLooping());
  EXPECT_DOUBLE_EQ(walk->getTotalTime(), 0.8);
  EXPECT_DOUBLE_EQ(walk->getCenterX(), 0.5);
  EXPECT_DOUBLE_EQ(walk->getCenterY(), 0.75);
  EXPECT_EQ(walk->getExtentX1(), -16);
  EXPECT_EQ(walk->getExtentX2(), 16);
  EXPECT_EQ(walk->getExtentY1(), -24);
  EXPECT_EQ(walk->getExtentY2(), 8);
  ASSERT_EQ(walk->getFrameCount(), 4);
  // Looked up on their own and compared by pointer below, so a frame has to refer to the atlas's
  // own named cell and not to an equal copy.
  NamedCell *walk0 = ImageMaps::getInstance()->getNamedCell("testwalk0");
  NamedCell *walk1 = ImageMaps::getInstance()->getNamedCell("testwalk1");
  struct FrameCase {
    NamedCell *named;
    int cell;
    bool flipX, interpolate, smoothIn, smoothOut;
    double offsetY;
  } walkFrames[] = {{walk0, 0, false, true, true, true, 0},
                    {walk1, 1, false, true, false, false, -2},
                    {walk0, 0, true, true, false, true, 0},
                    {walk1, 1, true, false, false, false, -2}};
  for (int i = 0; i < 4; i++) {
    const AnimationFrame *f = walk->getFrame(i);
    const FrameCase &c = walkFrames[i];
    EXPECT_EQ(f->namedCell, c.named) << i;
    EXPECT_EQ(f->imageMap, anims()) << i;
    EXPECT_EQ(f->cell, c.cell) << i;
    EXPECT_EQ(f->flipX, c.flipX) << i;
    EXPECT_EQ(f->interpolate, c.interpolate) << i;
    EXPECT_EQ(f->smoothIn, c.smoothIn) << i;
    EXPECT_EQ(f->smoothOut, c.smoothOut) << i;
    EXPECT_DOUBLE_EQ(f->offsetY, c.offsetY) << i;
    // Four equal frames share the total time: 0.8 / 4 = 0.2.
    EXPECT_DOUBLE_EQ(walk->getFrameDuration(i), 0.2) << i;
  }
  EXPECT_EQ(walk->getMaxWidth(), 20);
  EXPECT_EQ(walk->getMaxHeight(), 18);

  Animation *pop = AnimationDefs::getAnimation("testpop");
  ASSERT_NE(pop, nullptr);
  EXPECT_FALSE(pop->isLooping());
  EXPECT_EQ(pop->getPriority(), 2);
  ASSERT_EQ(pop->getFrameCount(), 3);
  double durations[] = {0.125, 0.25, 0.125};
  for (int i = 0; i < 3; i++)
    EXPECT_DOUBLE_EQ(pop->getFrameDuration(i), durations[i]) << i;
  const AnimationFrame *f0 = pop->getFrame(0);
  // This frame is given by atlas and index, so it has no named cell, yet its atlas and cell number
  // are filled in all the same.
  EXPECT_EQ(f0->namedCell, nullptr);
  EXPECT_EQ(f0->imageMap, anims());
  EXPECT_EQ(f0->cell, 2);
  EXPECT_FLOAT_EQ(f0->scale, 0.5f);
  EXPECT_FLOAT_EQ(f0->opacity, 0.0f);
  EXPECT_EQ(f0->priority, -1);
  EXPECT_FLOAT_EQ(pop->getFrame(1)->angle, 15.0f);
  EXPECT_EQ(pop->getFrame(2)->imageMap, icons());
  EXPECT_EQ(pop->getFrame(2)->priority, 4);
  // Cells 16, 30 and 8 wide; 16, 12 and 8 high.
  EXPECT_EQ(pop->getMaxWidth(), 30);
  EXPECT_EQ(pop->getMaxHeight(), 16);

  EXPECT_EQ(AnimationDefs::getAnimationName(walk), "testwalk");
  EXPECT_EQ(AnimationDefs::getAnimationName(pop), "testpop");
  // The lookup is case sensitive, and an empty name finds nothing.
  EXPECT_EQ(AnimationDefs::getAnimation("TestWalk"), nullptr);
  EXPECT_EQ(AnimationDefs::getAnimation(""), nullptr);
}

TEST_F(AnimationDefsTest, MissingAttributesTakeTheirDefaults) {
  writeAnimationDefs(R"(<a><animationdef name="bare"><frame/><frame cell="1"/></animationdef></a>)");
  Animation *a = AnimationDefs::getAnimation("bare");
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->isLooping());
  EXPECT_EQ(a->getPriority(), 0);
  EXPECT_DOUBLE_EQ(a->getTotalTime(), 1.0);
  EXPECT_DOUBLE_EQ(a->getCenterX(), 0.5);
  EXPECT_DOUBLE_EQ(a->getCenterY(), 0.5);
  // The bitwise or of the four is zero only when each of them is zero.
  EXPECT_EQ(a->getExtentX1() | a->getExtentX2() | a->getExtentY1() | a->getExtentY2(), 0);
  ASSERT_EQ(a->getFrameCount(), 2);
  const AnimationFrame *f = a->getFrame(0);
  // A frame that names neither a cell nor an atlas is kept, with a null atlas, whereas a frame
  // with an unknown cell name is dropped, as the next test shows.
  EXPECT_EQ(f->imageMap, nullptr);
  EXPECT_EQ(f->cell, 0);
  EXPECT_DOUBLE_EQ(f->time, 1.0);
  // A frame's time is a share, not seconds: two frames with the default of 1 each get 1 / (1 + 1)
  // = 0.5 of the total.
  EXPECT_DOUBLE_EQ(f->timeFraction, 0.5);
  EXPECT_FALSE(f->flipX || f->flipY || f->interpolate || f->smoothIn || f->smoothOut);
  EXPECT_EQ(f->offsetX, 0.0);
  EXPECT_EQ(f->offsetY, 0.0);
  EXPECT_EQ(f->angle, 0.0f);
  EXPECT_EQ(f->scale, 1.0f);
  EXPECT_EQ(f->opacity, 1.0f);
  EXPECT_EQ(f->priority, -1);
  EXPECT_EQ(a->getFrame(1)->cell, 1);
}

// An unknown cell name drops the frame, even when it also gives an index. An unknown atlas on a
// frame falls back to the animation's atlas, and if that is unknown too the frame stays with a
// null one. In "unknowncell" only the middle frame survives, with cell 0 of testicons instead of
// the cell 3 of testanims it also asks for.
TEST_F(AnimationDefsTest, FramesAndAtlasesThatCannotBeFound) {
  writeAnimationDefs(R"(<whatever>
    <animationdef name="unknowncell" imagemap="testanims">
      <frame cellname="nosuchcell"/>
      <frame cellname="testicon" imagemap="testanims" cell="3"/>
      <frame cellname="nosuchcell" cell="2"/>
    </animationdef>
    <animationdef name="noatlas"><frame cell="3"/></animationdef>
    <animationdef name="fallback" imagemap="testanims">
      <frame cell="3" imagemap="nosuchmap"/>
      <frame cell="0" imagemap="testicons"/>
    </animationdef>
    <animationdef name="unknowndefault" imagemap="nosuchmap">
      <frame cell="1"/>
      <frame cell="0" imagemap="testicons"/>
    </animationdef>
    <animationdef name="allleftout"><frame cellname="a"/><frame cellname="b"/></animationdef>
  </whatever>)");
  struct Case {
    const char *name;
    std::vector<ImageMap *> maps;
    std::vector<int> cells;
    int maxWidth;
  } cases[] = {
      // A cell name wins over the index and atlas attributes.
      {"unknowncell", {icons()}, {0}, 8},
      {"noatlas", {nullptr}, {3}, 0},
      {"fallback", {anims(), icons()}, {3, 0}, 30},
      {"unknowndefault", {nullptr, icons()}, {1, 0}, 8},
      {"allleftout", {}, {}, 0},
  };
  for (const Case &c : cases) {
    Animation *a = AnimationDefs::getAnimation(c.name);
    ASSERT_NE(a, nullptr) << c.name;
    ASSERT_EQ(a->getFrameCount(), (int)c.maps.size()) << c.name;
    for (size_t i = 0; i < c.maps.size(); i++) {
      EXPECT_EQ(a->getFrame((int)i)->imageMap, c.maps[i]) << c.name << " " << i;
      EXPECT_EQ(a->getFrame((int)i)->cell, c.cells[i]) << c.name << " " << i;
    }
    EXPECT_EQ(a->getMaxWidth(), c.maxWidth) << c.name;
    // A player of it runs without reading past its frames.
    g_stepTime = 0.4;
    AnimationPlayer p(nullptr, a, 1.0);
    for (int i = 0; i < 5; i++)
      p.update();
    // Five steps of 0.4 make 2.0, past the default total time of 1.0. These animations do not
    // loop, so the player has come to rest on the last frame; without frames it reports a null
    // atlas.
    EXPECT_EQ(p.getImageMap(), c.maps.empty() ? nullptr : c.maps.back()) << c.name;
  }
}

// Of the three definitions only one entry remains: the nameless one is skipped and the second
// "twice" replaces the first, with its time and frames. Elements of other kinds are ignored at
// both levels, so the stray child does not count as a third frame.
TEST_F(AnimationDefsTest, NamelessSkippedAndLaterNamesReplaceEarlier) {
  writeAnimationDefs(R"(<defs>
    <animationdef name="twice" time="1"><frame/></animationdef>
    <animationdef time="7"><frame/></animationdef>
    <notadef name="other"/>
    <animationdef name="twice" time="2"><frame/><frame/><other/></animationdef>
  </defs>)");
  AnimationDefs *defs = AnimationDefs::getInstance();
  EXPECT_EQ(defs->getAnimationCount(), 1);
  Animation *twice = AnimationDefs::getAnimation("twice");
  ASSERT_NE(twice, nullptr);
  EXPECT_DOUBLE_EQ(twice->getTotalTime(), 2.0);
  EXPECT_EQ(twice->getFrameCount(), 2);
  EXPECT_EQ(AnimationDefs::getAnimation("other"), nullptr);
}

// Whatever is wrong with the file, the catalogue comes out empty and the log mentions the file.
// The row that is cut short does contain the name "a", so the lookup also shows that nothing read
// before the break is kept.
TEST_F(AnimationDefsTest, UnreadableFilesGiveAnEmptyCatalogue) {
  struct Case {
    const char *name;
    bool write;
    std::string text;
  } cases[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"not XML", true, "\x01\x02 garbage <<<"},
      {"cut short", true, "<defs><animationdef name=\"a\"><frame cell=\"1\""},
  };
  for (const Case &c : cases) {
    // Without this the catalogue of the row before would answer. The file is removed as well,
    // because the "missing" row writes none.
    AnimationDefs::deleteInstance();
    std::remove((editable + "animationdefs.xml").c_str());
    if (c.write)
      writeAnimationDefs(c.text);
    // Opened before the first lookup, since that is when the file is read and the message logged.
    LogCapture log;
    EXPECT_EQ(AnimationDefs::getAnimation("a"), nullptr) << c.name;
    EXPECT_EQ(AnimationDefs::getInstance()->getAnimationCount(), 0) << c.name;
    EXPECT_TRUE(log.has("animationdefs.xml")) << c.name;
  }
}

TEST_F(AnimationDefsTest, LoadingBarStepsEvery200Definitions) {
  // The steps are the definitions divided by 200, rounded down: 450 gives 2.
  struct Case {
    int definitions;
    int steps;
  } cases[] = {{0, 0}, {199, 0}, {200, 1}, {450, 2}, {600, 3}};
  for (const Case &c : cases) {
    std::string text = "<defs>";
    // Every third one has no name: it still counts.
    for (int i = 0; i < c.definitions; i++)
      text += i % 3 ? "<animationdef name=\"a" + std::to_string(i) + "\"/>" : "<animationdef/>";
    // The stray frame at the end must not count as a definition. In the row of 199 it would be the
    // 200th element and cause a step.
    text += "<frame/></defs>";
    writeAnimationDefs(text);
    AnimationDefs::deleteInstance();
    // Cleared just before getInstance loads the file, so the count covers this load alone.
    g_steps = 0;
    AnimationDefs::getInstance();
    EXPECT_EQ(g_steps, c.steps) << c.definitions;
    // Indices divisible by 3 have no name and are not stored. Of 200 definitions 67 are nameless,
    // which leaves 133, the same as 200 * 2 / 3 in whole numbers.
    EXPECT_EQ(AnimationDefs::getInstance()->getAnimationCount(), c.definitions * 2 / 3)
        << c.definitions;
  }
}

TEST_F(AnimationDefsTest, MarksEveryFrameAtlasNeeded) {
  copyFixtureAnimationDefs();
  Animation *walk = AnimationDefs::getAnimation("testwalk");
  Animation *pop = AnimationDefs::getAnimation("testpop");
  ASSERT_TRUE(walk && pop);
  // Clears the flag on the atlases first, so that a flag found set below comes from markNeeded.
  // The walk uses testanims alone; the pop's last frame is what brings in testicons.
  ImageMaps::getInstance()->setAllNeeded(false);
  walk->markNeeded();
  EXPECT_TRUE(anims()->isNeeded());
  EXPECT_FALSE(icons()->isNeeded());
  pop->markNeeded();
  EXPECT_TRUE(icons()->isNeeded());
}

TEST_F(AnimationDefsTest, NamesOnlyForEntriesOfTheCatalogue) {
  // Never part of a catalogue. Its name is asked for before this test puts a file in place and
  // again once the catalogue is filled, and it is empty both times.
  Animation loose;
  EXPECT_EQ(AnimationDefs::getAnimationName(&loose), "");
  EXPECT_EQ(AnimationDefs::getAnimationName(nullptr), "");
  copyFixtureAnimationDefs();
  AnimationDefs::getInstance();
  EXPECT_EQ(AnimationDefs::getAnimationName(&loose), "");
}

TEST_F(AnimationDefsTest, DeletedCatalogueIsReadAgainOnNextUse) {
  copyFixtureAnimationDefs();
  ASSERT_NE(AnimationDefs::getAnimation("testwalk"), nullptr);
  AnimationDefs::deleteInstance();
  writeAnimationDefs("<defs><animationdef name=\"fresh\"/></defs>");
  // The old entry is gone, so the new file replaces the catalogue instead of adding to it. The new
  // definition has no frames and is still listed.
  EXPECT_EQ(AnimationDefs::getAnimation("testwalk"), nullptr);
  EXPECT_NE(AnimationDefs::getAnimation("fresh"), nullptr);
}

} // namespace
