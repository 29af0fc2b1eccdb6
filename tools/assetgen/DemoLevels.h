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

} // namespace DemoLevels
