#pragma once

class ImageMap;
class NamedCell;

// Up to eight copies of one picture at halving resolutions; picks the copy
// that fits the scale a picture is about to be drawn at.
class MipSet {
public:
  static const int LEVEL_COUNT = 8;

  MipSet();

  // Levels outside 0..7 are ignored.
  void setLevel(int level, NamedCell *cell);
  NamedCell *getLevel(int level) const;
  // Finds the lowest and highest level present and selects the lowest.
  void finish();
  void clampLevel(int &level) const;
  int levelForScale(float scale) const;
  // Scales of 0 or below give the level at which the halving
  // reaches 0, so they end up at the smallest copy.
  int rawLevelForScale(float scale) const;
  // The raw level plus base / scale for the final halving, at most one
  // more; scales of 0 or below give the raw level plus one.
  float fractionalLevelForScale(float scale) const;
  bool hasSingleLevel() const { return minLevel == 0 && maxLevel == 0; }
  // A missing level selects nothing.
  void selectLevel(int level);
  void selectMinLevel() { selectLevel(minLevel); }
  void markNeeded() const;

  // The drawing scale at and above which level 0 is used: 0.2 of the design
  // width 1920 over 3000, in float arithmetic.
  static float getBaseScale();

  NamedCell *levels[LEVEL_COUNT];
  int minLevel, maxLevel;
  // Map and cell of the level selected last; callers draw through them.
  ImageMap *currentMap;
  int currentCell;

private:
  // The halving count n and the base scale halved n times.
  void halve(float scale, int &n, float &a) const;
};
