#pragma once

#include <memory>
#include <string>
#include <vector>

class HttpRequest;
class KGraphic;
class KImage;
class XmlElement;

// One clickable area of an advert, in pixels of its picture.
struct SplashButton {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // 0 for an "url" button, which opens url at exit; 1 returns to the menu.
  int returnsToMenu = 1;
  std::string url;
};

// How often an advert was shown, and how many evaluated runs ago.
struct SplashCounter {
  std::string name;
  int timesShown = 0;
  int runsSinceLastShown = 0;
};

// The advert service: from the second run on it fetches the advert list
// below the settings' advert base address, chooses at most one advert by
// the list's rules and the display counters kept in "splashads.xml", and
// downloads its picture for the advert window. Without a base address
// nothing is requested.
class SplashAds {
public:
  // State codes.
  enum { IDLE = 0, LIST_DOWNLOADING = 1, IMAGE_DOWNLOADING = 2, IMAGE_READY = 3, SHOWN = 4,
         NOTHING_TO_SHOW = 6, FAILED = 7 };
  // What a list may hold, and the answers' limits.
  static const int kMaxAdverts = 256;
  static const int kMaxButtons = 32;
  static const int kMaxCounters = 256;
  static const size_t kMaxListBytes = 256 * 1024;
  static const size_t kMaxPictureBytes = 8 * 1024 * 1024;
  static const int kMinPictureBytes = 4096;
  static const int kMaxPictureSide = 4096;
  static const size_t kMaxLinkBytes = 2048;

  static SplashAds *getInstance();
  static bool exists() { return s_instance != nullptr; }
  static void deleteInstance();

  // The per-frame step of the downloads.
  void update();
  // Evaluates a downloaded list: picks the advert, starts its picture and
  // counts the passed-over ones.
  void chooseAdvert(const std::string &listText);

  bool isImageReady() const { return m_state == IMAGE_READY; }
  // Nothing sets it.
  bool isSuppressed() const { return false; }
  int getState() const { return m_state; }
  // The main menu has shown the ready advert.
  void recordShown();
  // The advert window has faded out: the picture is freed.
  void onSplashClosed();

  KGraphic *getImage() const { return m_texture.get(); }
  int getButtonCount() const { return (int)m_buttons.size(); }
  const SplashButton *getButton(int index) const;
  const std::string &getChosenName() const { return m_chosenName; }
  const std::string &getImagePath() const { return m_imagePath; }
  const std::vector<SplashCounter> &getCounters() const { return m_counters; }
  const std::string &getServerBaseUrl() const { return m_serverBaseUrl; }

  // Whether an "url" button may send the player to the address: http(s),
  // at most 2,048 bytes, no control characters, and on the advert host
  // when the list itself came in clear.
  bool isAcceptableLink(const std::string &url) const;

private:
  SplashAds();
  ~SplashAds();
  SplashAds(const SplashAds &) = delete;
  SplashAds &operator=(const SplashAds &) = delete;

  bool matchFact(XmlElement &condition, const char *fact, const std::string &value, bool fallback);
  bool passesRules(XmlElement &splash);
  void takePicture();
  void countUnshown(const std::vector<std::string> &names);
  void loadCounters();
  void saveCounters();
  void fail(const char *line);

  static SplashAds *s_instance;

  std::string m_game = "munchora5";
  std::string m_os = "linux";
  std::string m_device = "desktop";
  std::string m_version = "full";
  std::string m_internet = "unknown";
  std::string m_store = "steam";
  std::string m_serverBaseUrl;
  std::string m_listFileName = "splash_release.xml";
  std::string m_countersFilePath;
  int m_state = IDLE;
  std::unique_ptr<HttpRequest> m_request;
  std::string m_imagePath;
  std::unique_ptr<KImage> m_image;
  std::unique_ptr<KGraphic> m_texture;
  std::string m_chosenName;
  std::vector<SplashButton> m_buttons;
  std::vector<SplashCounter> m_counters;
};
