/*
 * Starts a frame without an atlas, at neutral placement, full opacity and no easing.
 */
#include "animation/AnimationFrame.h"

AnimationFrame::AnimationFrame()
    : namedCell(nullptr), imageMap(nullptr), cell(0), timeFraction(1.0), time(1.0), flipX(false),
      flipY(false), offsetX(0.0), offsetY(0.0), angle(0.0f), scale(1.0f), opacity(1.0f),
      interpolate(false), smoothIn(false), smoothOut(false), priority(-1) {}
