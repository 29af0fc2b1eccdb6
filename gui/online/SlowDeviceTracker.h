#pragma once

#include <list>

// A tracker of slow frames that this platform never consults: the frame
// loop creates it before the first manager update and the shutdown
// deletes it; nothing reads its values.
class SlowDeviceTracker {
public:
  static SlowDeviceTracker *getInstance();
  static bool exists() { return s_instance != nullptr; }
  static void deleteInstance();

  // Its values as they were set up; nothing moves them on this platform.
  int getFrameLimit() const { return m_frameLimit; }
  int getSlowFrames() const { return m_slowFrames; }
  int getFrames() const { return m_frames; }
  int getPercent() const { return m_percent; }
  int getFrameMs() const { return m_frameMs; }

private:
  SlowDeviceTracker() = default;
  SlowDeviceTracker(const SlowDeviceTracker &) = delete;
  SlowDeviceTracker &operator=(const SlowDeviceTracker &) = delete;

  static SlowDeviceTracker *s_instance;

  int m_frameLimit = 480;
  std::list<double> m_samples;
  int m_slowFrames = 0;
  int m_frames = 0;
  int m_percent = 100;
  int m_frameMs = 17;
};
