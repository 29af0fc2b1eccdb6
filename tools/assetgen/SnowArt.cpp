/*
 * Holds the snow world's pictures as tables of name, size and drawing function, and passes them to
 * penart to be drawn, named or measured. One table lists the blocks by hand. The other is worked
 * out from short rows describing animals, people and vehicles, each giving several body part
 * pictures named after its skeleton. Both are built on first use and then kept, and the public
 * functions at the end read the same two tables, so a new entry needs adding in one place only.
 */
#include "SnowArt.h"

#include <cmath>
#include <functional>

#include "Distance.h"
#include "PenArt.h"

namespace {

using penart::Pen;
using penart::Picture;

// A pine seen from above: rings of needles round a snowy top.
void pineTop(Pen &p, float cx, float cy, float r) {
  // Eight discs sit 45 degrees apart at 0.55 r with a radius of 0.45 r, so they reach exactly r
  // from the centre. With r = 64 that is 35.2 + 28.8.
  for (int i = 0; i < 8; ++i) {
    const float a = (float)M_PI * i / 4;
    p.disc(cx + 0.55f * r * std::cos(a), cy + 0.55f * r * std::sin(a), 0.45f * r, "316921", 1.5f);
  }
  p.disc(cx, cy, 0.55f * r, "3d7d2a", 1.5f);
  // The snow lies up and to the left by 0.15 r and goes on last, so the green discs cannot cover
  // it.
  p.disc(cx - 0.15f * r, cy - 0.15f * r, 0.25f * r, "eef4fb", 0);
}

// Margins are fixed in pixels while the rest scales with the size. At 256 by 192 the ridge is at x
// = 128, the small box runs from about 179 to 210, and the snow patch ends at 124, 4 pixels short
// of the ridge.
void house(Pen &p, float w, float h, const char *roof) {
  p.box(6, 6, w - 6, h - 6, roof, 4);
  p.line(w * 0.5f, 8, w * 0.5f, h - 8, 3, "2b2b30");
  p.box(w * 0.7f, h * 0.15f, w * 0.82f, h * 0.3f, "8a4a3a", 2, 1.5f);
  p.box(10, 10, w * 0.5f - 4, h * 0.35f, "f4f8ff", 3, 0);
}

const std::vector<Picture> &blockPictures() {
  // Each entry's drawing uses pixel positions within its own width and height, so changing a size
  // means changing the coordinates too. The draw calls paint from bottom to top.
  static const std::vector<Picture> all = {
      {"aaa_battery", 112, 40, [](Pen &p) {
         p.box(4, 4, 100, 36, "bababa", 6);
         p.box(14, 4, 70, 36, "6576c3", 0, 0);
         p.box(100, 13, 108, 27, "8a8a8a", 2);
       }},
      {"armchair", 112, 112, [](Pen &p) {
         p.box(6, 6, 106, 106, "e2807d", 16);
         p.box(24, 30, 88, 96, "eea19e", 10);
         p.box(6, 6, 106, 28, "c86663", 10);
       }},
      {"bathroom_vanity", 144, 80, [](Pen &p) {
         p.box(4, 4, 140, 76, "cdcdcd", 4);
         p.oval(72, 40, 36, 24, "f4f8ff");
         p.disc(72, 16, 5, "9a9a9a", 1);
       }},
      {"bathtub", 224, 112, [](Pen &p) {
         p.box(4, 4, 220, 108, "aaaaaa", 30);
         p.box(18, 18, 206, 94, "dfe8f0", 24);
         p.disc(196, 56, 6, "707070", 1);
       }},
      {"bed_base", 192, 240, [](Pen &p) {
         p.box(4, 4, 188, 236, "e8e8e8", 8);
         p.box(10, 10, 182, 34, "a07850", 4);
       }},
      {"bed_top", 192, 240, [](Pen &p) {
         // Shares the base's size of 192 by 240, so the coordinates of both match: the pillows
         // start at y = 40, just past the base's head board, which ends at 34.
         p.box(20, 40, 92, 80, "ffffff", 10, 1.5f);
         p.box(100, 40, 172, 80, "ffffff", 10, 1.5f);
         p.box(10, 100, 182, 230, "b0b0e6", 8, 1.5f);
       }},
      {"single_bed_base", 112, 224, [](Pen &p) {
         p.box(4, 4, 108, 220, "e8e8e8", 8);
         p.box(10, 10, 102, 32, "a07850", 4);
       }},
      {"single_bed_top", 112, 224, [](Pen &p) {
         p.box(20, 40, 92, 76, "ffffff", 10, 1.5f);
         p.box(10, 96, 102, 214, "787ced", 8, 1.5f);
       }},
      {"button", 48, 48, [](Pen &p) {
         p.disc(24, 24, 20, "c9413a");
         // The remainder gives the column and the division the row: the holes land at 18 and 30 on
         // each axis, evenly about the centre at 24.
         for (int i = 0; i < 4; ++i)
           p.disc(18 + 12 * (i % 2), 18 + 12 * (i / 2), 3, "7a2520", 0);
       }},
      {"dresser", 160, 80, [](Pen &p) {
         p.box(4, 4, 156, 76, "7e5739", 4);
         p.line(10, 40, 150, 40, 2, "5a3d28");
         p.line(80, 8, 80, 72, 2, "5a3d28");
       }},
      {"garage_door", 224, 48, [](Pen &p) {
         p.box(4, 8, 220, 40, "908981", 2);
         // The door's 216 pixels make eight panels of 27, so seven lines are enough, from x = 31
         // to x = 193.
         for (int i = 1; i < 8; ++i)
           p.line(4 + i * 27, 10, 4 + i * 27, 38, 2, "6f6963");
       }},
      {"kitchen_chair", 64, 64, [](Pen &p) {
         p.box(6, 14, 58, 58, "a18f7c", 6);
         p.box(6, 4, 58, 14, "7f6f5f", 3);
       }},
      {"kitchen_counter_counter", 192, 80, [](Pen &p) {
         p.box(4, 4, 188, 76, "d7dcc9", 3);
         p.line(8, 14, 184, 14, 2, "b8bdaa");
       }},
      {"kitchen_counter_sink", 192, 80, [](Pen &p) {
         // Drawn on a canvas as large as the counter's, with the basin centred on x = 96. The rest
         // is left unpainted, so the counter shows when this is laid over it.
         p.box(60, 18, 132, 68, "a4a4a3", 10);
         p.box(68, 26, 124, 60, "848483", 8, 1);
         p.disc(96, 12, 4, "c0c0c0", 1);
       }},
      {"kitchen_table", 176, 112, [](Pen &p) {
         p.box(4, 4, 172, 108, "a18f7c", 10);
         p.box(16, 16, 160, 96, "b3a18e", 8, 0);
       }},
      {"oven", 96, 96, [](Pen &p) {
         p.box(4, 4, 92, 92, "ababab", 4);
         for (int i = 0; i < 4; ++i)
           p.ring(28 + 40 * (i % 2), 32 + 36 * (i / 2), 12, 4, "303030");
       }},
      {"refrigerator", 96, 96, [](Pen &p) {
         p.box(4, 4, 92, 92, "f4f4f4", 6);
         p.line(10, 30, 86, 30, 2, "c8c8c8");
         p.bar(76, 40, 76, 76, 3, "b0b0b0", 1);
       }},
      {"floor_lamp", 80, 80, [](Pen &p) {
         p.disc(40, 40, 34, "cd7878");
         p.disc(40, 40, 20, "f8e8b8");
         p.disc(40, 40, 5, "9a9a9a", 1);
       }},
      {"key", 96, 40, [](Pen &p) {
         p.ring(20, 20, 12, 7, "b28a38");
         p.bar(32, 20, 88, 20, 4, "b28a38", 1.5f);
         p.box(70, 20, 78, 32, "b28a38", 1, 1.5f);
         p.box(82, 20, 88, 30, "b28a38", 1, 1.5f);
       }},
      {"matchstick", 128, 24, [](Pen &p) {
         p.box(4, 8, 108, 16, "b19467", 2);
         p.oval(112, 12, 12, 9, "b63314");
       }},
      {"nail_clippers", 112, 40, [](Pen &p) {
         p.poly({{8, 10}, {96, 16}, {104, 20}, {96, 24}, {8, 30}}, "bebebe");
         p.line(30, 20, 100, 20, 2, "8a8a8a");
         p.disc(26, 20, 5, "8a8a8a", 1);
       }},
      {"nail_clipping", 40, 24, [](Pen &p) {
         p.poly({{4, 18}, {12, 8}, {28, 6}, {36, 16}, {30, 12}, {12, 14}}, "cabe9e", 1.5f);
       }},
      {"pet_kibble", 32, 32, [](Pen &p) {
         p.poly({{6, 16}, {14, 5}, {26, 8}, {27, 22}, {14, 27}}, "a07e40", 1.5f);
       }},
      {"side_table", 80, 80, [](Pen &p) {
         p.box(4, 4, 76, 76, "98814e", 8);
         p.box(14, 14, 66, 66, "ab9461", 6, 0);
       }},
      {"tv_stand", 192, 64, [](Pen &p) {
         p.box(4, 18, 188, 60, "97714a", 4);
         p.box(24, 6, 168, 22, "202024", 2);
       }},
      {"toilet", 72, 104, [](Pen &p) {
         p.box(8, 4, 64, 30, "ffffff", 6);
         p.oval(36, 66, 28, 34, "ffffff");
         p.oval(36, 68, 18, 24, "dfe8f0", 1);
       }},
      {"curling_stone", 72, 72, [](Pen &p) {
         p.disc(36, 36, 32, "9a9a9a");
         p.disc(36, 36, 22, "a62514");
         p.bar(24, 36, 48, 36, 5, "7a1a0e", 1.5f);
       }},
      {"curling_stone_yellow", 72, 72, [](Pen &p) {
         p.disc(36, 36, 32, "9a9a9a");
         p.disc(36, 36, 22, "edc030");
         p.bar(24, 36, 48, 36, 5, "b88f1c", 1.5f);
       }},
      {"light_bulb", 48, 72, [](Pen &p) {
         p.oval(24, 28, 20, 24, "ffffff");
         p.box(14, 50, 34, 68, "b0b0b0", 3);
       }},
      {"loonie", 56, 56, [](Pen &p) {
         std::vector<distance::Point> sides;
         // Eleven corners lie on a circle of radius 26 round (28, 28), about 32.7 degrees apart.
         // The loop stops before i = 11, which would repeat the first corner at (54, 28).
         for (int i = 0; i < 11; ++i)
           sides.push_back({28 + 26 * std::cos(2 * (float)M_PI * i / 11), 28 + 26 * std::sin(2 * (float)M_PI * i / 11)});
         p.poly(sides, "a58829");
         p.oval(28, 30, 12, 6, "6f5a1a", 0);
       }},
      {"snowman", 112, 112, [](Pen &p) {
         p.disc(56, 56, 50, "f2f6fc");
         p.disc(56, 56, 34, "ffffff");
         p.disc(56, 56, 20, "f2f6fc");
         p.poly({{60, 52}, {96, 56}, {60, 60}}, "ee7a1c", 1.5f);
       }},
      {"toilet_paper", 64, 64, [](Pen &p) {
         p.disc(32, 32, 28, "ffffff");
         p.disc(32, 32, 10, "b7966a");
       }},
      {"toilet_paper_pack", 160, 112, [](Pen &p) {
         p.box(4, 4, 156, 108, "e0ecf8", 10);
         // Three columns by two rows: i = 4 is column 1, row 1, which puts that roll at (80, 80).
         for (int i = 0; i < 6; ++i)
           p.disc(30 + 50 * (i % 3), 32 + 48 * (i / 3), 20, "ffffff", 1.5f);
       }},
      {"toonie", 60, 60, [](Pen &p) {
         p.disc(30, 30, 27, "777777");
         p.disc(30, 30, 17, "a58829");
       }},
      {"house", 256, 192, [](Pen &p) { house(p, 256, 192, "b8b8c0"); }},
      {"house_group_1", 320, 160, [](Pen &p) {
         // The houses start at 8, 112 and 216, each 96 wide with a gap of 8, so the last ends at
         // 312 and leaves the same margin as the first.
         for (int i = 0; i < 3; ++i) {
           const float x = 8 + i * 104.0f;
           p.box(x, 12, x + 96, 148, "61616a", 4);
           p.line(x + 48, 14, x + 48, 146, 3, "3a3a40");
           p.box(x + 4, 16, x + 44, 60, "f4f8ff", 3, 0);
         }
       }},
      {"house_group_2", 320, 160, [](Pen &p) {
         for (int i = 0; i < 2; ++i) {
           const float x = 10 + i * 156.0f;
           p.box(x, 8, x + 144, 152, "61616a", 4);
           p.line(x + 72, 10, x + 72, 150, 3, "3a3a40");
           p.box(x + 4, 12, x + 68, 70, "f4f8ff", 3, 0);
         }
       }},
      {"hockey_net", 128, 96, [](Pen &p) {
         // The corners follow the frame's outer edge and come back along the inner one, so a
         // single polygon forms a bent bar that is open at y = 88.
         p.poly({{8, 88}, {8, 24}, {40, 6}, {88, 6}, {120, 24}, {120, 88}, {110, 88}, {110, 28}, {84, 16},
                 {44, 16}, {18, 28}, {18, 88}},
                "d43511");
         for (int i = 0; i < 6; ++i)
           p.line(24 + i * 16.0f, 22, 24 + i * 16.0f, 84, 1.5f, "e8e8e8");
       }},
      {"hockey_stick", 144, 40, [](Pen &p) {
         p.bar(6, 10, 110, 10, 5, "7c653e", 1.5f);
         p.poly({{104, 4}, {140, 20}, {140, 34}, {100, 16}}, "3a3a3a");
       }},
      {"lacrosse_stick", 144, 56, [](Pen &p) {
         p.bar(6, 28, 96, 28, 4, "e5e2e2", 1.5f);
         p.oval(116, 28, 24, 22, "e5e2e2");
         p.oval(116, 28, 16, 15, "9a9a9a", 0);
       }},
      {"maple_syrup_drop", 40, 48, [](Pen &p) {
         p.poly({{20, 4}, {34, 26}, {30, 40}, {20, 44}, {10, 40}, {6, 26}}, "a06d54");
         p.disc(15, 28, 4, "d0a080", 0);
       }},
      {"puck", 48, 48, [](Pen &p) {
         p.disc(24, 24, 20, "3c3c3c");
         p.ring(24, 24, 14, 2, "5a5a5a");
       }},
      {"stump", 96, 96, [](Pen &p) {
         p.disc(48, 48, 42, "9c7351");
         p.disc(48, 48, 32, "d2b48c");
         p.ring(48, 48, 20, 2, "9c7351");
         p.ring(48, 48, 10, 2, "9c7351");
       }},
      {"maple_syrup", 72, 72, [](Pen &p) {
         p.box(10, 10, 62, 62, "ae905c", 12);
         p.disc(36, 36, 12, "c8362a");
         p.box(50, 20, 64, 30, "ae905c", 3);
       }},
      {"snow_bush", 112, 96, [](Pen &p) {
         // All the green discs are laid down before any snow. In a single loop, a later green disc
         // would cover the snow of its neighbour.
         for (int i = 0; i < 6; ++i)
           p.disc(28 + 28 * (i % 3), 32 + 32 * (i / 3), 24, "5e8a46", 1.5f);
         for (int i = 0; i < 6; ++i)
           p.disc(24 + 28 * (i % 3), 28 + 32 * (i / 3), 15, "e5f1fe", 0);
       }},
      {"snow_pine_tree", 144, 144, [](Pen &p) { pineTop(p, 72, 72, 64); }},
      {"snow_pine_group", 256, 192, [](Pen &p) {
         // Where the crowns overlap, the tree drawn later lies on top, so the order of these calls
         // shows in the picture.
         pineTop(p, 70, 70, 58);
         pineTop(p, 180, 90, 64);
         pineTop(p, 100, 140, 46);
       }},
      {"snow_pine_group_a", 256, 160, [](Pen &p) {
         pineTop(p, 60, 80, 52);
         pineTop(p, 150, 70, 56);
         pineTop(p, 214, 100, 40);
       }},
      {"snow_pine_group_b", 320, 224, [](Pen &p) {
         // Odd numbers sit 10 pixels lower. With three trees to a row this shifts the middle one
         // in the first row and the outer two in the second, and the lowest crown ends at 170 + 52
         // = 222 of 224.
         for (int i = 0; i < 6; ++i)
           pineTop(p, 60 + 100 * (i % 3), 60 + 100 * (i / 3) + (i % 2) * 10, 52);
       }},
      {"floor_rug", 224, 160, [](Pen &p) {
         p.box(6, 6, 218, 154, "e6e8f4", 10);
         p.box(20, 20, 204, 140, "c4cae8", 8, 0);
         p.oval(112, 80, 60, 38, "f8f8ff", 0);
       }},
      {"yellow_snow", 128, 96, [](Pen &p) {
         p.oval(64, 48, 58, 40, "fffbe0", 0);
         p.oval(60, 50, 40, 26, "fff59a", 0);
         p.oval(70, 44, 18, 12, "ffef70", 0);
       }},
      {"maple_syrup_factory", 320, 256, [](Pen &p) {
         p.box(8, 8, 312, 248, "a6613d", 6);
         p.box(20, 20, 150, 236, "8e5233", 4);
         for (int i = 0; i < 3; ++i)
           p.disc(210 + 0.0f, 60 + i * 70.0f, 26, "c8c8c8");
       }},
      {"maple_syrup_hq", 288, 224, [](Pen &p) {
         p.box(8, 8, 280, 216, "a6613d", 6);
         p.box(40, 40, 248, 184, "b8744e", 4);
         p.poly({{144, 70}, {176, 112}, {160, 110}, {164, 150}, {144, 134}, {124, 150}, {128, 110}, {112, 112}},
                "c8362a");
       }},
      {"ice_rink", 384, 192, [](Pen &p) {
         p.box(6, 6, 378, 186, "dee3e6", 70);
         p.line(192, 10, 192, 182, 5, "d43511");
         p.line(100, 12, 100, 180, 4, "3a6ad4");
         p.line(284, 12, 284, 180, 4, "3a6ad4");
         p.ring(192, 96, 34, 3, "3a6ad4");
       }},
  };
  return all;
}

// ---- Skeleton cells ----

// The animals: body, head, leg, tail, with the colours of their kinds.
struct Animal {
  // The skeleton name is the prefix of each picture name. The second colour paints the markings,
  // the nose and the legs.
  const char *skeleton, *body, *dark;
  // Pixel sizes before any margin; headR is a radius and also sets the size of the legs.
  int bodyW, bodyH, headR;
  // These switches change which pictures exist as well as how they look: without tail there is no
  // "_tail" picture, as for the turtle and the pill bug.
  bool tail, antlers, shell;
};

const Animal kAnimals[] = {
    {"small_dog", "ddcfb4", "a08a66", 72, 40, 16, true, false, false},
    {"painted_turtle", "466344", "c8362a", 72, 60, 12, false, false, true},
    {"moose", "66472a", "3e2a18", 176, 80, 30, true, true, false},
    {"moose_female", "66472a", "3e2a18", 168, 76, 28, true, false, false},
    {"black_bear", "26231f", "46413a", 144, 88, 30, true, false, false},
    {"polar_bear", "f0ead7", "c8c0a8", 152, 92, 32, true, false, false},
    {"beaver", "6c3f27", "3a2416", 88, 52, 18, true, false, false},
    {"pill_bug", "58463a", "3a2e26", 56, 36, 9, false, false, true},
};

// The people: shoulders, head with a hat, arm, foot, and what they hold.
struct Person {
  const char *skeleton, *coat, *hat, *held;
};

// Several rows share both colours, such as "hockey_player" and "hockey_player_s", so their
// pictures look alike and differ by name alone.
const Person kPeople[] = {
    {"lumberjack", "7b1405", "2a2a2a", nullptr},
    {"lumberjack_axe", "7b1405", "2a2a2a", "lumberjack_axe_1"},
    {"lumberjack_sb", "7b1405", "3a4a8a", "snowball"},
    {"hockey_player", "b12000", "e8e8e8", "hockey_stick"},
    {"hockey_player_o", "f4f4f4", "1a3a8a", "hockey_stick"},
    {"hockey_player_s", "b12000", "e8e8e8", "hockey_stick"},
    {"hockey_player_so", "f4f4f4", "1a3a8a", "hockey_stick"},
};

struct Vehicle {
  // The name again serves as prefix; body and cab are colours for two separate pictures.
  const char *skeleton, *body, *cab;
  // Size of the body picture. The height is also the side of the square cab picture.
  int w, h;
  bool logs;
};

const Vehicle kVehicles[] = {
    {"snowmobile", "a21f0a", "2a2a2a", 128, 56, false},
    {"ice_resurfacer", "6a9aca", "e8e8e8", 176, 96, false},
    {"logging_truck", "694e3e", "4a6a8a", 288, 88, true},
    {"maple_truck", "b1b1b1", "a6613d", 256, 88, false},
};

// Appends "_body", "_head" and "_leg", plus "_tail" where the row asks for it. Nothing is painted
// yet; each entry just stores a function for later.
void addAnimal(std::vector<Picture> &out, const Animal &a) {
  const std::string n = a.skeleton;
  // Leaves 4 pixels round the body oval: a body of 72 by 40 gets a picture of 80 by 48.
  const int w = a.bodyW + 8, h = a.bodyH + 8;
  // Captured by value, because the function runs after this one has returned and its locals are
  // gone.
  out.push_back({n + "_body", w, h, [a, w, h](Pen &p) {
                   p.oval(w * 0.5f, h * 0.5f, a.bodyW * 0.5f, a.bodyH * 0.5f, a.body);
                   if (a.shell) {
                     p.oval(w * 0.5f, h * 0.5f, a.bodyW * 0.36f, a.bodyH * 0.34f, a.dark, 1);
                     // Three bands across the shell, 0.22 of the body's width apart. For the
                     // turtle, 72 wide in a picture of 80, they fall at about x = 23, 39 and 55.
                     for (int i = 1; i < 4; ++i)
                       p.line(w * 0.5f - a.bodyW * 0.45f + i * a.bodyW * 0.22f, 6, w * 0.5f - a.bodyW * 0.45f + i * a.bodyW * 0.22f,
                              h - 6.0f, 2, a.dark);
                   } else {
                     p.oval(w * 0.5f, h * 0.5f, a.bodyW * 0.3f, a.bodyH * 0.18f, a.dark, 0);
                   }
                 }});
  // Antlers add 24 pixels on each side, as far as their tips stand out from the head. For the
  // moose the side is 60 + 8 + 48 = 116, so the tips, 54 from the centre, stay 4 inside the edge.
  const int hs = a.headR * 2 + 8 + (a.antlers ? 48 : 0);
  out.push_back({n + "_head", hs, hs, [a, hs](Pen &p) {
                   const float c = hs * 0.5f;
                   if (a.antlers) {
                     // One pass per side, mirrored about the head's long axis. They come before
                     // the head so that it covers their roots.
                     for (int side = -1; side <= 1; side += 2) {
                       p.poly({{c - 6, c + side * 8.0f}, {c - 20, c + side * (a.headR + 20.0f)}, {c - 4, c + side * (a.headR + 24.0f)},
                               {c + 8, c + side * (a.headR + 14.0f)}, {c + 4, c + side * 10.0f}},
                              "c8a878", 1.5f);
                     }
                   }
                   // The head is shifted towards the right, with the nose further out and the eyes
                   // level on both sides of the axis: the animal is seen from above, facing right.
                   p.oval(c + a.headR * 0.3f, c, a.headR * 1.1f, a.headR * 0.85f, a.body);
                   p.disc(c + a.headR * 1.2f, c, a.headR * 0.3f, a.dark, 1);
                   p.disc(c + a.headR * 0.5f, c - a.headR * 0.45f, a.headR * 0.18f, "101010", 0);
                   p.disc(c + a.headR * 0.5f, c + a.headR * 0.45f, a.headR * 0.18f, "101010", 0);
                 }});
  // Whole-number division with a floor of 5, so that small animals keep a visible leg: the
  // turtle's 12 / 3 = 4 becomes 5, while the moose gets 10.
  const int lr = std::max(5, a.headR / 3);
  out.push_back({n + "_leg", lr * 2 + 6, lr * 2 + 6, [a, lr](Pen &p) { p.disc(lr + 3.0f, lr + 3.0f, (float)lr, a.dark, 1.5f); }});
  if (a.tail) {
    // Goes by the skeleton's name, so renaming that row would give it the ordinary tail. The flat
    // tail's colour is fixed here and does not follow the row.
    const bool flat = n == "beaver";
    out.push_back({n + "_tail", 48, 32, [a, flat](Pen &p) {
                     if (flat)
                       p.oval(24, 16, 20, 12, "3a2416");
                     else
                       p.bar(6, 16, 42, 16, 5, a.body, 1.5f);
                   }});
  }
}

// Adds one picture each of body, head, arm and foot. Their sizes are the same for everyone, so one
// set of bone measurements can fit all the people.
void addPerson(std::vector<Picture> &out, const Person &k) {
  const std::string n = k.skeleton;
  out.push_back({n + "_body", 56, 88, [k](Pen &p) {
                   p.oval(28, 44, 22, 40, k.coat);
                   // The coat's colour decides the stripes, compared as text and not as a pointer.
                   // Changing that colour in the table takes the stripes away, and another person
                   // given it gains them.
                   if (std::string(k.coat) == "7b1405")
                     for (int i = 0; i < 4; ++i)
                       p.line(10, 16 + i * 18.0f, 46, 16 + i * 18.0f, 3, "2a2a2a");
                 }});
  out.push_back({n + "_head", 44, 44, [k](Pen &p) {
                   p.disc(22, 22, 17, "e8b890");
                   // The hat's centre is 2 pixels behind the head's, so 6 pixels of face show in
                   // front and 2 at the back.
                   p.disc(20, 22, 13, k.hat, 1.5f);
                 }});
  out.push_back({n + "_arm", 48, 20, [k](Pen &p) {
                   p.bar(6, 10, 36, 10, 7, k.coat, 1.5f);
                   p.disc(40, 10, 6, "e8b890", 1);
                 }});
  out.push_back({n + "_foot", 28, 16, [](Pen &p) { p.box(2, 2, 26, 14, "2a2a2a", 5, 1); }});
  (void)k.held;
}

// Adds body, cab and track as separate pictures, so each can be placed on its own.
void addVehicle(std::vector<Picture> &out, const Vehicle &v) {
  const std::string n = v.skeleton;
  out.push_back({n + "_body", v.w, v.h, [v](Pen &p) {
                   p.box(6, 10, v.w - 6.0f, v.h - 10.0f, v.body, 10);
                   // The logs spread evenly between 22 pixels from either side: at a height of 88
                   // they lie at y = 22, 44 and 66. They stop at 0.62 of the length, which leaves
                   // the front of the body free.
                   if (v.logs)
                     for (int i = 0; i < 3; ++i)
                       p.bar(16, 22 + i * (v.h - 44) / 2.0f, v.w * 0.62f, 22 + i * (v.h - 44) / 2.0f, 9, "9c7351", 1.5f);
                 }});
  out.push_back({n + "_cab", v.h, v.h, [v](Pen &p) {
                   p.box(6, 6, v.h - 6.0f, v.h - 6.0f, v.cab, 10);
                   // The window takes the front part of the cab. For a height of 88 it runs from x
                   // = 48.4 to 76.
                   p.box(v.h * 0.55f, 14, v.h - 12.0f, v.h - 14.0f, "bfe3f5", 4, 1);
                 }});
  out.push_back({n + "_track", 40, 24, [](Pen &p) {
                   p.box(2, 2, 38, 22, "2a2a2a", 6, 1);
                   for (int i = 1; i < 5; ++i)
                     p.line(2 + i * 7.0f, 4, 2 + i * 7.0f, 20, 1.5f, "5a5a5a");
                 }});
}

const std::vector<Picture> &skeletonCells() {
  // The function is called on the spot to fill the table once, on first use. Later calls return
  // the same vector, so references to it stay good.
  static const std::vector<Picture> all = [] {
    std::vector<Picture> out;
    for (const Animal &a : kAnimals)
      addAnimal(out, a);
    for (const Person &k : kPeople)
      addPerson(out, k);
    for (const Vehicle &v : kVehicles)
      addVehicle(out, v);
    // The hopping snowman: three balls seen from above, a hat on the top.
    out.push_back({"snowman_hop_body", 112, 112, [](Pen &p) {
                     p.disc(56, 56, 50, "f2f6fc");
                     p.disc(56, 56, 34, "ffffff");
                   }});
    out.push_back({"snowman_hop_head", 56, 56, [](Pen &p) {
                     p.disc(28, 28, 22, "f2f6fc");
                     p.disc(26, 28, 13, "2a2a2a", 1.5f);
                     p.poly({{40, 24}, {54, 28}, {40, 32}}, "ee7a1c", 1);
                   }});
    out.push_back({"snowman_hop_base", 40, 24, [](Pen &p) { p.oval(20, 12, 16, 8, "d8e4f0", 0); }});
    return out;
  }();
  return all;
}

} // namespace

// Passing the tables by address is fine because both are static and outlive the call.
std::vector<ArtCell> drawSnowArt() { return penart::draw({&blockPictures(), &skeletonCells()}); }

// Names of the block table alone; the body part pictures have their own list below, so callers can
// treat the two kinds differently.
std::vector<std::string> snowPictureNames() { return penart::names(blockPictures()); }

std::vector<std::string> snowSkeletonCellNames() { return penart::names(skeletonCells()); }

void snowPictureSize(const std::string &name, int &width, int &height) {
  // Given the same two tables as the drawing call, so the sizes here cannot drift from the ones
  // drawn.
  penart::size({&blockPictures(), &skeletonCells()}, name, width, height);
}
