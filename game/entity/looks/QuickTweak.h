#pragma once

// Two developer-tweak integers, changed only by developer keys: value 0
// (4) and value 1 (0) are the highest and the lowest size-dependent detail
// level an entity may pick.
class QuickTweak {
public:
  static const int COUNT = 2;

  // 0 for an index outside the values.
  static int get(int index);
  // An index outside the values is ignored.
  static void set(int index, int value);
  // Back to 4 and 0.
  static void reset();

private:
  static int s_values[COUNT];
};
