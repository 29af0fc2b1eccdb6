/*
 * Pins down how the vertex list turns a strip into triangle indices, stores positions, colours and
 * texture coordinates, and reacts to bad counts and indices. Storage grows on demand and is kept
 * on shrinking, so several cases look past the current count to see what the arrays really hold.
 * The matrix product order is checked on its own, and only the texture coordinate case needs the
 * picture fixture, because it divides by a texture's size.
 */
#include "KGraphicTestFixture.h"

#include <cmath>

#include "KAffine2D.h"
#include "KVertexListSDL.h"

using namespace graphictest;

namespace {

std::vector<int> indicesOf(KVertexListSDL &list) {
  return std::vector<int>(list.getIndices(), list.getIndices() + list.getIndexCount());
}

// A strip of n vertices gives n - 2 triangles and 3 * (n - 2) indices. Every second triangle swaps
// its last two corners, so triangle 1 is 1, 3, 2 instead of 1, 2, 3 and faces the same way as its
// neighbours.
TEST(KVertexListTest, StripBecomesTrianglesKeepingTheWinding) {
  KVertexListSDL list;
  EXPECT_EQ(list.getCount(), 0);
  list.resize(4);
  EXPECT_EQ(indicesOf(list), (std::vector<int>{0, 1, 2, 1, 3, 2}));
  KVertexListSDL five;
  five.resize(5);
  EXPECT_EQ(indicesOf(five), (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4}));
  KVertexListSDL two;
  two.resize(2);
  EXPECT_EQ(two.getCount(), 2);
  EXPECT_EQ(two.getIndexCount(), 0);
}

TEST(KVertexListTest, GrowingReallocatesAndShrinkingKeepsTheArrays) {
  KVertexListSDL list;
  list.resize(5);
  list.setPosition(4, 7, 8);
  list.resize(8);
  EXPECT_EQ(list.getCapacity(), 8);
  EXPECT_EQ(list.getCount(), 8);
  EXPECT_EQ(list.getIndexCount(), 18);
  // Positions take two floats per vertex, so element 8 is the x of vertex 4. It was 7 before
  // growing: contents are not carried over, and callers must set them again.
  EXPECT_EQ(list.getPositions()[8], 0.0f) << "grown arrays start empty";
  list.setPosition(4, 1, 2);
  const float *before = list.getPositions();
  list.resize(5);
  EXPECT_EQ(list.getPositions(), before);
  EXPECT_EQ(list.getCount(), 5);
  EXPECT_EQ(list.getIndexCount(), 9);
  EXPECT_EQ(list.getCapacity(), 8);
  EXPECT_EQ(list.getPositions()[8], 1.0f);
  EXPECT_EQ(indicesOf(list), (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4}));
}

TEST(KVertexListTest, CountsBelowTwoAreRefused) {
  KVertexListSDL list;
  list.resize(6);
  list.setPosition(5, 3, 4);
  // The last value is far too large rather than too small, and is refused the same way: the old
  // count, indices and contents stay and the call is logged.
  for (int n : {1, 0, -4, 1 << 30}) {
    LogCapture log;
    list.resize(n);
    EXPECT_EQ(list.getCount(), 6) << n;
    EXPECT_EQ(list.getIndexCount(), 12);
    EXPECT_TRUE(log.has("KVertexListSDL::resize"));
  }
  EXPECT_EQ(list.getPositions()[11], 4.0f);
  KVertexListSDL empty;
  empty.resize(0);
  EXPECT_EQ(empty.getCount(), 0);
  EXPECT_EQ(empty.getPositions(), nullptr);
}

TEST(KVertexListTest, SettersIgnoreIndicesOutsideTheCount) {
  KVertexListSDL list;
  list.setPosition(0, 1, 1); // nothing allocated yet
  list.setColor(0, 1, 1, 1, 1);
  list.resize(8);
  // Leaves room for eight vertices with a count of three, so indices 3 and 7 lie inside the
  // storage but outside the list. A check against the capacity would let them through.
  list.resize(3);
  for (int i : {-1, 3, 7, 1000}) {
    list.setPosition(i, 9, 9);
    list.setColor(i, 1, 1, 1, 1);
    list.setTexCoord(i, nullptr, 1, 1);
  }
  for (int i = 0; i < 8; i++) {
    EXPECT_EQ(list.getPositions()[2 * i], 0.0f) << i;
    EXPECT_EQ(list.getColours()[4 * i], 0) << i;
  }
}

TEST(KVertexListTest, ColoursFollowTheByteRule) {
  KVertexListSDL list;
  list.resize(3);
  // Channels are clamped to 0..1 and then truncated: 0.5 * 255 = 127.5 becomes 127. Alpha is also
  // held as a float, clamped but not rounded.
  list.setColor(1, 0.5f, 2, -1, 1.5f);
  const unsigned char *c = list.getColours() + 4;
  EXPECT_EQ(c[0], 127);
  EXPECT_EQ(c[1], 255);
  EXPECT_EQ(c[2], 0);
  EXPECT_EQ(c[3], 255);
  EXPECT_EQ(list.getAlphas()[1], 1.0f);
  list.setColor(2, 0, 0, 0, -0.5f);
  EXPECT_EQ(list.getAlphas()[2], 0.0f);
}

// Scaling first gives 1 * 2 + 10 = 12 and 1 * 2 + 20 = 22; moving first gives (1 + 10) * 2 = 22
// and (1 + 20) * 2 = 42.
TEST(KAffine2DTest, ProductAppliesTheRightFactorFirst) {
  KAffine2D translate, scale;
  translate.tx = 10;
  translate.ty = 20;
  scale.a = scale.d = 2;
  float x, y;
  (translate * scale).apply(1, 1, x, y);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 22);
  (scale * translate).apply(1, 1, x, y);
  EXPECT_EQ(x, 22);
  EXPECT_EQ(y, 42);
}

class VertexListPictureTest : public PictureFixture {};

TEST_F(VertexListPictureTest, TextureCoordinatesAreInPictureUnits) {
  KGraphicSDL *p = solid(64, 32, WHITE);
  KVertexListSDL list;
  list.resize(3);
  list.setTexCoord(0, p, 32, 8);
  // 32 of 64 across is 0.5 and 8 of 32 down is 0.25.
  EXPECT_FLOAT_EQ(list.getTexCoords()[0], 0.5f);
  EXPECT_FLOAT_EQ(list.getTexCoords()[1], 0.25f);
  // A picture without a texture has no size to divide by.
  list.setTexCoord(1, picture(), 32, 8);
  EXPECT_EQ(list.getTexCoords()[2], 0.0f);
  EXPECT_FALSE(std::isnan(list.getTexCoords()[3]));
}

} // namespace
