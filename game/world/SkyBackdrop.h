#pragma once

class Colour;
class Level;
class ViewTransform;

// What lies behind everything else of a level: an optional three-colour sky
// gradient fixed to world heights and an optional flat background colour,
// drawn over the whole active screen through the view of the backdrop pass,
// so it scrolls with the camera and fades with the camera's opacity.
class SkyBackdrop {
public:
  static const int NUM_SCHEMES = 9;

  // The level's sky and background settings at that opacity.
  static void draw(const Level &level, const ViewTransform &view, double opacity);

  // Top, middle and bottom colour of a sky scheme, opaque; white for a
  // scheme that does not exist.
  static void getSchemeColours(int scheme, Colour &top, Colour &middle, Colour &bottom);
};
