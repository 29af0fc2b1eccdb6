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
  // The ready advert was handed to the advert screen: it is not offered again.
  void recordShown() {
    if (m_state == IMAGE_READY)
      m_state = SHOWN;
  }

private:
  SplashAds() = default;
  SplashAds(const SplashAds &) = delete;
  SplashAds &operator=(const SplashAds &) = delete;

  static SplashAds *s_instance;

  int m_state = IDLE;
};
