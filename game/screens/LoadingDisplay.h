#pragma once

// The loading notice in the top-left corner that the profile windows draw
// in the frame before they do their slow work.
class LoadingDisplay {
public:
  static LoadingDisplay *getInstance();
  static void deleteInstance();
  static bool exists() { return s_instance != nullptr; }

  // The "ingameloading" text in font 4 with a dark shadow, taken afresh
  // each call.
  void draw();

private:
  LoadingDisplay() = default;
  LoadingDisplay(const LoadingDisplay &) = delete;
  LoadingDisplay &operator=(const LoadingDisplay &) = delete;

  static LoadingDisplay *s_instance;
};
