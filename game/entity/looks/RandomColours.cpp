/*
 * Gives an entity random colours according to its kind. randomizeEntityColours picks the recipe;
 * helpers draw tones, hair, clothing and greys from fixed tables, and the results go to the
 * entity's cell, body, second or main colour. Where one draw feeds several targets it is kept in a
 * local so that they match. The number and order of draws is part of the behaviour: adding,
 * dropping or swapping one changes what later draws give. A kind without a recipe leaves the
 * entity alone and draws nothing.
 */
#include "entity/looks/RandomColours.h"

#include "data/RandomNumbers.h"
#include "entity/ElementEntity.h"
#include "maths/Colour.h"

namespace {

Colour rgb(float r, float g, float b) { return Colour(r, g, b, 1.0f); }
Colour grey(float g) { return Colour(g, g, g, 1.0f); }
Colour hex(const char *digits) { return Colour(std::string(digits)); }

const Colour SHOWN(1.0f, 1.0f, 1.0f, 1.0f);
const Colour HIDDEN(1.0f, 1.0f, 1.0f, 0.0f);

// A skin tone, and whether it is one of the light ones.
struct Tone {
  Colour colour;
  // Chooses the hair list in hairFor; both tone pickers count TONES 0 to 3 as light.
  bool light;
};

const Colour TONES[7] = {rgb(1.0f, 1.0f, 1.0f),   rgb(1.0f, 0.9f, 0.7f), rgb(0.9f, 0.8f, 0.7f),
                         rgb(0.8f, 0.7f, 0.6f),   rgb(0.6f, 0.5f, 0.4f), rgb(0.5f, 0.4f, 0.3f),
                         rgb(0.4f, 0.3f, 0.2f)};

Tone toneByBands() {
  // Upper edges of the bands, so a tone's chance is its step: 0.2 for the first, 0.07 for the
  // last. A draw of 0.8 passes 0.75, stops at 0.85 and gives TONES[4], a dark one.
  static const float bands[6] = {0.2f, 0.4f, 0.6f, 0.75f, 0.85f, 0.93f};
  const float u = randomUnitF();
  int i = 0;
  while (i < 6 && !(u < bands[i]))
    ++i;
  return Tone{TONES[i], i < 4};
}

Tone toneByIndex() {
  // Tone 4 is listed twice and so comes up in 2 of 8 draws. The light test can use k because the
  // first four entries are the light tones 0 to 3.
  static const int tone[8] = {0, 1, 2, 3, 4, 4, 5, 6};
  // The upper bound must be exclusive, here and wherever a table length is passed, or index 8
  // would run past the end.
  const int k = randomIntRange(0, 8);
  return Tone{TONES[tone[k]], k < 4};
}

Colour hairFor(const Tone &tone) { return tone.light ? randomLightHairColour() : randomDarkHairColour(); }

Colour eightColours() {
  static const Colour colours[8] = {grey(0.92f),
                                    grey(0.28f),
                                    grey(0.66f),
                                    rgb(0.39f, 0.36f, 0.82f),
                                    rgb(0.87f, 0.86f, 0.15f),
                                    rgb(0.81f, 0.063f, 0.063f),
                                    rgb(0.81f, 0.45f, 0.063f),
                                    rgb(0.15f, 0.61f, 0.18f)};
  const float u = randomUnitF();
  int i = 0;
  while (i < 7 && !(u < 0.125f * static_cast<float>(i + 1)))
    ++i;
  return colours[i];
}

// By quarters of one draw.
Colour greyByQuarters(float g0, float g1, float g2, float g3) {
  const float u = randomUnitF();
  if (u < 0.25f)
    return grey(g0);
  if (u < 0.5f)
    return grey(g1);
  if (u < 0.75f)
    return grey(g2);
  return grey(g3);
}

Colour greyByQuarters() { return greyByQuarters(1.0f, 0.9f, 0.8f, 0.7f); }

// The first colour whose threshold the draw is below; the last otherwise.
template <int N> Colour byBands(const float (&bands)[N - 1], const Colour (&colours)[N]) {
  // The bands must ascend; each gap is that colour's chance. N is deduced from the colours, so a
  // table with the wrong number of bands does not compile.
  const float u = randomUnitF();
  for (int i = 0; i < N - 1; ++i)
    if (u < bands[i])
      return colours[i];
  return colours[N - 1];
}

Colour lightRandom() {
  // Drawn blue first in separate statements, which fixes the order; as call arguments their order
  // would be unspecified.
  const float b = randomRangeF(0.7f, 1.0f);
  const float g = randomRangeF(0.7f, 1.0f);
  const float r = randomRangeF(0.7f, 1.0f);
  return rgb(r, g, b);
}

void randomizeToy(ElementEntity &entity) {
  entity.setPointMultFixed(true);
  // A quarter of the toys get this green with +100. It is absent from the table below, so the
  // colour alone tells the two values apart.
  if (randomUnitF() < 0.25f) {
    entity.setPointMult(100.0);
    entity.setColour(rgb(0.15f, 0.61f, 0.18f));
    return;
  }
  static const float bands[6] = {0.14f, 0.29f, 0.43f, 0.57f, 0.71f, 0.86f};
  static const Colour colours[7] = {grey(0.92f),
                                    grey(0.28f),
                                    grey(0.66f),
                                    rgb(0.39f, 0.36f, 0.82f),
                                    rgb(0.87f, 0.86f, 0.15f),
                                    rgb(0.81f, 0.063f, 0.063f),
                                    rgb(0.81f, 0.45f, 0.063f)};
  const Colour c = byBands(bands, colours);
  entity.setPointMult(-100.0);
  entity.setColour(c);
}

// Kinds 6 to 10: skeleton parts in cells 1 to 4 and 6 to 8 shown or hidden,
// a grey tinting the body and the chosen accessory.
void switchParts(ElementEntity &entity, int kind) {
  // Kind 9 has all three switches on and kind 10 all off; kinds 6 to 8 draw them.
  bool v = kind == 9, w = kind == 9, x = kind == 9;
  if (kind >= 6 && kind <= 8) {
    v = randomBool();
    w = randomBool();
    x = randomBool();
  }
  int accessory = 7;
  if (kind == 7 || kind == 8) {
    accessory = 6;
  } else if (kind == 6) {
    const int k = randomIntRange(0, 4);
    // Kind 6 gets cell 7 half the time, cells 6 and 8 a quarter each.
    accessory = k == 0 ? 6 : k == 1 ? 8 : 7;
  }
  static const float greys[4] = {1.0f, 0.9f, 0.8f, 0.7f};
  const Colour s = grey(greys[randomIntRange(0, 4)]);
  entity.setCellColours(0, s);
  entity.setCellColours(1, v ? SHOWN : HIDDEN);
  entity.setCellColours(2, w ? SHOWN : HIDDEN);
  // x chooses between cells 3 and 4, so exactly one of them shows; kind 8 leaves both as they
  // were.
  if (kind != 8) {
    entity.setCellColours(3, x ? HIDDEN : SHOWN);
    entity.setCellColours(4, x ? SHOWN : HIDDEN);
  }
  entity.setCellColours(6, HIDDEN);
  if (kind != 7 && kind != 8) {
    entity.setCellColours(7, HIDDEN);
    entity.setCellColours(8, HIDDEN);
  }
  // Must follow the hiding above, which covers the chosen cell too: with kind 6 and k = 1, cell 8
  // is hidden and then tinted grey.
  entity.setCellColours(accessory, s);
  static const unsigned int packed[5] = {0x5c8bffffu, 0x8c8c8cffu, 0xe4a45fffu, 0xffffffffu, 0x8db791ffu};
  Colour c;
  c.setRgba32(packed[randomIntRange(0, 5)]);
  entity.setCellColours(5, c);
  // Kinds 7 and 8 keep the body colour they had.
  if (kind == 6 || kind == 9 || kind == 10)
    entity.setBodyColour(c);
}

} // namespace

Colour randomLightHairColour() {
  static const Colour colours[5] = {rgb(0.44444448f, 0.375f, 0.2857143f), rgb(0.7777778f, 0.75f, 0.71428573f),
                                    rgb(0.33333334f, 0.25f, 0.14285715f), rgb(1.0f, 1.0f, 1.0f),
                                    rgb(0.88888896f, 0.5f, 0.2857143f)};
  return colours[randomIntRange(0, 5)];
}

Colour randomDarkHairColour() {
  static const Colour colours[3] = {rgb(0.4f, 0.3f, 0.2f), rgb(0.3f, 0.2f, 0.1f), rgb(0.2f, 0.2f, 0.2f)};
  return colours[randomIntRange(0, 3)];
}

Colour randomClothingColour() {
  // The last colour takes what is left above 0.88, a chance of 0.12, while the two before it have
  // 0.04 each.
  static const float bands[9] = {0.15f, 0.25f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.84f, 0.88f};
  static const Colour colours[10] = {hex("70a3dd"), hex("a41717"), hex("3a9d54"), hex("ffffff"), hex("726f6a"),
                                     hex("f5db2f"), hex("ffa200"), hex("c73bdc"), hex("ffabdc"), hex("dad7ba")};
  const Colour c = byBands(bands, colours);
  // Each channel shifts on its own, so two entities with the same table colour can still differ
  // slightly.
  const float r = c.r + randomRangeF(-0.02f, 0.02f);
  const float g = c.g + randomRangeF(-0.02f, 0.02f);
  const float b = c.b + randomRangeF(-0.02f, 0.02f);
  return rgb(r, g, b);
}

void randomizeEntityColours(ElementEntity &entity, int kind) {
  switch (kind) {
  case 1: {
    const Tone t = toneByBands();
    const Colour h = hairFor(t);
    const Colour c = randomClothingColour();
    entity.setCellColours(0, t.colour);
    entity.setCellColours(1, h);
    entity.setCellColours(2, c);
    entity.setBodyColour(rgb(c.r, c.g, c.b));
    break;
  }
  case 2:
    entity.setCellColours(0, toneByBands().colour);
    break;
  case 3: {
    const Colour c = eightColours();
    entity.setSecondColour(c);
    entity.setCellColours(0, c);
    break;
  }
  case 4:
    entity.setColour(eightColours());
    break;
  case 5:
    randomizeToy(entity);
    break;
  case 6:
  case 7:
  case 8:
  case 9:
  case 10:
    switchParts(entity, kind);
    break;
  case 11: {
    static const float bands[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    static const Colour colours[5] = {rgb(0.97f, 0.27f, 0.27f), rgb(0.23f, 0.39f, 1.0f), rgb(1.0f, 0.5f, 0.0f),
                                      rgb(0.92f, 0.92f, 0.065f), rgb(0.09f, 0.85f, 0.1f)};
    entity.setColour(byBands(bands, colours));
    break;
  }
  case 12: {
    entity.setCellColours(0, greyByQuarters(1.0f, 0.95f, 0.9f, 0.85f));
    static const float bands[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    static const Colour colours[5] = {hex("ffffff"), hex("f6d8c3"), hex("ebebc1"), hex("e5d1ac"), hex("f8f5cd")};
    const Colour c = byBands(bands, colours);
    entity.setCellColours(1, c);
    // Built from the colour cell 1 just got, so that body and cell go together.
    entity.setBodyColour(hex("8d7462").multiply(c));
    break;
  }
  case 13: {
    entity.setCellColours(0, toneByIndex().colour);
    // Kept because the body colour below is worked out from it; the greys of cells 3 and 4 are
    // fresh draws.
    const Colour g1 = greyByQuarters();
    entity.setCellColours(1, g1);
    static const float bands[3] = {0.25f, 0.5f, 0.75f};
    static const Colour colours[4] = {hex("ffffff"), hex("d0bdb1"), hex("a1c284"), hex("f2d1a7")};
    entity.setCellColours(2, byBands(bands, colours));
    entity.setCellColours(3, greyByQuarters());
    entity.setCellColours(4, greyByQuarters());
    entity.setBodyColour(hex("6d8c64").multiply(g1));
    break;
  }
  case 14:
    entity.setCellColours(0, toneByIndex().colour);
    // A draw the variant makes and never reads: later draws depend on it.
    randomUnitF();
    entity.setCellColours(1, hex("5266f3"));
    entity.setCellColours(2, hex("ffd94a"));
    break;
  case 15: {
    static const Colour colours[10] = {rgb(1.0f, 0.35f, 0.2f),  rgb(0.16f, 0.5f, 1.0f),  rgb(0.15f, 0.75f, 0.35f),
                                       rgb(0.55f, 0.16f, 0.85f), rgb(1.0f, 0.6f, 0.1f),   rgb(0.75f, 0.2f, 0.2f),
                                       rgb(0.9f, 0.3f, 0.3f),   rgb(0.08f, 0.63f, 0.58f), rgb(1.0f, 0.9f, 0.4f),
                                       grey(0.9f)};
    entity.setCellColours(0, colours[randomIntRange(0, 10)]);
    break;
  }
  case 16:
  case 17: {
    const Tone t = toneByIndex();
    const Colour h = hairFor(t);
    Colour third;
    if (kind == 16) {
      // Takes three draws where kind 17 takes one, so the fourth colour comes from a different
      // point in the sequence.
      third = lightRandom();
    } else {
      static const Colour colours[6] = {grey(1.0f),  rgb(0.95f, 0.87f, 0.75f), rgb(0.8f, 0.7f, 0.55f),
                                        rgb(0.45f, 0.3f, 0.2f), grey(0.5f), grey(0.25f)};
      third = colours[randomIntRange(0, 6)];
    }
    const Colour fourth = lightRandom();
    entity.setCellColours(0, t.colour);
    entity.setCellColours(1, h);
    entity.setCellColours(2, third);
    entity.setCellColours(3, fourth);
    break;
  }
  default:
    break;
  }
}
