#pragma once

#include <cstdio>
#include <string>

#include "play/TransitionPasses.h"

// Writes down what a transition renderer asks for, one word a call:
// "I=0.5" / "O=1" set the incoming / outgoing visibility, "i3" / "o3" draw
// that side's pass 3, "eI(0,1)" / "eO(1,0.75)" draw that side's level
// edges with (repeat, fade). Numbers are written with three digits.
class RecordingTransitionPasses : public TransitionPasses {
public:
  std::string log;
  double visibility[2] = {1.0, 1.0};
  // Draws per side and pass number.
  int draws[2][14] = {};

  void setVisibility(Side side, double value) override {
    visibility[side] = value;
    add(std::string(side == INCOMING ? "I=" : "O=") + number(value));
  }
  void drawPass(Side side, int pass) override {
    if (pass >= 0 && pass < 14)
      ++draws[side][pass];
    add((side == INCOMING ? "i" : "o") + std::to_string(pass));
  }
  void drawOutsideEdges(Side side, bool repeat, double fade) override {
    add(std::string(side == INCOMING ? "eI(" : "eO(") + (repeat ? "1," : "0,") + number(fade) +
        ")");
  }

  static std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
  }

private:
  void add(const std::string &word) {
    if (!log.empty())
      log += ' ';
    log += word;
  }
};
