#pragma once

#include <string>

// One playable sub-level of a multi-level. Only its identity is here so far;
// the settings, element lists and engine join it when level loading arrives.
class Level {
public:
  Level();

  // Back to a fresh level: no name.
  void setDefaults();

  std::string getName() const { return m_name; }

protected:
  // Set by loading: the name the level was loaded under.
  std::string m_name;
};
