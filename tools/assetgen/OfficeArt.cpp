/*
 * Paints a set of small pictures from plain shapes, each described by a row holding a name, a
 * pixel size and a function that draws on a Pen. Two tables of such rows are built on first use
 * and then kept unchanged, and the four functions at the end hand them to the penart helpers to be
 * drawn, listed by name or measured. Nothing is painted while a table is built, since the drawing
 * functions run only when they are called. Within a picture the order of calls matters, because
 * later shapes go over earlier ones. Coordinates are pixels of the picture's own size, with y
 * growing downwards.
 */
#include "OfficeArt.h"

#include <cmath>
#include <functional>

#include "Distance.h"
#include "PenArt.h"

namespace {

using penart::Pen;
using penart::Picture;

// Draws each wheel as a dark tyre with a lighter hub of 0.45 times its radius over it, so radius
// 12 gives a hub of 5.4. Callers draw the body first, so that the wheels cover its lower edge, and
// must keep y + r inside the picture height. Whole numbers such as {18, 44, 70} are accepted as
// floats because they are constants; an int variable in that list would not compile.
void wheels(Pen &p, float y, std::initializer_list<float> xs, float r) {
  for (float x : xs) {
    p.disc(x, y, r, "2a2a2a");
    p.disc(x, y, r * 0.45f, "9a9a9a", 0);
  }
}

// A vehicle seen from the side; the top picture adds its windows.
void vehicleBody(Pen &p, float w, float h, const char *hex) {
  // All measures but the 4 pixel side margin and the corner value follow the picture size. For 128
  // by 64 the body runs from y 19.2 to 51.2, and the wheels sit at x 28.16 and 99.84 with radius
  // 10.88, so they end at y 62.08, just inside the picture.
  p.box(4, h * 0.3f, w - 4, h * 0.8f, hex, 8);
  wheels(p, h * 0.8f, {w * 0.22f, w * 0.78f}, h * 0.17f);
}

// Fills one slanted pane whose lower edge lies at 0.3 of the height, level with the top of the
// body drawn by vehicleBody. With x1 32, x2 96 and h 64 the corners are (40, 19.2), (48, 3.84),
// (88, 3.84) and (96, 19.2). The upper edge is x2 - x1 - 24 wide, so the span must be more than 24
// or the pane folds over itself.
void windows(Pen &p, float x1, float x2, float h) {
  p.poly({{x1 + 8, h * 0.3f}, {x1 + 16, h * 0.06f}, {x2 - 8, h * 0.06f}, {x2, h * 0.3f}}, "bfe3f5");
}

// The table is a function-local static, so it is built once, on the first call, and its address
// stays valid for the rest of the run; the functions at the end rely on that when they pass it by
// pointer. A row's name is also its key for looking up the size, so it must not occur twice, in
// this table or in skeletonCells.
const std::vector<Picture> &pictures() {
  static const std::vector<Picture> all = {
      // "paperclip" itself is the paperclip ball's mip set, drawn with the
      // ball's pictures.
      {"thumb_tack_base", 48, 48, [](Pen &p) {
         p.line(24, 30, 24, 46, 3, "9a9a9a");
         p.disc(24, 18, 15, "f5f5f5");
         p.box(16, 26, 32, 34, "e0e0e0", 2);
       }},
      {"thumb_tack_highlight", 48, 48, [](Pen &p) { p.disc(18, 13, 4, "ffffff", 0); }},
      {"paper_clamp", 64, 56, [](Pen &p) {
         p.poly({{8, 52}, {56, 52}, {48, 24}, {16, 24}}, "2b2b2b");
         p.bar(18, 24, 24, 4, 2.5f, "787878", 1);
         p.bar(46, 24, 40, 4, 2.5f, "787878", 1);
       }},
      {"calculator", 64, 88, [](Pen &p) {
         p.box(4, 4, 60, 84, "2f6f9b", 6);
         p.box(10, 10, 54, 28, "c8e0c0", 2);
         // Keys are 8 pixels square at steps of 11.5 across and 12 down. The last one covers x
         // 44.5 to 52.5 and y 70 to 78, which stays inside the case ending at 60 and 84.
         for (int r = 0; r < 4; ++r)
           for (int c = 0; c < 4; ++c)
             p.box(10 + c * 11.5f, 34 + r * 12.0f, 18 + c * 11.5f, 42 + r * 12.0f, "e6e6e6", 2, 1);
       }},
      {"pencil", 128, 24, [](Pen &p) {
         p.box(20, 4, 112, 20, "edaf1e", 2);
         p.box(104, 4, 122, 20, "ffa4ac", 3);
         p.poly({{20, 4}, {20, 20}, {4, 12}}, "c49952");
         p.poly({{9, 9}, {9, 15}, {3, 12}}, "303030", 0);
       }},
      {"staple", 48, 24, [](Pen &p) {
         p.line(6, 20, 6, 6, 4, "555555");
         p.line(6, 6, 42, 6, 4, "555555");
         p.line(42, 6, 42, 20, 4, "555555");
       }},
      {"staple_bent", 48, 32, [](Pen &p) {
         p.line(8, 26, 12, 8, 4, "555555");
         p.line(12, 8, 38, 14, 4, "555555");
         p.line(38, 14, 44, 4, 4, "555555");
       }},
      {"staple_strip", 96, 24, [](Pen &p) {
         p.box(4, 4, 92, 20, "777777", 2);
         // Eleven strokes at steps of 7.5 run from x 10 to x 85, inside the strip's 4 to 92.
         // Changing the count or the step means checking the last one again.
         for (int i = 0; i < 11; ++i)
           p.line(10 + i * 7.5f, 6, 10 + i * 7.5f, 18, 1.5f, "555555");
       }},
      {"stapler", 128, 56, [](Pen &p) {
         p.box(6, 36, 122, 52, "9ca4a7", 4);
         p.poly({{10, 36}, {118, 36}, {112, 12}, {24, 8}}, "191919");
         p.box(96, 24, 120, 34, "9ca4a7", 3, 1);
       }},
      {"scissors", 112, 64, [](Pen &p) {
         p.poly({{44, 30}, {110, 22}, {48, 36}}, "cacaca");
         p.poly({{44, 34}, {110, 44}, {48, 28}}, "cacaca");
         p.ring(20, 18, 11, 7, "793e3e");
         p.ring(20, 46, 11, 7, "793e3e");
         // The pivot comes last so that it covers the place where the two blades cross.
         p.disc(46, 32, 4, "555555", 1);
       }},
      {"crayon", 112, 24, [](Pen &p) {
         p.box(18, 4, 108, 20, "f0f0f0", 3);
         p.poly({{18, 4}, {18, 20}, {4, 12}}, "f0f0f0");
         p.box(40, 4, 86, 20, "d8d8d8", 0, 0);
       }},
      {"smartphone", 56, 104, [](Pen &p) {
         p.box(4, 4, 52, 100, "313131", 8);
         p.box(9, 14, 47, 86, "ad1719", 2, 0);
         p.disc(28, 93, 4, "606060", 0);
       }},
      {"eraser", 72, 40, [](Pen &p) {
         p.box(4, 6, 68, 34, "ffa4ac", 6);
         p.box(40, 6, 68, 34, "3f5492", 6, 0);
       }},
      {"table", 128, 72, [](Pen &p) {
         p.box(4, 8, 124, 22, "b0927a", 3);
         p.box(12, 20, 22, 68, "8c7360", 2);
         p.box(106, 20, 116, 68, "8c7360", 2);
       }},
      {"lined_paper", 96, 120, [](Pen &p) {
         p.box(4, 4, 92, 116, "effafe", 1);
         // Nine rules at steps of 11 fall on y 20 to y 108, above the sheet's lower edge at 116.
         for (int i = 0; i < 9; ++i)
           p.line(10, 20 + i * 11.0f, 86, 20 + i * 11.0f, 1.2f, "8fb8e6");
         p.line(22, 8, 22, 112, 1.2f, "e68f8f");
       }},
      {"graph_paper", 96, 120, [](Pen &p) {
         p.box(4, 4, 92, 116, "effafe", 1);
         // Both loops step by 10 from an offset of 10, which makes the squares even: the rows run
         // from y 10 to 110 and the columns from x 10 to 90.
         for (int i = 0; i < 11; ++i)
           p.line(8, 10 + i * 10.0f, 88, 10 + i * 10.0f, 1, "9fd0a0");
         for (int i = 0; i < 9; ++i)
           p.line(10 + i * 10.0f, 8, 10 + i * 10.0f, 112, 1, "9fd0a0");
       }},
      {"office_chair", 88, 120, [](Pen &p) {
         p.box(20, 4, 68, 56, "6396b5", 10);
         p.box(12, 58, 76, 72, "6396b5", 6);
         p.bar(44, 72, 44, 100, 4, "444444");
         p.bar(16, 104, 72, 104, 4, "444444");
         wheels(p, 112, {18, 44, 70}, 6);
       }},
      {"staple_remover", 72, 48, [](Pen &p) {
         p.box(4, 14, 68, 34, "aeaeae", 8);
         // The two jaws share the corner (70, 24), so their tips meet on the middle line of the
         // handle, which spans y 14 to 34.
         p.poly({{52, 14}, {70, 4}, {70, 24}}, "464646");
         p.poly({{52, 34}, {70, 44}, {70, 24}}, "464646");
       }},
      {"computer_mouse", 56, 80, [](Pen &p) {
         p.box(4, 4, 52, 76, "7982a1", 24);
         p.line(28, 6, 28, 30, 2, "3d435b");
         p.box(24, 14, 32, 24, "3d435b", 3, 0);
       }},
      {"computer_keyboard", 128, 48, [](Pen &p) {
         p.box(4, 4, 124, 44, "6f6f6f", 5);
         // The last key of a row spans x 114 to 122 and the lowest row y 31 to 39, so the grid
         // just fits the case, which ends at 124 and 44.
         for (int r = 0; r < 3; ++r)
           for (int c = 0; c < 11; ++c)
             p.box(9 + c * 10.5f, 9 + r * 11.0f, 17 + c * 10.5f, 17 + r * 11.0f, "d0d0d0", 1.5f, 0);
       }},
      {"paper_package", 112, 72, [](Pen &p) {
         p.box(4, 8, 108, 68, "feffff", 3);
         p.box(4, 26, 108, 50, "cb1b1e", 0, 0);
       }},
      {"filing_box", 112, 88, [](Pen &p) {
         p.box(6, 12, 106, 84, "e2dbb1", 3);
         p.box(40, 36, 72, 50, "b8ad80", 4);
       }},
      {"filing_box_top", 120, 32, [](Pen &p) { p.box(4, 6, 116, 28, "e2dbb1", 3); }},
      {"lcd_monitor", 120, 104, [](Pen &p) {
         p.box(4, 4, 116, 74, "898989", 4);
         p.box(10, 10, 110, 68, "26313d", 2, 0);
         p.box(52, 74, 68, 92, "6f6f6f", 1);
         p.box(30, 92, 90, 100, "6f6f6f", 3);
       }},
      {"dumpster", 128, 96, [](Pen &p) {
         p.poly({{6, 20}, {122, 20}, {114, 84}, {14, 84}}, "3b5925");
         p.box(2, 12, 126, 22, "545250", 3);
         wheels(p, 88, {24, 104}, 7);
       }},
      {"file_folder", 112, 88, [](Pen &p) {
         p.box(4, 4, 44, 20, "dbbc79", 3);
         p.box(4, 12, 108, 84, "dbbc79", 3);
       }},
      {"photocopier", 120, 120, [](Pen &p) {
         p.box(6, 30, 114, 116, "ababab", 5);
         p.box(2, 20, 118, 34, "cfcfcf", 4);
         p.box(80, 44, 108, 56, "4f6f9b", 2);
         p.box(14, 70, 106, 76, "8a8a8a", 1, 0);
         p.box(14, 90, 106, 96, "8a8a8a", 1, 0);
       }},
      {"printer", 112, 80, [](Pen &p) {
         p.box(16, 4, 96, 24, "ffffff", 1);
         p.box(4, 20, 108, 68, "383432", 6);
         p.box(20, 56, 92, 76, "9c9c9c", 2);
       }},
      {"cubicle_wall", 128, 112, [](Pen &p) {
         p.box(4, 4, 124, 100, "d9c6b7", 3);
         p.box(4, 96, 124, 108, "8e8578", 2);
         p.box(4, 4, 12, 108, "8e8578", 2);
         p.box(116, 4, 124, 108, "8e8578", 2);
       }},
      {"edible_wall", 128, 112, [](Pen &p) {
         p.box(4, 4, 124, 108, "69583f", 3);
         for (int i = 0; i < 4; ++i)
           p.line(8, 20 + i * 24.0f, 120, 20 + i * 24.0f, 3, "8f8d88");
       }},
      {"laptop", 120, 80, [](Pen &p) {
         p.poly({{20, 6}, {100, 6}, {104, 60}, {16, 60}}, "232323");
         p.poly({{26, 12}, {94, 12}, {97, 54}, {23, 54}}, "5d7fa3", 0);
         p.box(4, 60, 116, 72, "b0b0b0", 3);
       }},
      {"pen", 120, 20, [](Pen &p) {
         p.box(14, 4, 112, 16, "3f5492", 5);
         p.poly({{14, 5}, {14, 15}, {3, 10}}, "d9d9d9");
         p.box(80, 2, 104, 6, "c0c0c0", 1, 1);
       }},
      {"paperclip_container", 80, 88, [](Pen &p) {
         p.box(6, 26, 74, 84, "ece9e1", 8);
         p.box(2, 18, 78, 30, "404040", 5);
         p.ring(40, 56, 12, 3, "8fb8e6");
       }},
      {"marker", 120, 28, [](Pen &p) {
         p.box(22, 4, 110, 24, "f2f2f2", 6);
         p.box(8, 8, 26, 20, "d8d8d8", 3);
         p.box(60, 4, 110, 24, "cfcfcf", 6, 0);
       }},
      {"highlighter", 112, 32, [](Pen &p) {
         p.box(20, 4, 108, 28, "ffff64", 8);
         p.poly({{20, 8}, {20, 24}, {4, 20}, {4, 12}}, "e6e65a");
       }},
      {"fountain_pen", 120, 20, [](Pen &p) {
         p.box(24, 3, 116, 17, "282e71", 6);
         p.poly({{24, 4}, {24, 16}, {4, 10}}, "d4af37");
         p.line(10, 10, 22, 10, 1, "282e71");
       }},
      {"bike_rack", 128, 72, [](Pen &p) {
         for (int i = 0; i < 4; ++i) {
           float x = 14 + i * 32.0f;
           // Each hoop is stroked twice along the same lines, first dark at width 5 and then light
           // at width 3, which leaves a dark rim of 1 pixel on either side. Swapping the two
           // passes would hide the light stroke.
           p.line(x, 68, x, 18, 5, "1e1e24");
           p.line(x + 20, 68, x + 20, 18, 5, "1e1e24");
           p.line(x, 18, x + 20, 18, 5, "1e1e24");
           p.line(x, 68, x, 18, 3, "959595");
           p.line(x + 20, 68, x + 20, 18, 3, "959595");
           p.line(x, 18, x + 20, 18, 3, "959595");
         }
         // Drawn after the hoops so that the rail covers their feet, which end at y 68.
         p.box(4, 64, 124, 70, "7a7a7a", 2);
       }},
      {"cardboard_box", 104, 88, [](Pen &p) {
         p.box(4, 8, 100, 84, "876e58", 2);
         p.box(44, 8, 60, 84, "b89c74", 0, 0);
       }},
      {"shipping_palette", 128, 40, [](Pen &p) {
         p.box(4, 4, 124, 14, "a2967b", 1);
         p.box(4, 28, 124, 36, "a2967b", 1);
         // The blocks reach from y 12 to 30 and so overlap both boards by 2 pixels, leaving no gap
         // between them. The braced list needs elements of one type, hence the f on every number.
         for (float x : {8.0f, 58.0f, 108.0f})
           p.box(x, 12, x + 14, 30, "857a62", 1);
       }},
      {"warehouse_shelves", 112, 128, [](Pen &p) {
         p.box(4, 4, 12, 124, "b02722", 1);
         p.box(100, 4, 108, 124, "b02722", 1);
         for (float y : {30.0f, 70.0f, 110.0f})
           p.box(4, y, 108, y + 8, "596a83", 1);
       }},
      {"pc_tree", 112, 128, [](Pen &p) {
         p.box(48, 72, 64, 124, "6b4a2b", 3);
         // The crown goes over the trunk: this disc reaches down to y 80, while the trunk starts
         // at 72, so the trunk's top end is hidden.
         p.disc(56, 44, 36, "5e771d");
         p.disc(32, 60, 22, "5e771d");
         p.disc(80, 60, 22, "5e771d");
       }},
      {"pinetree", 88, 128, [](Pen &p) {
         p.box(38, 100, 50, 124, "6b4a2b", 2);
         // The triangles overlap between y 34 and 56, so the tree has no gap at its waist.
         p.poly({{44, 4}, {80, 56}, {8, 56}}, "275c18");
         p.poly({{44, 34}, {84, 100}, {4, 100}}, "275c18");
       }},
      {"pc_bush", 112, 64, [](Pen &p) {
         p.disc(30, 40, 22, "718e21");
         p.disc(56, 30, 26, "718e21");
         p.disc(82, 40, 22, "718e21");
         p.box(10, 40, 102, 60, "718e21", 10);
       }},
      {"warehouse", 128, 96, [](Pen &p) {
         p.poly({{4, 36}, {64, 6}, {124, 36}, {124, 92}, {4, 92}}, "939393");
         p.box(44, 52, 84, 92, "6f6f6f", 1);
         for (int i = 0; i < 4; ++i)
           p.line(46, 58 + i * 9.0f, 82, 58 + i * 9.0f, 1.5f, "555555");
       }},
      {"factory", 128, 112, [](Pen &p) {
         // The chimney must come before the building. Its foot at y 60 lies below the roof line,
         // which is at about y 50 to 46 there, and is covered by the wall drawn next.
         p.box(88, 8, 104, 60, "6f6f6f", 2);
         // The roof is a saw-tooth with upright steps at x 36 and x 68, so this outline is concave
         // and depends on poly filling such shapes properly.
         p.poly({{4, 56}, {36, 40}, {36, 56}, {68, 40}, {68, 56}, {124, 40}, {124, 108}, {4, 108}}, "808080");
         for (float x : {16.0f, 48.0f, 80.0f})
           p.box(x, 72, x + 20, 88, "f0d070", 1);
       }},
      {"parking_bumper", 120, 28, [](Pen &p) {
         p.box(4, 6, 116, 24, "3d3d3d", 4);
         p.box(30, 10, 50, 20, "e7b024", 2, 0);
         p.box(70, 10, 90, 20, "e7b024", 2, 0);
       }},
      {"waste_basket", 80, 96, [](Pen &p) {
         p.poly({{6, 10}, {74, 10}, {64, 92}, {16, 92}}, "646464");
         // The upper ends are 10 apart and the lower ends 8, so the strokes lean inwards with the
         // tapering sides: the first goes from x 20 to 24, the last from x 60 to 56.
         for (int i = 0; i < 5; ++i)
           p.line(20 + i * 10.0f, 16, 24 + i * 8.0f, 86, 2, "4a4a4a");
       }},
      {"potted_plant", 88, 128, [](Pen &p) {
         p.bar(44, 72, 20, 20, 8, "73911b");
         p.bar(44, 72, 70, 24, 8, "73911b");
         p.bar(44, 72, 44, 8, 8, "73911b");
         // The three leaves fan out from one foot at (44, 72), and the pot is drawn over them with
         // its rim at y 76.
         p.poly({{18, 76}, {70, 76}, {62, 124}, {26, 124}}, "56471c");
       }},
      {"semi_trailer", 128, 64, [](Pen &p) {
         p.box(2, 4, 126, 48, "ffffff", 2);
         p.box(2, 38, 126, 48, "d0d0d0", 0, 0);
         wheels(p, 52, {86, 108}, 9);
       }},
      {"cube_truck", 128, 80, [](Pen &p) {
         p.box(4, 6, 88, 62, "ffffff", 3);
         p.poly({{86, 24}, {112, 24}, {124, 42}, {124, 62}, {86, 62}}, "f0f0f0");
         p.poly({{92, 28}, {110, 28}, {118, 42}, {92, 42}}, "bfe3f5", 0);
         wheels(p, 64, {24, 104}, 12);
       }},
      {"forklift", 120, 96, [](Pen &p) {
         p.box(96, 4, 104, 88, "555555", 1);
         p.box(100, 80, 120, 88, "555555", 1);
         p.box(14, 44, 96, 80, "3f506e", 5);
         p.line(28, 44, 28, 8, 4, "2a2a2a");
         p.line(28, 8, 80, 8, 4, "2a2a2a");
         p.line(80, 8, 80, 44, 4, "2a2a2a");
         wheels(p, 82, {30, 80}, 12);
       }},
      {"pc_car_base", 128, 64, [](Pen &p) {
         vehicleBody(p, 128, 64, "f2f2f2");
         // The cabin's lower edge at y 20 dips just below the body's top at 19.2, so the two join
         // without a gap. The panes are in the separate top picture, which has the same 128 by 64
         // size so that the coordinates of both agree; change the sizes together.
         p.poly({{28, 20}, {40, 4}, {88, 4}, {104, 20}}, "f2f2f2");
       }},
      {"pc_car_top", 128, 64, [](Pen &p) { windows(p, 32, 96, 64); }},
      {"pickup_truck_base", 128, 64, [](Pen &p) {
         vehicleBody(p, 128, 64, "ffffff");
         p.poly({{60, 20}, {68, 4}, {100, 4}, {110, 20}}, "ffffff");
         // The side of the load bed rises above the body's top at y 19.2 and stops at x 58, just
         // short of the cabin starting at x 60.
         p.box(8, 14, 58, 22, "e0e0e0", 2);
       }},
      {"pickup_truck_top", 128, 64, [](Pen &p) { windows(p, 64, 104, 64); }},
      {"semi_cab_base", 96, 80, [](Pen &p) {
         p.box(8, 6, 88, 60, "ffffff", 6);
         p.box(4, 46, 92, 62, "d8d8d8", 3);
         wheels(p, 64, {22, 74}, 12);
       }},
      {"semi_cab_top", 96, 80, [](Pen &p) { p.box(44, 12, 82, 32, "bfe3f5", 4); }},
      {"paper_airplane", 112, 48, [](Pen &p) {
         p.poly({{4, 20}, {108, 24}, {30, 44}}, "d8d8d8");
         p.poly({{4, 20}, {108, 24}, {36, 4}}, "eeeeee");
       }},
  };
  return all;
}

// The cells of the office skeletons that are no kind's picture.
const std::vector<Picture> &skeletonCells() {
  // Kept apart from pictures() so that the names can be listed separately, while drawing and size
  // lookup take both tables. It has the same single construction and lasting address.
  static const std::vector<Picture> all = {
      {"office_worker_body", 48, 72, [](Pen &p) {
         p.box(6, 4, 42, 68, "ffffff", 10);
         p.poly({{18, 4}, {30, 4}, {24, 26}}, "4c4c4c", 0);
       }},
      {"office_worker_head", 40, 44, [](Pen &p) {
         p.disc(20, 24, 16, "f2c9a0");
         p.box(6, 4, 34, 14, "5a3a1e", 5);
       }},
      {"office_worker_leg", 16, 48, [](Pen &p) { p.box(3, 2, 13, 46, "4c4c4c", 4); }},
      {"security_guard_body", 52, 72, [](Pen &p) {
         p.box(6, 4, 46, 68, "3e57a1", 10);
         p.disc(36, 22, 4, "e7c200", 1);
       }},
      {"security_guard_head", 44, 48, [](Pen &p) {
         p.disc(22, 28, 16, "e0b088");
         p.box(4, 6, 40, 18, "2b3155", 4);
       }},
      {"security_guard_leg", 16, 48, [](Pen &p) { p.box(3, 2, 13, 46, "2b3155", 4); }},
      {"hamster_body", 96, 64, [](Pen &p) {
         p.disc(46, 36, 26, "b27f48");
         p.disc(72, 30, 18, "b27f48");
         p.disc(40, 44, 14, "e8c9a0", 0);
       }},
      {"hamster_eye", 16, 16, [](Pen &p) { p.disc(8, 8, 5, "101010", 1); }},
      {"hamster_tail", 24, 16, [](Pen &p) { p.bar(4, 8, 18, 8, 4, "8c6036"); }},
      {"hamster_leg", 16, 20, [](Pen &p) { p.box(3, 2, 13, 18, "8c6036", 4); }},
      {"guinea_pig_body", 112, 64, [](Pen &p) {
         p.box(8, 10, 104, 58, "614424", 24);
         // The pale band goes over the body at the same top and bottom, y 10 and 58, so it crosses
         // the whole height.
         p.box(40, 10, 76, 58, "fff5ec", 16, 0);
       }},
      {"guinea_pig_eye", 16, 16, [](Pen &p) { p.disc(8, 8, 5, "101010", 1); }},
      {"guinea_pig_tail", 20, 16, [](Pen &p) { p.disc(10, 8, 5, "614424"); }},
      {"guinea_pig_leg", 16, 20, [](Pen &p) { p.box(3, 2, 13, 18, "4a3218", 4); }},
      {"pc_ant_body", 80, 40, [](Pen &p) {
         p.disc(14, 20, 11, "4b4032");
         p.disc(36, 20, 8, "4b4032");
         p.disc(60, 18, 12, "4b4032");
       }},
      {"pc_ant_eye", 12, 12, [](Pen &p) { p.disc(6, 6, 3, "ffffff", 1); }},
      {"pc_ant_leg", 8, 24, [](Pen &p) { p.line(4, 2, 4, 22, 3, "2e261e"); }},
      {"pc_ant_tail", 20, 12, [](Pen &p) { p.line(2, 6, 18, 2, 2, "2e261e"); }},
  };
  return all;
}

} // namespace

// Both tables go into one call, so a row added to either is drawn without further changes here.
std::vector<ArtCell> drawOfficeArt() { return penart::draw({&pictures(), &skeletonCells()}); }

// Lists the first table alone; a cell moved to the skeleton table disappears from this list but is
// still drawn.
std::vector<std::string> officePictureNames() { return penart::names(pictures()); }

std::vector<std::string> officeSkeletonCellNames() { return penart::names(skeletonCells()); }

// Searches the same two tables that drawOfficeArt draws, so the answer comes from the row itself
// and no picture has to be painted for it. The result is returned through width and height.
void officePictureSize(const std::string &name, int &width, int &height) {
  penart::size({&pictures(), &skeletonCells()}, name, width, height);
}
