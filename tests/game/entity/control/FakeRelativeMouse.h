#pragma once

// Headless SDL never reports relative mouse motion, so this test binary
// stands in for SDL's reading while a test arms it; otherwise the call goes
// to SDL.
struct FakeRelativeMouse {
  static bool armed;
  static int x, y;
};
