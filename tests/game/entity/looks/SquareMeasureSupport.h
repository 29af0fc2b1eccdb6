#pragma once

// The reference the one-picture extent measurements must agree with: each
// sample drawn alone, centred in a square picture of its own, read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "KEngine.h"
#include "KGraphicSDL.h"
#include "maths/Matrix.h"

// Draws one sample through the centring matrix into a side x side picture and
// widens box (picture pixels: left, top, right, bottom) by its covered pixels.
inline void widenBySquareSample(int side, int box[4], const std::function<void(const Matrix &)> &draw) {
  KGraphicSDL *target = static_cast<KGraphicSDL *>(createKGraphic());
  EXPECT_TRUE(target->makeRenderTarget(side, side));
  target->beginRenderToTarget();
  target->clearRenderTarget();
  Matrix m;
  m.setTranslation(side / 2, side / 2);
  draw(m);
  target->endRenderToTarget();
  uint32_t *pixels = nullptr;
  EXPECT_TRUE(target->readPixels(&pixels));
  for (int y = 0; pixels && y < side; y++)
    for (int x = 0; x < side; x++)
      if (pixels[(size_t)y * side + x] >> 24) {
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
      }
  delete[] pixels;
  delete target;
}
