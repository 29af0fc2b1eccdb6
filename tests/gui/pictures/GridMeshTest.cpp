/*
 * Tests GridMesh, which stretches a picture over a grid of movable points and draws it as one
 * triangle strip. A typical test sizes a mesh, moves its points with setOffset(), calls
 * updateVertices() to carry them into the vertex list, then reads that list or the pixels drawn
 * into a 64 x 64 target. Expected positions come from stripPosition() and corner(), which work out
 * strip order and point layout without asking the mesh. setSize() has to come before vertices are
 * read, since it decides how many there are.
 */
#include "gui/atlas/AtlasTestFixture.h"

#include "pictures/GridMesh.h"
#include "KVertexListSDL.h"
#include "maths/Matrix.h"
#include "atlas/NamedCell.h"

using namespace atlastest;

namespace {

// The strip order written out independently: rows of 2 x fineX vertices
// running back and forth.
void stripPosition(int i, int fineX, int &column, int &row) {
  // With fineX = 3, vertex 7 lies in strip 1 at k = 1, so its column is 3 - 1 - 0 = 2 and its row
  // 1 + 1 = 2. A strip has an even number of vertices, so i % 2 tells upper from lower row just as
  // k % 2 would.
  int strip = i / (2 * fineX), k = i % (2 * fineX);
  column = strip % 2 == 0 ? k / 2 : fineX - 1 - k / 2;
  row = strip + i % 2;
}

// A grid that no affine or additive map reproduces, so interpolation
// errors show.
Point2D corner(int c, int r) {
  // corner(1, 0) is (40, 5) and corner(0, 1) is (7, 30), which add up to (47, 35), yet corner(1,
  // 1) is (53, 31).
  return Point2D(c * 40.0 + r * r * 7.0 + c * r * 6.0, r * 30.0 + c * c * 5.0 - c * r * 4.0);
}

// quad.png, 32 x 32: quadrants red (top left), green (top right), blue
// (bottom left) and white (bottom right).
uint32_t quadrants(int x, int y) {
  if (y < 16)
    return x < 16 ? RED : GREEN;
  return x < 16 ? BLUE : WHITE;
}

class GridMeshTest : public AtlasFixture {
protected:
  void SetUp() override {
    AtlasFixture::SetUp();
    // A failed ASSERT in the base SetUp() only returns from that function, so the failure has to
    // be asked for here before the atlas is used.
    if (HasFatalFailure())
      return;
    // quadrants() has no upper bound and would colour the whole sheet, so the lambda cuts it off
    // at 32 and leaves the rest clear.
    writeAtlas("quad.png", 64, 64, [](int x, int y) {
      return x < 32 && y < 32 ? quadrants(x, y) : CLEAR;
    });
    atlas = map("quad");
    atlas->addCell(0, 0, 32, 32, 0, 0, 0, 0, 1.0);
    // This cell starts at (8, 4), so a mapping that drops the cell's origin or swaps its axes
    // gives wrong coordinates.
    atlas->addCell(8, 4, 40, 36, 0, 0, 0, 0, 1.0);
    atlas->load();
    ASSERT_TRUE(atlas->isLoaded());
    atlas->getGraphic()->setTextureQuality(false);
  }

  // The cast is unchecked: it relies on the mesh holding an SDL vertex list, and position() also
  // needs the mesh to be sized.
  static KVertexListSDL *vertices(const GridMesh &mesh) {
    return static_cast<KVertexListSDL *>(mesh.getVertexList());
  }

  static Point2D position(const GridMesh &mesh, int i) {
    const float *p = vertices(mesh)->getPositions();
    return Point2D(p[2 * i], p[2 * i + 1]);
  }

  // Every grid point at its corner() position.
  static void placeCorners(GridMesh &mesh) {
    // Both bounds are inclusive because n cells have n + 1 points: a 3 x 1 grid takes 4 x 2
    // offsets. Callers follow with updateVertices() to bring them into the vertices.
    for (int r = 0; r <= mesh.getRows(); r++)
      for (int c = 0; c <= mesh.getColumns(); c++) {
        Point2D p = corner(c, r);
        mesh.setOffset(c, r, (float)p.x, (float)p.y);
      }
  }

  // The picture drawn flat onto 32 x 32 at (16, 16) of a 64 x 64 target.
  Pixels drawFlat(GridMesh &mesh) {
    // These four offsets are all the points of a 1 x 1 mesh, the size this helper expects. The
    // square is laid out at the origin and the matrix moves it to (16, 16).
    mesh.setOffset(0, 0, 0, 0);
    mesh.setOffset(1, 0, 32, 0);
    mesh.setOffset(0, 1, 0, 32);
    mesh.setOffset(1, 1, 32, 32);
    mesh.updateVertices();
    KGraphicSDL *t = target(64, 64);
    Matrix m;
    m.setTranslation(16, 16);
    mesh.draw(m, 1.0f);
    return read(t);
  }

  ImageMap *atlas = nullptr;
};

// The factor doubles with each level above the first, and a side has cells * factor + 1 fine
// points. Level 3 with 2 x 1 cells gives factor 4, 9 x 5 points and 2 * 9 * (5 - 1) = 72 vertices.
// Levels below 1 count as 1.
TEST_F(GridMeshTest, SizesFollowTheLevels) {
  struct Case {
    int levels, columns, rows;
    int factor, fineX, fineY, count;
  } cases[] = {
      {1, 3, 1, 1, 4, 2, 8},   {2, 1, 1, 2, 3, 3, 12}, {3, 2, 1, 4, 9, 5, 72},
      {0, 1, 1, 1, 2, 2, 4},   {-3, 2, 2, 1, 3, 3, 12},
      // Columns and rows below 1 would divide by zero in the texture mapping.
      {1, 0, 0, 1, 2, 2, 4},   {2, -4, 1, 2, 3, 3, 12},
      // Levels past the cap stay at the cap.
      {40, 1, 1, 128, 129, 129, 256 * 129},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels << " " << c.columns << "x" << c.rows);
    GridMesh mesh(c.levels);
    mesh.setSize(c.columns, c.rows);
    EXPECT_EQ(mesh.getFactor(), c.factor);
    EXPECT_EQ(mesh.getFineX(), c.fineX);
    EXPECT_EQ(mesh.getFineY(), c.fineY);
    EXPECT_EQ(mesh.getVertexCount(), c.count);
    ASSERT_NE(mesh.getVertexList(), nullptr);
    EXPECT_EQ(mesh.getVertexList()->getCount(), c.count);
  }
}

// In the second case vertices 5 and 6 both stand at (2, 1). Repeating the point where the strip
// turns leaves only triangles without area there, so the rows join up invisibly.
TEST_F(GridMeshTest, StripRunsBackAndForth) {
  struct Case {
    int levels, columns, rows;
    std::vector<std::pair<int, int>> order;
  } cases[] = {
      {1, 3, 1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}},
      {2, 1, 1, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1},
                 {2, 1}, {2, 2}, {1, 1}, {1, 2}, {0, 1}, {0, 2}}},
  };
  for (const Case &c : cases) {
    GridMesh mesh(c.levels);
    mesh.setSize(c.columns, c.rows);
    ASSERT_EQ(mesh.getVertexCount(), (int)c.order.size());
    for (int i = 0; i < mesh.getVertexCount(); i++) {
      int column, row;
      mesh.vertexGridPosition(i, column, row);
      EXPECT_EQ(column, c.order[i].first) << i;
      EXPECT_EQ(row, c.order[i].second) << i;
    }
  }
}

TEST_F(GridMeshTest, VerticesTakeTheirPointsAndSubdivisionInterpolates) {
  struct Case {
    int levels, columns, rows;
  } cases[] = {{1, 3, 1}, {1, 2, 3}, {2, 1, 1}, {2, 3, 2}, {3, 2, 1}, {4, 1, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels << " " << c.columns << "x" << c.rows);
    GridMesh mesh(c.levels);
    mesh.setSize(c.columns, c.rows);
    placeCorners(mesh);
    mesh.updateVertices();
    const int factor = mesh.getFactor();
    for (int i = 0; i < mesh.getVertexCount(); i++) {
      int x, y;
      stripPosition(i, mesh.getFineX(), x, y);
      // The cell holding fine point (x, y) and the place within it.
      int cx = std::min(x / factor, c.columns - 1), cy = std::min(y / factor, c.rows - 1);
      // With factor 2 and 3 columns, the last fine point x = 6 is clamped to cell 2 and gets fx =
      // (6 - 4) / 2 = 1, which selects that cell's right-hand corners.
      double fx = (double)(x - cx * factor) / factor, fy = (double)(y - cy * factor) / factor;
      Point2D tl = corner(cx, cy), tr = corner(cx + 1, cy);
      Point2D bl = corner(cx, cy + 1), br = corner(cx + 1, cy + 1);
      double ex = (1 - fy) * ((1 - fx) * tl.x + fx * tr.x) + fy * ((1 - fx) * bl.x + fx * br.x);
      double ey = (1 - fy) * ((1 - fx) * tl.y + fx * tr.y) + fy * ((1 - fx) * bl.y + fx * br.y);
      Point2D p = position(mesh, i);
      // The tolerance covers the offsets and vertices being floats while the expected values are
      // computed in double.
      EXPECT_NEAR(p.x, ex, 1e-3) << "vertex " << i;
      EXPECT_NEAR(p.y, ey, 1e-3) << "vertex " << i;
    }
  }
}

TEST_F(GridMeshTest, CentreOfOneSubdividedCellIsTheMeanOfItsCorners) {
  // The mean is (0 + 10 - 4 + 30) / 4 = 9 across and (0 + 2 + 20 + 50) / 4 = 18 down.
  GridMesh mesh(2);
  mesh.setSize(1, 1);
  mesh.setOffset(0, 0, 0, 0);
  mesh.setOffset(1, 0, 10, 2);
  mesh.setOffset(0, 1, -4, 20);
  mesh.setOffset(1, 1, 30, 50);
  mesh.updateVertices();
  // Vertices 3 and 8 both sit on fine point (1, 1).
  for (int i : {3, 8}) {
    EXPECT_FLOAT_EQ(position(mesh, i).x, 9.0f);
    EXPECT_FLOAT_EQ(position(mesh, i).y, 18.0f);
  }
}

TEST_F(GridMeshTest, ReverseFlagReversesThePositionsOnlyWithoutLevels) {
  for (int levels : {1, 2}) {
    GridMesh plain(levels), reversed(levels);
    reversed.setReverse(true);
    for (GridMesh *mesh : {&plain, &reversed}) {
      mesh->setSize(3, 2);
      placeCorners(*mesh);
      mesh->updateVertices();
    }
    const int n = plain.getVertexCount();
    for (int i = 0; i < n; i++) {
      // At level 1 the 3 x 2 grid has 16 vertices, so reversed vertex 0 takes the position of
      // plain vertex 15. At level 2 the flag must change nothing.
      Point2D want = position(plain, levels == 1 ? n - 1 - i : i);
      EXPECT_EQ(position(reversed, i).x, want.x) << levels << " " << i;
      EXPECT_EQ(position(reversed, i).y, want.y) << levels << " " << i;
    }
  }
}

TEST_F(GridMeshTest, TextureCoordinatesSpanTheCell) {
  NamedCell cell(atlas, 1); // (8, 4) to (40, 36) of the 64 x 64 atlas
  for (int levels : {1, 3}) {
    GridMesh mesh(levels);
    mesh.setSize(2, 3);
    mesh.setPicture(&cell);
    EXPECT_EQ(atlas->getCurrentCellIndex(), 1);
    const float *uv = vertices(mesh)->getTexCoords();
    const float across = (float)(mesh.getFactor() * 2), down = (float)(mesh.getFactor() * 3);
    for (int i = 0; i < mesh.getVertexCount(); i++) {
      int x, y;
      stripPosition(i, mesh.getFineX(), x, y);
      // At level 3 across is 8, so fine column 2 maps to (2 / 8 * 32 + 8) / 64 = 0.25.
      EXPECT_FLOAT_EQ(uv[2 * i], (x / across * 32 + 8) / 64) << i;
      EXPECT_FLOAT_EQ(uv[2 * i + 1], (y / down * 32 + 4) / 64) << i;
    }
  }
}

// The square covers 16 to 48, so 22 and 42 fall well inside its quadrants, while 5 and 58 lie
// outside and must stay clear.
TEST_F(GridMeshTest, DrawsThePictureOverTheGrid) {
  // Sample points in the quadrants of the 32 x 32 square drawn at (16, 16).
  const int tlx = 22, tly = 22, brx = 42, bry = 42;
  struct Case {
    int levels;
    bool reverse;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {1, false, RED, GREEN, BLUE, WHITE},
      // Reversed positions turn the picture half round.
      {1, true, WHITE, BLUE, GREEN, RED},
      {2, false, RED, GREEN, BLUE, WHITE},
      {2, true, RED, GREEN, BLUE, WHITE},
  };
  NamedCell cell(atlas, 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels << (c.reverse ? " reversed" : ""));
    GridMesh mesh(c.levels);
    mesh.setReverse(c.reverse);
    mesh.setSize(1, 1);
    mesh.setPicture(&cell);
    Pixels px = drawFlat(mesh);
    EXPECT_EQ(px.at(tlx, tly), c.topLeft);
    EXPECT_EQ(px.at(brx, tly), c.topRight);
    EXPECT_EQ(px.at(tlx, bry), c.bottomLeft);
    EXPECT_EQ(px.at(brx, bry), c.bottomRight);
    EXPECT_EQ(px.at(5, 5), CLEAR);
    EXPECT_EQ(px.at(58, 58), CLEAR);
  }
}

// Meshes are often set up while their atlas is still unloaded: the texture
// coordinates come with the picture, at the first draw that has one.
TEST_F(GridMeshTest, APictureGivenBeforeItsAtlasLoadsIsMappedOnceLoaded) {
  ImageMap *late = map("quad");
  late->addCell(0, 0, 32, 32, 0, 0, 0, 0, 1.0);
  NamedCell cell(late, 0);
  for (int levels : {1, 2}) {
    SCOPED_TRACE(levels);
    GridMesh mesh(levels);
    mesh.setSize(1, 1);
    mesh.setPicture(&cell);
    late->load();
    ASSERT_TRUE(late->isLoaded());
    late->getGraphic()->setTextureQuality(false);
    Pixels px = drawFlat(mesh);
    EXPECT_EQ(px.at(22, 22), RED);
    EXPECT_EQ(px.at(42, 22), GREEN);
    EXPECT_EQ(px.at(22, 42), BLUE);
    EXPECT_EQ(px.at(42, 42), WHITE);
    // Unloading puts the atlas back to its starting state, so the next level is also given its
    // picture before the load.
    late->unload();
  }
}

// No missing.png is written, so one mesh has a picture without pixels and the other has no picture
// at all. The sampled point is the middle of the square.
TEST_F(GridMeshTest, NothingIsDrawnWithoutADrawablePicture) {
  ImageMap *missing = map("missing");
  missing->addCell(0, 0, 32, 32, 0, 0, 0, 0, 1.0);
  missing->load();
  NamedCell missingCell(missing, 0);
  GridMesh withoutFile(1), withoutPicture(1);
  withoutFile.setSize(1, 1);
  withoutFile.setPicture(&missingCell);
  withoutPicture.setSize(1, 1);
  for (GridMesh *mesh : {&withoutFile, &withoutPicture}) {
    Pixels px = drawFlat(*mesh);
    EXPECT_EQ(px.at(32, 32), CLEAR);
  }
}

TEST_F(GridMeshTest, VertexColoursAreRewrittenOnlyWhenAlphaChanges) {
  NamedCell cell(atlas, 0);
  GridMesh mesh(1);
  mesh.setSize(2, 1);
  mesh.setPicture(&cell);
  KVertexListSDL *list = vertices(mesh);
  const unsigned char *rgba = list->getColours();
  EXPECT_EQ(rgba[3], 255);
  // Zeroing vertex 0 leaves a mark: the draw at the unchanged alpha must keep it, and the draw at
  // 0.5 must overwrite it.
  list->setColor(0, 0.0f, 0.0f, 0.0f, 0.0f);
  Matrix m;
  mesh.draw(m, 1.0f);
  EXPECT_EQ(rgba[0], 0);
  EXPECT_EQ(rgba[3], 0);

  mesh.draw(m, 0.5f);
  EXPECT_EQ(mesh.getAlpha(), 0.5f);
  for (int i = 0; i < mesh.getVertexCount(); i++) {
    EXPECT_EQ(rgba[4 * i], 255) << i;
    EXPECT_EQ(rgba[4 * i + 3], kColourToByte(0.5f)) << i;
  }
  // New texture coordinates keep the alpha.
  mesh.updateTextureCoordinates();
  EXPECT_EQ(rgba[3], kColourToByte(0.5f));
}

TEST_F(GridMeshTest, CopyStartsFlatWithTheSameGridAndPicture) {
  NamedCell cell(atlas, 1);
  GridMesh mesh(2);
  mesh.setReverse(true);
  mesh.setSize(2, 2);
  mesh.setPicture(&cell);
  placeCorners(mesh);
  mesh.updateVertices();
  Matrix m;
  mesh.draw(m, 0.25f);

  GridMesh copy(mesh);
  EXPECT_EQ(copy.getColumns(), 2);
  EXPECT_EQ(copy.getRows(), 2);
  EXPECT_EQ(copy.getLevels(), 2);
  EXPECT_TRUE(copy.isReverse());
  EXPECT_EQ(copy.getAlpha(), 0.25f);
  ASSERT_EQ(copy.getVertexCount(), mesh.getVertexCount());
  ASSERT_NE(copy.getVertexList(), mesh.getVertexList());
  const float *uvCopy = vertices(copy)->getTexCoords(), *uv = vertices(mesh)->getTexCoords();
  for (int i = 0; i < copy.getVertexCount(); i++) {
    EXPECT_EQ(position(copy, i).x, 0.0) << i;
    EXPECT_EQ(position(copy, i).y, 0.0) << i;
    EXPECT_EQ(uvCopy[2 * i], uv[2 * i]) << i;
    EXPECT_EQ(vertices(copy)->getColours()[4 * i + 3], kColourToByte(0.25f)) << i;
  }
  // Rebuilding the vertices shows that the copy's stored offsets are zero too, not just the
  // positions it started with.
  copy.updateVertices();
  EXPECT_EQ(position(copy, 5).x, 0.0);

  GridMesh unsized(3);
  GridMesh unsizedCopy(unsized);
  EXPECT_EQ(unsizedCopy.getVertexList(), nullptr);
  EXPECT_EQ(unsizedCopy.getVertexCount(), 0);
}

TEST_F(GridMeshTest, OutOfRangeOffsetsAndUnsizedMeshesAreHarmless) {
  GridMesh unsized(2);
  unsized.setOffset(0, 0, 1, 1);
  unsized.updateVertices();
  unsized.updateTextureCoordinates();
  Matrix m;
  unsized.draw(m, 0.5f);

  GridMesh mesh(1);
  mesh.setSize(2, 1);
  placeCorners(mesh);
  // A 2 x 1 grid accepts columns 0 to 2 and rows 0 to 1, so 3 and 2 are the first values past the
  // end. The largest x from corner() is 99, so a stray 999 landing on another point would show.
  for (int c : {-1, 3, 100})
    mesh.setOffset(c, 0, 999, 999);
  for (int r : {-1, 2})
    mesh.setOffset(0, r, 999, 999);
  mesh.updateVertices();
  for (int i = 0; i < mesh.getVertexCount(); i++)
    EXPECT_LT(position(mesh, i).x, 999.0) << i;
}

TEST_F(GridMeshTest, WritesNoDebugLogLinePerVertex) {
  NamedCell cell(atlas, 0);
  GridMesh mesh(3);
  mesh.setSize(4, 4);
  mesh.setPicture(&cell);
  // Counted after the setup, so only the five frames matter. Each one handles 2 * 17 * 16 = 544
  // vertices.
  size_t before = logLines().size();
  for (int frame = 0; frame < 5; frame++) {
    placeCorners(mesh);
    mesh.updateVertices();
    Matrix m;
    mesh.draw(m, 1.0f);
  }
  EXPECT_EQ(logLines().size(), before);
}

} // namespace
