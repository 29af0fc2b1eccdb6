#pragma once

#include <cstddef>

// The list of running HTTP requests, polled once per manager update. This
// platform has no HTTP layer yet, so the list stays empty.
class WinHttpHelperManager {
public:
  static WinHttpHelperManager *getInstance();
  static void deleteInstance();

  // Takes over the answers gathered since the last poll.
  void update();
  size_t getRequestCount() const { return 0; }

private:
  WinHttpHelperManager() = default;
  WinHttpHelperManager(const WinHttpHelperManager &) = delete;
  WinHttpHelperManager &operator=(const WinHttpHelperManager &) = delete;

  static WinHttpHelperManager *s_instance;
};
