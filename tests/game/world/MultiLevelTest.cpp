/*
 * Checks how a MultiLevel builds its nested sub-levels from an XML file and converts positions,
 * lengths and shapes between them. Most tests write a file through the fixture, load it and
 * compare the result with values worked out by hand. Every conversion rests on the scale and
 * position of the sub-levels, with each one placed in the coordinates of the next; those to or
 * from the "previous" sub-level depend also on the current index, which startNextLevel moves on.
 * The rest covers the transition clock, lookups, damaged files and starting over.
 */
#include "world/MultiLevel.h"

#include "LevelTestSupport.h"
#include "world/SpecialZoom.h"
#include "shell/Timer.h"
#include "world/ElementDefinedArea.h"
#include "world/ElementEngine.h"
#include "world/Level.h"
#include "world/shapes/ShapeDefCircle.h"
#include "world/shapes/ShapeDefConPoly.h"

#include <climits>
#include <cmath>

namespace {

// Holds at most one multi-level at a time, reached through multi, which is null until a test calls
// loadWith.
class MultiLevelFile : public LevelFolderTest {
protected:
  void TearDown() override {
    // The multi-level has to go before the base TearDown, which deletes the singletons and the
    // folder.
    delete multi;
    LevelFolderTest::TearDown();
  }
  // Writes "multilevels/test_multi.xml" with the root attributes and the
  // "level" elements given, and loads it.
  void loadWith(const std::string &rootAttributes, const std::vector<std::string> &levels) {
    // The strings go into the XML unescaped, so they must already be valid attribute text.
    std::string text = "<multilevel " + rootAttributes + ">";
    for (const std::string &level : levels)
      text += "<level " + level + "/>";
    text += "</multilevel>";
    writeLevelFile("multilevels/test_multi.xml", text);
    // Each call replaces the former object, which leaves pointers to its sub-levels dangling. Case
    // loops must therefore fetch them again after each load.
    delete multi;
    multi = new MultiLevel(nullptr);
    multi->load("test_multi");
  }
  // Three nested sub-levels: 0 at scale 1 lies at (10, 20) in 1, 1 at scale
  // 4 lies at (-5, 7) in 2, 2 at scale 2.
  void loadThree() {
    // The scales are 1, 4 and 0.2 x 10 = 2. They do not simply grow outwards, so a conversion that
    // multiplies where it should divide gives a visibly different result.
    loadWith("", {"name=\"inner\" posx=\"10\" posy=\"20\"",
                  "name=\"middle\" mantissa=\"4\" posx=\"-5\" posy=\"7\"",
                  "name=\"outer\" mantissa=\"0.2\" exponent=\"1\""});
    ASSERT_EQ(multi->getNumLevels(), 3);
  }

  MultiLevel *multi = nullptr;
};

// Compares with a small tolerance because the coordinates come from several multiplications and
// divisions, which may round.
void expectPoint(const Point2D &got, double x, double y, const std::string &what) {
  EXPECT_NEAR(got.x, x, 1e-9) << what;
  EXPECT_NEAR(got.y, y, 1e-9) << what;
}

// An absent mantissa counts as 1 and an absent exponent as 0, so exponent="-18" alone gives 1e-18.
// The product is what meets the limit: 0.5 with exponent -19 makes 5e-20, which is refused
// although neither part is zero.
TEST_F(MultiLevelFile, ScaleIsTheMantissaTimesTenToTheExponent) {
  struct Case {
    const char *attributes;
    double scale;
  } cases[] = {
      {"", 1.0},
      {"mantissa=\"2.5\" exponent=\"-3\"", 0.0025},
      {"mantissa=\"2.5\" exponent=\"0\"", 2.5},
      {"mantissa=\"3\" exponent=\"2\"", 300.0},
      {"exponent=\"-18\"", 1e-18},
      // Scales at or below 1e-19 are ignored, and the level keeps 1.
      {"mantissa=\"0\" exponent=\"4\"", 1.0},
      {"mantissa=\"-2\"", 1.0},
      {"mantissa=\"0.5\" exponent=\"-19\"", 1.0},
  };
  for (const Case &c : cases) {
    loadWith("", {std::string("name=\"a\" ") + c.attributes});
    ASSERT_EQ(multi->getNumLevels(), 1) << c.attributes;
    EXPECT_DOUBLE_EQ(multi->getLevel(0)->getScale(), c.scale) << c.attributes;
  }
}

// The exponent is held between -300 and 300 before the mantissa is applied, so 1.5 with exponent
// 301 gives 1.5e300 instead of overflowing. At the low end scale and fudge differ: 1e-300 is below
// the limit for scales, which leaves 1, while the fudge factor takes it as it is.
TEST_F(MultiLevelFile, AHugeExponentStopsAtTenToThe300) {
  struct Case {
    const char *attributes;
    double scale, fudge;
  } cases[] = {
      {"exponent=\"400\" fudge_exponent=\"-400\"", 1e300, 1e-300},
      {"exponent=\"2147483647\" fudge_exponent=\"2147483647\"", 1e300, 1e300},
      {"exponent=\"-2147483648\" fudge_exponent=\"-2147483648\"", 1.0, 1e-300},
      {"mantissa=\"1.5\" exponent=\"301\" fudge_mantissa=\"3\" fudge_exponent=\"300\"", 1.5e300,
       3e300},
  };
  for (const Case &c : cases) {
    loadWith("", {std::string("name=\"a\" ") + c.attributes});
    ASSERT_EQ(multi->getNumLevels(), 1) << c.attributes;
    const Level *level = multi->getLevel(0);
    // An infinite scale would turn the ratios between sub-levels into zero, infinity or NaN.
    EXPECT_TRUE(std::isfinite(level->getScale())) << c.attributes;
    // Dividing by the expected value makes the tolerance relative; an absolute one would mean
    // nothing for values near 1e300 or 1e-300.
    EXPECT_NEAR(level->getScale() / c.scale, 1.0, 1e-12) << c.attributes;
    EXPECT_NEAR(level->getFudge() / c.fudge, 1.0, 1e-12) << c.attributes;
  }
}

// The first sub-level gives only a name and so shows the defaults, while the second sets each
// attribute to something else. Its fudge factor is built like the scale: 2 x 10^-1 = 0.2.
TEST_F(MultiLevelFile, LevelAttributesAndTheirDefaults) {
  loadWith("", {"name=\"first\"",
                "name=\"second\" transfilter=\"balloon1_1\" fudge_mantissa=\"2\" "
                "fudge_exponent=\"-1\" posx=\"1.5\" posy=\"-2.5\" triggerarea=\"5000\" "
                "triggerspecial=\"3\" gootostart=\"true\" gootostartresume=\"true\""});
  ASSERT_EQ(multi->getNumLevels(), 2);
  const Level *first = multi->getLevel(0);
  EXPECT_EQ(first->getName(), "first");
  EXPECT_EQ(first->getIndex(), 0);
  // An absent trigger area is 0, not the level's own default.
  EXPECT_DOUBLE_EQ(first->getTriggerArea(), 0.0);
  EXPECT_EQ(first->getTriggerSpecial(), -1);
  EXPECT_EQ(first->getTransitionFilterType(), 0);
  EXPECT_DOUBLE_EQ(first->getFudge(), 1.0);
  expectPoint(first->getPosition(), 0, 0, "first");
  EXPECT_FALSE(first->getGooToStart());
  EXPECT_FALSE(first->getGooToStartResume());

  const Level *second = multi->getLevel(1);
  EXPECT_EQ(second->getName(), "second");
  EXPECT_EQ(second->getIndex(), 1);
  EXPECT_DOUBLE_EQ(second->getTriggerArea(), 5000.0);
  EXPECT_EQ(second->getTriggerSpecial(), 3);
  EXPECT_EQ(second->getTransitionFilterType(), 5);
  EXPECT_DOUBLE_EQ(second->getFudge(), 0.2);
  expectPoint(second->getPosition(), 1.5, -2.5, "second");
  EXPECT_TRUE(second->getGooToStart());
  EXPECT_TRUE(second->getGooToStartResume());
  // load gives each sub-level an engine of its own that points back to it.
  EXPECT_EQ(second->getElementEngine()->getLevel(), second);
}

// Unknown names give 0, the same as "none". The numbers do not follow the digits in the names:
// "mars1_5" is 4, and "mars1_4" is not a known name at all.
TEST_F(MultiLevelFile, TransitionFilterNamesCompareExactly) {
  struct Case {
    const char *name;
    int type;
  } cases[] = {{"none", 0},        {"mars1_1", 1},    {"mars1_2", 2},         {"mars1_3", 3},
               {"mars1_5", 4},     {"balloon1_1", 5}, {"penguin1_4", 6},      {"biplaneshoot1_1", 7},
               {"Mars1_1", 0},     {"mars1_4", 0},    {"", 0}};
  for (const Case &c : cases) {
    loadWith("", {std::string("name=\"a\" transfilter=\"") + c.name + "\""});
    ASSERT_EQ(multi->getNumLevels(), 1) << c.name;
    EXPECT_EQ(multi->getLevel(0)->getTransitionFilterType(), c.type) << c.name;
  }
}

// The first load leaves out all root attributes and shows the initial values; the second sets them
// and has no sub-levels, which is allowed and leaves the current index at -1.
TEST_F(MultiLevelFile, RootAttributesAndTheirInitialValues) {
  loadWith("", {"name=\"a\""});
  EXPECT_EQ(multi->getName(), "test_multi");
  EXPECT_EQ(multi->getVictoryType(), 0);
  EXPECT_EQ(multi->getNumSpecialEntities(), 1);
  EXPECT_EQ(multi->getLevelMusicScript(), "levelmusic_default");
  EXPECT_EQ(multi->getSmallFailString(), "");

  loadWith("victorytype=\"1\" numspecialentities=\"4\" smallfailstring=\"fail_key\" "
           "tipscriptfunction=\"tips\" comicstartfunction=\"comic_in\" "
           "comicendfunction=\"comic_out\" levelmusicscript=\"music_x\" "
           "allownegeatenpoints=\"true\" levelversion=\"7\"",
           {});
  EXPECT_EQ(multi->getVictoryType(), 1);
  EXPECT_EQ(multi->getNumSpecialEntities(), 4);
  EXPECT_EQ(multi->getSmallFailString(), "fail_key");
  EXPECT_EQ(multi->getTipScriptFunction(), "tips");
  EXPECT_EQ(multi->getComicStartFunction(), "comic_in");
  EXPECT_EQ(multi->getComicEndFunction(), "comic_out");
  EXPECT_EQ(multi->getLevelMusicScript(), "music_x");
  EXPECT_TRUE(multi->getAllowNegEatenPoints());
  EXPECT_EQ(multi->getLevelVersion(), 7);
  EXPECT_EQ(multi->getNumLevels(), 0);
  EXPECT_EQ(multi->getCurrentLevelIndex(), -1);
}

// The file counts as a whole: in the "cut short" case the first sub-level is complete, but it is
// not kept because the second breaks off. All lookups must then give null or -1 without failing.
TEST_F(MultiLevelFile, MissingOrDamagedFileGivesNoSubLevelsWithALogLine) {
  struct Case {
    const char *what;
    const char *text; // null: no file
  } cases[] = {{"missing", nullptr},
               {"cut short", "<multilevel><level name=\"a\"/><level name=\"b"},
               {"empty", ""}};
  for (const Case &c : cases) {
    const std::string path = m_levels + "multilevels/broken.xml";
    std::remove(path.c_str());
    if (c.text)
      writeLevelFile("multilevels/broken.xml", c.text);
    DebugLog::deleteInstance();
    // Made on the stack, as this test needs neither the fixture's object nor its file name.
    MultiLevel broken(nullptr);
    broken.load("broken");
    EXPECT_EQ(broken.getName(), "broken") << c.what;
    EXPECT_EQ(broken.getNumLevels(), 0) << c.what;
    EXPECT_EQ(broken.getCurrentLevelIndex(), -1) << c.what;
    EXPECT_EQ(broken.getCurrentLevel(), nullptr) << c.what;
    EXPECT_EQ(broken.getSpecialZoom(0), nullptr) << c.what;
    EXPECT_NE(debugLog().find("Multi-level not read, no sub-levels: " + path), std::string::npos)
        << c.what << "\n"
        << debugLog();
    // With no sub-levels to step through, conversions hand back their input and the ratio is 1.
    expectPoint(broken.convertPointBetweenLevels(Point2D(3, 4), 0, 2), 3, 4, c.what);
    EXPECT_DOUBLE_EQ(broken.getScaleRatio(0, 1), 1.0) << c.what;
  }
}

// A step outwards multiplies by the scale ratio and then adds the position; a step inwards
// subtracts the position first and then divides. From 0 to 2, (8, -4) becomes (8/4 + 10, -4/4 +
// 20) = (12, 19) in 1, and then (12 x 2 - 5, 19 x 2 + 7) = (19, 45).
TEST_F(MultiLevelFile, PointsConvertAcrossSubLevelsAndBack) {
  loadThree();
  // The ratio is the scale of "from" over the scale of "to", here 1 / 2. An index that does not
  // exist gives 1, so lengths then stay unchanged.
  EXPECT_DOUBLE_EQ(multi->getScaleRatio(0, 2), 0.5);
  EXPECT_DOUBLE_EQ(multi->getScaleRatio(2, 0), 2.0);
  EXPECT_DOUBLE_EQ(multi->getScaleRatio(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(multi->getScaleRatio(0, 3), 1.0);
  EXPECT_DOUBLE_EQ(multi->convertLengthBetweenLevels(3, 0, 2), 1.5);
  // Areas take the ratio squared: 3 x 0.5 x 0.5 = 0.75.
  EXPECT_DOUBLE_EQ(multi->convertAreaBetweenLevels(3, 0, 2), 0.75);

  struct Case {
    int from, to;
    double x, y; // where (8, -4) of sub-level from lies in sub-level to
  } cases[] = {
      {0, 0, 8, -4},    {0, 1, 12, 19},  {1, 2, 11, -1},
      {0, 2, 19, 45},   {2, 1, 6.5, -5.5}, {2, 0, -14, -102},
      // Steps to or from sub-levels that do not exist are skipped.
      {0, 5, 19, 45},   {-2, 1, 12, 19}, {4, 1, 6.5, -5.5},
  };
  for (const Case &c : cases)
    expectPoint(multi->convertPointBetweenLevels(Point2D(8, -4), c.from, c.to), c.x, c.y,
                std::to_string(c.from) + " to " + std::to_string(c.to));

  const Point2D start(8, -4);
  // The way back has to undo the steps in reverse order; a wrong order of shift and scaling would
  // not return to the start.
  expectPoint(multi->convertPointBetweenLevels(multi->convertPointBetweenLevels(start, 0, 2), 2, 0),
              8, -4, "there and back");
}

// Previous means the sub-level one index below the current one. At index 0 there is none, and each
// conversion must return its input.
TEST_F(MultiLevelFile, ConversionsWithThePreviousSubLevel) {
  loadThree();
  // While the first is current there is no previous one.
  expectPoint(multi->convertPointFromPreviousLevel(Point2D(8, -4)), 8, -4, "first");
  expectPoint(multi->convertPointToPreviousLevel(Point2D(8, -4)), 8, -4, "first");
  EXPECT_DOUBLE_EQ(multi->convertLengthFromPreviousLevel(8), 8);
  EXPECT_DOUBLE_EQ(multi->convertLengthToPreviousLevel(8), 8);
  expectPoint(multi->scaleVectorFromPreviousLevel(Point2D(8, -4)), 8, -4, "first");

  multi->startNextLevel();
  ASSERT_EQ(multi->getCurrentLevelIndex(), 1);
  EXPECT_EQ(multi->getPreviousLevel(), multi->getLevel(0));
  // The ratio from sub-level 0 to 1 is 1 / 4, so a length of 8 becomes 2.
  expectPoint(multi->convertPointFromPreviousLevel(Point2D(8, -4)), 12, 19, "from");
  expectPoint(multi->convertPointToPreviousLevel(Point2D(12, 19)), 8, -4, "to");
  EXPECT_DOUBLE_EQ(multi->convertLengthFromPreviousLevel(8), 2);
  EXPECT_DOUBLE_EQ(multi->convertLengthToPreviousLevel(2), 8);
  // A vector is only scaled and not shifted by the position of the sub-level: (8, -4) becomes (2,
  // -1), while the same numbers taken as a point become (12, 19).
  expectPoint(multi->scaleVectorFromPreviousLevel(Point2D(8, -4)), 2, -1, "vector");
}

// The shapes are changed in place, so a second call would convert them again.
TEST_F(MultiLevelFile, ShapesMoveIntoThePreviousSubLevel) {
  loadThree();
  ShapeDefCircle circle;
  circle.setCentre(Point2D(12, 19));
  circle.setRadius(2);
  ShapeDefConPoly square;
  for (const Point2D &p : {Point2D(10, 20), Point2D(12, 20), Point2D(12, 22), Point2D(10, 22)})
    ASSERT_TRUE(square.addPoint(p, true));

  // Without a previous sub-level nothing moves.
  circle.convertToPreviousLevel(*multi);
  expectPoint(circle.getCentre(), 12, 19, "first centre");
  EXPECT_DOUBLE_EQ(circle.getRadius(), 2);

  // Sub-level 0 lies at (10, 20) in 1 at a quarter of its size.
  multi->startNextLevel();
  ASSERT_EQ(multi->getCurrentLevelIndex(), 1);
  circle.convertToPreviousLevel(*multi);
  // Shift first, then scale by 4: (12 - 10, 19 - 20) x 4 = (8, -4), and the radius grows from 2 to
  // 8.
  expectPoint(circle.getCentre(), 8, -4, "centre");
  EXPECT_DOUBLE_EQ(circle.getRadius(), 8);

  square.convertToPreviousLevel(*multi);
  const Point2D expected[] = {Point2D(0, 0), Point2D(8, 0), Point2D(8, 8), Point2D(0, 8)};
  ASSERT_EQ(square.getPointCount(), 4);
  for (int i = 0; i < 4; ++i)
    expectPoint(square.getPoint(i), expected[i].x, expected[i].y, "corner " + std::to_string(i));
  // The area has to follow the moved corners: 4 x 16 = 64. A value kept from before the conversion
  // would still be 4.
  EXPECT_DOUBLE_EQ(square.getArea(), 64);
}

TEST_F(MultiLevelFile, AreasOfTheLevelJustLeftMoveIntoTheNextOnesCoordinates) {
  // Sub-level 1 at scale 0.2 x 10 = 2 around sub-level 2 at scale 4: lengths
  // of 1 double in 2, and 2 lies at (0, 0) in itself.
  loadWith("", {"name=\"inner\" posx=\"10\" posy=\"20\"", "name=\"outer\" mantissa=\"0.5\""});
  ASSERT_EQ(multi->getNumLevels(), 2);
  multi->startNextLevel();
  ElementDefinedArea area;
  area.setPosition(Point2D(8, -4));
  area.setWidth(6);
  area.setHeight(5);
  area.convertFromPreviousLevel(*multi);
  // The expected point is taken from the multi-level itself, so the area must agree with its
  // conversion: (8 x 2 + 10, -4 x 2 + 20) = (26, 12).
  const Point2D expected = multi->convertPointFromPreviousLevel(Point2D(8, -4));
  expectPoint(area.getPosition(), expected.x, expected.y, "position");
  EXPECT_DOUBLE_EQ(area.getWidth(), 12);
  EXPECT_DOUBLE_EQ(area.getHeight(), 5);
}

TEST_F(MultiLevelFile, StartNextLevelMovesOnUntilTheLast) {
  // The step time is a global shared with other tests, so it is put back at the end.
  double savedStep = g_stepTime;
  // Two updates of 0.2 bring the progress to 0.8, so a transition lasts 0.5. Three updates make
  // 0.6 and pass the end, where the progress is held at 1.
  g_stepTime = 0.2;
  loadWith("", {"name=\"a\"", "name=\"b\""});
  ASSERT_EQ(multi->getCurrentLevelIndex(), 0);
  // A freshly loaded multi-level is not in a transition although its progress is 0, so the
  // progress alone cannot tell the two apart.
  EXPECT_FALSE(multi->isInTransition());
  EXPECT_DOUBLE_EQ(multi->getTransitionProgress(), 0.0);
  for (int i = 0; i < 3; ++i)
    multi->update();
  EXPECT_DOUBLE_EQ(multi->getTransitionProgress(), 1.0);

  ASSERT_TRUE(multi->hasNextLevel());
  multi->startNextLevel();
  EXPECT_EQ(multi->getCurrentLevelIndex(), 1);
  EXPECT_EQ(multi->getCurrentLevel()->getName(), "b");
  EXPECT_TRUE(multi->isInTransition());
  // The clock had run to its end in the first sub-level, so startNextLevel must set it back to
  // zero.
  EXPECT_DOUBLE_EQ(multi->getTransitionProgress(), 0.0);
  multi->update();
  multi->update();
  EXPECT_TRUE(multi->isInTransition());
  EXPECT_NEAR(multi->getTransitionProgress(), 0.8, 1e-12);
  multi->update();
  EXPECT_FALSE(multi->isInTransition());

  // On the last sub-level nothing happens: no transition, no reset.
  EXPECT_FALSE(multi->hasNextLevel());
  // Remembered before the call to show that the clock is not set back when there is no next
  // sub-level.
  const double time = multi->getTransitionTime();
  multi->startNextLevel();
  EXPECT_EQ(multi->getCurrentLevelIndex(), 1);
  EXPECT_FALSE(multi->isInTransition());
  EXPECT_DOUBLE_EQ(multi->getTransitionTime(), time);
  g_stepTime = savedStep;
}

// Names need not be unique: the first match wins, so "twin" finds index 0 and never index 2.
// Letter case counts.
TEST_F(MultiLevelFile, LookupsByNameAndIndex) {
  loadWith("", {"name=\"twin\" mantissa=\"2\"", "name=\"Twin\"", "name=\"twin\" mantissa=\"3\""});
  ASSERT_EQ(multi->getNumLevels(), 3);
  EXPECT_EQ(multi->findLevelIndex("twin"), 0);
  EXPECT_EQ(multi->findLevel("twin"), multi->getLevel(0));
  EXPECT_EQ(multi->findLevelIndex("Twin"), 1);
  EXPECT_EQ(multi->findLevelIndex("TWIN"), -1);
  EXPECT_EQ(multi->findLevel("TWIN"), nullptr);
  EXPECT_EQ(multi->getLevel(-1), nullptr);
  EXPECT_EQ(multi->getLevel(3), nullptr);
  EXPECT_EQ(multi->getPreviousLevel(), nullptr);
  // Each sub-level has its own zoom entry from the start, with both of its lists empty; only an
  // index out of range gives null.
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(multi->getSpecialZoom(i), nullptr) << i;
    EXPECT_TRUE(multi->getSpecialZoom(i)->first.empty()) << i;
    EXPECT_TRUE(multi->getSpecialZoom(i)->second.empty()) << i;
  }
  EXPECT_EQ(multi->getSpecialZoom(3), nullptr);
  EXPECT_EQ(multi->getSpecialZoom(-1), nullptr);
}

// clear removes the sub-levels but keeps the remembered index, so that it can still be read after
// the multi-level is emptied. It is 1 because startNextLevel ran before it was remembered.
TEST_F(MultiLevelFile, ClearAndReloadStartOver) {
  loadWith("", {"name=\"a\"", "name=\"b\""});
  multi->startNextLevel();
  multi->rememberCurrentLevelIndex();
  multi->addAllowedSong(3);
  multi->clear();
  EXPECT_EQ(multi->getNumLevels(), 0);
  EXPECT_EQ(multi->getCurrentLevelIndex(), -1);
  EXPECT_EQ(multi->getCurrentLevel(), nullptr);
  EXPECT_EQ(multi->getSpecialZoom(0), nullptr);
  EXPECT_EQ(multi->getRememberedLevelIndex(), 1);

  multi->load("test_multi");
  // The second load in a row shows that load replaces the sub-levels and does not append: two
  // remain, not four.
  multi->load("test_multi");
  EXPECT_EQ(multi->getNumLevels(), 2);
  EXPECT_EQ(multi->getCurrentLevelIndex(), 0);
  EXPECT_TRUE(multi->getAllowedSongs().empty());
}

} // namespace
