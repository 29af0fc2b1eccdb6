/*
 * Sorts indices rather than the sizes themselves, so each placement lands in its caller's slot,
 * then fills shelves left to right. The height is set only when pack succeeds, so read it after a
 * true return.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

bool AtlasPacker::pack(const std::vector<std::pair<int, int>> &sizes, std::vector<Placement> &placements) {
  placements.assign(sizes.size(), Placement{0, 0});
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&sizes](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  int x = m_gap, y = m_gap, shelfHeight = 0;
  for (size_t i : order) {
    int w = sizes[i].first, h = sizes[i].second;
    if (w + 2 * m_gap > m_width)
      return false;
    if (x + w + m_gap > m_width) {
      y += shelfHeight + m_gap;
      x = m_gap;
      shelfHeight = 0;
    }
    placements[i] = Placement{x, y};
    x += w + m_gap;
    shelfHeight = std::max(shelfHeight, h);
  }
  // Integer division does the rounding up: 61 gives 64 / 4 * 4 = 64, and 64 gives 67 / 4 * 4 = 64.
  m_height = (y + shelfHeight + m_gap + 3) / 4 * 4;
  return true;
}
