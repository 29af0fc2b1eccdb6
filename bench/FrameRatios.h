// A part of a frame against a bare physics step, both timed in the same
// frame of one run. Two benchmarks far apart in time get different noise on
// a loaded machine; a ratio taken frame by frame sees the same load on both
// sides, and the median of those ratios shrugs off the frames a neighbour
// slowed down. report() gives the median, the quartiles, the extremes and
// the goal as counters NAME_median, NAME_q1, NAME_q3, NAME_min, NAME_max and
// NAME_goal; tools/run-bench.sh gathers them into its closing table.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

class FrameRatios {
public:
  explicit FrameRatios(size_t frames = 0) { m_ratios.reserve(frames); }

  // One frame: the part's seconds over the bare step's; a step too short to
  // time gives no ratio.
  void add(double part, double bare) {
    if (bare > 0.0)
      m_ratios.push_back(part / bare);
  }

  size_t size() const { return m_ratios.size(); }

  // The ratio at fraction q (0 the least, 1 the greatest) of the sorted
  // frames, mixing the two neighbours of a place between frames.
  double quantile(double q) const {
    if (m_ratios.empty())
      return 0.0;
    std::vector<double> sorted(m_ratios);
    std::sort(sorted.begin(), sorted.end());
    const double place = q * static_cast<double>(sorted.size() - 1);
    const size_t below = static_cast<size_t>(place);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    const double f = place - static_cast<double>(below);
    return sorted[below] * (1.0 - f) + sorted[above] * f;
  }

  // A goal of 0 or less says the ratio has none.
  void report(benchmark::State &state, const std::string &name, double goal) const {
    state.counters[name + "_median"] = quantile(0.5);
    state.counters[name + "_q1"] = quantile(0.25);
    state.counters[name + "_q3"] = quantile(0.75);
    state.counters[name + "_min"] = quantile(0.0);
    state.counters[name + "_max"] = quantile(1.0);
    if (goal > 0.0)
      state.counters[name + "_goal"] = goal;
  }

private:
  std::vector<double> m_ratios;
};
