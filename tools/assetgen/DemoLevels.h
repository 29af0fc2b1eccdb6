#pragma once

#include <cstddef>

// The sub-levels of the demo level set that the tool writes. Every file made
// per sub-level follows this one list, so the files always agree on names.
namespace DemoLevels {

constexpr const char *kSubLevelNames[] = {
    "demo_office_1", "demo_office_2", "demo_office_3", "demo_clayufo_1", "demo_clayufo_2",
};
const size_t kSubLevelCount = sizeof(kSubLevelNames) / sizeof(kSubLevelNames[0]);

// The multi-level written in full, with settings and content: its name and
// its sub-levels in play order.
constexpr const char *kMultiLevelName = "demo_office";
constexpr const char *kMultiLevelParts[] = {kSubLevelNames[0], kSubLevelNames[1]};
const size_t kMultiLevelPartCount = sizeof(kMultiLevelParts) / sizeof(kMultiLevelParts[0]);

// The multi-level the play screen is started on: two office rooms whose
// names the play screen knows. The first shows the boost tip once; the
// change into the second is drawn with its own arrangement of the
// paperclip world. The rooms have a gap narrower than the player.
constexpr const char *kPlayMultiLevelName = "pc_ants1";
constexpr const char *kPlayMultiLevelParts[] = {"pc_ants1_1", "pc_ants1_2"};
const size_t kPlayMultiLevelPartCount = sizeof(kPlayMultiLevelParts) / sizeof(kPlayMultiLevelParts[0]);

// The office level whose variants the catalogue names: one room placing
// them all.
constexpr const char *kOfficeLevelName = "pc_paperclip3";
constexpr const char *kOfficeLevelParts[] = {"pc_paperclip3_1"};

// One office room crowded with creatures, for the play-frame benchmark.
constexpr const char *kBenchMultiLevelName = "bench_crowd";
constexpr const char *kBenchMultiLevelParts[] = {"bench_crowd_1"};
const size_t kBenchEntityCount = 300;

} // namespace DemoLevels
