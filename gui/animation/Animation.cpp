/*
 * Stores keyframes, turns their relative times into shares of the total time, and blends one
 * frame's values towards the next. Frames are added first, then normaliseFrameTimes runs once over
 * the full list; durations and blending rely on the shares it leaves. A player asks for a duration
 * to decide when to move on, then asks interpolate for the state to draw. The frames are owned
 * here, while the atlases and named cells they point to are not.
 */
#include "animation/Animation.h"

#include <cmath>

#include "animation/AnimationFrame.h"
#include "atlas/ImageMap.h"
#include "atlas/ImageMaps.h"
#include "atlas/NamedCell.h"
#include "data/Utilities.h"

Animation::Animation()
    : m_totalTime(1.0), m_looping(false), m_priority(0), m_centerX(0.5), m_centerY(0.5),
      m_extentX1(0), m_extentX2(0), m_extentY1(0), m_extentY2(0) {}

Animation::~Animation() {
  for (AnimationFrame *frame : m_frames)
    delete frame;
}

// The raw time also goes into timeFraction as a placeholder, so durations mean nothing until
// normaliseFrameTimes has run.
void Animation::addFrame(ImageMap *map, int cell, double time, bool flipX, bool flipY,
                         double offsetX, double offsetY, float angle, float scale, float opacity,
                         bool interpolate, bool smoothIn, bool smoothOut, int priority) {
  AnimationFrame *frame = new AnimationFrame();
  frame->imageMap = map;
  frame->cell = cell;
  frame->timeFraction = time;
  frame->time = time;
  frame->flipX = flipX;
  frame->flipY = flipY;
  frame->offsetX = offsetX;
  frame->offsetY = offsetY;
  frame->angle = angle;
  frame->scale = scale;
  frame->opacity = opacity;
  frame->interpolate = interpolate;
  frame->smoothIn = smoothIn;
  frame->smoothOut = smoothOut;
  frame->priority = priority;
  m_frames.push_back(frame);
}

void Animation::addFrameByName(const std::string &cellName, double time, bool flipX, bool flipY,
                               double offsetX, double offsetY, float angle, float scale,
                               float opacity, bool interpolate, bool smoothIn, bool smoothOut,
                               int priority) {
  NamedCell *named = ImageMaps::getInstance()->getNamedCell(cellName);
  if (!named)
    return;
  addFrame(named->map, named->index, time, flipX, flipY, offsetX, offsetY, angle, scale, opacity,
           interpolate, smoothIn, smoothOut, priority);
  // addFrame has just appended the frame, so back() is the one this name belongs to.
  m_frames.back()->namedCell = named;
}

namespace {

// Zero, negative and undefined times weigh nothing: a share must never be
// negative or undefined.
double frameWeight(const AnimationFrame *frame) {
  return frame->time > 0.0 && std::isfinite(frame->time) ? frame->time : 0.0;
}

} // namespace

void Animation::normaliseFrameTimes() {
  if (m_frames.empty())
    return;
  double sum = 0.0;
  for (const AnimationFrame *frame : m_frames)
    sum += frameWeight(frame);
  // Without any weight (every time 0) the shares would be 0 / 0.
  bool equalShares = !(sum > 0.0) || !std::isfinite(sum);
  // Times 1, 1 and 2 become shares 0.25, 0.25 and 0.5; with a total time of 2 seconds the frames
  // last 0.5, 0.5 and 1 second. The raw times stay untouched, so running this again after adding
  // frames gives correct shares.
  for (AnimationFrame *frame : m_frames)
    frame->timeFraction =
        equalShares ? 1.0 / (double)m_frames.size() : frameWeight(frame) / sum;
}

const AnimationFrame *Animation::getFrame(int index) const {
  if (index < 0 || index >= (int)m_frames.size())
    return nullptr;
  return m_frames[index];
}

double Animation::getFrameDuration(int index) const {
  const AnimationFrame *frame = getFrame(index);
  return frame ? frame->timeFraction * m_totalTime : 0.0;
}

float Animation::easingWeight(float x, bool smoothIn, bool smoothOut) {
  // Two parabolas that meet at x = 0.5, where both give 0.5 with slope 2.
  if (smoothIn && smoothOut) {
    if (x < 0.5f)
      return 2.0f * x * x;
    return 1.0f - 2.0f * (x - 1.0f) * (x - 1.0f);
  }
  // At the joint, x = 0.2929, both pieces give 0.1716 with slope 1.1716, so neither the value nor
  // the speed jumps.
  if (smoothIn) {
    // A quadratic start joined smoothly to a line that reaches 1 at x = 1.
    if ((double)x < 0.2928932188)
      return 2.0f * x * x;
    return 1.1715729f * x - 0.17157288f;
  }
  // The mirror image of the smooth start: both pieces give 0.8284 at x = 0.7071.
  if (smoothOut) {
    // A line joined smoothly to a quadratic arrival.
    if (x < 0.70710677f)
      return 1.1715729f * x;
    return 1.0f - 2.0f * (x - 1.0f) * (x - 1.0f);
  }
  return x;
}

void Animation::interpolate(int index, float t, bool &flipX, bool &flipY, float &scale,
                            float &angle, float &opacity, Point2D &offset) const {
  const AnimationFrame *frame = getFrame(index);
  if (!frame) {
    flipX = flipY = false;
    scale = 1.0f;
    angle = 0.0f;
    opacity = 1.0f;
    offset.set(0.0, 0.0);
    return;
  }
  flipX = frame->flipX;
  flipY = frame->flipY;
  scale = frame->scale;
  angle = frame->angle;
  opacity = frame->opacity;
  offset.set(frame->offsetX, frame->offsetY);
  // The frame's own values are already in the outputs, so a frame that does not ease is finished
  // here.
  if (!frame->interpolate)
    return;

  int count = (int)m_frames.size();
  int nextIndex = index + 1;
  // The last frame of a loop eases back into frame 0. Without looping it is its own successor, so
  // its values stand still.
  if (m_looping)
    nextIndex %= count;
  else
    clampInt(nextIndex, 0, count - 1);
  const AnimationFrame *next = m_frames[nextIndex];

  // A frame without duration is over as soon as it is reached. Past the end
  // (the catch-up may stop inside a run of short frames) the values hold
  // at the next frame's instead of running beyond them.
  double duration = getFrameDuration(index);
  float x = duration > 0.0 ? t / (float)duration : 1.0f;
  // Written as a negated test so that an undefined x also becomes 0.
  if (!(x >= 0.0f))
    x = 0.0f;
  else if (x > 1.0f)
    x = 1.0f;

  float b = easingWeight(x, frame->smoothIn, frame->smoothOut);
  float c = 1.0f - b;
  // Halfway through a frame with only smoothIn, b is 0.414, so an offset going from 0 to 10 stands
  // at 4.14. The angle is blended as a plain number too: 350 to 10 passes through 180.
  offset.set(b * next->offsetX + c * frame->offsetX, b * next->offsetY + c * frame->offsetY);
  angle = b * next->angle + c * frame->angle;
  scale = b * next->scale + c * frame->scale;
  opacity = b * next->opacity + c * frame->opacity;
}

int Animation::getMaxWidth() const {
  int largest = 0;
  for (const AnimationFrame *frame : m_frames) {
    if (!frame->imageMap)
      continue;
    // The atlas is asked for the size of its current cell, so the cell must be selected first.
    // Measuring therefore changes the atlas's selection.
    frame->imageMap->setCell(frame->cell);
    largest = maxInt(largest, frame->imageMap->getWidth());
  }
  return largest;
}

int Animation::getMaxHeight() const {
  int largest = 0;
  for (const AnimationFrame *frame : m_frames) {
    if (!frame->imageMap)
      continue;
    frame->imageMap->setCell(frame->cell);
    largest = maxInt(largest, frame->imageMap->getHeight());
  }
  return largest;
}

void Animation::markNeeded() const {
  for (const AnimationFrame *frame : m_frames)
    if (frame->imageMap)
      frame->imageMap->setNeeded(true);
}

void Animation::setExtents(int x1, int x2, int y1, int y2) {
  m_extentX1 = x1;
  m_extentX2 = x2;
  m_extentY1 = y1;
  m_extentY2 = y2;
}
