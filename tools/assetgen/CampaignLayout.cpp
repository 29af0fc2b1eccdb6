/*
 * Lays out one level's walls, start and water surface from a seed, then answers placement
 * questions about the result. The constructor picks the top-down or side view builder, which draws
 * sizes, a template and the inner walls from the generator. pickSpot later draws from the same
 * generator and checks its points with isClear. The state is therefore shared between building and
 * placing: adding, removing or reordering a draw changes what follows it.
 */
#include "CampaignLayout.h"

#include <algorithm>
#include <cmath>

namespace {

const double kWallThickness = 120.0;
// Openings stay several player widths wide, so doors never trap the player.
const double kDoorWidth = 320.0;

} // namespace

uint32_t CampaignLayout::seedFor(const std::string &levelName) {
  // FNV-1a: fixed, so the tree is the same everywhere.
  uint32_t hash = 2166136261u;
  // Taken as unsigned so that bytes above 127 hash alike where char is signed.
  for (unsigned char c : levelName) {
    hash ^= c;
    hash *= 16777619u;
  }
  // Zero is mapped to 1 because xorshift never leaves a zero state; the constructor guards against
  // the same.
  return hash ? hash : 1u;
}

CampaignLayout::CampaignLayout(const CampaignWorld &world, uint32_t seed) : m_state(seed ? seed : 1u) {
  if (CampaignWorlds::isTopDown(world))
    buildTopDown();
  else
    buildSideView(CampaignWorlds::hasWater(world));
}

double CampaignLayout::unit() {
  // xorshift32: the same sequence from the same seed with any library.
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  // The top 24 bits over 2^24, so the largest result is 16777215/16777216, just under 1. Scaling
  // by 3 and truncating thus gives 0, 1 or 2.
  return (m_state >> 8) / 16777216.0;
}

void CampaignLayout::addWall(double left, double top, double right, double bottom) {
  m_walls.push_back(Rect{left, top, right, bottom});
}

void CampaignLayout::buildTopDown() {
  // One of 1400, 1600 or 1800; the half height is 1000, 1100 or 1200.
  const double halfW = 1400.0 + 200.0 * std::floor(unit() * 3.0);
  const double halfH = 1000.0 + 100.0 * std::floor(unit() * 3.0);
  m_arena = Rect{-halfW, -halfH, halfW, halfH};
  m_floorTop = halfH;
  const double t = kWallThickness;
  // The top and bottom walls run past the sides by the wall's thickness and so close the corners.
  addWall(-halfW - t, -halfH - t, halfW + t, -halfH);
  addWall(-halfW - t, halfH, halfW + t, halfH + t);
  addWall(-halfW - t, -halfH, -halfW, halfH);
  addWall(halfW, -halfH, halfW + t, halfH);

  m_template = static_cast<int>(unit() * 3.0);
  if (m_template == 0) {
    // Four rooms around an open middle: a cross of walls whose side arms
    // each have a door.
    const double half = t / 2, inner = 450.0;
    for (int side : {-1, 1}) {
      // The door's middle stays 300 from both ends of the arm. With halfW 1400 it lies between 750
      // and 1100, which leaves at least 140 of wall on either side of the opening.
      const double door = side * (inner + 300.0 + unit() * (halfW - inner - 600.0));
      const double a = side < 0 ? -halfW : inner, b = side < 0 ? -inner : halfW;
      addWall(a, -half, door - kDoorWidth / 2, half);
      addWall(door + kDoorWidth / 2, -half, b, half);
    }
    addWall(-half, -halfH, half, -inner);
    addWall(-half, inner, half, halfH);
  } else if (m_template == 1) {
    // A hall of pillars in rows.
    for (double x = -halfW + 500.0; x < halfW - 300.0; x += 700.0)
      for (double y : {-halfH * 0.55, halfH * 0.55}) {
        // s is half a pillar's side, at most 170. The rows lie at least 550 from the middle, so
        // the start stays free.
        const double s = 90.0 + unit() * 80.0;
        addWall(x - s, y - s, x + s, y + s);
      }
  } else {
    // Furniture: blocks scattered clear of the start.
    for (int i = 0; i < 7; ++i) {
      const double w = 150.0 + unit() * 250.0, h = 100.0 + unit() * 200.0;
      const double x = (unit() * 2.0 - 1.0) * (halfW - 400.0);
      const double y = (unit() * 2.0 - 1.0) * (halfH - 300.0);
      // Tested only after all four draws, so a dropped block leaves the sequence for later ones
      // unchanged. A block goes only when it is near the start on both axes.
      if (std::fabs(x) < 500.0 + w && std::fabs(y) < 400.0 + h)
        continue;
      addWall(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
    }
  }
  m_startX = 0.0;
  m_startY = 0.0;
}

void CampaignLayout::buildSideView(bool water) {
  m_sideView = true;
  const double halfW = 1700.0 + 200.0 * std::floor(unit() * 3.0);
  const double top = water ? -1300.0 : -1500.0;
  m_floorTop = 500.0;
  m_arena = Rect{-halfW, top, halfW, m_floorTop};
  const double t = kWallThickness;
  addWall(-halfW - t, m_floorTop, halfW + t, m_floorTop + 2 * t);
  // The side walls rise 800 above the arena's top, and there is no ceiling.
  addWall(-halfW - t, top - 800.0, -halfW, m_floorTop);
  addWall(halfW, top - 800.0, halfW + t, m_floorTop);
  if (water)
    m_surface = top + 150.0;

  m_template = static_cast<int>(unit() * 3.0);
  if (m_template == 0) {
    // Rocks on the floor.
    for (int i = 0; i < 4; ++i) {
      const double x = -halfW + (i + 0.5) * (2 * halfW / 4) + (unit() - 0.5) * 200.0;
      const double w = 160.0 + unit() * 200.0, h = 80.0 + unit() * 160.0;
      // A rock is at most 360 wide, so one that is kept leaves at least 170 clear on either side
      // of the start.
      if (std::fabs(x) < 350.0)
        continue;
      addWall(x - w / 2, m_floorTop - h, x + w / 2, m_floorTop);
    }
  } else if (m_template == 1) {
    // Ledges at two heights.
    for (int i = 0; i < 3; ++i) {
      const double x = (i - 1) * halfW * 0.6 + (unit() - 0.5) * 150.0;
      const double y = top + 450.0 + unit() * 600.0;
      // Only the middle ledge can come this near. In a dry level its y lies between -1050 and
      // -450, so it stays; under water it may reach -250 and is then dropped.
      if (std::fabs(x) < 400.0 && y > -300.0)
        continue;
      addWall(x - 220.0, y, x + 220.0, y + 60.0);
    }
  } else {
    // A reef: a raised floor at both ends.
    const double h = 150.0 + unit() * 150.0;
    addWall(-halfW, m_floorTop - h, -halfW + 600.0, m_floorTop);
    addWall(halfW - 600.0, m_floorTop - h, halfW, m_floorTop);
  }
  m_startX = 0.0;
  m_startY = water ? 0.0 : m_floorTop - 200.0;
}

bool CampaignLayout::isWayClear(double x1, double y1, double x2, double y2, double margin) const {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // At least one step, so two equal points do not divide by zero. A way of 1000 gets 40 steps and
  // 41 tested points.
  const int steps = std::max(1, static_cast<int>(length / 25.0));
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    if (!isClear(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, margin))
      return false;
  }
  return true;
}

bool CampaignLayout::isClear(double x, double y, double margin) const {
  if (x < m_arena.left + margin || x > m_arena.right - margin || y < m_arena.top + margin ||
      y > m_floorTop - margin)
    return false;
  // The default surface of 10000 lies below the floor, which marks a level without water and
  // switches this test off.
  if (y < m_surface + margin && m_surface < m_floorTop)
    return false;
  for (const Rect &wall : m_walls)
    if (wall.contains(x, y, margin))
      return false;
  return true;
}

bool CampaignLayout::pickSpot(double nearest, double farthest, double margin, double &x, double &y) {
  // Each try uses two draws. x and y are overwritten even when the search fails, so they count
  // only if the result is true.
  for (int attempt = 0; attempt < 200; ++attempt) {
    const double angle = unit() * 6.283185307179586;
    const double distance = nearest + unit() * (farthest - nearest);
    x = m_startX + std::cos(angle) * distance;
    y = m_startY + std::sin(angle) * distance;
    if (isClear(x, y, margin))
      return true;
  }
  return false;
}
