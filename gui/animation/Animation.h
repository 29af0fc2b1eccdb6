#pragma once

#include <string>
#include <vector>

#include "maths/Point2D.h"

class AnimationFrame;
class ImageMap;

// A flip-book animation of atlas cells: keyframes that each take a share of
// the total time and may ease their offset, angle, scale and opacity towards
// the next keyframe. Shared by every sprite that plays it; never changed
// after it is read.
class Animation {
public:
  Animation();
  ~Animation();
  Animation(const Animation &) = delete;
  Animation &operator=(const Animation &) = delete;

  void addFrame(ImageMap *map, int cell, double time, bool flipX, bool flipY, double offsetX,
                double offsetY, float angle, float scale, float opacity, bool interpolate,
                bool smoothIn, bool smoothOut, int priority);
  // Leaves the frame out when the atlas registry does not know the name.
  void addFrameByName(const std::string &cellName, double time, bool flipX, bool flipY,
                      double offsetX, double offsetY, float angle, float scale, float opacity,
                      bool interpolate, bool smoothIn, bool smoothOut, int priority);
  // Turns the frames' times into shares of the whole. Times that are not
  // positive weigh nothing; when no frame weighs anything, all share equally.
  void normaliseFrameTimes();

  int getFrameCount() const { return (int)m_frames.size(); }
  // Null outside the frames.
  const AnimationFrame *getFrame(int index) const;
  // Seconds; 0 outside the frames.
  double getFrameDuration(int index) const;
  // The frame's state t seconds into it. Flips are never eased. The easing
  // weight stays within 0..1, and a frame without duration counts as over.
  // Outside the frames the outputs are the neutral state.
  void interpolate(int index, float t, bool &flipX, bool &flipY, float &scale, float &angle,
                   float &opacity, Point2D &offset) const;
  // The easing weight at fraction x of a frame.
  static float easingWeight(float x, bool smoothIn, bool smoothOut);

  // Largest full size of the frames' cells; frames without an atlas count 0.
  int getMaxWidth() const;
  int getMaxHeight() const;
  void markNeeded() const;

  void setTotalTime(double totalTime) { m_totalTime = totalTime; }
  void setLooping(bool looping) { m_looping = looping; }
  void setPriority(int priority) { m_priority = priority; }
  void setCenterX(double centerX) { m_centerX = centerX; }
  void setCenterY(double centerY) { m_centerY = centerY; }
  void setExtents(int x1, int x2, int y1, int y2);

  double getTotalTime() const { return m_totalTime; }
  bool isLooping() const { return m_looping; }
  int getPriority() const { return m_priority; }
  double getCenterX() const { return m_centerX; }
  double getCenterY() const { return m_centerY; }
  int getExtentX1() const { return m_extentX1; }
  int getExtentX2() const { return m_extentX2; }
  int getExtentY1() const { return m_extentY1; }
  int getExtentY2() const { return m_extentY2; }

private:
  double m_totalTime;
  bool m_looping;
  int m_priority;
  double m_centerX, m_centerY;
  std::vector<AnimationFrame *> m_frames;
  int m_extentX1, m_extentX2, m_extentY1, m_extentY2;
};
