/*
 * Checks the decoration element: its picture and size rules, its binary list records, its XML
 * records and its cloning. The binary tests write a list to a file, decode the raw bytes
 * independently of the reader, then read the list back and compare both results. Picture indexes
 * are resolved through a static table, so that table has to be filled between writing and reading.
 * The remaining tests work on single decorations, where the order of setting picture, size and
 * margins often decides the outcome.
 */
#include "game/world/DecorationTestSupport.h"

#include <cmath>

#include "data/XmlElement.h"

using namespace decotest;

namespace {

class ElementDecorationTest : public DecorationFixture {
protected:
  // The list owns the decoration; the returned pointer stays valid while the list grows, since
  // only the owning pointers move. An empty picture name leaves the decoration without a visual.
  ElementDecoration *add(List &list, const std::string &picture, double x = 0, double y = 0,
                         int priority = 0) {
    list.emplace_back(new ElementDecoration());
    ElementDecoration *d = list.back().get();
    if (!picture.empty())
      d->setPictureByName(picture);
    d->setPosition(Point2D(x, y));
    d->setPriority(priority);
    return d;
  }

  // The coded fields of each record of a list file: picture mode and index
  // (or -1), dx, dy and the priority difference.
  struct Coded {
    int mode, index, dx, dy, dp;
  };
  // Walks the file with a byte cursor and knows nothing of the reader, so a matching mistake in
  // writer and reader still shows. A record that repeats the previous picture and has its flag
  // byte at 0 takes 34 bytes; one that names an index takes 38. Reading past the end throws
  // through at().
  std::vector<Coded> codedRecords(const std::string &name, int count) {
    std::vector<unsigned char> bytes = readFile(name);
    size_t at = 0;
    // Assembles four bytes, lowest first, whatever the byte order of the machine. The unsigned
    // type keeps the shift of the top byte well defined; the cast then restores negative values.
    auto i32 = [&]() {
      uint32_t v = 0;
      for (int k = 0; k < 4; ++k)
        v |= (uint32_t)bytes.at(at++) << (8 * k);
      return (int32_t)v;
    };
    std::vector<Coded> out;
    for (int r = 0; r < count; ++r) {
      Coded c{};
      // Mode 1 is followed by an index and mode 2 by a length and that many bytes. The other modes
      // carry nothing, so the position follows at once.
      c.mode = bytes.at(at++);
      c.index = -1;
      if (c.mode == 1)
        c.index = i32();
      else if (c.mode == 2)
        at += i32();
      c.dx = i32();
      c.dy = i32();
      i32(); // angle
      // A flag of 1 announces six further four-byte values, which are stepped over.
      if (bytes.at(at++) == 1)
        at += 6 * 4;
      at += 4 + 4; // colour, explicit size
      i32();
      i32(); // width, height
      c.dp = i32();
      out.push_back(c);
    }
    // Catches a field of the wrong size or a wrong record count, even when the decoded values look
    // plausible.
    EXPECT_EQ(at, bytes.size());
    return out;
  }
};

TEST_F(ElementDecorationTest, NewDecoration) {
  ElementDecoration d;
  EXPECT_EQ(d.getElementType(), 1);
  EXPECT_EQ(d.getUpdateClass(), 2);
  EXPECT_FALSE(d.hasVisual());
  EXPECT_EQ(d.getWidth(), 50);
  EXPECT_EQ(d.getHeight(), 50);
  // Half the diagonal of the default 50 by 50 size: 0.5 * sqrt(5000) = 35.355.
  EXPECT_NEAR(d.getRadius(), 35.355, 1e-3);
  EXPECT_EQ(d.getColour().a, 1.0f);
  // The name ends in a space because the picture or animation name that would follow is empty.
  EXPECT_EQ(d.getDebugName(), "Decoration ");
  EXPECT_FALSE(d.isRemoved());
}

// Positions and priorities are coded as differences from the previous
// record of the list, positions in rounded hundredths.
TEST_F(ElementDecorationTest, PositionsAndPrioritiesAreDeltas) {
  // Differences are taken between rounded values, so rounding errors do not build up along the
  // list. In the second row x is 1234 - 1000 = 234 and the priority 3 - 5 = -2. In the fourth,
  // 12.5 hundredths round to 13 and -12.5 to -12, before the previous 1234 and -300 are
  // subtracted.
  struct Case {
    double x, y;
    int priority;
    int dx, dy, dp;
  } cases[] = {
      {10, 0, 5, 1000, 0, 5},
      {12.34, -3, 3, 234, -300, -2},
      {12.34, -3, 3, 0, 0, 0},
      {0.125, -0.125, -100, 13 - 1234, -12 + 300, -103}, // halves round up
      {-32767.5, 32767.5, 1000000, -3276750 - 13, 3276750 + 12, 1000100},
  };
  List list;
  for (const Case &c : cases)
    add(list, "square", c.x, c.y, c.priority);
  writeList("deltas.bin", list);
  std::vector<Coded> coded = codedRecords("deltas.bin", 5);
  // The indexes in the file mean nothing until the table holds the names in the order they were
  // written.
  pictureTableFromWrittenNames();
  List back = readList("deltas.bin", 5);
  for (size_t i = 0; i < 5; ++i) {
    const Case &c = cases[i];
    EXPECT_EQ(coded[i].dx, c.dx) << i;
    EXPECT_EQ(coded[i].dy, c.dy) << i;
    EXPECT_EQ(coded[i].dp, c.dp) << i;
    // Half a hundredth is the largest rounding error; the small extra allows for floating point.
    EXPECT_NEAR(back[i]->getX(), c.x, 0.005 + 1e-9) << i;
    EXPECT_NEAR(back[i]->getY(), c.y, 0.005 + 1e-9) << i;
    EXPECT_EQ(back[i]->getPriority(), c.priority) << i;
  }
  // The coded x differences add up to 13 hundredths (1000 + 234 + 0 - 1221), those of y to -12.
  EXPECT_DOUBLE_EQ(back[3]->getX(), 0.13);
  EXPECT_DOUBLE_EQ(back[3]->getY(), -0.12);
}

// Mode 0 repeats the previous picture, 1 names an index, 2 an animation and
// 3 nothing: a decoration without a picture keeps the list in step.
TEST_F(ElementDecorationTest, PictureModesRoundTrip) {
  List list;
  add(list, "square");
  add(list, "square");
  add(list, "")->setAnimationByName("testwalk");
  add(list, "wide");
  add(list, "");
  // The record before it has no picture to repeat, so square is named by its index again, and that
  // index is still 0.
  add(list, "square");
  ElementDecoration *cropped = add(list, "square");
  // Margins have to be set before the picture: setPicture builds the cropped sprite from them,
  // while setting margins afterwards would leave the picture plain.
  cropped->setClip(2, 0, 3, 0);
  cropped->setPicture(cell("square"));
  // Being last, its position and priority come out right only if each earlier record was read to
  // its exact length.
  add(list, "narrow", 7, 8, 9);
  ASSERT_NE(cropped->getSprite(), nullptr);

  writeList("modes.bin", list);
  std::vector<Coded> coded = codedRecords("modes.bin", 8);
  // Indexes are given in order of first use: square 0, wide 1, narrow 2. The cropped square still
  // repeats the plain one before it, as its margins are stored apart from the picture. Kind is 1
  // for a picture, 2 for an animation and 0 for neither.
  struct Expected {
    int mode, index;
    int kind;
    const char *name;
  } expected[] = {{1, 0, 1, "square"}, {0, -1, 1, "square"}, {2, -1, 2, "testwalk"},
                  {1, 1, 1, "wide"},   {3, -1, 0, ""},       {1, 0, 1, "square"},
                  {0, -1, 1, "square"}, {1, 2, 1, "narrow"}};
  pictureTableFromWrittenNames();
  List back = readList("modes.bin", 8);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(coded[i].mode, expected[i].mode) << i;
    EXPECT_EQ(coded[i].index, expected[i].index) << i;
    VisualSource source = back[i]->getVisualSource();
    EXPECT_EQ(source.kind, expected[i].kind) << i;
    EXPECT_EQ(source.kind == 2 ? source.getAnimationName() : source.getImageName(),
              expected[i].name)
        << i;
  }
  // The cropped picture comes back as a sprite with its margins.
  ASSERT_NE(back[6]->getSprite(), nullptr);
  // A decoration shows either a plain cell or a sprite, so the cropped one reports no plain
  // picture.
  EXPECT_EQ(back[6]->getPicture(), nullptr);
  EXPECT_EQ(back[6]->getClipLeft(), 2);
  EXPECT_EQ(back[6]->getClipRight(), 3);
  EXPECT_EQ(back[1]->getPicture(), cell("square"));
  EXPECT_EQ(back[1]->getSprite(), nullptr);
  EXPECT_FALSE(back[4]->hasVisual());
  EXPECT_EQ(back[7]->getX(), 7);
  EXPECT_EQ(back[7]->getY(), 8);
  EXPECT_EQ(back[7]->getPriority(), 9);
}

TEST_F(ElementDecorationTest, EveryRecordFieldRoundTrips) {
  List list;
  ElementDecoration *d = add(list, "wide", 1.5, 2.25, 4);
  d->setAngle(-33.333);
  d->setFlipX(true);
  // Each channel is a whole number of 255ths (0.2 * 255 = 51), so the byte coding loses nothing
  // here.
  d->setColour(Colour(0.2f, 0.4f, 0.6f, 0.8f));
  d->setWidth(123.456);
  d->setHeight(7.891);
  d->scaleWidth(1.0); // the size becomes explicit
  // With just one flip set on each decoration, swapped flip flags would be noticed.
  ElementDecoration *flippedOnly = add(list, "wide");
  flippedOnly->setFlipY(true);
  writeList("fields.bin", list);
  pictureTableFromWrittenNames();
  List back = readList("fields.bin", 2);
  const ElementDecoration &r = *back[0];
  EXPECT_NEAR(r.getAngle(), -33.33, 1e-9);
  EXPECT_TRUE(r.getFlipX());
  EXPECT_FALSE(r.getFlipY());
  EXPECT_NEAR(r.getColour().r, 51 / 255.0, 1e-6);
  EXPECT_NEAR(r.getColour().g, 102 / 255.0, 1e-6);
  EXPECT_NEAR(r.getColour().b, 153 / 255.0, 1e-6);
  EXPECT_NEAR(r.getColour().a, 204 / 255.0, 1e-6);
  EXPECT_TRUE(r.isExplicitSize());
  EXPECT_NEAR(r.getWidth(), 123.46, 1e-9);
  EXPECT_NEAR(r.getHeight(), 7.89, 1e-9);
  // The reader works out the radius again from the rounded size, not from the one originally set.
  EXPECT_NEAR(r.getRadius(), 0.5 * std::sqrt(123.46 * 123.46 + 7.89 * 7.89), 1e-9);
  EXPECT_TRUE(back[1]->getFlipY());
  EXPECT_FALSE(back[1]->isExplicitSize());
}

TEST_F(ElementDecorationTest, PictureIndexesTheReaderCannotUseGiveNoPicture) {
  // Index 0 is usable and index 1 is an empty entry. The cases also try one past the end, a
  // negative index, a huge one and modes that do not exist.
  ContentRecordState::pictureTable = {cell("square"), nullptr};
  struct Case {
    int mode;
    int index;
    bool picture;
  } cases[] = {{0, 0, false}, // the first record of a list repeats nothing
               {1, 0, true},  {1, 1, false}, {1, 2, false}, {1, -1, false},
               {1, 0x7fffffff, false},       {4, 0, false}, {255, 0, false}};
  for (const Case &c : cases) {
    // Builds the record by hand, in the field order codedRecords walks, because the writer would
    // not produce such values.
    RecordBytes b;
    b.byte(c.mode);
    if (c.mode == 1)
      b.i32(c.index);
    b.i32(100).i32(200).i32(0).byte(0);
    b.i32(0xffffffff).i32(0).i32(1000).i32(1000).i32(0);
    std::vector<unsigned char> bytes = b.data;
    writeFile("one.bin", bytes);
    bool whole = false;
    List back = readList("one.bin", 1, &whole);
    // An unusable picture is not a read failure: the record is still read in full, and its x of
    // 100 hundredths arrives as 1.
    EXPECT_TRUE(whole) << c.mode << " " << c.index;
    EXPECT_EQ(back[0]->hasVisual(), c.picture) << c.mode << " " << c.index;
    EXPECT_EQ(back[0]->getX(), 1) << c.mode << " " << c.index;
  }
}

// Margins that would cut the whole picture away are cleared in pairs; an
// explicit size clears them all.
TEST_F(ElementDecorationTest, ClipRules) {
  // A pair is cleared when its sum exceeds the picture's side; a sum equal to the side is kept. On
  // the 15 wide picture, 5 + 10 = 15 stays but 10 + 10 = 20 goes. The pairs are judged separately,
  // so a left margin of 16 is dropped while top and bottom of 2 remain.
  struct Case {
    const char *picture; // "narrow" is 15 x 16
    bool explicitSize;
    int l, t, r, b;
    int el, et, er, eb;
  } cases[] = {
      {"narrow", false, 10, 0, 10, 0, 0, 0, 0, 0},
      {"narrow", false, 5, 0, 10, 0, 5, 0, 10, 0},
      {"narrow", false, 0, 8, 0, 8, 0, 8, 0, 8},
      {"narrow", false, 0, 9, 0, 8, 0, 0, 0, 0},
      {"narrow", false, 16, 2, 0, 2, 0, 2, 0, 2},
      {"narrow", true, 1, 1, 1, 1, 0, 0, 0, 0},
      {"wide", false, 10, 0, 10, 0, 10, 0, 10, 0},
      {"", false, 1, 1, 1, 1, 0, 0, 0, 0}, // nothing to cut
  };
  for (const Case &c : cases) {
    ElementDecoration d;
    if (*c.picture)
      d.setPictureByName(c.picture);
    // Scaling one side makes the size explicit, which has to happen before setClip for the margins
    // to be refused.
    if (c.explicitSize)
      d.scaleHeight(2);
    d.setClip(c.l, c.t, c.r, c.b);
    std::string what = std::string(c.picture) + " " + std::to_string(c.l) + "," +
                       std::to_string(c.t) + "," + std::to_string(c.r) + "," + std::to_string(c.b);
    EXPECT_EQ(d.getClipLeft(), c.el) << what;
    EXPECT_EQ(d.getClipTop(), c.et) << what;
    EXPECT_EQ(d.getClipRight(), c.er) << what;
    EXPECT_EQ(d.getClipBottom(), c.eb) << what;
    // Setting margins does not make a plain picture a sprite.
    EXPECT_EQ(d.getSprite(), nullptr) << what;
  }
}

TEST_F(ElementDecorationTest, ClippingAndAFreeAspectExcludeEachOther) {
  // Whichever comes first wins. Here the explicit size does, and the margins stay zero; further
  // down the margin does, and scaling a single side is ignored.
  for (bool width : {true, false}) {
    ElementDecoration d;
    d.setPictureByName("wide");
    if (width)
      d.scaleWidth(2);
    else
      d.scaleHeight(2);
    EXPECT_TRUE(d.isExplicitSize());
    d.setClip(1, 1, 1, 1);
    EXPECT_EQ(d.getClipLeft() + d.getClipTop() + d.getClipRight() + d.getClipBottom(), 0);
  }
  ElementDecoration d;
  d.setPictureByName("wide");
  d.setClip(1, 0, 0, 0);
  d.scaleWidth(2);
  d.scaleHeight(3);
  EXPECT_FALSE(d.isExplicitSize());
  EXPECT_EQ(d.getWidth(), 50);
  EXPECT_EQ(d.getHeight(), 50);
  // Scaling both sides together keeps the aspect, so it still works on a cropped decoration.
  d.scale(2);
  EXPECT_EQ(d.getWidth(), 100);
  EXPECT_EQ(d.getHeight(), 100);
}

TEST_F(ElementDecorationTest, SizeFollowsThePicture) {
  // The height is the width times the picture's own height over its width: wide is 32 by 16, so
  // width 100 gives 50.
  struct Case {
    const char *picture;
    bool animation;
    double height; // for width 100
  } cases[] = {{"wide", false, 50},    {"square", false, 100}, {"trimmed", false, 50},
               {"narrow", false, 100 * 16 / 15.0}, {"testwalk", true, 90.0}}; // 20 x 18 at most
  for (const Case &c : cases) {
    ElementDecoration d;
    if (c.animation)
      d.setAnimationByName(c.picture);
    else
      d.setPictureByName(c.picture);
    // Setting the width does not adjust the height; recalcSize() does that and updates the radius
    // as well.
    d.setWidth(100);
    d.recalcSize();
    EXPECT_NEAR(d.getHeight(), c.height, 1e-9) << c.picture;
    EXPECT_NEAR(d.getRadius(), 0.5 * std::hypot(100, c.height), 1e-9) << c.picture;
  }
  ElementDecoration d;
  d.setPictureByName("wide");
  d.setNaturalWidth();
  EXPECT_EQ(d.getWidth(), 32);
  // The height is still the default 50, because the natural width did not touch it, so scaling
  // gives 150. The size is now explicit and recalcSize() leaves it alone.
  d.scaleHeight(3);
  d.recalcSize();
  EXPECT_EQ(d.getHeight(), 150);
  d.useNaturalHeight();
  // Matches both the picture's own height and the height its aspect gives for width 32.
  EXPECT_EQ(d.getHeight(), 16);
  // Without a picture the height stays.
  ElementDecoration none;
  none.setHeight(7);
  none.recalcSize();
  EXPECT_EQ(none.getHeight(), 7);
}

TEST_F(ElementDecorationTest, PictureUsesAndLargestWidthsAreCounted) {
  ElementDecoration small, large, animated, none;
  small.setPictureByName("square");
  small.setWidth(40);
  large.setPictureByName("square");
  large.setWidth(90);
  animated.setAnimationByName("testwalk");
  // The caller owns the maps and each call adds to them, so one set can gather a whole list of
  // decorations.
  std::map<NamedCell *, int> uses;
  std::map<MipSet *, int> mipSetUses;
  std::map<NamedCell *, double> sizes;
  std::map<MipSet *, double> mipSetSizes;
  for (ElementDecoration *d : {&small, &large, &animated, &none}) {
    d->collectImageUseCounts(uses, mipSetUses);
    d->collectImageSizes(sizes, mipSetSizes);
  }
  NamedCell *square = small.getPicture();
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(uses[square], 2);
  EXPECT_DOUBLE_EQ(sizes[square], 90);
  // Neither the animation nor the decoration without a visual adds an entry here.
  EXPECT_TRUE(mipSetUses.empty());
  // A smaller one after a larger one keeps the larger width.
  small.collectImageSizes(sizes, mipSetSizes);
  EXPECT_DOUBLE_EQ(sizes[square], 90);
}

TEST_F(ElementDecorationTest, BoundsAreTheSquareOfTheRadius) {
  ElementDecoration d;
  d.setPosition(Point2D(10, 20));
  d.setWidth(100);
  d.setHeight(10);
  // A factor of 1 changes no length but marks the size as explicit.
  d.scaleHeight(1);
  d.recalcSize();
  // 0.5 * sqrt(100 * 100 + 10 * 10) = 50.249. The bounds use this radius on both axes, so they
  // enclose the decoration at whatever angle it is turned to.
  EXPECT_NEAR(d.getRadius(), 50.249, 1e-3);
  EXPECT_NEAR(d.getLeft(), 10 - 50.249, 1e-3);
  EXPECT_NEAR(d.getRight(), 10 + 50.249, 1e-3);
  EXPECT_NEAR(d.getTop(), 20 - 50.249, 1e-3);
  EXPECT_NEAR(d.getBottom(), 20 + 50.249, 1e-3);
  EXPECT_NEAR(d.getDiagonal(), 100.499, 1e-3);
  d.rotate(10);
  // Rotation is relative: 10 and then 15 degrees give 25.
  d.rotate(15);
  EXPECT_EQ(d.getAngle(), 25);
}

TEST_F(ElementDecorationTest, XmlRecordsRoundTrip) {
  ElementDecoration d;
  d.setPictureByName("wide");
  d.setPosition(Point2D(-1.5, 2.5));
  d.setAngle(12.5);
  d.setFlipX(true);
  d.setColour(Colour(0.25f, 0.5f, 0.75f, 0.125f));
  d.setWidth(64);
  d.setHeight(40);
  d.setPriority(6);
  d.setClip(3, 0, 4, 0);
  XmlElement record("decoration");
  d.writeXml(record);
  std::string text;
  // getString returns 0 when the key exists. A plain picture writes its cell and leaves out the
  // animation key.
  EXPECT_EQ(record.getString("cell", text), 0);
  EXPECT_EQ(text, "wide");
  EXPECT_NE(record.getString("anim", text), 0);

  ElementDecoration r;
  r.readXml(record);
  EXPECT_EQ(r.getPicture(), cell("wide"));
  // Read after the picture: it stays plain and is drawn unclipped.
  EXPECT_EQ(r.getSprite(), nullptr);
  EXPECT_EQ(r.getClipLeft(), 3);
  EXPECT_EQ(r.getClipRight(), 4);
  // Exact comparison works because the values chosen have exact binary forms.
  EXPECT_EQ(r.getX(), -1.5);
  EXPECT_EQ(r.getY(), 2.5);
  EXPECT_EQ(r.getAngle(), 12.5);
  EXPECT_TRUE(r.getFlipX());
  EXPECT_FALSE(r.getFlipY());
  EXPECT_EQ(r.getColour().r, 0.25f);
  EXPECT_EQ(r.getColour().b, 0.75f);
  EXPECT_EQ(r.getColour().a, 0.125f);
  EXPECT_EQ(r.getWidth(), 64);
  EXPECT_EQ(r.getHeight(), 40);
  EXPECT_EQ(r.getPriority(), 6);
  // Neither the explicit size nor the radius is part of the record.
  EXPECT_NEAR(r.getRadius(), 35.355, 1e-3);

  ElementDecoration animated;
  animated.setAnimationByName("testpop");
  XmlElement animRecord("decoration");
  animated.writeXml(animRecord);
  ElementDecoration a;
  a.readXml(animRecord);
  // An animation is played by a sprite, so reading its name has to create one.
  ASSERT_NE(a.getSprite(), nullptr);
  EXPECT_EQ(a.getVisualSource().kind, 2);
  EXPECT_EQ(a.getVisualSource().getAnimationName(), "testpop");
  EXPECT_EQ(a.getDebugName(), "Decoration testpop");
}

TEST_F(ElementDecorationTest, XmlAnimationWinsAndColoursStayInRange) {
  XmlElement record("decoration");
  record.setString("cell", "square");
  record.setString("anim", "testwalk");
  record.setFloat("r", 1.5f);
  record.setFloat("g", -0.5f);
  ElementDecoration d;
  // Values unlike the defaults, so that a missing key which reset its field would be noticed.
  d.setColour(Colour(0.5f, 0.5f, 0.5f, 0.5f));
  d.setAngle(7);
  d.setWidth(77);
  d.setPriority(3);
  d.readXml(record);
  EXPECT_EQ(d.getVisualSource().kind, 2);
  EXPECT_EQ(d.getVisualSource().getAnimationName(), "testwalk");
  // Out of range channels are clamped: 1.5 becomes 1 and -0.5 becomes 0.
  EXPECT_EQ(d.getColour().r, 1.0f);
  EXPECT_EQ(d.getColour().g, 0.0f);
  // Missing keys keep what the decoration had.
  EXPECT_EQ(d.getColour().b, 0.5f);
  EXPECT_EQ(d.getColour().a, 0.5f);
  EXPECT_EQ(d.getAngle(), 7);
  EXPECT_EQ(d.getWidth(), 77);
  EXPECT_EQ(d.getPriority(), 3);
  EXPECT_EQ(d.getX(), 0);
}

TEST_F(ElementDecorationTest, ClonesCopyAnOwnSpriteAndShareASharedOne) {
  ElementDecoration own;
  own.setAnimationByName("testwalk");
  own.setPosition(Point2D(3, 4));
  boost::shared_ptr<Element> copy = own.clone();
  ElementDecoration &c = static_cast<ElementDecoration &>(*copy);
  ASSERT_NE(c.getSprite(), nullptr);
  // A sprite the decoration owns must be duplicated, or both decorations would delete the same
  // one.
  EXPECT_NE(c.getSprite(), own.getSprite());
  EXPECT_FALSE(c.isSpriteShared());
  EXPECT_EQ(c.getX(), 3);

  Sprite *shared = new Sprite();
  ElementDecoration user;
  user.setSprite(shared);
  // The flag tells the decoration that it does not own the sprite, so the clone takes over the
  // same pointer together with the flag.
  user.setSpriteShared(true);
  {
    // The copy dies at the end of this block while the original still uses the sprite.
    boost::shared_ptr<Element> sharedCopy = user.clone();
    ElementDecoration &s = static_cast<ElementDecoration &>(*sharedCopy);
    EXPECT_EQ(s.getSprite(), shared);
    EXPECT_TRUE(s.isSpriteShared());
  }
  // Neither decoration deletes the shared sprite; its owner does.
  user.setPictureByName("square");
  // Taking a new picture lets go of the sprite without deleting it and clears the flag, so the
  // decoration owns what it is given next.
  EXPECT_FALSE(user.isSpriteShared());
  // Deleted once, after both decorations have let go of it.
  delete shared;
}

} // namespace
