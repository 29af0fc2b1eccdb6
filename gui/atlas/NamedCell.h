#pragma once

class ImageMap;

// A cell addressed from outside its atlas: the map (not owned) and the
// cell's index in it. The registry hands these out by cell name.
class NamedCell {
public:
  NamedCell(ImageMap *map, int index) : map(map), index(index) {}

  // Makes this cell the map's current cell.
  void select() const;
  // Asks for the map's picture at the next load of needed maps.
  void markNeeded() const;

  ImageMap *map;
  int index;
};
