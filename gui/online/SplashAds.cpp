/*
 * Fetches a list of adverts, picks the first that its rules and its show counters allow, then
 * downloads and decodes that advert's picture. The constructor starts the list request and
 * update() moves the state on by polling m_request, which serves first the list and then the
 * picture. recordShown() and countUnshown() keep per-advert counters in splashads.xml, and these
 * decide in later runs whether an advert is due again. An error while fetching or decoding ends in
 * FAILED, while a list without a suitable advert ends in NOTHING_TO_SHOW.
 */
#include "online/SplashAds.h"

#include <algorithm>

#include "KEngine.h"
#include "KGraphic.h"
#include "KImage.h"
#include "data/DebugLog.h"
#include "data/Paths.h"
#include "data/XmlDocument.h"
#include "online/HttpRequest.h"
#include "online/PictureHeader.h"
#include "shell/SettingsAccess.h"

SplashAds *SplashAds::s_instance = nullptr;

namespace {

void log(const std::string &text) { DebugLog::getInstance()->write(text); }

// Changes ASCII letters only, so the result does not depend on the locale.
std::string lower(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z')
      c = (char)(c - 'A' + 'a');
  return text;
}

bool startsWith(const std::string &text, const char *prefix) { return lower(text.substr(0, 8)).rfind(prefix, 0) == 0; }

bool isWebAddress(const std::string &url) { return startsWith(url, "http://") || startsWith(url, "https://"); }

// The host (and port) of an address: between "//" and the next "/", "?" or "#".
std::string authority(const std::string &url) {
  // The port stays in the result, so the same host with a different port compares as different.
  // Without "//" the result is empty, which isAcceptableLink() refuses.
  const size_t start = url.find("//");
  if (start == std::string::npos)
    return std::string();
  const size_t end = url.find_first_of("/?#", start + 2);
  return lower(url.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2));
}

int readInt(const XmlElement &element, const char *name, int fallback) {
  int value = fallback;
  // A non-zero result means the value could not be read; the fallback is put back in case the call
  // changed the variable.
  if (element.getInt(name, value) != 0)
    value = fallback;
  return value;
}

std::string readText(const XmlElement &element, const char *name) {
  std::string value;
  element.getString(name, value);
  return value;
}

} // namespace

SplashAds *SplashAds::getInstance() {
  if (!s_instance)
    s_instance = new SplashAds();
  return s_instance;
}

void SplashAds::deleteInstance() {
  delete s_instance;
  s_instance = nullptr;
}

SplashAds::SplashAds() {
  PGUI::SettingsAccess *settings = PGUI::getSettings();
  if (settings)
    m_serverBaseUrl = settings->getAdvertBaseUrl();
  m_countersFilePath = Paths::getInstance()->getUserFolder() + "splashads.xml";
  // Loaded before the request goes out, because choosing an advert compares the list with these
  // counters.
  loadCounters();
  // Nothing is asked of the network on the first run, nor without an
  // address the player's settings name.
  if (!settings || settings->getRunCount() <= 1 || !isWebAddress(m_serverBaseUrl))
    return;
  m_request.reset(new HttpRequest(0, kMaxListBytes));
  m_request->get(m_serverBaseUrl + m_listFileName, 0);
  m_state = LIST_DOWNLOADING;
}

SplashAds::~SplashAds() = default;

// A null line changes the state without logging; update() uses that for failed transfers.
void SplashAds::fail(const char *line) {
  if (line)
    log(line);
  m_state = FAILED;
}

void SplashAds::update() {
  if (m_state == LIST_DOWNLOADING) {
    const int status = m_request->getStatus();
    if (status == HttpRequest::FAILED)
      fail(nullptr);
    else if (status == HttpRequest::SUCCEEDED)
      chooseAdvert(m_request->getResponseText());
  } else if (m_state == IMAGE_DOWNLOADING) {
    const int status = m_request->getStatus();
    if (status == HttpRequest::FAILED)
      fail(nullptr);
    else if (status == HttpRequest::SUCCEEDED)
      takePicture();
  }
}

void SplashAds::takePicture() {
  int size = 0;
  // Takes over the body, which must be freed with delete[]; the array form of unique_ptr does that
  // on each early return.
  std::unique_ptr<unsigned char[]> bytes(m_request->getResponseBytes(size));
  if (!bytes || size <= 0)
    return fail("no image data");
  if (size < kMinPictureBytes)
    return fail("image from server too small - assume corrupted");
  // The kind comes from the path in the list, not from the bytes. A picture whose content does not
  // fit that kind is turned down by the checks that follow.
  const ImageKind kind = KImage::getImageKind(m_imagePath.c_str());
  // A huge picture would take the memory of its pixels before anything
  // could refuse it: its header decides first.
  int width = 0, height = 0;
  if (!readPictureSize((int)kind, bytes.get(), (size_t)size, width, height))
    return fail("error decoding downloaded image");
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    return fail("downloaded image too large");
  std::unique_ptr<KImage> image(new KImage());
  if (!image->decodeImage(kind, bytes.get(), (size_t)size))
    return fail("error decoding downloaded image");
  // The compressed bytes are no longer needed, so they are freed before the texture takes its own
  // memory.
  bytes.reset();
  if (image->getWidth() <= 0 || image->getHeight() <= 0)
    return fail("downloaded image had a dimension of 0");
  // Checks the decoded size as well, since the header read earlier is only what the file declares.
  if (image->getWidth() > kMaxPictureSide || image->getHeight() > kMaxPictureSide)
    return fail("downloaded image too large");
  std::unique_ptr<KGraphic> texture(createKGraphic());
  if (!texture || !texture->makePictureFromArray(image->getPixels(), image->getWidth(), image->getHeight(), true, true))
    return fail("error decoding downloaded image");
  texture->setTextureQuality(true);
  // The members change only once each step has succeeded, so a failure leaves no half-finished
  // picture behind.
  m_image = std::move(image);
  m_texture = std::move(texture);
  m_state = IMAGE_READY;
}

// Several children with the same fact are alternatives: with two "os" children, "a" and "b", a
// value of "b" matches on the second. If the fact is not mentioned at all, the fallback decides.
bool SplashAds::matchFact(XmlElement &condition, const char *fact, const std::string &value, bool fallback) {
  // Each fact searches from the first child again; otherwise the order of the facts in the list
  // would matter.
  condition.resetChildCursor();
  bool any = false;
  for (XmlElement child = condition.nextChild(fact); child.isValid(); child = condition.nextChild(fact)) {
    any = true;
    if (child.getText() == value)
      return true;
  }
  return any ? false : fallback;
}

// "showonlywhen" needs each fact it names to match, so an unnamed fact counts as true.
// "dontshowwhen" excludes the advert on a single match, so there an unnamed fact counts as false.
// Only the first element of either name is read.
bool SplashAds::passesRules(XmlElement &splash) {
  const std::pair<const char *, const std::string *> facts[] = {{"game", &m_game},       {"os", &m_os},
                                                                {"device", &m_device},   {"version", &m_version},
                                                                {"internet", &m_internet}, {"store", &m_store}};
  splash.resetChildCursor();
  XmlElement only = splash.nextChild("showonlywhen");
  if (only.isValid())
    for (const auto &fact : facts)
      if (!matchFact(only, fact.first, *fact.second, true))
        return false;
  splash.resetChildCursor();
  XmlElement never = splash.nextChild("dontshowwhen");
  if (never.isValid())
    for (const auto &fact : facts)
      if (matchFact(never, fact.first, *fact.second, false))
        return false;
  return true;
}

void SplashAds::chooseAdvert(const std::string &listText) {
  std::vector<std::string> unshown;
  bool chosen = false;
  XmlDocument doc;
  doc.parse(listText);
  XmlElement splashes = doc.isLoaded() ? doc.getChild("splashes") : XmlElement();
  int adverts = 0;
  for (XmlElement splash = splashes.nextChild("splash"); splash.isValid() && adverts < kMaxAdverts;
       splash = splashes.nextChild("splash"), ++adverts) {
    const std::string name = readText(splash, "splashname");
    // After the choice the remaining adverts are only gathered for counting; their rules are not
    // looked at.
    if (chosen) {
      unshown.push_back(name);
      continue;
    }
    if (!passesRules(splash))
      continue;
    const std::string imagePath = readText(splash, "url");
    const int showTimes = readInt(splash, "showtimes", 1);
    const int showFrequency = readInt(splash, "showfrequency", 1);
    bool eligible = true;
    auto counter = std::find_if(m_counters.begin(), m_counters.end(),
                                [&](const SplashCounter &c) { return c.name == name; });
    // An advert without a counter is eligible at once. With showtimes 3 and showfrequency 2, an
    // advert shown once has runsSinceLastShown 1: the next run finds 1 >= 2 false and counts it up
    // to 2, and the run after that shows it again.
    if (counter != m_counters.end()) {
      if (counter->timesShown < showTimes) {
        log("true");
        eligible = counter->runsSinceLastShown >= showFrequency;
      } else {
        eligible = false;
      }
    }
    if (!eligible) {
      unshown.push_back(name);
      continue;
    }
    m_buttons.clear();
    splash.resetChildCursor();
    XmlElement buttons = splash.nextChild("buttons");
    int count = 0;
    for (XmlElement b = buttons.nextChild("button"); b.isValid() && count < kMaxButtons;
         b = buttons.nextChild("button"), ++count) {
      SplashButton button;
      button.x1 = readInt(b, "x1", 0);
      button.y1 = readInt(b, "y1", 0);
      button.x2 = readInt(b, "x2", 0);
      button.y2 = readInt(b, "y2", 0);
      // Only the exact word "url" makes a link button; a missing or different action returns to
      // the menu.
      button.returnsToMenu = readText(b, "action") == "url" ? 0 : 1;
      button.url = readText(b, "url");
      m_buttons.push_back(button);
    }
    m_imagePath = imagePath;
    log(m_imagePath);
    // Replaces the finished list request. listText is a copy of its answer, so the loop can go on
    // reading the list.
    m_request.reset(new HttpRequest(0, kMaxPictureBytes));
    m_request->get(m_serverBaseUrl + m_imagePath, 1);
    m_state = IMAGE_DOWNLOADING;
    m_chosenName = name;
    chosen = true;
  }
  // Still waiting on the list here means that no advert was chosen.
  if (m_state != IMAGE_DOWNLOADING)
    m_state = NOTHING_TO_SHOW;
  // The list may hold the chosen name more than once; a twin entry must not count the chosen
  // advert as unshown.
  unshown.erase(std::remove(unshown.begin(), unshown.end(), m_chosenName), unshown.end());
  countUnshown(unshown);
}

// Adds one run to each name, however often the list repeats it. A new name starts with 0 shows and
// 10000 runs, so it passes a showfrequency of up to 10000 the next time. Once the counters are
// full, new names are dropped.
void SplashAds::countUnshown(const std::vector<std::string> &names) {
  std::vector<std::string> seen;
  for (const std::string &name : names) {
    if (std::find(seen.begin(), seen.end(), name) != seen.end())
      continue;
    seen.push_back(name);
    auto last = std::find_if(m_counters.rbegin(), m_counters.rend(),
                             [&](const SplashCounter &c) { return c.name == name; });
    if (last != m_counters.rend())
      ++last->runsSinceLastShown;
    else if ((int)m_counters.size() < kMaxCounters)
      m_counters.push_back(SplashCounter{name, 0, 10000});
  }
  saveCounters();
}

void SplashAds::recordShown() {
  m_state = SHOWN;
  auto last = std::find_if(m_counters.rbegin(), m_counters.rend(),
                           [&](const SplashCounter &c) { return c.name == m_chosenName; });
  if (last != m_counters.rend()) {
    ++last->timesShown;
    // Starts at 1, not 0, so that a showfrequency of 1 allows the advert again in the very next
    // run.
    last->runsSinceLastShown = 1;
  } else {
    // The shown advert always gets its counter, even in a full file.
    m_counters.push_back(SplashCounter{m_chosenName, 1, 1});
  }
  saveCounters();
}

// Frees the picture, so a graphic obtained from here must not be used afterwards.
void SplashAds::onSplashClosed() {
  m_texture.reset();
  m_image.reset();
  m_state = NOTHING_TO_SHOW;
}

const SplashButton *SplashAds::getButton(int index) const {
  if (index < 0 || index >= (int)m_buttons.size())
    return nullptr;
  return &m_buttons[(size_t)index];
}

// Accepts a link only if it is short enough, is a web address, names a host and holds no control
// characters.
bool SplashAds::isAcceptableLink(const std::string &url) const {
  if (url.size() > kMaxLinkBytes || !isWebAddress(url))
    return false;
  // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and be refused as
  // control characters.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f)
      return false;
  if (authority(url).empty())
    return false;
  // A list that came in clear may have been changed on the way: its links
  // may only lead back to the advert host.
  if (startsWith(m_serverBaseUrl, "http://") && authority(url) != authority(m_serverBaseUrl))
    return false;
  return true;
}

void SplashAds::loadCounters() {
  XmlDocument doc;
  doc.loadFile(m_countersFilePath);
  // A missing or unreadable file leaves no counters, so each advert counts as never shown.
  if (!doc.isLoaded())
    return;
  XmlElement root = doc.getRoot();
  for (XmlElement shown = root.nextChild("splashshown"); shown.isValid() && (int)m_counters.size() < kMaxCounters;
       shown = root.nextChild("splashshown")) {
    SplashCounter counter;
    counter.name = readText(shown, "name");
    counter.timesShown = readInt(shown, "timesshown", 0);
    counter.runsSinceLastShown = readInt(shown, "runssincelastshown", 0);
    m_counters.push_back(counter);
  }
}

// Writes the whole file anew from m_counters, under the same names that loadCounters() reads; the
// two must change together.
void SplashAds::saveCounters() {
  XmlElement root("splashesshown");
  for (const SplashCounter &counter : m_counters) {
    XmlElement shown("splashshown");
    shown.setString("name", counter.name);
    shown.setInt("timesshown", counter.timesShown);
    shown.setInt("runssincelastshown", counter.runsSinceLastShown);
    root.addChild(shown);
  }
  XmlDocument doc;
  doc.setRoot(root);
  doc.saveFile(m_countersFilePath);
}
