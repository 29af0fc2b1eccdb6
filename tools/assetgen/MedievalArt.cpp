/*
 * Draws the medieval world's pictures and skeleton parts from simple shapes. Two tables, built on
 * first use and kept, hold a name, a size and a paint function for each cell; drawMedievalArt runs
 * each function with a Pen on a canvas of that size, while the name and size queries read the same
 * tables without drawing. A new table entry therefore reaches the art and the queries together.
 * Paint order matters throughout, since later shapes cover earlier ones.
 */
#include "MedievalArt.h"

#include <cmath>
#include <functional>

#include "Distance.h"

namespace {

const Rgba kInk = Rgba::hex("1e1e24");

// Shapes drawn with a dark rim, as the other placeholder art is.
class Pen {
public:
  // Only a reference is kept, so the canvas must outlive the pen.
  explicit Pen(Canvas &c) : m_c(c) {}

  void box(float x1, float y1, float x2, float y2, const char *hex, float radius = 3, float rim = 2) {
    shape([=](float x, float y) { return distance::roundedRect(x, y, x1, y1, x2, y2, radius); }, hex, rim);
  }
  void disc(float cx, float cy, float r, const char *hex, float rim = 2) {
    shape([=](float x, float y) { return distance::circle(x, y, cx, cy, r); }, hex, rim);
  }
  // The scaled radius is an estimate of the distance, exact on the edge. For the bean, with radii
  // 17 and 9, the centre gives -9. Neither radius may be zero.
  void oval(float cx, float cy, float rx, float ry, const char *hex, float rim = 2) {
    shape(
        [=](float x, float y) {
          const float nx = (x - cx) / rx, ny = (y - cy) / ry;
          return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
        },
        hex, rim);
  }
  // r is half the thickness, and the round ends reach r beyond both end points.
  void bar(float ax, float ay, float bx, float by, float r, const char *hex, float rim = 2) {
    shape([=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, r); }, hex, rim);
  }
  void poly(std::vector<distance::Point> corners, const char *hex, float rim = 2) {
    shape([=](float x, float y) { return distance::polygon(x, y, corners); }, hex, rim);
  }
  // Takes the full width, unlike bar, and halves it for the capsule's radius. It fills directly,
  // so it has no rim.
  void line(float ax, float ay, float bx, float by, float width, const char *hex) {
    m_c.fill([=](float x, float y) { return distance::capsule(x, y, ax, ay, bx, by, width * 0.5f); },
             Rgba::hex(hex));
  }

private:
  // The rim grows outwards from the given edge, so a shape needs that much room in its cell: the
  // barrel's disc of radius 44 reaches 46 out of 48. The ink goes down first and the colour then
  // covers all but the border. A rim of 0 skips the ink, which suits details inside a larger
  // shape.
  void shape(const Canvas::Distance &d, const char *hex, float rim) {
    if (rim > 0)
      m_c.fill([=](float x, float y) { return d(x, y) - rim; }, kInk);
    m_c.fill(d, Rgba::hex(hex));
  }
  Canvas &m_c;
};

// The paint function works in the cell's own pixels, starting at 0, 0. Its coordinates are fixed
// numbers, so changing a size here does not rescale the drawing.
struct Picture {
  std::string name;
  int width, height;
  std::function<void(Pen &)> paint;
};

// For s = 40 the outer disc has radius 17 and the face 12, which leaves a ring 5 pixels wide in
// the rim colour.
void coin(Pen &p, float s, const char *face, const char *rim) {
  p.disc(s / 2, s / 2, s / 2 - 3, rim);
  p.disc(s / 2, s / 2, s / 2 - 8, face, 0);
}

// A leafy crown seen from above.
void treeTop(Pen &p, float cx, float cy, float r, const char *leaf, const char *light) {
  // Seven discs of half the radius, centred half a radius out, so the crown reaches exactly r plus
  // the 1.5 pixel rim. Each disc's rim crosses the one before and draws the leafy edges.
  for (int i = 0; i < 7; ++i) {
    const float a = 2.0f * (float)M_PI * i / 7;
    p.disc(cx + 0.5f * r * std::cos(a), cy + 0.5f * r * std::sin(a), 0.5f * r, leaf, 1.5f);
  }
  // Without a rim, this hides the ink lines that meet in the middle.
  p.disc(cx, cy, 0.55f * r, leaf, 0);
  p.disc(cx - 0.2f * r, cy - 0.2f * r, 0.25f * r, light, 0);
}

// A pitched roof seen from above, ridge across.
void roof(Pen &p, float x1, float y1, float x2, float y2, const char *tiles) {
  p.box(x1, y1, x2, y2, tiles, 3);
  p.line(x1 + 4, (y1 + y2) / 2, x2 - 4, (y1 + y2) / 2, 3, "3a2a1c");
}

// A round tower top: battlements round a roof or a floor.
void turret(Pen &p, float s, const char *stone, const char *top) {
  // For s = 160 the stone has radius 77, the battlements are squares 8 pixels wide centred 70 out,
  // and the top has radius 62, so it lies inside their ring. The squares have a colour of their
  // own, whatever stone is passed.
  p.disc(s / 2, s / 2, s / 2 - 3, stone);
  for (int i = 0; i < 10; ++i) {
    const float a = 2.0f * (float)M_PI * i / 10;
    p.box(s / 2 + (s / 2 - 10) * std::cos(a) - 4, s / 2 + (s / 2 - 10) * std::sin(a) - 4,
          s / 2 + (s / 2 - 10) * std::cos(a) + 4, s / 2 + (s / 2 - 10) * std::sin(a) + 4, "8c8266", 1, 1);
  }
  p.disc(s / 2, s / 2, s / 2 - 18, top);
}

void table(Pen &p, float w, float h) {
  p.box(4, 4, w - 4, h - 4, "7b6558", 6);
  // The step is a quarter of the height, and the limit drops a line on the far edge: a height of
  // 160 gives lines at 40, 80 and 120.
  for (float y = h * 0.25f; y < h - 8; y += h * 0.25f)
    p.line(10, y, w - 10, y, 2, "5e4a3f");
}

// Made once, so the returned reference stays valid and the order never changes. Names should stay
// unique, because medievalPictureSize stops at the first match.
const std::vector<Picture> &blockPictures() {
  static const std::vector<Picture> all = {
      {"barrel", 96, 96, [](Pen &p) {
         p.disc(48, 48, 44, "7b6558");
         p.disc(48, 48, 34, "96806f", 1.5f);
         p.disc(48, 48, 4, "3a2a1c", 0);
       }},
      {"bean", 40, 24, [](Pen &p) { p.oval(20, 12, 17, 9, "7e903b"); }},
      {"bread", 96, 64, [](Pen &p) {
         p.oval(48, 32, 44, 28, "7e5f35");
         for (float x : {30.0f, 48.0f, 66.0f}) p.line(x - 6, 18, x + 6, 46, 3, "b08a55");
       }},
      {"candle", 40, 40, [](Pen &p) {
         p.disc(20, 20, 17, "d8d4a9");
         p.disc(20, 20, 5, "f0a020", 1);
       }},
      {"coin_purse", 72, 80, [](Pen &p) {
         p.oval(36, 46, 32, 30, "5d598a");
         p.line(16, 20, 56, 20, 5, "c9b66a");
       }},
      {"copper_coin", 40, 40, [](Pen &p) { coin(p, 40, "d8a78c", "c49275"); }},
      {"crown", 88, 88, [](Pen &p) {
         p.disc(44, 44, 40, "b09631");
         p.disc(44, 44, 28, "7a1a1a");
         // Radius 34 is midway between the inner disc's 28 and the outer one's 40, so the five
         // gems sit on the middle of the band.
         for (int i = 0; i < 5; ++i) {
           const float a = 2.0f * (float)M_PI * i / 5;
           p.disc(44 + 34 * std::cos(a), 44 + 34 * std::sin(a), 5, "d0d0ff", 1);
         }
       }},
      {"gem", 40, 40, [](Pen &p) {
         p.poly({{20, 3}, {37, 20}, {20, 37}, {3, 20}}, "dbdbdb");
         p.poly({{20, 10}, {30, 20}, {20, 30}, {10, 20}}, "f4f4ff", 0);
       }},
      {"gold_coin", 40, 40, [](Pen &p) { coin(p, 40, "f4d660", "ebc32d"); }},
      {"helm", 80, 80, [](Pen &p) {
         p.disc(40, 40, 36, "8d8d8d");
         p.box(36, 8, 44, 72, "6a6a6a", 2, 0);
       }},
      {"mushroom", 56, 56, [](Pen &p) {
         p.disc(28, 28, 25, "c5250d");
         // One offset moves both coordinates, so the spots lie on a slant at (18, 35), (34, 23.8)
         // and (40, 19.6).
         for (float d : {-10.0f, 6.0f, 12.0f}) p.disc(28 + d, 28 - d * 0.7f, 4, "e1dcd3", 0);
       }},
      {"porridge", 96, 96, [](Pen &p) {
         p.disc(48, 48, 44, "8a5a30");
         p.disc(48, 48, 34, "d8af4c", 1.5f);
         p.disc(40, 42, 6, "bb7435", 0);
       }},
      {"silver_coin", 40, 40, [](Pen &p) { coin(p, 40, "c8c8c8", "a1a1a1"); }},
      {"sword", 200, 40, [](Pen &p) {
         p.poly({{40, 14}, {186, 16}, {196, 20}, {186, 24}, {40, 26}}, "9a9a9a");
         p.box(30, 4, 40, 36, "6e5a2a", 2);
         p.bar(6, 20, 30, 20, 5, "5a3a20");
       }},
      {"wheat_grain", 24, 16, [](Pen &p) { p.oval(12, 8, 10, 6, "dec471"); }},
      {"wheat_head", 112, 32, [](Pen &p) {
         p.line(4, 16, 60, 16, 3, "a08a40");
         // Five pairs of grains, from x = 56 to 96. The second row is shifted by 5, half a step,
         // and its last grain ends at 109 with the rim, inside the 112 pixel cell.
         for (float x = 56; x < 104; x += 10) {
           p.oval(x, 10, 7, 5, "d7b356", 1);
           p.oval(x + 5, 22, 7, 5, "d7b356", 1);
         }
       }},
      {"leg_of_mutton", 112, 64, [](Pen &p) {
         p.oval(70, 32, 38, 26, "814928");
         // Painted after the meat, so the bone's inner end lies on top of it.
         p.bar(8, 32, 36, 32, 6, "f0e8d8");
         p.disc(8, 26, 6, "f0e8d8", 1);
         p.disc(8, 38, 6, "f0e8d8", 1);
       }},
      {"medieval_cup", 56, 56, [](Pen &p) {
         p.disc(28, 28, 24, "898989");
         p.disc(28, 28, 17, "5a3030", 1.5f);
       }},
      {"medieval_knife", 120, 24, [](Pen &p) {
         p.poly({{40, 6}, {112, 10}, {116, 12}, {112, 14}, {40, 18}}, "7f7f7f");
         p.bar(6, 12, 40, 12, 5, "aaa492");
       }},
      {"medieval_plate", 96, 96, [](Pen &p) {
         p.disc(48, 48, 44, "ac6b30");
         p.disc(48, 48, 32, "c48448", 1);
       }},
      {"medieval_spoon", 96, 32, [](Pen &p) {
         p.oval(76, 16, 16, 11, "ac6b30");
         p.bar(6, 16, 62, 16, 4, "ac6b30");
       }},
      {"parsnip", 112, 40, [](Pen &p) {
         p.poly({{24, 6}, {108, 20}, {24, 34}}, "bdab80");
         p.line(4, 12, 24, 18, 4, "6a8a3a");
         p.line(4, 28, 24, 22, 4, "6a8a3a");
       }},
      {"quail_egg", 40, 48, [](Pen &p) {
         p.oval(20, 24, 16, 21, "c1a087");
         p.disc(14, 18, 3, "6a5040", 0);
         p.disc(25, 30, 3, "6a5040", 0);
       }},
      {"quail_egg_broken_1", 56, 48, [](Pen &p) {
         // No rim here: only the yolk and the piece of shell are outlined.
         p.oval(28, 24, 24, 20, "f4e8c0", 0);
         p.disc(28, 24, 10, "f0b020", 1);
         p.poly({{4, 10}, {16, 4}, {20, 16}}, "c1a087", 1);
       }},
      {"table_rectangular", 320, 160, [](Pen &p) { table(p, 320, 160); }},
      {"breadcrumb", 20, 16, [](Pen &p) { p.poly({{3, 4}, {16, 2}, {18, 12}, {6, 14}}, "a08560", 1); }},
      {"castle_keep", 480, 480, [](Pen &p) {
         p.box(6, 6, 474, 474, "3b3e5c", 6);
         p.box(60, 60, 420, 420, "55587a", 4);
         // The two loops pair 40 and 440 both ways for the four corner towers. Each reaches 38
         // with its rim, 2 pixels short of the cell's edge.
         for (float c : {40.0f, 440.0f})
           for (float d : {40.0f, 440.0f}) p.disc(c, d, 36, "2e3048");
       }},
      {"castle_turret", 160, 160, [](Pen &p) { turret(p, 160, "bfb286", "9f9470"); }},
      {"castle_turret_2", 200, 200, [](Pen &p) { turret(p, 200, "bfb286", "9f9470"); }},
      {"castle_turret_roof", 160, 160, [](Pen &p) {
         p.disc(80, 80, 76, "3b3e5c");
         // Eight spokes, 45 degrees apart. They stop 72 out, so their round ends stay on the disc
         // of radius 76.
         for (int i = 0; i < 8; ++i) {
           const float a = 2.0f * (float)M_PI * i / 8;
           p.line(80, 80, 80 + 72 * std::cos(a), 80 + 72 * std::sin(a), 2, "2a2c44");
         }
       }},
      {"castle_turret_2_roof", 200, 200, [](Pen &p) {
         p.disc(100, 100, 96, "3c3f5d");
         for (int i = 0; i < 8; ++i) {
           const float a = 2.0f * (float)M_PI * i / 8;
           p.line(100, 100, 100 + 92 * std::cos(a), 100 + 92 * std::sin(a), 2, "2a2c44");
         }
       }},
      {"medieval_wall_2", 320, 64, [](Pen &p) {
         p.box(4, 8, 316, 56, "b0a274", 2);
         // Battlements 12 wide with gaps of 12. The last of the thirteen starts at 300 and ends at
         // 312, before the wall's own end at 316.
         for (float x = 12; x < 310; x += 24) p.box(x, 4, x + 12, 16, "9a8c60", 1, 1);
       }},
      {"medieval_wall_long", 640, 64, [](Pen &p) {
         p.box(4, 8, 636, 56, "b0a274", 2);
         // The same spacing as the shorter wall gives 26 battlements, the last from 612 to 624.
         for (float x = 12; x < 630; x += 24) p.box(x, 4, x + 12, 16, "9a8c60", 1, 1);
       }},
      {"peasant_house", 224, 176, [](Pen &p) {
         roof(p, 6, 6, 218, 170, "6f482a");
         p.box(160, 20, 184, 44, "8a8a8a", 2, 1.5f);
       }},
      {"peasant_house_group", 400, 320, [](Pen &p) {
         roof(p, 10, 10, 190, 150, "6f482a");
         roof(p, 220, 40, 390, 180, "7d5534");
         roof(p, 60, 180, 250, 310, "65401f");
         treeTop(p, 330, 260, 50, "2f6a1c", "4f8a34");
       }},
      {"hay_bale", 128, 96, [](Pen &p) {
         p.box(6, 6, 122, 90, "c3ae7a", 8);
         // Lines at x = 30, 54, 78 and 102.
         for (float x = 30; x < 110; x += 24) p.line(x, 10, x, 86, 2, "a08a50");
       }},
      {"hay_stack", 160, 160, [](Pen &p) {
         p.disc(80, 80, 74, "c3ae7a");
         p.disc(80, 80, 46, "d4c08c", 1);
         p.disc(80, 80, 16, "b09a60", 1);
       }},
      {"pile_of_gold", 224, 160, [](Pen &p) {
         p.oval(112, 80, 106, 74, "ebc32d");
         // The coins move 15 to the right each time while y cycles through 60, 80 and 100; coin 5
         // lands at (125, 100).
         for (int i = 0; i < 9; ++i) p.disc(50.0f + 15 * i, 60.0f + 10 * (i % 3) * 2, 10, "f8dc60", 1);
       }},
      {"tree_group", 400, 320, [](Pen &p) {
         treeTop(p, 110, 110, 96, "275c18", "3f7c2a");
         treeTop(p, 280, 120, 90, "2b6320", "447f2e");
         treeTop(p, 200, 230, 84, "245518", "3a7426");
       }},
      {"me_tree", 224, 224, [](Pen &p) { treeTop(p, 112, 112, 106, "4f7c23", "6c9a3a"); }},
      {"me_pinetree", 192, 192, [](Pen &p) {
         // The discs reach 52 + 36 = 88 pixels out, or 89.5 with the rim, inside the half cell of
         // 96. The plain disc after the loop covers the rims that cross near the centre.
         for (int i = 0; i < 10; ++i) {
           const float a = 2.0f * (float)M_PI * i / 10;
           p.disc(96 + 52 * std::cos(a), 96 + 52 * std::sin(a), 36, "345422", 1.5f);
         }
         p.disc(96, 96, 44, "456a2e", 0);
       }},
      {"me_bush", 128, 112, [](Pen &p) {
         // The ring is wider than it is high to suit the cell: it reaches 56 of 64 pixels across
         // and 52 of 56 down, before the rim.
         for (int i = 0; i < 6; ++i) {
           const float a = 2.0f * (float)M_PI * i / 6;
           p.disc(64 + 30 * std::cos(a), 56 + 26 * std::sin(a), 26, "6b8c4c", 1.5f);
         }
         p.disc(64, 56, 28, "7d9e5c", 0);
       }},
  };
  return all;
}

// One creature's cells: a body, a head and a foot.
struct Creature {
  // The prefix of the cell names, to which "_body", "_head" and "_foot" are added.
  const char *skeleton;
  // The body's numbers are its cell size, while headR is the radius of the head's disc, whose cell
  // is 2 * headR + 6 wide.
  int bodyW, bodyH, headR;
  const char *body, *head, *foot;
};

// Each row yields three cells. The "_la" and "_sword" rows repeat their plain knight's values, as
// cells are named per skeleton and not shared; the lance and sword themselves are added in
// skeletonCells.
const Creature kCreatures[] = {
    {"bedbug", 40, 32, 8, "725143", "5a3d32", "3a2a22"},
    {"lice", 28, 20, 6, "d8a48f", "c08c78", "8a6a5a"},
    {"flea", 32, 24, 7, "667549", "56653c", "3a4428"},
    {"badger", 96, 56, 18, "7c7c7c", "f0f0f0", "3a3a3a"},
    {"hedgehog", 72, 56, 14, "524338", "c8a888", "3a2e26"},
    {"me_sheep", 104, 72, 18, "f0ebe0", "3a3030", "2a2424"},
    {"quail_chick", 40, 36, 10, "c9b173", "b09a60", "e0a040"},
    {"squirrel", 72, 40, 13, "864828", "a05a34", "5a3018"},
    {"dragon_npc", 176, 96, 28, "ad1920", "c8302a", "7a1014"},
    {"unicorn", 176, 72, 22, "ffffff", "f4f0ff", "c8c0d0"},
    {"jousting_knight", 176, 80, 24, "8a6a4a", "b3afb5", "5a4430"},
    {"jousting_knight_la", 176, 80, 24, "8a6a4a", "b3afb5", "5a4430"},
    {"female_peasant", 48, 64, 16, "8d7462", "e8c0a0", "4a3a2a"},
    {"male_peasant", 48, 64, 16, "6d8c64", "e8c0a0", "4a3a2a"},
    {"jester", 48, 64, 16, "ffd94a", "5266f3", "d03030"},
    {"knight", 52, 68, 17, "b3afb5", "8d8d8d", "5a5a5a"},
    {"knight_sword", 52, 68, 17, "b3afb5", "8d8d8d", "5a5a5a"},
    {"princess", 48, 64, 16, "d92321", "f8e070", "ffffff"},
    {"crossbow_man", 48, 64, 16, "7d835d", "6a4a2a", "4a3a2a"},
};

const std::vector<Picture> &skeletonCells() {
  // The lambda fills the list on the first call only, and later calls return the same list.
  static const std::vector<Picture> all = [] {
    std::vector<Picture> out;
    for (const Creature &c : kCreatures) {
      const std::string n = c.skeleton;
      const float w = (float)c.bodyW, h = (float)c.bodyH, r = (float)c.headR;
      // The paint functions are stored and run later with copies of these pointers. That works
      // because they point at string literals, which last as long as the program.
      const char *body = c.body, *head = c.head, *foot = c.foot;
      out.push_back({n + "_body", c.bodyW, c.bodyH, [=](Pen &p) { p.oval(w / 2, h / 2, w / 2 - 3, h / 2 - 3, body); }});
      // The 3 pixel margin takes the 2 pixel rim and leaves one spare.
      out.push_back({n + "_head", 2 * c.headR + 6, 2 * c.headR + 6, [=](Pen &p) {
                       p.disc(r + 3, r + 3, r, head);
                       // Both eyes lie right of the centre, so the head faces positive x. For the
                       // bedbug, with r = 8, they are at (15, 7.8) and (15, 14.2) with radius
                       // 2.44. The added 1 keeps them visible on the smallest heads.
                       p.disc(r * 1.5f + 3, r * 0.6f + 3, r * 0.18f + 1, "1e1e24", 0);
                       p.disc(r * 1.5f + 3, r * 1.4f + 3, r * 0.18f + 1, "1e1e24", 0);
                     }});
      // Feet have one size for all creatures and differ only in colour.
      out.push_back({n + "_foot", 16, 12, [=](Pen &p) { p.oval(8, 6, 6, 4, foot, 1); }});
    }
    // The crossbow, the lance, the sword and the dragon's wings.
    out.push_back({"crossbow_man_crossbow", 48, 40, [](Pen &p) {
                     p.bar(4, 20, 44, 20, 3, "6a4a2a");
                     p.line(34, 4, 34, 36, 4, "4a3020");
                   }});
    out.push_back({"jousting_knight_la_lance", 160, 16, [](Pen &p) {
                     p.poly({{4, 4}, {156, 8}, {4, 12}}, "d0c8b0", 1.5f);
                   }});
    out.push_back({"knight_sword_sword", 72, 12, [](Pen &p) { p.bar(4, 6, 68, 6, 3, "c8c8c8", 1.5f); }});
    out.push_back({"dragon_npc_wing", 80, 96, [](Pen &p) {
                     p.poly({{4, 90}, {40, 4}, {76, 40}, {60, 92}}, "8a1018");
                   }});
    out.push_back({"unicorn_horn", 32, 10, [](Pen &p) { p.poly({{2, 2}, {30, 5}, {2, 8}}, "f8e070", 1); }});
    // The still things drawn with skeletons.
    for (const char *n : {"table_rect_var1", "table_rect_var2", "table_rect_var3"}) {
      const std::string name = n;
      out.push_back({name + "_top", 320, 160, [](Pen &p) { table(p, 320, 160); }});
    }
    out.push_back({"table_rect_var1_cloth", 200, 120, [](Pen &p) { p.box(4, 4, 196, 116, "e8e0d0", 4, 1); }});
    out.push_back({"table_rect_var2_cloth", 200, 120, [](Pen &p) { p.box(4, 4, 196, 116, "a03030", 4, 1); }});
    out.push_back({"table_rect_var3_cloth", 200, 120, [](Pen &p) { p.box(4, 4, 196, 116, "3050a0", 4, 1); }});
    out.push_back({"castle_door_panel", 160, 40, [](Pen &p) {
                     p.box(4, 4, 156, 36, "594330", 3);
                     // Plank lines at x = 40, 76, 112 and 148.
                     for (float x = 40; x < 150; x += 36) p.line(x, 8, x, 32, 2, "3a2a1c");
                   }});
    return out;
  }();
  return all;
}

} // namespace

std::vector<ArtCell> drawMedievalArt() {
  std::vector<ArtCell> cells;
  // Block pictures come first, then skeleton cells. The loop goes over pointers, so the lists are
  // not copied.
  for (const std::vector<Picture> *list : {&blockPictures(), &skeletonCells()})
    for (const Picture &picture : *list) {
      // Each cell gets a fresh canvas, and the pen bound to it ends with the same pass of the
      // loop.
      Canvas canvas(picture.width, picture.height);
      Pen pen(canvas);
      picture.paint(pen);
      cells.push_back({picture.name, canvas, 1.0});
    }
  return cells;
}

// Gives the names in the order in which drawMedievalArt emits these cells, ahead of the skeleton
// ones.
std::vector<std::string> medievalPictureNames() {
  std::vector<std::string> names;
  for (const Picture &picture : blockPictures())
    names.push_back(picture.name);
  return names;
}

// These cells follow the block pictures in drawMedievalArt's result, in this order.
std::vector<std::string> medievalSkeletonCellNames() {
  std::vector<std::string> names;
  for (const Picture &picture : skeletonCells())
    names.push_back(picture.name);
  return names;
}

void medievalPictureSize(const std::string &name, int &width, int &height) {
  // Set first, so an unknown name leaves both at 0, which a caller can test for.
  width = height = 0;
  for (const std::vector<Picture> *list : {&blockPictures(), &skeletonCells()})
    for (const Picture &picture : *list)
      if (name == picture.name) {
        width = picture.width;
        height = picture.height;
        return;
      }
}
