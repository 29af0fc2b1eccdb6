/*
 * Turns the name of a voice recording into timed mouth openings and counts them down step by step.
 * startForSample looks the name up and passes its intervals to addIntervalRecord, which sorts them
 * into m_active or m_pending. Each update then drops active intervals that have run out and moves
 * pending ones over once their start comes. The entity counts as talking while m_active holds
 * anything, so update must run every step for the mouth to close again.
 */
#include "entity/looks/TalkingAnim.h"

#include "shell/Timer.h"

namespace {

struct VoiceTimes {
  const char *fileName;
  std::vector<TalkingAnim::MouthInterval> intervals;
};

// When each voice opens the mouth, found by listening to the recordings.
const std::vector<VoiceTimes> &voiceTable() {
  // Built on the first call and shared by every TalkingAnim afterwards. Each pair is start and
  // length in seconds; pairs may overlap, as in ufohappy1, where the second runs to 0.559 and the
  // third starts at 0.429.
  static const std::vector<VoiceTimes> table = {
      {"hippoyumyum1a", {{0, 0.07}, {0.175, 0.04}, {0.308, 0.04}, {0.447, 0.06}}},
      {"hippoyumyum2a", {{0, 0.15}, {0.291, 0.04}, {0.435, 0.05}, {0.604, 0.06}, {0.971, 0.28}}},
      {"hippoyumyum3a", {{0.06, 0.05}, {0.187, 0.04}, {0.306, 0.06}, {0.487, 0.05}}},
      {"hippovictory1",
       {{0.05, 0.07}, {0.189, 0.044}, {0.304, 0.064}, {0.483, 0.061}, {0.713, 0.062}, {0.895, 0.131}}},
      {"hippohurt1a", {{0.05, 0.45}}},
      {"hippohurt2a", {{0.05, 0.23}}},
      {"hippohurt5a", {{0.01, 0.13}, {0.21, 0.07}}},
      {"hippohurt9a", {{0.06, 0.23}}},
      {"cetusinjure17", {{0, 0.25}}},
      {"cetusinjure18", {{0.04, 0.2}}},
      {"cetusinjure19", {{0, 0.3}}},
      {"cetushappy3", {{0.01, 0.13}, {0.26, 0.1}, {0.48, 0.31}}},
      {"cetushappy11", {{0, 0.13}, {0.22, 0.13}, {0.48, 0.09}}},
      {"cetushappy2", {{0.01, 0.13}, {0.26, 0.1}, {0.47, 0.14}, {0.77, 0.625}}},
      {"dragonhurt4", {{0.044, 0.25}}},
      {"dragonhurt5", {{0.06, 0.282}}},
      {"dragonhurt7", {{0.037, 0.265}}},
      {"dragonyumyum8a", {{0.084, 0.349}, {0.5, 0.273}}},
      {"dragonyumyum15", {{0.028, 0.327}, {0.446, 0.126}, {0.61, 0.12}}},
      {"dragonyumyum14", {{0.067, 0.279}, {0.492, 0.232}, {0.888, 0.204}}},
      {"dragonvictory1", {{0.035, 0.328}, {0.526, 0.147}, {0.782, 0.244}, {1.1, 0.15}, {1.373, 0.333}}},
      {"ufohappy1", {{0.044, 0.137}, {0.232, 0.327}, {0.429, 0.117}, {0.581, 0.03}, {0.624, 0.034}}},
      {"ufohappy2",
       {{0.04, 0.141},
        {0.256, 0.116},
        {0.425, 0.03},
        {0.469, 0.032},
        {0.522, 0.059},
        {0.607, 0.046},
        {0.688, 0.177},
        {0.844, 0.077}}},
      {"ufohappy3", {{0.028, 0.095}, {0.187, 0.054}, {0.303, 0.101}, {0.45, 0.091}, {0.623, 0.066}}},
      {"ufovictory1",
       {{0.006, 0.059},
        {0.121, 0.065},
        {0.228, 0.065},
        {0.341, 0.066},
        {0.459, 0.086},
        {0.573, 0.031},
        {0.634, 0.075},
        {0.771, 0.034}}},
      {"ufohurt1", {{0.004, 0.034}, {0.059, 0.028}, {0.129, 0.129}, {0.376, 0.085}}},
      {"ufohurt2", {{0.013, 0.056}, {0.137, 0.097}, {0.281, 0.089}}},
      {"ufohurt3", {{0.015, 0.096}, {0.225, 0.095}, {0.37, 0.138}}},
  };
  return table;
}

} // namespace

TalkingAnim::TalkingAnim() = default;
TalkingAnim::~TalkingAnim() = default;

void TalkingAnim::addInterval(double start, double length) {
  MouthInterval interval;
  interval.start = start;
  interval.length = length;
  addIntervalRecord(interval);
}

void TalkingAnim::addIntervalRecord(const MouthInterval &interval) {
  // Just a start of exactly zero skips the wait, so isTalking is true before the next update.
  if (interval.start != 0.0)
    m_pending.push_back(interval);
  else
    m_active.push_back(interval);
}

void TalkingAnim::startForSample(const std::string &fileName) {
  for (const VoiceTimes &voice : voiceTable()) {
    // Compares the whole text, case included.
    if (fileName == voice.fileName) {
      for (const MouthInterval &interval : voice.intervals)
        addIntervalRecord(interval);
      return;
    }
  }
  addInterval(0.0, 0.2);
}

void TalkingAnim::update() {
  const double s = g_stepTime;
  for (size_t i = 0; i < m_active.size();) {
    // Start becomes the time relative to now and goes negative while the mouth is open, so start +
    // length is the time left.
    m_active[i].start -= s;
    if (m_active[i].start + m_active[i].length <= 0.0)
      m_active.erase(m_active.begin() + i);
    else
      ++i;
  }
  // Runs after the active loop, so an interval that opens in this step is not aged twice. With
  // steps of 0.1, {0.175, 0.04} moves over at -0.025 and stays active until the next update.
  for (size_t i = 0; i < m_pending.size();) {
    m_pending[i].start -= s;
    if (m_pending[i].start <= 0.0) {
      m_active.push_back(m_pending[i]);
      m_pending.erase(m_pending.begin() + i);
    } else {
      ++i;
    }
  }
}
