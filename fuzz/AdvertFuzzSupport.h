#pragma once

// What the two advert fuzzers share: advert lists written with our own XML
// writer, and the checks on what the advert service holds after it read a
// counters file and judged a list. The service is made without settings, so
// it has no advert address and never asks the network for anything; the
// picture request a chosen advert starts is never pumped and goes with the
// transfer manager after each input.

#include "ReaderFuzzSupport.h"

#include "data/XmlDocument.h"
#include "data/XmlElement.h"
#include "online/SplashAds.h"
#include "online/WinHttpHelperManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace advertfuzz {

using readerfuzz::check;

struct Advert {
  std::string name;
  int showTimes;
  int showFrequency;
  int buttons;
};

// A list as the advert server would send it.
inline bool writeList(const std::string &path, const std::vector<Advert> &adverts) {
  XmlElement root("splashes");
  for (const Advert &advert : adverts) {
    XmlElement splash("splash");
    splash.setString("splashname", advert.name);
    splash.setString("url", advert.name + ".jpg");
    splash.setInt("showtimes", advert.showTimes);
    splash.setInt("showfrequency", advert.showFrequency);
    XmlElement buttons("buttons");
    for (int i = 0; i < advert.buttons; ++i) {
      XmlElement button("button");
      button.setInt("x1", 10 * i);
      button.setInt("y1", 20);
      button.setInt("x2", 10 * i + 100);
      button.setInt("y2", 80);
      button.setString("action", i % 2 ? "url" : "menu");
      button.setString("url", "https://adverts.example/" + advert.name + "?b=" + std::to_string(i));
      buttons.addChild(button);
    }
    splash.addChild(buttons);
    root.addChild(splash);
  }
  XmlDocument document;
  document.setRoot(root);
  return document.saveFile(path);
}

inline const std::vector<Advert> &standardList() {
  static const std::vector<Advert> adverts = {
      {"summer", 3, 2, 2}, {"winter", 1, 1, 1}, {"sequel", 5, 0, 3}, {"summer", 1, 1, 0}};
  return adverts;
}

// What must hold after the service judged a list: a state it can be in,
// bounded buttons whose links it can judge, and a counters file that a new
// service reads back as these counters.
inline void checkService(SplashAds &ads) {
  const int state = ads.getState();
  check(state == SplashAds::IMAGE_DOWNLOADING || state == SplashAds::NOTHING_TO_SHOW);
  check(ads.getButtonCount() <= SplashAds::kMaxButtons);
  for (int i = 0; i < ads.getButtonCount(); ++i)
    ads.isAcceptableLink(ads.getButton(i)->url);
  check(ads.getButton(ads.getButtonCount()) == nullptr);
  if (state == SplashAds::IMAGE_DOWNLOADING)
    ads.recordShown();
}

// Takes a copy: the service that held them goes first.
inline void checkCountersReadBack(const std::vector<SplashCounter> counters) {
  SplashAds::deleteInstance();
  const std::vector<SplashCounter> &again = SplashAds::getInstance()->getCounters();
  const size_t kept = std::min(counters.size(), (size_t)SplashAds::kMaxCounters);
  check(again.size() == kept);
  for (size_t i = 0; i < kept; ++i)
    check(again[i].name == counters[i].name && again[i].timesShown == counters[i].timesShown &&
          again[i].runsSinceLastShown == counters[i].runsSinceLastShown);
  SplashAds::deleteInstance();
  WinHttpHelperManager::deleteInstance();
}

} // namespace advertfuzz
