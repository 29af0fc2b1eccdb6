#pragma once

// What the play screen publishes about the sub-level in play, at the level
// start and at each sub-level change: its view type (0 "sidescrollair",
// 1 "sidescrollwater", 2 "topdown"), its art type (0 "classic", 1 "cell",
// 2 "clay") and the special-level index (-1 for none). Drawing, the entity
// code and the layer readers read them.
class SubLevelGlobals {
public:
  static int getViewType() { return s_viewType; }
  static int getArtType() { return s_artType; }
  static int getSpecialLevelIndex() { return s_specialLevelIndex; }
  static void set(int viewType, int artType, int specialLevelIndex);
  // Back to a side view in the air, classic art, no special level.
  static void reset() { set(0, 0, -1); }

private:
  static int s_viewType;
  static int s_artType;
  static int s_specialLevelIndex;
};
