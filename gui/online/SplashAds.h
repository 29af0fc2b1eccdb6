#pragma once

// The advert service: fetches the maker's advert list and the chosen
// advert's picture. This platform has no network layer, so no list is ever
// fetched and no advert becomes ready.
class SplashAds {
public:
  // State codes.
  enum { IDLE = 0, LIST_DOWNLOADING = 1, IMAGE_DOWNLOADING = 2, IMAGE_READY = 3, SHOWN = 4,
         NOTHING_TO_SHOW = 6, FAILED = 7 };

  static SplashAds *getInstance();
  static void deleteInstance();

  // The per-frame step of the downloads.
  void update();

  bool isImageReady() const { return m_state == IMAGE_READY; }
  // Nothing sets it.
  bool isSuppressed() const { return false; }
  int getState() const { return m_state; }
  // The main menu has shown the ready advert. No advert list is kept on
  // this platform, so there are no display counters to add to.
  void recordShown() { m_state = SHOWN; }

private:
  SplashAds() = default;
  SplashAds(const SplashAds &) = delete;
  SplashAds &operator=(const SplashAds &) = delete;

  static SplashAds *s_instance;

  int m_state = IDLE;
};
