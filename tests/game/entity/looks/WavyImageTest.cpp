#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "KVertexListSDL.h"
#include "atlas/MipSet.h"
#include "atlas/NamedCell.h"
#include "entity/looks/WavyImage.h"
#include "entity/looks/ExtentCanvas.h"
#include "game/entity/looks/SquareMeasureSupport.h"
#include "gui/atlas/AtlasTestFixture.h"
#include "maths/Matrix.h"
#include "pictures/GridMesh.h"

using namespace atlastest;

namespace {

const double kPi = 3.14159265358979323846;

// Reaches the wave time, and measures the way one large square picture per
// phase would, as the reference the measurement must agree with.
class TestWavy : public WavyImage {
public:
  TestWavy() = default;
  TestWavy(const TestWavy &other) : WavyImage(other) {}
  void setTime(double time) { m_time = time; }

  // 20 phases, each drawn alone centred in a side x side picture and read
  // back; the covered box about the centre, false when nothing shows.
  bool measureInSquare(int side, int box[4]) {
    const double saved = m_time;
    int b[4] = {side, side, -1, -1};
    for (int phase = 0; phase < 20; phase++) {
      m_time = phase * 0.05;
      update(0.01);
      widenBySquareSample(side, b, [&](const Matrix &m) { draw(m, 1.0f); });
    }
    m_time = saved;
    for (int k = 0; k < 4; k++)
      box[k] = b[k] - side / 2;
    return b[2] >= 0;
  }
};

// Where the mesh's vertex list holds grid point (column, row).
Point2D gridPoint(const WavyImage &wavy, int column, int row) {
  const GridMesh *mesh = wavy.getMesh();
  const float *p = static_cast<KVertexListSDL *>(mesh->getVertexList())->getPositions();
  for (int i = 0; i < mesh->getVertexCount(); i++) {
    int c, r;
    mesh->vertexGridPosition(i, c, r);
    if (c == column && r == row)
      return Point2D(p[2 * i], p[2 * i + 1]);
  }
  ADD_FAILURE() << "no vertex at " << column << ", " << row;
  return Point2D();
}

// jelly.png: level 0 is a 48 x 40 cell, red inside a 4-pixel clear margin;
// level 1 the same picture at half size in blue; cell 2 a 48 x 4 strip of
// solid green. Right of them a 32 x 48 cell of wide clear margins round a
// 5 x 5 red blob off its middle, and a cell that is clear throughout.
uint32_t jelly(int x, int y) {
  if (x < 48 && y < 40)
    return x >= 4 && x < 44 && y >= 4 && y < 36 ? RED : CLEAR;
  if (x >= 64 && x < 88 && y < 20)
    return x >= 66 && x < 86 && y >= 2 && y < 18 ? BLUE : CLEAR;
  if (x < 48 && y >= 48 && y < 52)
    return GREEN;
  if (x >= 109 && x < 114 && y >= 39 && y < 44)
    return RED;
  return CLEAR;
}

class WavyImageTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    if (HasFatalFailure())
      return;
    writeAtlas("jelly.png", 128, 64, jelly);
    atlas = map("jelly");
    atlas->addCell(0, 0, 48, 40, 0, 0, 0, 0, 1.0);
    atlas->addCell(64, 0, 88, 20, 0, 0, 0, 0, 0.5);
    atlas->addCell(0, 48, 48, 52, 0, 0, 0, 0, 1.0);
    atlas->addCell(96, 16, 128, 64, 0, 0, 0, 0, 1.0);       // 3: wide margins
    atlas->addCell(96, 16, 128, 64, 0, 0, 0, 0, 3.0);       // 4: the same a third the size
    atlas->addCell(64, 24, 96, 44, 0, 0, 0, 0, 1.0);        // 5: clear
    atlas->addCell(64, 0, 88, 20, 0, 0, 0, 0, 0.25);        // 6: level 1 at four times the size
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    level0.map = atlas;
    level1.map = atlas;
    for (NamedCell &cell : cells)
      cell.map = atlas;
    levels.setLevel(0, &level0);
    levels.setLevel(1, &level1);
    levels.finish();
    for (int i = 0; i < 4; i++) {
      singles[i].setLevel(0, &cells[i]);
      singles[i].finish();
    }
  }

  // Pictures of one level: 0 the levels above, then cells 3 to 6.
  MipSet *pictureSet(int which) { return which == 0 ? &levels : &singles[which - 1]; }

  // A 3 x 3 point sheet of the picture with the waves given.
  std::unique_ptr<TestWavy> sheet(double rowAmplitude, double columnAmplitude) {
    std::unique_ptr<TestWavy> wavy(new TestWavy());
    wavy->setMipSet(&levels);
    wavy->setGridSize(2, 2);
    wavy->setWave(14, rowAmplitude, 3, 16.6, columnAmplitude, 3, false);
    wavy->ensureMesh();
    return wavy;
  }

  ImageMap *atlas = nullptr;
  NamedCell level0{nullptr, 0}, level1{nullptr, 1};
  MipSet levels;
  NamedCell cells[4] = {{nullptr, 3}, {nullptr, 4}, {nullptr, 5}, {nullptr, 6}};
  MipSet singles[4];
};

TEST(WavyImageQuantiseTest, StepsCutTheTimeTowardsZero) {
  struct Case {
    int steps;
    double x, expected;
  } cases[] = {
      {0, 0.2345, 0.2345},      // smooth
      {2, 0.2, 1.0 / 6.0},      // steps of 1/6
      {2, 0.34, 2.0 / 6.0},     //
      {2, -0.2, -1.0 / 6.0},    // towards zero, not down
      {1, 0.999, 2.0 / 3.0},    // three steps per unit
      {2, 1.0 / 6.0, 1.0 / 6.0} // a whole step stays
  };
  for (const Case &c : cases) {
    WavyImage wavy;
    wavy.setQuantSteps(c.steps);
    EXPECT_NEAR(wavy.quantise(c.x), c.expected, 1e-12) << c.steps << " " << c.x;
  }
}

TEST_F(WavyImageTest, TaperDampsTheSwayRowByRow) {
  struct Case {
    const char *name;
    bool taper;
    double offset;
    int rows;
    std::vector<double> damping;
  } cases[] = {
      {"offset alone takes off per row", false, 0.25, 5, {0.75, 0.5, 0.25, 0, 0, 0}},
      {"taper runs from top to bottom", true, 0.0, 2, {1, 0.5, 0}},
      {"taper with an offset", true, 0.25, 2, {0.75, 0.25, 0}},
      {"neither damps nothing", false, 0.0, 3, {1, 1, 1, 1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestWavy wavy;
    wavy.setMipSet(&levels);
    wavy.setGridSize(2, c.rows);
    // Every row at the top of its sideways swing (phase pi / 2), no bobbing.
    wavy.setWave(1.0, 0.5, 0.0, 1.0, 0.0, 0.0, c.taper);
    wavy.setTaperOffset(c.offset);
    wavy.ensureMesh();
    wavy.setTime(kPi / 2);
    wavy.update(0.0);
    // The picture is 48 x 40 about its centre; a full swing is 0.5 x 48.
    for (int row = 0; row <= c.rows; row++) {
      Point2D p = gridPoint(wavy, 0, row);
      EXPECT_NEAR((p.x + 24.0) / 24.0, c.damping[row], 1e-5) << "row " << row;
      EXPECT_NEAR(p.y, -20.0 + 40.0 * row / c.rows, 1e-4) << "row " << row;
    }
  }
}

TEST_F(WavyImageTest, ColumnsBobAndRowsSlideAsWholes) {
  std::unique_ptr<TestWavy> wavy = sheet(0.1, 0.05);
  wavy->setTime(0.4);
  wavy->update(0.0);
  for (int row = 0; row < 3; row++)
    for (int column = 0; column < 3; column++) {
      Point2D p = gridPoint(*wavy, column, row);
      Point2D left = gridPoint(*wavy, 0, row), top = gridPoint(*wavy, column, 0);
      const double sway = std::sin(row / 2.0 * 3 + 0.4 * 14) * 48 * 0.1;
      const double bob = std::sin(column / 2.0 * 3 + 0.4 * 16.6) * 40 * 0.05;
      EXPECT_NEAR(p.x, -24 + 24.0 * column + sway, 1e-4) << column << "," << row;
      EXPECT_NEAR(p.y, -20 + 20.0 * row + bob, 1e-4) << column << "," << row;
      EXPECT_NEAR(p.x - left.x, 24.0 * column, 1e-4);
      EXPECT_NEAR(p.y - top.y, 20.0 * row, 1e-4);
    }
}

TEST_F(WavyImageTest, TimeAdvancesByAJitteredFractionOfTheStep) {
  std::unique_ptr<TestWavy> wavy = sheet(0.032, 0.03);
  for (double dt : {0.016, 0.5}) {
    const double before = wavy->getTime();
    wavy->tick(dt);
    EXPECT_GE(wavy->getTime() - before, 0.9 * 0.3 * dt - 1e-12) << dt;
    EXPECT_LE(wavy->getTime() - before, 1.1 * 0.3 * dt + 1e-12) << dt;
  }
}

TEST_F(WavyImageTest, DrawsTheLevelItShowsCentredOnTheMatrix) {
  atlas->getGraphic()->setTextureQuality(false);
  std::unique_ptr<TestWavy> wavy = sheet(0.0, 0.0);
  EXPECT_EQ(wavy->getLevel(), 0) << "a new mesh starts at the lowest level";
  // One atlas pixel of level 1 covers two pixels of the target.
  struct Case {
    int level;
    uint32_t colour;
    int texel;
  } cases[] = {{0, RED, 1}, {1, BLUE, 2}, {0, RED, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.level);
    wavy->setCell(c.level);
    KGraphicSDL *t = target(64, 64);
    Matrix m;
    m.setTranslation(32, 32);
    wavy->draw(m, 1.0f);
    Pixels px = read(t);
    // 40 x 32 of colour inside the clear margin, pixels 12..51 and 16..47;
    // the renderer's sampling may reach one atlas pixel further on the far
    // edges.
    Box box = opaqueBox(px);
    EXPECT_EQ(box.x1, 12);
    EXPECT_EQ(box.y1, 16);
    EXPECT_NEAR(box.x2, 51, c.texel);
    EXPECT_NEAR(box.y2, 47, c.texel);
    for (Point2D p : {Point2D(32, 32), Point2D(13, 17), Point2D(50, 46), Point2D(50, 17)})
      EXPECT_EQ(px.at((int)p.x, (int)p.y), c.colour) << p.x << "," << p.y;
  }
}

TEST_F(WavyImageTest, SettingTheLevelShownChangesNothing) {
  std::unique_ptr<TestWavy> wavy = sheet(0.0, 0.0);
  wavy->setCell(1);
  EXPECT_EQ(wavy->getLevel(), 1);
  // Giving the mesh its picture again would select that cell on the atlas.
  atlas->setCell(2);
  wavy->setCell(1);
  EXPECT_EQ(atlas->getCurrentCellIndex(), 2);
  wavy->setCell(0);
  EXPECT_EQ(atlas->getCurrentCellIndex(), 0);
}

TEST_F(WavyImageTest, MeasurementAgreesWithOneLargeSquarePerPhase) {
  struct Case {
    const char *name;
    int columns, rows;
    double waves[6];
    bool taper;
    double offset;
    int quantSteps;
    int level;
    int picture; // of pictureSet
  } cases[] = {
      {"the undersea jellies", 2, 2, {14, 0.032, 3, 16.6, 0.03, 3}, false, 0.0, 0, 0, 0},
      {"the defaults' wide swing", 2, 2, {10, 0.5, 10, 13.1, 0.01, 10}, false, 0.0, 0, 0, 0},
      {"tapered, on a finer grid", 4, 3, {10, 0.8, 4, 13.1, 0.2, 5}, true, 0.1, 0, 0, 0},
      {"quantised, half-size level", 3, 2, {12, 0.4, 2, 9, 0.3, 2}, false, 0.2, 2, 1, 0},
      {"one column, one row", 1, 1, {7, 1.5, 1, 5, 1.0, 1}, false, 0.0, 0, 0, 0},
      {"a blob in wide clear margins", 2, 2, {14, 0.3, 3, 16.6, 0.1, 3}, false, 0.0, 0, 0, 1},
      // The renderer samples a smaller mip level, whose texels reach past the blob.
      {"wide margins, a third the size", 2, 2, {14, 0.3, 3, 16.6, 0.1, 3}, false, 0.0, 0, 0, 2},
      // Level sides: the renderer blits the cells as upright pictures.
      {"still, four times the size", 2, 2, {14, 0.0, 3, 16.6, 0.0, 3}, false, 0.0, 0, 0, 4},
      {"one still cell, four times the size", 1, 1, {14, 0.0, 3, 16.6, 0.0, 3}, false, 0.0, 0, 0, 4},
      {"rows held still by the taper", 2, 4, {14, 0.5, 3, 16.6, 0.0, 3}, false, 0.5, 0, 0, 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestWavy wavy;
    wavy.setMipSet(pictureSet(c.picture));
    wavy.setGridSize(c.columns, c.rows);
    wavy.setWave(c.waves[0], c.waves[1], c.waves[2], c.waves[3], c.waves[4], c.waves[5],
                 c.taper);
    wavy.setTaperOffset(c.offset);
    wavy.setQuantSteps(c.quantSteps);
    wavy.ensureMesh();
    wavy.setCell(c.level);
    const double time = wavy.getTime();

    srand(11);
    int measured[4] = {1000, 1000, -1000, -1000};
    wavy.measureBounds(measured[0], measured[1], measured[2], measured[3]);
    EXPECT_EQ(wavy.getTime(), time) << "the wave time is left as it was";
    srand(11);
    int reference[4];
    ASSERT_TRUE(wavy.measureInSquare(1024, reference));
    EXPECT_EQ(std::vector<int>(measured, measured + 4),
              std::vector<int>(reference, reference + 4));
    if (c.picture == 0) {
      // The sway reaches past the still picture's 40 x 32 of colour.
      EXPECT_LT(measured[0], -20);
      EXPECT_GT(measured[2], 19);
    }
  }
}

TEST_F(WavyImageTest, AClearPictureCoversNothing) {
  TestWavy wavy;
  wavy.setMipSet(pictureSet(3));
  wavy.setGridSize(2, 2);
  wavy.setWave(14, 0.3, 3, 16.6, 0.1, 3, false);
  wavy.ensureMesh();
  int box[4] = {1, 2, 3, 4};
  wavy.measureBounds(box[0], box[1], box[2], box[3]);
  EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{1, 2, 3, 4}));
  int reference[4];
  EXPECT_FALSE(wavy.measureInSquare(256, reference));
}

TEST_F(WavyImageTest, MeasurementOnlyWidensTheBox) {
  atlas->getGraphic()->setTextureQuality(false);
  std::unique_ptr<TestWavy> wavy = sheet(0.0, 0.0);
  // Still, the sheet covers its picture's 40 x 32 of colour.
  int still[4] = {1000, 1000, -1000, -1000};
  wavy->measureBounds(still[0], still[1], still[2], still[3]);
  EXPECT_EQ(still[0], -20);
  EXPECT_EQ(still[1], -16);
  EXPECT_NEAR(still[2], 19, 1);
  EXPECT_NEAR(still[3], 15, 1);
  struct Case {
    int in[4], out[4];
  } cases[] = {
      {{-30, 0, 0, 40}, {-30, still[1], still[2], 40}},
      {{-50, -50, 50, 50}, {-50, -50, 50, 50}},
      {{0, 0, 0, 0}, {still[0], still[1], still[2], still[3]}},
  };
  for (const Case &c : cases) {
    int box[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    wavy->measureBounds(box[0], box[1], box[2], box[3]);
    EXPECT_EQ(std::vector<int>(box, box + 4), std::vector<int>(c.out, c.out + 4));
  }

  // Without a picture, or with its atlas unloaded, nothing is drawn.
  TestWavy empty;
  empty.setGridSize(2, 2);
  int box[4] = {1, 2, 3, 4};
  empty.measureBounds(box[0], box[1], box[2], box[3]);
  atlas->unload();
  wavy->measureBounds(box[0], box[1], box[2], box[3]);
  EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(WavyImageTest, ASwayWiderThanTheLargestPictureIsMeasuredToItsEdge) {
  atlas->getGraphic()->setTextureQuality(false);
  // The 48 x 4 strip at 50 level units per atlas pixel: 2400 x 200.
  atlas->addCell(0, 48, 48, 52, 0, 0, 0, 0, 1.0 / 50);
  NamedCell strip(atlas, atlas->getCellCount() - 1);
  MipSet wide;
  wide.setLevel(0, &strip);
  wide.finish();
  WavyImage wavy;
  wavy.setMipSet(&wide);
  wavy.setGridSize(1, 1);
  wavy.setWave(1, 0, 1, 1, 0, 1, false);
  int box[4] = {1000, 1000, -1000, -1000};
  wavy.measureBounds(box[0], box[1], box[2], box[3]);
  const int half = ExtentCanvas::MAX_SIDE / 2;
  EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{-half, -100, half - 1, 99}));
  EXPECT_EQ(countLogLines("WavyImage: the drawing is measured only within 2048 pixels"), 1);
}

TEST_F(WavyImageTest, CopiesSwayOutOfStepWithTheirOwnMesh) {
  std::unique_ptr<TestWavy> prototype = sheet(0.032, 0.03);
  prototype->setCell(1);
  prototype->setTaperOffset(0.25);
  prototype->setTime(1000.0);
  TestWavy first(*prototype), second(*prototype);
  for (const TestWavy *copy : {&first, &second}) {
    EXPECT_EQ(copy->getMipSet(), &levels);
    EXPECT_EQ(copy->getLevel(), 1);
    EXPECT_EQ(copy->getPointsX(), 3);
    EXPECT_EQ(copy->getPointsY(), 3);
    ASSERT_NE(copy->getMesh(), nullptr);
    EXPECT_NE(copy->getMesh(), prototype->getMesh());
    // A random start in 0..100, and one random step of up to 0.33.
    EXPECT_GE(copy->getTime(), 0.0);
    EXPECT_LE(copy->getTime(), 100.0 + 0.33);
  }
  EXPECT_NE(first.getTime(), second.getTime());
  EXPECT_NE(first.getTime(), prototype->getTime());
  // At one wave time the copy's sheet lies where the prototype's does: the
  // waves, the taper offset and the level came along.
  first.setTime(1.0);
  first.update(0.0);
  prototype->setTime(1.0);
  prototype->update(0.0);
  for (int row = 0; row < 3; row++)
    for (int column = 0; column < 3; column++) {
      EXPECT_EQ(gridPoint(first, column, row).x, gridPoint(*prototype, column, row).x);
      EXPECT_EQ(gridPoint(first, column, row).y, gridPoint(*prototype, column, row).y);
    }

  // A picture not loaded gives no mesh to copy yet.
  atlas->unload();
  TestWavy unloaded(*prototype);
  EXPECT_EQ(unloaded.getMesh(), nullptr);
  TestWavy bare;
  TestWavy bareCopy(bare);
  EXPECT_EQ(bareCopy.getMesh(), nullptr);
}

TEST_F(WavyImageTest, CountsOneUseOfItsPictureSet) {
  std::map<MipSet *, int> uses;
  WavyImage a, b;
  a.setMipSet(&levels);
  b.setMipSet(&levels);
  a.countImageUse(uses);
  b.countImageUse(uses);
  EXPECT_EQ(uses[&levels], 2);
  EXPECT_EQ(uses.size(), 1u);
}

} // namespace
