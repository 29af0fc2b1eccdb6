#pragma once

#include <string>
#include <vector>

#include "online/PellamSteamworks.h"

// A store wrapper that writes down every achievement it would report.
class RecordingSteamworks : public PGUI::PellamSteamworks {
public:
  std::vector<std::string> reported;

protected:
  void setAchievement(const std::string &name, bool achieved) override {
    if (achieved)
      reported.push_back(name);
  }
};
