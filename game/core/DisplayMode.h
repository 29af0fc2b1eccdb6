#pragma once

// One screen size the program offers, with the colour depths it comes in.
struct DisplayMode {
  int width = 0;
  int height = 0;
  bool has16 = false;
  bool has32 = false;
};
