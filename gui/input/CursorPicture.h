#pragma once

#include <string>

#include "atlas/NamedCell.h"

// One picture of the mouse cursor: an atlas cell and the hot spot inside it
// that sits on the pointer.
class CursorPicture {
public:
  // The cell is looked up by name now; a name the atlases lack leaves the
  // picture without a cell, and it then draws nothing.
  CursorPicture(const std::string &cellName, int hotSpotX, int hotSpotY);

  // Draws only while the settings ask for the program's own cursor.
  void draw(int x, int y, float alpha) const;

  bool hasCell() const { return m_cell.map != nullptr; }
  int getHotSpotX() const { return m_hotSpotX; }
  int getHotSpotY() const { return m_hotSpotY; }

private:
  int m_hotSpotX, m_hotSpotY;
  NamedCell m_cell{nullptr, -1};
};
