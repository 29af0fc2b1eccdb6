#pragma once

#include "maths/Colour.h"

// The six colours a paperclip comes in, and the look every paperclip sprite
// shares: the mip set drawn, its shadow and outline, and the whitening of
// the smaller copies (their colours wash out as they are scaled down).
const int kPaperclipColourCount = 6;
Colour paperclipColour(int index);
// One of the six, uniformly.
Colour randomPaperclipColour();

class MipSet;
class Matrix;

namespace paperclip {
// A paperclip picture's aspect and the share of its rectangle it covers.
const double kAspect = 0.465616;
const double kCoverage = 0.291464;
// Channel c as drawn at a picture level; levels outside 0..7 count as 0.
float whitenForLevel(float c, int level);
// Unscaled width of the set's smallest level; 0 without a picture.
double smallestLevelWidth(MipSet *picture);
// The shadow, the tinted sprite and the optional outline of one paperclip
// at one level: sprite and shadow matrices place the picture's raw units,
// outline is the sprite matrix before its scale and outlineScale its scale.
void drawSprite(MipSet *picture, int level, const Matrix &shadow, const Matrix &sprite,
                const Matrix &outline, double outlineScale, const Colour &colour,
                float alpha, float opacity, bool withOutline);
} // namespace paperclip
