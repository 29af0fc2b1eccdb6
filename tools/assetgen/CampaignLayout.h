#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CampaignWorlds.h"

// The floor plan of a generated level, in level units (y grows downwards):
// the arena inside its outer walls, the walls inside it, the player's start
// and, for a water level, the sea's surface. One of a few templates per view,
// varied by the level's seed, so levels read as rooms, halls and reefs
// rather than noise.
class CampaignLayout {
public:
  struct Rect {
    double left, top, right, bottom;
    bool contains(double x, double y, double margin) const {
      return x > left - margin && x < right + margin && y > top - margin && y < bottom + margin;
    }
  };

  // The same name gives the same seed on every machine.
  static uint32_t seedFor(const std::string &levelName);

  CampaignLayout(const CampaignWorld &world, uint32_t seed);

  const Rect &getArena() const { return m_arena; }
  // Outer walls first, then the inner ones.
  const std::vector<Rect> &getWalls() const { return m_walls; }
  double getStartX() const { return m_startX; }
  double getStartY() const { return m_startY; }
  double getWaterSurface() const { return m_surface; }
  // The floor's top in a side view; the arena's bottom in a top-down one.
  double getFloorTop() const { return m_floorTop; }
  int getTemplate() const { return m_template; }
  bool isSideView() const { return m_sideView; }

  // A point between the two distances from the start, clear of every wall
  // by the margin and inside the arena; false when none was found.
  bool pickSpot(double nearest, double farthest, double margin, double &x, double &y);

  // The generator's next draw in [0, 1).
  double unit();

  // Inside the arena (below a sea's surface) and clear of every wall by
  // the margin.
  bool isClear(double x, double y, double margin) const;
  // Whether the straight way between two points keeps that clear.
  bool isWayClear(double x1, double y1, double x2, double y2, double margin) const;

private:
  void buildTopDown();
  void buildSideView(bool water);
  void addWall(double left, double top, double right, double bottom);

  uint32_t m_state;
  Rect m_arena{0, 0, 0, 0};
  std::vector<Rect> m_walls;
  double m_startX = 0.0, m_startY = 0.0;
  double m_surface = 10000.0;
  double m_floorTop = 0.0;
  int m_template = 0;
  bool m_sideView = false;
};
