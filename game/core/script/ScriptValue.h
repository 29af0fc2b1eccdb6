#pragma once

#include <string>
#include <vector>

// A value a script hands the runner to keep or to pass on: text, a number
// or a flag, by kind.
struct ScriptValue {
  enum Kind { TEXT = 0, NUMBER = 1, FLAG = 2 };

  int kind = TEXT;
  std::string text;
  double number = 0.0;
  bool flag = false;
};

// A queued start of a global script function with its arguments.
struct ScriptMessage {
  std::string name;
  std::vector<ScriptValue> args;
};
