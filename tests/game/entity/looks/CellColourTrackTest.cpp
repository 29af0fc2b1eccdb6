/*
 * Checks how a cell's colour and scale are worked out at a time within an animation cycle. The
 * cell's base colour, tinted by a shared table if it has an entry there, is multiplied by what the
 * track's keys give at that time for the four corners. The keys lie on a cycle from 0 to 1 that
 * wraps round, so a time outside them blends from the last key to the first.
 */
#include <gtest/gtest.h>

#include "entity/looks/BoneCell.h"
#include "entity/looks/CellColourTrack.h"
#include "entity/looks/IndexedCellColours.h"

#include <vector>

namespace {

struct Rgba {
  float r, g, b, a;
};

CellColourKey key(float time, Rgba corner, bool interpolate = true, float scaleX = 1.0f, float scaleY = 1.0f,
                  int repeat = 1) {
  CellColourKey k;
  k.time = time;
  // All four corners get the same colour, so one expected value serves for each of them.
  for (Colour &c : k.corners)
    c = Colour(corner.r, corner.g, corner.b, corner.a);
  k.scaleX = scaleX;
  k.scaleY = scaleY;
  k.interpolate = interpolate;
  k.repeat = repeat;
  return k;
}

void expectColour(const Colour &c, Rgba want, const char *what) {
  EXPECT_NEAR(c.r, want.r, 1e-5f) << what;
  EXPECT_NEAR(c.g, want.g, 1e-5f) << what;
  EXPECT_NEAR(c.b, want.b, 1e-5f) << what;
  EXPECT_NEAR(c.a, want.a, 1e-5f) << what;
}

TEST(BoneCellTest, BaseColourTakesTheTableEntryOnlyWhenTheTableHasIt) {
  IndexedCellColours table;
  table.setColour(0, Colour(0.5f, 0.5f, 0.5f, 1.0f));
  // Entry 2 is the last, so index 3 is the first one past the table.
  table.setColour(2, Colour(0.5f, 1.0f, 1.0f, 1.0f));
  struct Case {
    const char *what;
    int index;
    bool withTable;
    // The entry multiplies the cell's own colour and does not replace it: (1, 0.5, 0.5) times
    // (0.5, 1, 1) is 0.5 throughout. Where there is no entry the cell's colour stays as it is.
    Rgba want;
  } cases[] = {
      {"entry 2", 2, true, {0.5f, 0.5f, 0.5f, 1.0f}},
      {"no index", -1, true, {1.0f, 0.5f, 0.5f, 1.0f}},
      {"no table", 2, false, {1.0f, 0.5f, 0.5f, 1.0f}},
      {"past the table", 3, true, {1.0f, 0.5f, 0.5f, 1.0f}},
      {"far past the table", 100000, true, {1.0f, 0.5f, 0.5f, 1.0f}},
      {"negative other than -1", -2, true, {1.0f, 0.5f, 0.5f, 1.0f}},
  };
  for (const Case &c : cases) {
    BoneCell cell;
    cell.colour = Colour(1.0f, 0.5f, 0.5f, 1.0f);
    cell.colourIndex = c.index;
    expectColour(cell.getBaseColour(c.withTable ? &table : nullptr), c.want, c.what);
  }
}

TEST(CellColourTrackTest, ColoursAndScalesBetweenTheKeys) {
  const Rgba black{0, 0, 0, 1}, white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    const char *what;
    std::vector<CellColourKey> keys;
    float t;
    Rgba corner;
    // The expected x scale; the y scale stays 1 in all the keys.
    float scale;
  } cases[] = {
      {"no keys", {}, 0.3f, white, 1.0f},
      {"held first key", {key(0.2f, black, false, 2), key(0.6f, white, true, 4)}, 0.5f, black, 2.0f},
      {"three quarters on", {key(0.2f, black, true, 2), key(0.6f, white, true, 4)}, 0.5f, {0.75f, 0.75f, 0.75f, 1},
       3.5f},
      {"single key before", {key(0.5f, grey, true, 3)}, 0.1f, grey, 3.0f},
      {"single key after", {key(0.5f, grey, true, 3)}, 0.9f, grey, 3.0f},
      {"single key at", {key(0.5f, grey, true, 3)}, 0.5f, grey, 3.0f},
      {"wrapped before the first key", {key(0.25f, black, true, 2), key(0.75f, white, true, 4)}, 0.0f, grey, 3.0f},
      {"wrapped after the last key", {key(0.25f, black, true, 2), key(0.75f, white, true, 4)}, 0.9f,
       {0.7f, 0.7f, 0.7f, 1}, 3.4f},
      {"keys too close: the last one holds", {key(0.5f, black, true, 2), key(0.5f, white, true, 4)}, 0.5f, white,
       4.0f},
      // Repeat 2 plays the cycle twice: 0.7 shows what 0.4 shows.
      {"repeated", {key(0.0f, black, true, 2, 1, 2), key(0.8f, white, true, 4)}, 0.7f, {0.5f, 0.5f, 0.5f, 1},
       3.0f},
  };
  // A cell with default colours has a white base, so the corners come out as the keys' own
  // colours.
  BoneCell cell;
  for (const Case &c : cases) {
    CellColourTrack track;
    track.getKeys() = c.keys;
    Colour corners[4];
    track.evaluateColours(c.t, nullptr, cell, corners);
    for (const Colour &corner : corners)
      expectColour(corner, c.corner, c.what);
    // Starting from zero, a scale left unwritten would fail the checks.
    float sx = 0, sy = 0;
    track.evaluateScales(c.t, sx, sy);
    EXPECT_NEAR(sx, c.scale, 1e-5f) << c.what;
    EXPECT_NEAR(sy, 1.0f, 1e-5f) << c.what;
  }
}

TEST(CellColourTrackTest, BaseKeyAndCornerColoursMultiply) {
  IndexedCellColours table;
  table.setColour(2, Colour(0.5f, 1.0f, 1.0f, 1.0f));
  BoneCell cell;
  cell.colour = Colour(1.0f, 0.5f, 0.5f, 1.0f);
  cell.colourIndex = 2;
  struct Case {
    const char *what;
    Rgba keyColour, corner;
    bool withKey;
    // In the last case the red is 0.5 x 0.5 x 1 = 0.25, the green 0.5 x 1 x 0.5 = 0.25, and the
    // alpha 0.5 comes from the key colour alone.
    Rgba want;
  } cases[] = {
      {"white key", {1, 1, 1, 1}, {1, 1, 1, 1}, true, {0.5f, 0.5f, 0.5f, 1}},
      {"no key: the base colour", {1, 1, 1, 1}, {1, 1, 1, 1}, false, {0.5f, 0.5f, 0.5f, 1}},
      {"key colour and corner", {0.5f, 1, 1, 0.5f}, {1, 0.5f, 1, 1}, true, {0.25f, 0.25f, 0.5f, 0.5f}},
  };
  for (const Case &c : cases) {
    CellColourTrack track;
    if (c.withKey) {
      CellColourKey k = key(0.5f, c.corner);
      k.keyColour = Colour(c.keyColour.r, c.keyColour.g, c.keyColour.b, c.keyColour.a);
      track.getKeys().push_back(k);
    }
    Colour corners[4];
    // A single key holds over the whole cycle, so 0.3 shows the key at 0.5 unchanged.
    track.evaluateColours(0.3f, &table, cell, corners);
    for (const Colour &corner : corners)
      expectColour(corner, c.want, c.what);
  }
}

TEST(CellColourTrackTest, SteppedWhenTheFirstKeyHolds) {
  struct Case {
    std::vector<CellColourKey> keys;
    // The first key alone decides: a later key that holds does not make the track stepped, and
    // neither does an empty track.
    bool stepped;
  } cases[] = {
      {{}, false},
      {{key(0, {1, 1, 1, 1}, false)}, true},
      {{key(0, {1, 1, 1, 1}, true), key(0.5f, {1, 1, 1, 1}, false)}, false},
  };
  for (const Case &c : cases) {
    CellColourTrack track;
    track.getKeys() = c.keys;
    EXPECT_EQ(track.isStepped(), c.stepped) << c.keys.size();
  }
}

} // namespace
