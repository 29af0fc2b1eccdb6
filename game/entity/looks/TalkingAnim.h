#pragma once

#include <string>
#include <vector>

// The talking mouth of an entity: each voice that starts adds the times its
// mouth is open, and the entity talks while any of them runs.
class TalkingAnim {
public:
  // A time the mouth is open: from start, for length seconds.
  struct MouthInterval {
    double start = 0.0;
    double length = 0.0;
  };

  TalkingAnim();
  virtual void addInterval(double start, double length);
  // Starting at once it is active, else it waits.
  virtual void addIntervalRecord(const MouthInterval &interval);
  // The mouth times of the voice file of that name (without its folder and
  // extension, as the sound effects list names it); a name not in the table
  // opens the mouth for 0.2 s. Times already running stay.
  virtual void startForSample(const std::string &fileName);
  // One simulation step.
  virtual void update();
  virtual bool isTalking() const { return !m_active.empty(); }
  virtual ~TalkingAnim();

  const std::vector<MouthInterval> &getActiveIntervals() const { return m_active; }
  const std::vector<MouthInterval> &getPendingIntervals() const { return m_pending; }

private:
  std::vector<MouthInterval> m_active;
  std::vector<MouthInterval> m_pending;
};
