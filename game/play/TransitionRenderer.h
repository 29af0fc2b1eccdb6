#pragma once

#include <initializer_list>

#include "play/TransitionPasses.h"

// Positions in the play screen's list of special sub-levels (see
// specialLevelIndex) of the sub-levels whose transitions arrange their
// passes differently.
enum SpecialSubLevel {
  AT_CORAL1_2 = 0,
  UF_UFO1_3 = 1,
  UF_UFO1_5 = 2,
  UF_UFO1_6 = 3,
  UF_UFO1_7 = 4,
  UF_UFO1_8 = 5,
  UF_UFO1_10 = 6,
  CO_GOO1_14 = 7,
  CO_GOO1_15 = 8,
  CO_GOO1_16 = 9,
  CO_GOO1_18 = 10,
  HH_GREENHOUSE1_2 = 11,
  HH_HOUSE1_3 = 12,
  HH_HOUSE1_4 = 13,
  HH_HOUSE1_5 = 14,
  HH_HOUSE1_6 = 15,
  HH_HOUSE1_7 = 16,
  HH_HOUSE1_8 = 17,
  HH_HOUSE1_9 = 18,
  HH_HOUSE1_10 = 19,
  HH_MOOSE1_2 = 20,
  ME_SWORDMAZE1_2 = 24,
  ME_DRAGON1_5 = 25,
  ME_MONEY1_2 = 26,
  PC_PAPERCLIP3_3 = 27,
  PC_PAPERCLIP3_4A = 28,
  PC_PAPERCLIP3_5B = 29,
  PC_PAPERCLIP3_6 = 30,
  PC_PAPERCLIP3_8 = 31,
  // "pc_ants1_2" and "pc_ants1easy_2" share a position.
  PC_ANTS1_2 = 32,
  PC_COLOR1_2 = 33,
  PC_ENEMY3_2 = 34,
};

// Draws one pass of a sub-level transition as both sub-levels' passes at
// blended camera visibilities. A renderer draws nothing itself and keeps no
// state: for the requested pass it runs a fixed list of steps, each setting
// one side's visibility and then drawing some of that side's passes, and
// leaves the pass camera at visibility 1. One renderer per world type.
class TransitionRenderer {
public:
  // The visibility curves over the progress x (0..1).
  enum Blend {
    ONE, // 1
    Q,   // x / 0.1, then 1
    E,   // 1, then from x = 0.1 down to 0 at the end
    FI,  // (x - 0.4) / 0.6 within 0..1
    FO,  // 1 - (x - 0.6) / 0.4 within 0..1
    L8,  // 1 - x / 0.8, not below 0
    L2,  // 1 - 2x, not below 0
    X,   // x
    R,   // 1 - x
    D,   // 2x, not above 1
    H,   // 2x - 1, not below 0
    T,   // (1 - x) / 0.1, not above 1
  };
  static double blendValue(Blend blend, double progress);

  // One step: the passes of one side at one visibility, in rising order.
  struct Step {
    TransitionPasses::Side side;
    unsigned passes; // bit n for pass n
    Blend blend;
  };

  // The steps of one requested pass; the longest list has eight.
  class Steps {
  public:
    static constexpr int CAPACITY = 10;
    Steps &in(std::initializer_list<int> passes, Blend blend) {
      return add(TransitionPasses::INCOMING, passes, blend);
    }
    Steps &out(std::initializer_list<int> passes, Blend blend) {
      return add(TransitionPasses::OUTGOING, passes, blend);
    }
    // In n at Q, then out n at E: the incoming pass is whole after a tenth
    // of the change, the outgoing one over it fades out to the end.
    Steps &standard(int pass) { return in({pass}, Q).out({pass}, E); }
    int count() const { return m_count; }
    const Step &operator[](int index) const { return m_steps[index]; }

  private:
    Steps &add(TransitionPasses::Side side, std::initializer_list<int> passes, Blend blend);
    Step m_steps[CAPACITY] = {};
    int m_count = 0;
  };

  virtual ~TransitionRenderer() = default;

  // The renderer of that world type: 0 to 6 each have their own, any other
  // value (-1 too) the default one.
  static const TransitionRenderer &forWorldType(int worldType);

  // Draws requested pass 0 to 14 for the incoming sub-level at that
  // position in the special list (-1 for none); other passes draw nothing.
  void draw(double progress, int pass, int specialLevel, TransitionPasses &passes) const;
  // What requested pass 0 to 13 draws.
  virtual Steps getSteps(int pass, int specialLevel) const = 0;

protected:
  // Pass 14: the incoming edges whole, then the outgoing ones fading out.
  virtual void drawEdges(double progress, TransitionPasses &passes) const;
};
